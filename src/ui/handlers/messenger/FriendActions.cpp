/*
 * Carries out the friend tab's actions, which find their target in three ways. Whisper, delete,
 * block and unblock work on ticked list rows. The menu actions for equipment, party and guild use
 * the one row in g_MyStage.m_sMarkedRow, which must be set before they run.
 * AddViewedPlayerAsFriend takes g_nSelectedPlayerId instead. Names come from the list columns or
 * the player's user data and go to the messenger server, except that whisper and party invitation
 * are handed to the chat code.
 */
#include "ui/handlers/messenger/FriendActions.h"

#include <string>

#include "core/CLog.h"
#include "core/CharacterName.h"
#include "core/MapNumbers.h"
#include "core/TextUtil.h"
#include "features/CChaosServerWar.h"
#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "media/misc/CSystemMsg.h"
#include "net/CUserData.h"
#include "platform/Crt.h"
#include "protocol/COmokGame.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerRecords.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/CChatWindow.h"
#include "ui/CGUIListControl.h"
#include "ui/GameDialogs.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/community/PlayerMenu.h"
#include "ui/handlers/messenger/MessengerKit.h"

// Taken from column 0 of the marked row by RequestFriendEquipInfo; 0 when that column is empty.
int32_t g_nFriendInfoNumber = 0;

namespace friendacts {

using namespace msgrkit;

constexpr int kFriendList = 71312, kFriendMenu = 71322, kPlayerMenu = 36000;
constexpr int kBlockLists[2] = {71416, 71423};
constexpr int kBlockListFull = 10, kFriendListFull = 100;

// The checked rows of a list: how many, and the last one.
struct CheckedRows {
    // last stays -1 when nothing is ticked and is a usable row only with count 1 or more. With
    // rows 2 and 5 ticked, count is 2 and last is 5.
    int count = 0, last = -1;
};
// A null list gives count 0, so a caller that sees count 1 may use the list without testing it.
CheckedRows CountChecked(CGUIListControl* list) {
    CheckedRows c;
    for (int i = 0; list && i < list->GetSize(); ++i)
        if (const ListCtrlItem* row = list->GetItem(i); row && row->bSelected) ++c.count, c.last = i;
    return c;
}
void ClearChecks(CGUIListControl* list) {
    for (int i = 0; list && i < list->GetSize(); ++i)
        if (ListCtrlItem* row = list->GetItem(i)) row->bSelected = false;
}

// The friend data the friend-list reply keeps runs to 50 entries, though the list holds 100
// rows: a row past the data is refused.
bool FriendDataRow(int row) {
    // List rows also index the friend arrays, so this has to pass before anFriendChannel or
    // anFriendGuild is read. With 50 entries row 49 passes, while row 50 is logged and refused.
    if (row >= 0 && row < kFriendEntries) return true;
    g_Log.Write("Friend row %d has no friend data (0-%d): refused", row, kFriendEntries - 1);
    return false;
}

void HideFriendMenu() {
    if (CGUIDialog* d = FindGameDialog(kFriendMenu)) d->SetVisible(false);
}

void SendFriendName(uint16_t opcode, const std::u16string& name) { SendNameRecord(opcode, name); }

}  // namespace friendacts

using namespace friendacts;

void WhisperCheckedFriend() {
    CGUIListControl* list = ListOf(kMessengerWindow, kFriendList);
    const CheckedRows c = CountChecked(list);
    // Whispering needs exactly one target. Several ticks are refused and cleared, so the player
    // starts again with a fresh choice.
    if (c.count == 1) {
        const ListCtrlItem* row = list->GetItem(c.last);
        // The name is in column 1, so a row with fewer than two columns has none to whisper to.
        if (!row || row->vecText.size() < 2) return;
        CChatWindow::BeginWhisper(ColumnText(row, 1).c_str());
        return;
    }
    if (c.count >= 2) {
        NoticeBox(1043032);
        ClearChecks(list);
        return;
    }
    NoticeBox(1043033);
}

