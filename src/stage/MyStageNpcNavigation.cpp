// The NPC dialogue and the message box from the keyboard: the confirm key with its two time
// guards, the talk key with the quest NPCs' step requests, and the arrows over the answers.
#include <cstdint>

#include "features/CSeanceAlbum.h"
#include "game/MyInfoState.h"
#include "game/QuestRewards.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIControl.h"
#include "gui/MessageBox.h"
#include "media/input/cInputLayer.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "platform/Clock.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "stage/MyStageNpcState.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/GameLookups.h"
#include "ui/NpcDialog.h"

namespace {

// Drives the NPC dialogue and the message box from the keyboard. ConfirmNpcDialogKey clicks the
// box, the reward button or the highlighted answer; StartNpcTalkKey opens a dialogue when none is
// up; NavigateNpcDialogKeys sends the arrows to the reward grid or to the answers. They share
// m_nHighlight, an index into the dialogue's controls, and g_bConfirmReady, which an accepted
// confirm sets so that the next NavigateNpcAnswers starts again at the first answer. m_nMoveState
// limits held arrows to one move: 1 is ready, 2 is waiting for release.
constexpr int kNavKeyEnter = 0x1C;
constexpr int kNavKeyUp = 0xC8, kNavKeyDown = 0xD0, kNavKeyLeft = 0xCB, kNavKeyRight = 0xCD;
constexpr int kNavTalkAction = 9;
constexpr int kNavBoxOkButton = 31002;
constexpr int kNavRewardButton = 16014;
constexpr int kNavSpeechStatic = 49500;
constexpr int kNavAlbumCardA = 49215, kNavAlbumCardB = 49216;
constexpr int kNavStayOnDown = 49012;
// The fixed controls of the dialogue come first; the answers follow the speech static.
constexpr int kNavFixedControls = 12;
// A second confirm this soon after the last is ignored; a confirm this soon after the dialogue
// opened is too; a second click on the message box this soon after the last is too.
constexpr uint32_t kNavConfirmGapMs = 501, kNavOpenGuardMs = 700, kNavBoxClickGapMs = 500;
constexpr int kNavQuestStepPage = 3;
constexpr int kNavFullPageText = 1016087;

// An NPC kind and the quest step at which talking to it also sends a step request; both must
// match.
struct NavQuestNpc {
    int32_t npc;
    int16_t step;
};
constexpr NavQuestNpc kNavQuestNpcs[] = {{4318001, 1}, {4300012, 2}, {4300011, 3}, {4300010, 4}};

bool NavPressed(int key) { return g_pInputLayer && g_pInputLayer->IsKeyPressed(key); }
bool NavDown(int key) { return g_pInputLayer && g_pInputLayer->IsKeyDown(key); }
bool NavActionPressed(int action) { return g_pInputLayer && g_pInputLayer->IsActionPressed(action); }

void NavClick(CGUIDialog& dialog, CGUIControl* control) {
    if (control) dialog.SendEvent(257, true, control);
}

// Returns null for an index outside the dialogue, so callers may probe past either end. NavY and
// NavId then give 0.
CGUIControl* NavControl(int index) {
    if (index < 0 || index >= g_NpcDialog.GetControlCount()) return nullptr;
    return g_NpcDialog.GetControlAt(index);
}
int NavY(int index) {
    const CGUIControl* c = NavControl(index);
    return c ? c->m_y : 0;
}
int NavId(int index) {
    const CGUIControl* c = NavControl(index);
    return c ? c->m_nID : 0;
}

}  // namespace

// Searches for the speech static by its id, as the number of controls before it may differ; the
// constant serves only when it is absent.
int MyStage::NpcFirstAnswerIndex() {
    for (int i = 0; i < g_NpcDialog.GetControlCount(); ++i)
        if (NavId(i) == kNavSpeechStatic) return i + 1;
    return kNavFixedControls;
}

// Stores the index even when no control stands there; m_nHighlightId then keeps its earlier value.
// The old control's mark is not removed, so a move calls ClearNpcHighlight first, while
// m_nHighlight still names the old one.
void MyStage::SetNpcHighlight(int index) {
    m_nHighlight = index;
    if (CGUIControl* c = NavControl(index)) {
        c->m_bMouseOver = true;
        m_nHighlightId = c->m_nID;
    }
}

void MyStage::ClearNpcHighlight() {
    if (CGUIControl* c = NavControl(m_nHighlight)) c->m_bMouseOver = false;
}

