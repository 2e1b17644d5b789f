// The stage's keyboard handler: the entry checks that decide whether keys may act in this step,
// then the key sections in their fixed order.
#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "features/CWedding.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "features/CKBQuiz.h"
#include "features/CWhisperOfMonster.h"
#include "features/oxquiz/COXQuiz.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/input/cInputLayer.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/CGembleSystem.h"
#include "stage/MyStage.h"
#include "stage/StageKeyLocks.h"
#include "tables/StringTbl.h"
#include "world/jProject.h"

namespace {

// Filters and distributes the local player's keys once per update step. PassKeyEntryChecks first
// decides whether keys count at all; ProcessKeyInput then runs its sections in table order until
// one returns true. The early sections serve chat, windows and Escape, the NPC dialogue stands
// between the two tables, and the late ones move the player or make it act. Since each section
// relies on the earlier ones having let the step through, moving an entry changes which key wins.
// The helpers treat a missing input layer, dialog or control as not pressed, not shown or not
// focused.
constexpr int kKeysEscape = 0x01, kKeysEnter = 0x1C;
constexpr int kKeysChatLine = 20001;

bool KeysPressed(int key) { return g_pInputLayer && g_pInputLayer->IsKeyPressed(key); }
bool KeysActionPressed(int action) { return g_pInputLayer && g_pInputLayer->IsActionPressed(action); }

bool KeysShown(int dialog) {
    CGUIDialog* d = FindGameDialog(dialog);
    return d && d->IsVisible();
}

// The message box holds a control of that id, of any type.
bool KeysBoxHolds(int id) {
    for (int i = 0; i < g_MessageBoxDialog.GetControlCount(); ++i) {
        const CGUIControl* c = g_MessageBoxDialog.GetControlAt(i);
        if (c && c->m_nID == id) return true;
    }
    return false;
}

bool KeysChatLineFocused() {
    const CGUIControl* focus = g_pControlFocus;
    // The edit focus flag alone is not enough: the focused control must be an edit box with the
    // chat line's id, so typing in another window does not count.
    return g_bEditFocus && focus && focus->m_nType == GUI_CONTROL_EDITBOX && focus->m_nID == kKeysChatLine;
}

// Escape and the window keys the wedding refuses while it is busy.
bool KeysWeddingRefused() {
    if (KeysPressed(kKeysEscape)) return true;
    for (int action : {0, 1, 3, 4, 5, 6, 7, 8, 41})
        if (KeysActionPressed(action)) return true;
    return false;
}

}  // namespace

void MyStage::NoteKeySection(const char* section) {
    // Tracing is optional; without a trace list nothing is recorded.
    if (m_pKeyTrace) m_pKeyTrace->push_back(section);
}

bool MyStage::PassKeyEntryChecks(jObject_MyPlayer* player) {
    if (!m_bLoaded || !player) return false;
    if (!g_pProject || !g_pProject->GetMap()) return false;
    if (m_nLeaveKind > 0) return false;
    if (g_bStageBlackout) return false;
    if (g_FieldServer.IsConnectionLost()) return false;
    if (!g_pInputLayer) return false;
    // Returning early leaves the speed as it was, so the states that must hold the player in place
    // zero it themselves. The other refusals leave the speed alone.
    const auto stopWalking = [player] { player->m_fSpeed = 0.0f; };
    // Control state 0 also forces action phase 3 in each step it lasts; state 1, tested further
    // down, only ignores the keys.
    if (player->m_nControlState == 0) {
        stopWalking();
        player->m_nActionPhase = 3;
        return false;
    }
    const bool escape = KeysPressed(kKeysEscape), enter = KeysPressed(kKeysEnter);
    // A game master typing in the chat line keeps its letters from acting as keys; Escape still
    // gets through.
    if (IsGameMaster() && !escape && KeysChatLineFocused()) return false;
    // Enter skips the league's checks. Without it Escape is refused in each league state, the
    // other keys only in states 3 and 4 while IsPvPAllowed says no.
    if (!enter && g_PvpLeague.m_bActive && g_PvpLeague.m_bCreated && IsLeagueArenaMap2()) {
        if ((g_PvpLeague.m_nState == 3 || g_PvpLeague.m_nState == 4) && !IsPvPAllowed(nullptr)) return false;
        if (escape) return false;
    }
    // Escape passes this test so that the Escape section can close the window; without it the step
    // ends here.
    for (int dialog : {70692, 70712, 70773, 70000, 71687})
        if (KeysShown(dialog) && !escape) return false;
    // Here it is Escape that is refused, while the other keys go on.
    if (escape && (g_abPendingState[1] || g_abPendingState[2] || g_abPendingState[3])) return false;
    const bool boxShown = g_MessageBoxDialog.IsVisible();
    if (boxShown && g_nMessageBoxKind == 31103 && escape) return false;
    if (KeysShown(71642) && !enter) return false;
    // The event holds the player during its intro and while the guardian covers it: Enter only.
    if (g_WhisperOfMonster.IsInputLocked() && !enter) {
        stopWalking();
        return false;
    }
    if (player->m_nControlState == 1) return false;
    if (IsGambleRunning()) return false;
    if ((boxShown && g_MessageBoxDialog.m_nUserValue == 1) || g_nUiLockMode == 1) {
        stopWalking();
        return false;
    }
    // The wedding's money list takes the keys while it is open.
    if (g_pWedding && g_pWedding->m_MoneyListDlg.IsVisible() && KeysWeddingRefused()) {
        // Only Escape and the listed window actions get this line and end the step; other keys
        // pass on although the list is open.
        g_SystemMsg.AddMsg(GetStringText(1041028), 255, 255, 255, 1000);
        return false;
    }
    // A quiz counts only on its own map and while it holds the players. Enter passes, so the
    // sections that read it still run.
    const bool oxQuiz = COXQuiz::IsQuizMap() && MyStage::IsOXQuizHolding();
    const bool kbQuiz = IsKBQuizMap() && MyStage::IsKBQuizHolding();
    if ((oxQuiz || kbQuiz) && !enter) {
        stopWalking();
        return false;
    }
    // Both link bytes must be set and the dialog shown; a single set byte is left to
    // ProcessBlockedStateKeys.
    if (m_abyLinkBytes[0] != 255 && m_abyLinkBytes[1] != 255 && KeysShown(29223)) return false;
    if (g_pVLKeeper && g_pVLKeeper->m_SoloDialog.IsVisible()) {
        stopWalking();
        return false;
    }
    // 37779, 37800 and 37809 are controls looked for inside the message box; the other ids are
    // dialogs of their own.
    if (KeysShown(37780) || KeysBoxHolds(37779) || KeysBoxHolds(37800) || KeysBoxHolds(37809) || KeysShown(37792) ||
        KeysShown(37801) || m_bInputLock1 || m_bInputLock2 || m_bInputLock3) {
        stopWalking();
        return false;
    }
    if (g_nForcedReturnMode > 0) return false;
    return true;
}