void DeleteCheckedFriend() {
    CGUIListControl* list = ListOf(kMessengerWindow, kFriendList);
    const CheckedRows c = CountChecked(list);
    if (c.count == 1) {
        const ListCtrlItem* row = list->GetItem(c.last);
        if (!row) return RedNotice(1044014);
        // The cut counts characters, not code page bytes; the conversion to bytes comes later, in
        // SetName.
        const std::u16string name = ColumnText(row, 1).substr(0, kNameFieldBytes);
        if (name.empty()) return;
        MSG_REQ_3606 r;
        r.Init();
        r.SetName(2, name.c_str(), g_nCodePage);
        g_MessengerServer.SendReq3606(r);
        return;
    }
    if (c.count >= 2) {
        NoticeBox(1044033);
        // The marks are cleared with the refusal, as the whisper button does: a delete that
        // was refused for two friends must not act on them later.
        ClearChecks(list);
        return;
    }
    NoticeBox(1044034);
}

void BlockCheckedFriends() {
    CGUIListControl* a = ListOf(kMessengerWindow, kBlockLists[0]);
    CGUIListControl* b = ListOf(kMessengerWindow, kBlockLists[1]);
    // Refused only when both block lists hold 10 names or more: 10 and 9 still goes on. A list
    // that is not there does not count as full.
    if (a && b && a->GetSize() >= kBlockListFull && b->GetSize() >= kBlockListFull) return NoticeBox(1090128);
    CGUIListControl* friends = ListOf(kMessengerWindow, kFriendList);
    if (!friends || friends->GetSize() == 0) return NoticeBox(1022088);
    // Tells a press with no ticks from one that sent something; each ticked friend gets a request
    // of its own, and the box appears only when none went out.
    bool sent = false;
    for (int i = 0; i < friends->GetSize(); ++i) {
        const ListCtrlItem* row = friends->GetItem(i);
        if (!row || !row->bSelected) continue;
        SendFriendName(3052, ColumnText(row, 1));
        sent = true;
    }
    if (!sent) NoticeBox(1022087);
}

void UnblockCheckedNames() {
    // Both block lists are walked, and every ticked name gets its own request. The name is in
    // column 0 here, unlike the friend list with its name in column 1. With no ticks nothing
    // happens and no message is shown.
    for (int id : kBlockLists) {
        CGUIListControl* list = ListOf(kMessengerWindow, id);
        for (int i = 0; list && i < list->GetSize(); ++i)
            if (const ListCtrlItem* row = list->GetItem(i); row && row->bSelected) SendFriendName(3054, ColumnText(row, 0));
    }
}

void RequestFriendEquipInfo() {
    // Closed before any check, so the menu goes away even when the request is refused below.
    HideFriendMenu();
    // A window still showing another player is closed and its temporary controls removed before
    // the new profile is asked for.
    if (g_Dialog36000.IsVisible()) {
        CGUIDialog::ClearFocus();
        g_Dialog36000.SetVisible(false);
        g_Dialog36000.RemoveTempControls();
    }
    const int rowIndex = g_MyStage.m_sMarkedRow;
    CGUIListControl* list = ListOf(kMessengerWindow, kFriendList);
    const ListCtrlItem* row = list ? list->GetItem(rowIndex) : nullptr;
    if (!row || !FriendDataRow(rowIndex)) return;
    // A negative channel ends the request with a box. The read is in range because FriendDataRow
    // has just passed.
    if (g_CommunityValues.anFriendChannel[rowIndex] < 0) return NoticeBox(1044018);
    const std::u16string number = ColumnText(row, 0);
    // Set before the request leaves, so the number is in place when the answer arrives.
    g_nFriendInfoNumber = number.empty() ? 0 : plat::Wtoi(number.c_str());
    g_MessengerServer.SendProfileRequest(ColumnText(row, 1));
}

