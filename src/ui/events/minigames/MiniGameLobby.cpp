/*
 * Turns the clicks of the mini-game lobby, its questions and the board into records for the field
 * server, and puts the local windows and seats back when a game ends. OnMiniGameEvent receives the
 * clicks; most choices first open a question, whose answer comes back as another control id. The
 * opponent is kept in g_nSelectedPlayerId between clicks, so a leave or refusal has to be sent
 * before that id is set to -1. Leaving shares ResetMySeats and EndGame, with LeaveBoard adding the
 * board window and the other player.
 */
#include "ui/events/minigames/MiniGameLobby.h"

#include <cstring>
#include <string>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/TextUtil.h"
#include "features/CWorldMap.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "protocol/COmokGame.h"
#include "protocol/COmokMatch.h"
#include "protocol/MessengerReplyKit.h"
#include "protocol/PlayerStateNotices.h"
#include "stage/MyStage.h"
#include "stage/MyStageTimers.h"
#include "tables/StringTbl.h"
#include "ui/GameDialogs.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/handlers/travel/RoomRequests.h"

namespace minigame {

constexpr int kListWindow = 29201, kNameWindow = 29206, kNameTitle = 29207, kBoardWindow = 29223, kBoardList = 29229;
constexpr int kAnnounceWidth = 180, kAnnounceBytes = 200;
constexpr uint32_t kAnnounceColour = 0xFFFFFFFFu;

// A missing text becomes an empty string, since a string must not be built from a null pointer.
std::u16string Text(int id) {
    const char16_t* t = GetStringText(id);
    return t ? t : u"";
}

// The kind picks the question. The answers handled in OnMiniGameEvent are numbered one above it:
// 29212 is followed by 29213, 29244 by 29245, 29247 by 29248 and 29233 by 29234.
void Ask(int textId, int kind, int flag) {
    ShowMessageBox(Text(textId), kind, 1, 0, 0, flag, 0, 8.0f, 53.0f, -1);
}

// A missing control or one of another class casts to null and counts as not checked.
bool RadioChecked(int id) {
    const auto* r = dynamic_cast<const CGUIRadioButton*>(g_Dialog29201.GetControl(id, GUI_CONTROL_RADIOBUTTON));
    return r && r->GetChecked();
}

void HideWindow(CGUIDialog& d) {
    d.OnFocusOut();
    d.SetVisible(false);
    d.RemoveTempControls();
}

// The room name window with the game's title; the title itself stays hidden.
void ShowNameWindow(int titleText) {
    if (auto* title = dynamic_cast<CGUIStatic*>(g_Dialog29206.GetControl(kNameTitle, GUI_CONTROL_STATIC))) {
        title->SetText(Text(titleText).c_str());
        title->SetVisible(false);
    }
    g_Dialog29206.SetVisible(true);
}

// The mini-game record: the local player, the target and the command; the other fields keep
// the record's "none" values unless the caller fills them.
PKT_OMOK_MOVE Record(int32_t target, int32_t command) {
    PKT_OMOK_MOVE r;
    r.Init();
    // Byte offsets into the record, written after Init because that fills in the defaults. Callers
    // add theirs behind these: 24 and 28 for the map of an acceptance, 32 and 56 for a give-up.
    r.Set<int32_t>(12, g_nMyPlayerIndex);
    r.Set<int32_t>(16, target);
    r.Set<int32_t>(20, command);
    return r;
}
void Send(const PKT_OMOK_MOVE& r) { g_FieldServer.Send(r.Data(), PKT_OMOK_MOVE::kSize); }

// The local player's seats, sign and room name put back, with its action.
void ResetMySeats() {
    // Done even without a local player; the rest of the reset needs one.
    g_MyStage.m_abyLinkBytes[0] = g_MyStage.m_abyLinkBytes[1] = 255;
    if (!g_pMyPlayer) return;
    g_pMyPlayer->ClearStall();
    g_pMyPlayer->SetAction(0);
}

// The game stops and its board and marks go with it.
void EndGame() {
    g_OmokGame.Close();
    g_OmokGame.m_bChatFlag = 0;
    g_OmokGame.m_nLastStoneX = g_OmokGame.m_nLastStoneY = -1;
}

// Leaves the board; false when the other player was found and reset and nothing more follows
// (that leaving sends neither the leave nor forgets the target, as the game always did).
bool LeaveBoard(bool stopAtFoundPlayer) {
    // Read before ResetMySeats, which puts the sign back and would lose the answer.
    const bool inGame = g_pMyPlayer && g_pMyPlayer->m_bSignOpen != 0;
    ResetMySeats();
    HideWindow(g_Dialog29223);
    EndGame();
    // LeaveOmokGame passes false and resets the other player only if the local sign was open.
    // GiveUpOrLeaveOmok passes true and looks for that player in either case. A negative id means
    // there is nobody to look for.
    if ((inGame || stopAtFoundPlayer) && g_nSelectedPlayerId >= 0)
        if (jObject_Player* p = statenotice::FirstRemotePlayer(g_nSelectedPlayerId)) {
            p->ResetMiniGameState();
            if (stopAtFoundPlayer) return false;
        }
    return true;
}

// The same sentence goes into the local board's list and, converted to the code page g_nCodePage,
// into the record for the other player. The target is kept, as the board stays open.
void AnnounceGiveUp() {
    g_OmokGame.m_bLeave = 1;
    const std::u16string name = g_pMyPlayer ? std::u16string(g_pMyPlayer->m_szName.c_str()) : u"";
    const std::u16string text = FormatFilled(Text(1030007), {name});
    msgr::WrappedIntoBox(dynamic_cast<CGUIListBox*>(g_Dialog29223.GetControl(kBoardList, GUI_CONTROL_LISTBOX)), text,
                         kAnnounceWidth, kAnnounceColour);
    // Converted for the whole field, then cut so that no character is split and the field
    // keeps its terminator.
    char narrow[kAnnounceBytes + 1] = {};
    // The buffer has one byte more than the conversion limit and starts zeroed, so strlen finds an
    // end even when all 200 bytes are filled.
    WideToAnsi(narrow, text.c_str(), g_nCodePage, kAnnounceBytes);
    // At most 199 bytes are kept. With two-byte characters a text of 200 bytes is cut to 198,
    // because byte 199 would be half of the hundredth character.
    const size_t n = CutOnCharBoundary(narrow, std::strlen(narrow), kAnnounceBytes - 1, g_nCodePage);
    PKT_OMOK_MOVE r = Record(g_nSelectedPlayerId, kMiniGameGiveUp);
    r.Set<int32_t>(32, 1);
    // The field runs from byte 56 to the end of the record: 56 + 200 = 256.
    std::memcpy(r.Data() + 56, narrow, n);
    Send(r);
}

}  // namespace minigame

