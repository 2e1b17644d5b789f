/*
 * Checks where chat rooms are allowed and drives the dialogs for making, changing, joining and
 * restoring a room and for inviting to it. One options dialog serves both a new room and the
 * owner's changes; g_bChatRoomCreateMode tells which, so each way of opening it has to set that
 * flag. The handlers mostly prepare a dialog or ask a question and leave the request to the
 * answer; OnChatRoomInvite alone sends to the messenger server itself.
 */
#include "ui/handlers/messenger/ChatRoomActions.h"

#include <cstring>
#include <iterator>
#include <string>

#include "core/MapNumbers.h"
#include "core/TextUtil.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/CInfinityDungeon.h"
#include "features/CTeamMatch.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "platform/Crt.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerGuild.h"
#include "protocol/MessengerRecords.h"
#include "protocol/PartyTable.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/community/ChatRoomButtons.h"
#include "ui/events/community/CommunityKit.h"
#include "ui/handlers/messenger/MessengerKit.h"
#include "world/jProject.h"

// A slot is free when its first character is 0; OnChatRoomInviteAsk relies on that alone.
char16_t g_InviteNames[kChatRoomInviteSlots][kChatRoomInviteChars] = {};
// Set back to 0 when OnChatRoomRestore brings the window back.
int16_t g_nChatRoomUnread = 0;

namespace roomacts {

using namespace msgrkit;

constexpr int kOptions = 71490, kRoomWindow = 71542, kInputBox = 33000;
constexpr int kRoomList = 71483, kFriendList = 71312;

// Both stage ends are included: ThemeStage(35, 2, 3) covers stages 2 and 3 of theme 35.
bool ThemeStage(int theme, int lo, int hi) { return g_nTheme == theme && g_nStage >= lo && g_nStage <= hi; }

// The reason a room may not be used here: a text id, -1 for a silent refusal, 0 for none.
int AreaRefusal() {
    // The checks run in order and the first match gives the reason. A blocked player comes first,
    // so the silent -1 wins over any text that would also apply.
    if (g_pMyPlayer && g_pMyPlayer->m_bStateCell) return -1;
    if (g_PartyTable.m_aEntries[0].nIndex > 0) return 1050906;
    if (g_nTheme >= 1001 && g_nTheme <= 1999) return 1074359;
    if (ThemeStage(35, 2, 3)) return 1050907;
    if (ThemeStage(23, 16, 17)) return 1050908;
    if (g_nTheme == 102) return 1100166;
    if (g_MyInfoState.m_nGuildWarState == 1 || g_MyInfoState.m_nGuildWarState == 2) return 1050909;
    if (CTeamMatch::IsMatchMap(0) || ThemeStage(10, 21, 26) || ThemeStage(15, 21, 26)) return 1050910;
    if (CChaosWar::IsWarMap(g_nTheme, g_nStage)) return 1065197;
    if (CChaosServerWar::IsWarMap(g_nTheme, g_nStage) || CChaosServerWar::IsWarLobby(g_nTheme, g_nStage))
        return 1065207;
    if (CInfinityDungeon::IsDungeonMap()) return 1074285;
    if (g_nCastleWarState >= 2 || ThemeStage(10, 31, 38)) return 1050911;
    if (ThemeStage(103, 1, 3) || ThemeStage(103, 11, 15)) return 1050912;
    return 0;
}

// The options dialog opened to make a room, with or without the ticked friends.
void OpenForCreation(bool inviteTicked) {
    // Nothing opens while the options or a room window is already visible, so a second press
    // cannot clear a title being typed.
    if (DialogShown(kOptions) || DialogShown(kRoomWindow)) return;
    CGUIDialog* d = FindGameDialog(kOptions);
    if (!d) return;
    OpenOnTop(d);
    if (CGUIControl* combo = d->FindControl(71491)) combo->SetVisible(false);
    if (CGUIIMEEditBox* title = d->GetIMEEditBox(71536)) {
        // OnChatRoomOptions hides this box for the owner's changes, so it has to be shown again
        // for a new room.
        title->SetVisible(true);
        title->Clear();
    }
    if (CGUIIMEEditBox* password = d->GetIMEEditBox(71493)) password->Clear();
    if (CGUIStatic* limit = d->GetStatic(71492)) limit->SetText(u"10");
    // Set only after the dialog was found and filled; an early return above leaves all three flags
    // as they were.
    g_bChatRoomCreateMode = true;
    g_bChatRoomOptionsPending = true;
    g_CommunityValues.bFriendInvitesPending = inviteTicked;
}


}  // namespace roomacts

using namespace roomacts;

bool CanOpenChatRoomHere() {
    const int refusal = AreaRefusal();
    // Only positive reasons have a text. A refusal of -1 shows nothing, yet the function still
    // returns false.
    if (refusal > 0) WhiteNotice(refusal, 1000);
    return refusal == 0;
}

void OnChatRoomWithFriends() {
    CGUIListControl* friends = ListOf(kMessengerWindow, kFriendList);
    // Only the number of ticks matters here: the names are not passed on, just the flag that
    // friends are to be invited. A missing list counts as no ticks.
    int ticked = 0;
    for (int i = 0; friends && i < friends->GetSize(); ++i)
        if (const ListCtrlItem* row = friends->GetItem(i); row && row->bSelected) ++ticked;
    if (ticked == 0) return NoticeBox(1044030);
    OpenForCreation(true);
}

