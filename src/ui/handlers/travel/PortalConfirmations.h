#pragma once
// The yes buttons of the questions asked outside the dialogs: the three portal warps, the item
// put on an equipment slot, and leaving the KB and OX quizzes.
class jObject_Effect;

// The short effect shown over the equipment slot after the confirmation (null when none); the
// inventory window's statics draw it while it exists.
extern jObject_Effect* g_pEquipApplyEffect;

// Yes 70634, 70632 or 70630: the warp to its portal's place (fee 0, source 1); false for another id.
bool ConfirmPortalWarp(int yesButton);
// Yes 70623: the effect over the slot, request 684 with the slot and the dropped item's slot, the sound.
void ConfirmEquipApply();
// Yes 70466: the OX quiz left with request 498, once, while the quiz is active.
void ConfirmOXQuizExit();
// The effect released (the stage's end).
void ReleaseEquipApplyEffect();