using namespace minigame;

void AskMiniGameRoom() {
    if (const jObject_MyPlayer* me = g_pMyPlayer) {
        // Being busy is tested first and has its own notice. A value other than -1 in either board
        // field, or the second busy flag, means the player is already taken up by a game. Without
        // a local player these tests are skipped.
        if (me->m_byBusyA) return RedNotice(1020007, 1600);
        if (me->m_cBoardGameA != -1 || me->m_cBoardGameB != -1 || me->m_byBusyB) return RefuseBox(1030021);
    }
    // The first checked radio in this order decides. With none checked the function returns before
    // HideWindow, so the lobby stays open for a choice.
    if (RadioChecked(29203)) {
        Ask(1030056, 29212, 0);
    } else if (RadioChecked(29243)) {
        Ask(810002, 29244, 1);
    } else if (RadioChecked(29246)) {
        Ask(810003, 29247, 1);
    } else {
        return RedNotice(1030023, 1000);
    }
    HideWindow(g_Dialog29201);
}

// Any id other than 29248 is ignored.
void OpenRoomNameDialog(int answerId) {
    if (answerId == 29248) ShowNameWindow(1030074);
}

void SendMiniGameInvite() {
    if (g_pMyPlayer && g_pMyPlayer->m_byBusyA) return RedNotice(1020031, 1600);
    SendOmokRelay(g_nSelectedPlayerId, kMiniGameInvite);
}