// Returns true when the key press was used up, also when a time guard swallowed it, and false when
// there was no press or nothing to confirm.
bool MyStage::ConfirmNpcDialogKey() {
    if (!NavActionPressed(kNavTalkAction) && !NavPressed(kNavKeyEnter)) return false;
    const bool boxShown = g_MessageBoxDialog.IsVisible();
    const bool npcShown = g_NpcDialog.IsVisible();
    if (!boxShown && !npcShown) {
        g_bConfirmReady = 1;
        return false;
    }
    const uint32_t now = plat::clock::Ms();
    // A press 500 ms after the last counted one is dropped, one at 501 ms passes. A dropped press
    // does not move the time, so repeated tapping cannot extend the wait.
    if (now - m_nLastConfirmTime < kNavConfirmGapMs) {
        g_bConfirmReady = 0;
        return true;
    }
    m_nLastConfirmTime = now;
    // The message box goes first: while it shows, the dialogue behind it gets no click.
    if (boxShown) {
        m_bNearNpcTalk = 1;
        m_bNpcTalkShown = 1;
        if (CGUIControl* ok = g_MessageBoxDialog.FindControl(kNavBoxOkButton)) {
            NavClick(g_MessageBoxDialog, ok);
        } else if (now - g_nBoxClickTime >= kNavBoxClickGapMs) {
            const int n = g_MessageBoxDialog.GetControlCount();
            // Without the known OK button, the last control but one is clicked, which needs at
            // least two controls.
            if (n >= 2) NavClick(g_MessageBoxDialog, g_MessageBoxDialog.GetControlAt(n - 2));
            g_nBoxClickTime = now;
        }
        return true;
    }
    // The confirm time is already updated here, so a press refused by this guard also starts the
    // 501 ms gap. With the dialogue time at 1000, a press at 1600 is refused, one at 1701 falls to
    // the gap, and one at 2101 passes.
    if (now - m_nNpcDialogTime <= kNavOpenGuardMs) {
        g_bConfirmReady = 0;
        return true;
    }
    CGUIControl* reward = g_NpcDialog.FindControl(kNavRewardButton);
    const CGUIControl* top = g_NpcDialog.GetLastControl();
    // A visible reward button takes the key before the answers do, matching NavigateNpcDialogKeys,
    // which then moves the reward choice.
    if (reward && reward->m_bVisible) {
        NavClick(g_NpcDialog, reward);
    } else if (top && top->m_nID != kNavSpeechStatic && m_nHighlight >= NpcFirstAnswerIndex()) {
        if (CGUIControl* chosen = NavControl(m_nHighlight)) {
            if (chosen->m_nID == kNavAlbumCardA || chosen->m_nID == kNavAlbumCardB)
                g_SeanceAlbum.OpenChangeDialog(chosen->m_nID, true);
            else
                NavClick(g_NpcDialog, chosen);
        }
    }
    g_bConfirmReady = 1;
    return true;
}