void InviteFriendToParty() {
    HideFriendMenu();
    const int rowIndex = g_MyStage.m_sMarkedRow;
    CGUIListControl* list = ListOf(kMessengerWindow, kFriendList);
    const ListCtrlItem* row = list ? list->GetItem(rowIndex) : nullptr;
    if (!row || !FriendDataRow(rowIndex)) return;
    const int32_t channel = g_CommunityValues.anFriendChannel[rowIndex];
    // Only a positive channel other than the player's own refuses: friend on 3 and player on 1
    // stops, both on 1 goes on.
    if (channel > 0 && channel != g_MyCharSelect.GetChannelIndex()) return NoticeBox(1150094);
    char16_t word[64] = {};
    // The invitation runs as a chat command: one word taken from text 1015905, a space and the
    // friend's name. A missing text is replaced by an empty one, so GetWord is not handed a null
    // pointer.
    const char16_t* command = GetStringText(1015905);
    GetWord(command ? command : u"", word, 1);
    const std::u16string line = std::u16string(word) + u" " + ColumnText(row, 1);
    g_MyInfoState.RunChatCommand(line.c_str());
}

void RequestFriendGuildInfo() {
    // Returns before the menu is hidden, so in theme 101 the press changes nothing.
    if (g_nTheme == 101) return;
    HideFriendMenu();
    const int rowIndex = g_MyStage.m_sMarkedRow;
    CGUIListControl* list = ListOf(kMessengerWindow, kFriendList);
    const ListCtrlItem* row = list ? list->GetItem(rowIndex) : nullptr;
    if (!row || !FriendDataRow(rowIndex)) return;
    // Exactly -1 stands for a friend without a guild to show; any other value lets the request go.
    if (g_CommunityValues.anFriendGuild[rowIndex] == -1) return NoticeBox(1051069);
    MSG_REQ_3114 r;
    r.Init();
    r.SetName(2, ColumnText(row, 1).c_str(), g_nCodePage);
    g_MessengerServer.SendReq3114(r);
    // The card answered is the one asked to be seen: it opens, as the player menu's does.
    g_bGuildInfoRequested = 1;
}

void AddViewedPlayerAsFriend(CGUIControl* control) {
    if (g_nTheme == 101) return;
    if (CChaosServerWar::IsWarLobby(g_nTheme, g_nStage) || CChaosServerWar::IsWarMap(g_nTheme, g_nStage))
        return NoticeBox(1065207);
    if (g_Dialog36000.IsVisible() && control) {
        if (CGUIDialog* d = control->m_pDialog) {
            CGUIDialog::ClearFocus();
            // The button's hover mark is reset by hand before its dialog is hidden.
            control->m_bMouseOver = false;
            d->SetVisible(false);
        }
    }
    // The range test has to come before g_UserData is indexed with the id.
    if (g_nSelectedPlayerId < 0 || g_nSelectedPlayerId >= kUserDataCount) return;
    const CUserData& player = g_UserData[g_nSelectedPlayerId];
    // The entry must hold a name and still be on the player's own theme and stage; otherwise the
    // add ends without a message.
    if (!player.m_wszName[0] || player.m_nTheme != g_nTheme || player.m_nStage != g_nStage) return;
    char16_t name[kPeerNameChars] = {};
    plat::WcsCopy(name, kPeerNameChars, player.m_wszName);
    CGUIListControl* list = ListOf(kMessengerWindow, kFriendList);
    // At 100 rows the add is refused; at 99 there is still room for one more.
    if (list && list->GetSize() >= kFriendListFull) return NoticeBoxUnplaced(1044032);
    // A friend already listed is not requested again. The comparison ignores case and uses at most
    // 39 characters of the listed name; without a list both this and the limit above are skipped.
    for (int i = 0; list && i < list->GetSize(); ++i)
        if (plat::WcsIcmp(ColumnText(list->GetItem(i), 1).substr(0, 39).c_str(), name) == 0)
            return NoticeBoxUnplaced(1044021);
    MSG_REQ_3602 r;
    r.Init();
    r.SetName(2, name, g_nCodePage);
    g_MessengerServer.SendReq3602(r);
}