void AnswerMiniGameInvite(int answerId) {
    // The question has been answered, so its countdown is stopped before either reply goes out.
    g_nMsgBoxAutoCountdown = -1;
    if (answerId == 29221) {
        // Accepting keeps g_nSelectedPlayerId, because later moves, give-ups and leaves are
        // addressed to it. Refusing clears it, but only after the relay has used it.
        PKT_OMOK_MOVE r = Record(g_nSelectedPlayerId, kMiniGameAccept);
        r.Set<int32_t>(24, g_nTheme);
        r.Set<int32_t>(28, g_nStage);
        Send(r);
    } else if (answerId == 29222) {
        SendOmokRelay(g_nSelectedPlayerId, kMiniGameRefuse);
        g_nSelectedPlayerId = -1;
    }
}

void LeaveMiniGameRoom() {
    ResetMySeats();
    EndGame();
    // Sent with -1 as the target: leaving the room is not addressed to a particular player.
    SendOmokRelay(-1, kMiniGameLeave);
    g_nSelectedPlayerId = -1;
}

void LeaveOmokGame() {
    // With false LeaveBoard returns true on every path, so the result needs no test and the leave
    // is always sent.
    LeaveBoard(false);
    SendOmokRelay(g_nSelectedPlayerId, kMiniGameLeave);
    g_nSelectedPlayerId = -1;
}

void GiveUpOrLeaveOmok() {
    // In state 2 a round is running: the give-up is announced and the board is not closed. In
    // other states the board is left.
    if (g_OmokGame.m_nState == 2) return AnnounceGiveUp();
    // When the other player was found and reset, it ends here: no leave is sent and the selected
    // id is kept.
    if (!LeaveBoard(true)) return;
    SendOmokRelay(g_nSelectedPlayerId, kMiniGameLeave);
    g_nSelectedPlayerId = -1;
}

void StartNextOmokRound() {
    // The match may be absent; the board is restarted and the other player told all the same.
    if (COmokMatch* m = g_OmokGame.GetMatch()) m->Start();
    g_OmokGame.Restart();
    SendOmokRelay(g_nSelectedPlayerId, kMiniGameNextRound);
}

void OnMiniGameEvent(int, int controlId, CGUIControl*& control) {
    switch (controlId) {
        case 29204: AskMiniGameRoom(); break;
        case 29205:
        case 29210:
        case 29211:
        case 29214:
        case 29217: CloseControlDialog(control); break;
        case 29209:
            CreateMiniGameRoom();
            CloseControlDialog(control);
            break;
        case 29213:
            CloseControlDialog(control);
            ShowNameWindow(1030054);
            break;
        case 29216:
            LeaveMiniGameRoom();
            // Cleared before the dialog is hidden, so the hover pointer does not go on naming a
            // control of a window that is gone.
            g_pControlMouseOver = nullptr;
            HideControlDialog(control);
            break;
        case 29219:
            CloseControlDialog(control);
            SendMiniGameInvite();
            break;
        case 29221:
        case 29222:
            CloseControlDialog(control);
            // The id goes along because it alone tells acceptance from refusal.
            AnswerMiniGameInvite(controlId);
            break;
        case 29231: Ask(810000, 29233, 0); break;
        case 29234:
            CloseControlDialog(control);
            GiveUpOrLeaveOmok();
            break;
        case 29237:
            StartNextOmokRound();
            CloseControlDialog(control);
            break;
        case 29238:
            LeaveOmokGame();
            g_pControlMouseOver = nullptr;
            HideControlDialog(control);
            break;
        case 29240:
            // The world map's picked map: the route to it, then the kept destination name goes.
            g_WorldMap.ConfirmPickedMap();
            std::memset(g_MyStage.m_szRouteNpc, 0, sizeof g_MyStage.m_szRouteNpc);
            g_pControlMouseOver = nullptr;
            CloseControlDialog(control);
            break;
        case 29245:
            CloseControlDialog(control);
            ConfirmRoomHere();
            break;
        case 29248:
            CloseControlDialog(control);
            OpenRoomNameDialog(29248);
            break;
        default: break;
    }
}