void MyStage::ProcessKeyInput(jObject_MyPlayer* player) {
    NoteStep("ProcessKeyInput");
    if (!PassKeyEntryChecks(player)) return;
    // Each section is traced before it runs, so that the order can be read back.
    struct Section {
        const char* name;
        bool (MyStage::*run)(jObject_MyPlayer*);
    };
    static constexpr Section kEarly[] = {
        {"CaptureAndChat", &MyStage::ProcessCaptureAndChatKeys},
        {"DeadEscape", &MyStage::ProcessDeadEscapeKey},
        {"DeveloperSwitches", &MyStage::ProcessDeveloperSwitches},
        {"CashShop", &MyStage::ProcessCashShopKeys},
        {"WhisperOfMonster", &MyStage::ProcessWhisperOfMonsterKeys},
        {"PetRide", &MyStage::ProcessPetRideKey},
        {"ViewMode", &MyStage::ProcessViewModeKeys},
        {"GameBlocks", &MyStage::ProcessGameBlockKeys},
        {"Escape", &MyStage::ProcessEscapeKey},
        {"WindowKeys", &MyStage::ProcessWindowKeys},
        {"EnterAndTab", &MyStage::ProcessEnterAndTabKeys},
        {"BlockedStates", &MyStage::ProcessBlockedStateKeys},
    };
    // The name is noted before the call, so the last name in the trace is the section that ended
    // the step or the last one to run.
    const auto run = [&](const Section& s) {
        NoteKeySection(s.name);
        return (this->*s.run)(player);
    };
    for (const Section& s : kEarly)
        if (run(s)) return;
    // Tested after the early sections, so a dead player still has chat and the Escape that opens
    // the revival windows.
    if (player->m_bDead > 0) return;
    // States 0 and 1 ended at the entry checks. Any other value but -1, such as 2, keeps the early
    // sections but gets no NPC, action or walking keys.
    if (player->m_nControlState != -1) return;
    if (run({"NpcDialog", &MyStage::ProcessNpcDialogKeys})) return;
    // The hit points are kept apart from the dead flag. At 0 with the flag still unset, the NPC
    // dialogue has had its turn but quick slots, actions and movement stop.
    if (g_MyInfoState.m_nHP < 1) return;
    static constexpr Section kLate[] = {
        {"QuickSlots", &MyStage::ProcessQuickSlotKeys},  {"ActionKeys", &MyStage::ProcessActionKeys},
        {"Climb", &MyStage::ProcessClimbKeys},           {"DownKey", &MyStage::ProcessDownKey},
        {"JumpAndWalk", &MyStage::ProcessJumpAndWalkKeys}, {"Developer", &MyStage::ProcessDeveloperKeys},
    };
    // Climb stands before DownKey so that Down on a rope neither guards nor hops. Developer is
    // last, so those keys are skipped whenever an earlier section ends the step.
    for (const Section& s : kLate)
        if (run(s)) return;
}
