// The stage's per-step drive of the animation objects it does not own: the preview dolls while
// one of their windows is open, the loader's refine, coin and work animations, the shared
// character overlays, the mini-game's animation, the click hint of the tutorial maps and the
// game-master event animation.
#include "core/MapNumbers.h"
#include "features/CTutorial.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "media/jMotionInstance.h"
#include "objects/jObject.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "features/minigame/CMiniGame.h"
#include "stage/KeeperShowFlags.h"
#include "stage/MyStage.h"
#include "game/MyInfoState.h"
#include "stage/StageAnimObjects.h"
#include "ui/CommonUI.h"
#include "world/WorldDrawSprites.h"
#include "world/jMap.h"
#include "world/jProject.h"

// Moves shared animation objects on by one step, with one method for each group. The objects are
// reached through global pointers that may be null, so each is tested before use, and none is
// created or destroyed here. Windows, map numbers and state flags decide which objects move or
// show in a step. The hint counter and the quest triggers are plain stage state kept beside them:
// ShowHint starts a hint and UpdateHint lets it run out.
jObject_Player *g_pPreviewPlayerAlt = nullptr, *g_pPreviewPlayerDress = nullptr;
jObject_Player *g_pPreviewPlayerTrioA = nullptr, *g_pPreviewPlayerTrioB = nullptr, *g_pPreviewPlayerTrioC = nullptr;
uint8_t g_bPreviewPlayerAltShown = 0;
jObject *g_pRefineBasicAnim = nullptr, *g_pRefineCatalystAnim = nullptr, *g_pRefineResultAnim = nullptr,
        *g_pCoinEventAnim = nullptr;
// Below 0 no event runs; UpdateClickHint shows the event marker from 0 upwards.
int g_nGameMasterEventState = -1;
PreviewAttachedMotion g_PreviewPlayerAttach, g_PreviewPlayerAltAttach;

namespace {

bool AnimDialogShown(int id) {
    CGUIDialog* d = FindGameDialog(id);
    return d && d->IsVisible();
}
void AdvanceAttached(const PreviewAttachedMotion& a) {
    // An attached id of 0 or 1 does not count as a motion, even when the flag and the pointer are
    // set.
    if (a.bAttachedMotion && a.nAttachedId > 1 && a.pMotion) a.pMotion->Advance();
}
const RECT* AnimView() {
    // Null while there is no project or map; the caller then skips Process but can still set what
    // is shown.
    return g_pProject && g_pProject->GetMap() ? &g_pProject->GetMap()->GetViewRect() : nullptr;
}

}  // namespace

void MyStage::UpdatePreviewDolls() {
    NoteStep("UpdatePreviewDolls");
    const bool duel = stagekeeper::DuelShown();
    bool windows = stagekeeper::SoloShown() || duel;
    // One open window is enough, and once one is found the remaining lookups are skipped.
    for (int id : {11000, 71542, 71300, 14714, 40000, 37780, 37792, 37801, 70928, 71605})
        windows = windows || AnimDialogShown(id);
    if (!windows) return;
    // An inactive or missing player stops nearly all the dolls; the exception is the second doll,
    // which follows the first one's m_bVlm.
    const bool active = m_pMyPlayer && m_pMyPlayer->m_bActive;
    if (g_pPreviewPlayer) {
        // The blackout test covers only the first doll and its attached motion; the other dolls do
        // not look at it.
        if (active && !g_bStageBlackout) {
            g_pPreviewPlayer->Update();
            AdvanceAttached(g_PreviewPlayerAttach);
        }
        if (duel && g_pPreviewPlayerAlt && active) g_pPreviewPlayerAlt->Update();
        if (g_pPreviewPlayer->m_bVlm && g_pPreviewPlayer2) g_pPreviewPlayer2->Update();
    }
    if (AnimDialogShown(71605) && g_pPreviewPlayerDress && active) {
        g_pPreviewPlayerDress->Update();
        if (g_pPreviewPlayerAlt) AdvanceAttached(g_PreviewPlayerAltAttach);
    }
    if (g_bPreviewPlayerAltShown && g_pPreviewPlayerAlt && active) g_pPreviewPlayerAlt->Update();
    if (AnimDialogShown(71542) && active)
        for (jObject_Player* doll : {g_pPreviewPlayerTrioA, g_pPreviewPlayerTrioB, g_pPreviewPlayerTrioC})
            if (doll) doll->Update();
}