void MyStage::StartNpcTalkKey() {
    if (!NavActionPressed(kNavTalkAction) || m_bNearNpcTalk || g_NpcDialog.IsVisible() ||
        g_MessageBoxDialog.IsVisible() || m_bFadePanel || IsDialogShown(800000) || IsDialogShown(70385))
        return;
    // With channel index 0, a matching quest NPC gets its step request if FindEmptyInvenSlot finds
    // a slot; otherwise a message box appears. Either way the dialogue is still opened below.
    if (g_MyCharSelect.GetChannelIndex() == 0) {
        for (const NavQuestNpc& q : kNavQuestNpcs) {
            if (m_nNearNpcKind != q.npc || m_nQuestNpcStep != q.step) continue;
            if (FindEmptyInvenSlot(kNavQuestStepPage) >= 0) {
                PKT_QUEST_STEP_REQ r;
                r.Init();
                r.Set<int32_t>(12, m_nQuestNpcStep);
                g_FieldServer.Send(r.Data(), PKT_QUEST_STEP_REQ::kSize);
            } else {
                ShowMessageBox(GetStringText(kNavFullPageText), 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
            }
            break;
        }
    }
    m_bNpcTalk = OpenNpcDialog(1);
}

// The grid is the dialogue's four reward slots, two by two, over the quest reward record: the
// arrows move the entry the slots mark as chosen, which the reward button then takes. An entry
// holds a reward when its item (or skill) id is above 0, as for a click on its slot: the record's
// middle value is only ever emptied, so it cannot tell a filled entry from an empty one.
void MyStage::NavigateNpcGrid() {
    // A reference into the shared selection, so every change below takes effect at once. An unset
    // choice of -1 becomes slot 0 if that holds a reward, and an arrow in the same call already
    // moves from there.
    int32_t& pick = g_anRewardSelection[0];
    auto empty = [](int at) { return at < 0 || at > 3 || g_QuestReward[at].nId <= 0; };
    if (pick == -1 && !empty(0)) pick = 0;
    const int before = pick;
    if (NavPressed(kNavKeyLeft) && pick % 2 == 1) pick -= 1;
    else if (NavPressed(kNavKeyUp) && (pick == 2 || pick == 3)) pick -= 2;
    else if (NavPressed(kNavKeyRight) && pick >= 0 && pick % 2 == 0) pick += 1;
    else if (NavPressed(kNavKeyDown) && (pick == 0 || pick == 1)) pick += 2;
    // From slot 1, down leads to 3; if entry 3 is empty the choice returns to 1 and does not look
    // further.
    if (pick != before && empty(pick)) pick = before;
}

void MyStage::NavigateNpcAnswers() {
    const CGUIControl* top = g_NpcDialog.GetLastControl();
    const int first = NpcFirstAnswerIndex();
    const int count = g_NpcDialog.GetControlCount();
    if (!top || top->m_nID == kNavSpeechStatic || m_nHighlight >= count) return;
    if (g_bConfirmReady) {
        if (count > first) {
            SetNpcHighlight(first);
            m_bNavLock = 0;
        }
        // With first 12: if control 13 has an id from 40001 to 40999 and control 12 is a button
        // keeping a value from 901 to 1000, the highlight goes to 14 and the arrows are locked.
        const auto* answer = dynamic_cast<const CGUIButton*>(NavControl(first));
        const int next = NavId(first + 1);
        if (count >= first + 2 && next >= 40001 && next <= 40999 && answer && answer->m_nKeptValue >= 901 &&
            answer->m_nKeptValue <= 1000) {
            SetNpcHighlight(first + 2);
            m_nHighlightId = NavId(first + 2);
            m_bNavLock = 1;
        }
        g_bConfirmReady = 0;
    }
    if (CGUIControl* c = NavControl(m_nHighlight)) c->m_bMouseOver = true;
    if (m_bPickNearest) {
        int best = -1;
        // Picks the control with the smallest m_y, the earliest one on a tie.
        for (int i = first; i < count; ++i)
            if (best < 0 || NavY(i) < NavY(best)) best = i;
        if (best >= 0) SetNpcHighlight(best);
        m_bPickNearest = 0;
    }
    const bool left = NavDown(kNavKeyLeft), up = NavDown(kNavKeyUp);
    const bool right = NavDown(kNavKeyRight), down = NavDown(kNavKeyDown);
    const int at = m_nHighlight, y = NavY(at);
    if (left || up) {
        if (m_bNavLock || at <= first || m_nMoveState != 1) return;
        m_nMoveState = 2;
        ClearNpcHighlight();
        // Left looks back for a control at the same m_y, up for one at a different m_y. With
        // controls 12 to 15 at 100, 100, 130, 130 and the highlight on 15, left gives 14 and up
        // gives 13.
        int j = at - 1;
        while (j >= first && (left ? NavY(j) != y : NavY(j) == y)) --j;
        if (j < first) j += left ? 1 : 2;
        SetNpcHighlight(j);
    } else if (right || down) {
        if (m_bNavLock || at >= count - 1 || m_nMoveState != 1) return;
        m_nMoveState = 2;
        // The move state is already 2, so down on this control uses up the press without moving.
        if (down && NavId(at) == kNavStayOnDown) return;
        ClearNpcHighlight();
        // The mirror of the search above: with the same four controls, right from 14 gives 15, and
        // down from 12 passes 13 and gives 14.
        int j = at + 1;
        while (j < count && (right ? NavY(j) != y : NavY(j) == y)) ++j;
        if (j >= count) j -= right ? 1 : 2;
        SetNpcHighlight(j);
    } else if (g_pControlMouseOver && !m_bCursorHide) {
        for (int i = first; i < count; ++i)
            if (NavControl(i) == g_pControlMouseOver) SetNpcHighlight(i);
    } else if (m_nHighlight < 0) {
        // Reached after a message box has set the highlight to -1. The control itself is marked by
        // the next call.
        m_nHighlight = first;
    } else {
        // No arrow is down, so the next press may move again.
        m_nMoveState = 1;
    }
}

void MyStage::NavigateNpcDialogKeys() {
    if (g_NpcDialog.IsVisible() && !g_MessageBoxDialog.IsVisible()) {
        const CGUIControl* reward = g_NpcDialog.FindControl(kNavRewardButton);
        if (reward && reward->m_bVisible)
            NavigateNpcGrid();
        else
            NavigateNpcAnswers();
        return;
    }
    if (g_MessageBoxDialog.IsVisible()) {
        // Drops the highlight while the box is up; NavigateNpcAnswers restores it to the first
        // answer afterwards.
        m_nHighlight = -1;
    } else if (IsDialogShown(27000) || IsDialogShown(800000) || IsDialogShown(70385)) {
        m_nHighlight = NpcFirstAnswerIndex();
    } else {
        // Nothing is open: the move state, highlight and lock are reset, so the next dialogue
        // starts fresh.
        m_nMoveState = 1;
        m_nHighlight = NpcFirstAnswerIndex();
        m_bNavLock = 0;
        m_bNpcTalkShown = 0;
    }
}

