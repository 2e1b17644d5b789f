// The special server: its entry dialog 30043 and answers, the way back (30048, 30064), the NPC
// buttons that ask for it, and the server move of dialog 30059.
#include <cstdint>

#include "core/MapNumbers.h"
#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "protocol/RequestResults.h"
#include "scenes/MyCharSelect.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/GuiEventRows.h"
#include "ui/events/LeavingSequences.h"
#include "ui/events/SpecialServer.h"

int32_t g_nServerMoveState = 0;
uint8_t g_byTargetServer = 0;
uint8_t g_bKeepCharSelectMusic = 0;
uint8_t g_bListedPlayer = 0;
uint8_t g_abMessengerStayFlags[2] = {};
int32_t g_nReservedSlotItem = 0;

// Multiplying instead of dividing loses no fraction, and 64 bits keep the products from
// overflowing. With a capacity of 100, 89 users pass (890 < 900) and 90 do not (900 < 900 fails).
bool ServerHasRoom(int population, int capacity) {
    if (capacity <= 0) return false;
    return static_cast<int64_t>(population) * 10 < static_cast<int64_t>(capacity) * 9;
}

namespace {

constexpr uint16_t kSpecialServerRequest = 670;
constexpr uint16_t kSpecialServerNpcRequest = 672;

// Either flag alone is enough to hold the player.
bool MessengerHolds() { return g_abMessengerStayFlags[0] || g_abMessengerStayFlags[1]; }

// The notices of the reserved slot and the member list; true when one refused.
bool SlotOrListRefuses() {
    // The slot is tested first and returns at once, so a player who fails both tests sees one
    // notice.
    if (g_nReservedSlotItem > 0) {
        RedNotice(1113072);
        return true;
    }
    if (g_bListedPlayer) {
        RedNotice(1050010);
        return true;
    }
    return false;
}

// Returns the number of the text to show, or 0 when the current map allows the move. In theme 10,
// stage 28 gives 1063022 and stage 29 gives 0.
int MapRefusal() {
    if (g_nTheme == 100 && g_nStage == 41) return 1010180;
    if ((g_nTheme == 10 || g_nTheme == 15) && g_nStage >= 21 && g_nStage <= 28) return 1063022;
    return 0;
}

// The first failing test of the server move, or 0.
int ServerMoveRefusal() {
    // The target is column 8 of the server group now selected. It is tested before the map and the
    // room, so its text wins when several tests fail.
    const _CHANNEL_INFO* target = g_MyCharSelect.Channel(g_MyCharSelect.GetServerIndex(), kServerMoveChannel);
    if (!target || target->byState != 1) return 150003;
    if (const int text = MapRefusal()) return text;
    // Both counts are the list's signed 16-bit values.
    const _CHANNEL_INFO* here = g_MyCharSelect.SelectedChannel();
    // A capacity above 32767 turns negative in the cast and so counts as full: 40000 becomes
    // -25536.
    if (!here || !ServerHasRoom(static_cast<int16_t>(here->dwUsers), static_cast<int16_t>(here->wCapacity)))
        return 150003;
    return 0;
}

// The special server left from state 1: the character-selection checks and sequence.
void LeaveSpecialServer(CGUIControl*& control) {
    // These checks come first so that a refusal leaves the timed quest running. Once it is
    // abandoned, AskAgainDuringWar can still end the call before the leaving sequence starts.
    if (!CharacterSelectChecks()) return;
    AbandonTimedQuest();
    if (AskAgainDuringWar(true)) return;
    LeaveSpecialServerSequence(control);
}

void MoveServer() {
    // The flags are tested under 30062 before the question and again here, so a reply that sets
    // them in between still stops the move.
    if (MessengerHolds()) {
        RefuseBox(1050933);
        return;
    }
    ServerMoveSequence();
}

}  // namespace

void OnSpecialServerEvent(int, int controlId, CGUIControl*& control) {
    switch (controlId) {
    case 30045:
        if (MessengerHolds()) {
            WhiteNotice(1050933);
            break;
        }
        if (SlotOrListRefuses()) break;
        // The byte at offset 12 tells the direction: 1 here and under 30068, 0 on the ways back
        // under 30048 and 30064.
        SendFieldRequest(kSpecialServerRequest, {{12, 1, 1}});
        HideDialogIfShown(30043);
        HideControlDialog(control);
        break;
    case 30046:
        // Levels 60 and 194 are both accepted. The switch matters only outside that range, so
        // level 59 with the switch off gets no box.
        if (g_MyInfoState.m_byLevel >= 60 && g_MyInfoState.m_byLevel <= 194)
            AskBox(1065013, 30044);
        else if (g_bServerMoveSwitch)
            RefuseBox(1065036);
        break;
    case 30048:
        if (MessengerHolds()) {
            RefuseBox(1050933);
            break;
        }
        // State 0 only sends the request and hides the dialog, while state 1 also goes through the
        // leaving checks and sequence. Any other state does nothing.
        if (g_nServerMoveState == 0) {
            SendFieldRequest(kSpecialServerRequest, {{12, 1, 0}});
            HideControlDialog(control);
        } else if (g_nServerMoveState == 1) {
            SendFieldRequest(kSpecialServerRequest, {{12, 1, 0}});
            LeaveSpecialServer(control);
        }
        break;
    case 30049:
        AskBox(1010165, 30047);
        HideControlDialog(control);
        break;
    case 30050:
    case 30066: HideControlDialog(control); break;
    case 30051: SendFieldRequest(kSpecialServerNpcRequest); break;
    case 30061: MoveServer(); break;
    case 30062:
        if (MessengerHolds()) {
            WhiteNotice(1050933);
            break;
        }
        if (g_bServerMoveSwitch) {
            RefuseBox(1065036);
            break;
        }
        if (SlotOrListRefuses()) break;
        // The value is both the test and the text number: 0 falls through to the question,
        // anything else is shown as the reason.
        if (const int text = ServerMoveRefusal()) {
            RefuseBox(text);
            break;
        }
        // Asked only after the messenger, the switch, the slot, the member list and the server
        // tests have all let the player through.
        AskBox(1065013, 30060);
        break;
    case 30064:
        if (MessengerHolds()) {
            RefuseBox(1050933);
            break;
        }
        SendFieldRequest(kSpecialServerRequest, {{12, 1, 0}});
        LeaveSpecialServer(control);
        break;
    case 30065:
        AskBox(1065015, 30063);
        HideControlDialog(control);
        break;
    case 30068:
        if (SlotOrListRefuses()) break;
        SendFieldRequest(kSpecialServerRequest, {{12, 1, 1}});
        break;
    default: break;
    }
}