void MyStage::UpdateRefineAnims() {
    NoteStep("UpdateRefineAnims");
    for (jObject* anim : {g_pRefineBasicAnim, g_pRefineCatalystAnim, g_pRefineResultAnim, g_pCoinEventAnim})
        if (anim) anim->Update();
}

void MyStage::UpdateOtherWorkAnim() {
    NoteStep("UpdateOtherWorkAnim");
    if (g_pWorkMarker) g_pWorkMarker->Update();
}

// The overlays are shared by every character; the VLM form draws none of them.
void MyStage::UpdateCharacterOverlays() {
    NoteStep("UpdateCharacterOverlays");
    if (g_MyInfoState.m_byVlmFlag) return;
    for (int i = 0; i < kCommonEffectCount; ++i)
        if (jObject* overlay = GetCommonEffectObject(i)) overlay->Update();
}

void MyStage::UpdateMiniGameAnim() {
    NoteStep("UpdateMiniGameAnim");
    // A hidden animation is not advanced, so it goes on from where it stood when it is shown
    // again.
    if (jObject* anim = g_MiniGame.m_pAnim; anim && anim->m_bShow) anim->Update();
}

// Any flag other than 1 clears the hint at once. A new hint replaces the current one and starts
// again with the full 1200 steps.
void MyStage::ShowHint(int hint, int flag) {
    m_nHint = flag == 1 ? hint : 0;
    m_nHintFrames = flag == 1 ? 1200 : 0;
}

void MyStage::UpdateHint() {
    // The hint goes in the very call that takes the counter from 1 to 0. At 0 the first test
    // fails, so the counter never becomes negative.
    if (m_nHintFrames > 0 && --m_nHintFrames == 0) m_nHint = 0;
}

// Quest, state and kind must all match. The loop does not stop at the first match, so duplicates
// are started too, and without a match nothing changes.
void MyStage::StartQuestTrigger(int questId, int state, int kind) {
    for (QuestTrigger& t : m_aQuestTriggers)
        if (t.nQuestId == questId && t.nState == state && t.nKind == kind) t.bStarted = true;
}

// The click hint points at what to click on the tutorial maps; the event animation stands on
// the first map while a game-master event runs.
void MyStage::UpdateClickHint() {
    NoteStep("UpdateClickHint");
    const RECT* view = AnimView();
    // While a tutorial object exists the marker is left untouched, its shown flag included.
    if (jObject* hint = g_pClickMarker; hint && !g_pTutorial) {
        const bool tutorial = (g_nTheme == 0 && (g_nStage == 0 || g_nStage == 97)) || (g_nTheme == 42 && g_nStage == 2) ||
                              (g_nTheme == 64 && g_nStage == 91) || (g_nTheme == 102 && g_nStage >= 55 && g_nStage <= 58);
        // Set in both directions, so the marker disappears by itself once the player leaves the
        // listed maps.
        hint->m_bShow = tutorial;
        if (tutorial) {
            hint->SetScale(2.0f);
            if (view) hint->Process(*view);
        }
    }
    if (jObject* event = g_pEventMarker) {
        // Recomputed in each call, so the marker hides as soon as the event state drops below 0 or
        // the map changes.
        event->m_bShow = g_nGameMasterEventState >= 0 && g_nTheme == 0 && g_nStage == 0;
        if (event->m_bShow && view) event->Process(*view);
    }
}