void OnChatRoomCreate() { OpenForCreation(false); }

void OnChatRoomOptions() {
    // Changing options needs the room window open, the options closed and the player as owner. An
    // owner who fails one of the first two gets no message; a player who is not the owner gets box
    // 1043022.
    if (!DialogShown(kOptions) && DialogShown(kRoomWindow) && g_ChatRoom.bOwner) {
        CGUIDialog* d = FindGameDialog(kOptions);
        if (!d) return;
        OpenOnTop(d);
        if (CGUIControl* combo = d->FindControl(71491)) combo->SetVisible(false);
        if (CGUIIMEEditBox* title = d->GetIMEEditBox(71536)) {
            // Room for one wide character per title byte and the terminator. strnlen stops at the
            // end of szTitle, which may be full with no terminator of its own.
            char16_t name[sizeof g_ChatRoom.szTitle + 1] = {};
            AnsiToWide(name, std::string(g_ChatRoom.szTitle, strnlen(g_ChatRoom.szTitle, sizeof g_ChatRoom.szTitle)).c_str(),
                       g_nCodePage, static_cast<int>(std::size(name)));
            title->SetText(name);
            // The title is filled in but hidden, so the owner cannot edit it here.
            title->SetVisible(false);
        }
        g_bChatRoomCreateMode = false;
        return;
    }
    if (!g_ChatRoom.bOwner) NoticeBox(1043022);
}

void OnChatRoomJoin() {
    if (DialogShown(kRoomWindow)) return NoticeBox(1044020);
    CGUIListControl* rooms = ListOf(kMessengerWindow, kRoomList);
    const int selected = rooms ? rooms->m_nSelected : -1;
    if (selected < 0) return NoticeBox(1044023);
    if (!rooms->GetItem(selected)) return;
    // The lock table is indexed by scroll position plus selection: position 5 and selection 2 look
    // at entry 7. An index outside the table takes the plain question, as an unlocked room does.
    const int index = rooms->m_ScrollBar.GetTrackPos() + selected;
    if (index >= 0 && index < kRoomEntries && g_ChatRoom.abLocked[index]) {
        CGUIDialog* d = FindGameDialog(kInputBox);
        if (!d) return;
        if (CGUIButton* ok = d->GetButton(33003)) ok->m_nKeptValue = 12;
        CGUIIMEEditBox* edit = d->GetIMEEditBox(33002);
        if (edit) {
            // The entry for a locked room is limited to 4 bytes and cleared, so nothing typed
            // earlier is left in it.
            edit->m_nByteLimit = 4;
            edit->m_nWidthLimit = 32;
            edit->Clear();
        }
        if (CGUIStatic* s = d->GetStatic(33001)) s->SetText(GetStringText(1044041));
        OpenOnTop(d);
        if (edit) d->RequestFocus(edit);
        CGUIDialog::ClearFocus();
        return;
    }
    AskBox(1043018, 71537);
}

void OnChatRoomRestore() {
    CGUIDialog* d = FindGameDialog(kRoomWindow);
    // An already visible window is left alone, and so are its unread count and the restore
    // control.
    if (!d || d->IsVisible()) return;
    d->SetVisible(true);
    FocusBox(d, 71548);
    BringToFront(d);
    g_nChatRoomUnread = 0;
    if (CGUIDialog* minimap = FindGameDialog(28000))
        if (CGUIControl* restore = minimap->FindControl(71504)) restore->SetVisible(false);
}

void OnChatRoomInviteAsk() {
    // One free slot is enough to go on; only when all three are filled is the prompt refused.
    bool allFilled = true;
    for (const auto& slot : g_InviteNames) allFilled = allFilled && slot[0] != 0;
    if (allFilled) return NoticeBox(1050039);
    CGUIDialog* d = FindGameDialog(kNamePrompt);
    if (ToggleDialog(d)) PrepareNamePrompt(d, 1044029, true);
}

void OnChatRoomInvite() {
    CGUIDialog* d = FindGameDialog(kNamePrompt);
    const std::u16string name = TypedText(d, kNamePromptBox, kNamePromptChars);
    // The stage keeps the name typed for the invitation: its own sending of the invitation reads it.
    g_MyStage.m_szMessengerTarget = name;
    // The search covers only the active players g_pProject knows and ignores case. A name not
    // found among them is still sent, as the request goes by name.
    for (int i = 0; g_pProject && i < jObject_Player::kPlayers; ++i) {
        const jObject_Player* p = g_pProject->GetPlayer(i);
        if (!p || !p->m_bActive || plat::WcsIcmp(p->m_szName.c_str(), name.c_str()) != 0) continue;
        if (p->m_nChatRoomValue == 0) break;
        AskWithName(1043005, name, 31102);
    }
    MSG_REQ_3206 r;
    r.Init();
    r.SetName(2, name.c_str(), g_nCodePage);
    g_MessengerServer.SendReq3206(r);
    // The request has already gone out here; without the dialog only the clearing and closing are
    // skipped.
    if (!d) return;
    if (CGUIIMEEditBox* box = d->GetIMEEditBox(kNamePromptBox)) box->Clear();
    CGUIDialog::ClearFocus();
    if (ToggleDialog(d)) BringToFront(d);
}
