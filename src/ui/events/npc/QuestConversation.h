#pragma once
// The quest talk of the NPC dialog: a button 40000 + quest id turns into a page of the NPC's
// speech, the quest offer with its answers, or a give-up or complete request; the back button
// 49399 returns to the NPC's own talk.
#include <cstdint>

class CGUIControl;

// The offer page shown last (one for every quest) and the NPC that offered it.
extern int32_t g_nQuestContentsPage;
extern int32_t g_nTalkNpcId;

// A click on 40000 + quest id (the button's kept value is its role); the control reference is
// dropped when the dialog is refilled.
void OnNpcQuestButton(int controlId, CGUIControl*& control);
// The back-to-NPC button: the dialog emptied and the NPC's script run again.
void ReturnToNpcTalk(CGUIControl*& control);
