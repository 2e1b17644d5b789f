/*
 * Checks and sends the requests for region rooms and chat rooms. A handler stops at its first
 * failed test, with a notice or silently, so the order of the tests decides which message the
 * player sees. bPageFlagA and bPageFlagB in the shared community values steer creating, joining
 * and finishing. A search result is read from g_MyInfoState by the list's row number, so the list
 * and those records must keep the same order; the chat room handlers take their names from list
 * columns.
 */
#include "ui/handlers/messenger/RegionRooms.h"

#include <cstring>
#include <string>

#include "core/CharacterName.h"
#include "core/TextUtil.h"
#include "core/WordFilter.h"
#include "data/RegionNameList.h"
#include "game/MyInfoState.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/GuiEvents.h"
#include "platform/Crt.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerRecords.h"
#include "ui/CGUIListControl.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/community/ChatRoomButtons.h"
#include "ui/events/community/CommunityKit.h"
#include "ui/handlers/messenger/ChatRoomActions.h"
#include "ui/handlers/messenger/MessengerKit.h"

int32_t g_nRegionRoomCode = 0;

namespace regionrooms {

using namespace msgrkit;

constexpr int kTitleBox = 71463, kResultList = 71455, kRoomList = 71483;
constexpr int kRoomWindow = 71542, kMemberList = 71503;
constexpr int kTitleBytes = 64, kTitleReadBytes = 200;
constexpr int kFactionRoomFirst = 30031, kFactionRoomLast = 30051;
constexpr size_t kFactionByte = 25;
// A name field's 20 bytes end with their terminator.
constexpr size_t kEntryNameBytes = 19;

// The flag tells a missing selection from a selected item whose text is empty.
std::u16string ComboSelection(CGUIDialog* d, int id, bool& selected) {
    CGUIComboBox* combo = d->GetComboBox(id);
    const ComboBoxItem* item = combo ? combo->GetSelectedItem() : nullptr;
    selected = item != nullptr;
    return item ? std::u16string(item->szText) : std::u16string();
}

bool Visible(CGUIDialog* d, int id) {
    const CGUIControl* c = d->FindControl(id);
    return c && c->GetVisible();
}

// The chat room member list's selected row, unless it is the local character's own.
bool SelectedOtherMember(std::u16string& name) {
    if (!DialogShown(kRoomWindow)) return false;
    CGUIListControl* list = ListOf(kRoomWindow, kMemberList);
    const ListCtrlItem* row = list ? list->GetItem(list->GetSelectedIndex(-1)) : nullptr;
    if (!row) return false;
    name = ColumnText(row, 1);
    // Names are compared without regard to case. The name is already filled in when this returns
    // false, so callers must go by the result.
    return plat::WcsIcmp(name.c_str(), GetCharacterName().c_str()) != 0;
}

}  // namespace regionrooms

using namespace regionrooms;

void CreateRegionRoom() {
    const CommunityValues& v = g_CommunityValues;
    if (v.bPageFlagA) return;
    if (v.bPageFlagB) return WhiteNotice(1050983);
    if (!CanOpenChatRoomHere()) return;
    CGUIDialog* d = FindGameDialog(kMessengerWindow);
    if (!d || !d->IsVisible()) return;
    const std::u16string title = TypedText(d, kTitleBox, kTitleReadBytes);
    if (title.empty()) return NoticeBox(1010057);
    // The filter sees the title as read, up to the larger read limit, and not just the part that
    // fits the record.
    if (ContainsChatFilterWordW(title.c_str())) return NoticeBox(1043030);
    if (Visible(d, 71456)) {
        bool firstSelected = false, secondSelected = false;
        const std::u16string first = ComboSelection(d, 71456, firstSelected);
        if (firstSelected && Visible(d, 71457)) {
            const std::u16string second = ComboSelection(d, 71457, secondSelected);
            // The code changes only when both combos are visible and the first has a selection;
            // otherwise the request carries the code of the previous creation.
            g_nRegionRoomCode = FindNamePairCode(first.c_str(), second.c_str());
        }
    }
    int32_t limit = -1;
    if (Visible(d, 71459))
        if (const CGUIComboBox* members = d->GetComboBox(71459)) limit = members->m_nSelected + 2;
    const CGUICheckBox* option = d->GetCheckBox(71476);
    MSG_REQ_3800 r;
    r.Init();
    r.Set<int32_t>(4, g_nRegionRoomCode);
    r.Set<int32_t>(8, limit);
    WideToAnsi(reinterpret_cast<char*>(r.Data() + 12), title.c_str(), g_nCodePage, kTitleBytes);
    // The title field fills bytes 12 to 75, so the option byte follows directly at 76; a larger
    // kTitleBytes would run into it.
    r.Set<uint8_t>(76, option && option->GetChecked() ? 1 : 0);
    g_MessengerServer.SendRecord(r.Data(), MSG_REQ_3800::kSize);
}

void JoinRegionRoom() {
    const CommunityValues& v = g_CommunityValues;
    // Flag B is tested before flag A, so its notice wins if both are set.
    if (v.bPageFlagB) return WhiteNotice(1050989);
    if (v.bPageFlagA) return WhiteNotice(1050902);
    if (!CanOpenChatRoomHere()) return;
    CGUIDialog* options = FindGameDialog(17026);
    const CGUICheckBox* allowed = options ? options->GetCheckBox(17003) : nullptr;
    // A missing options dialog or check box counts as not allowed.
    if (!allowed || !allowed->GetChecked()) return WhiteNotice(1050903);
    if (!DialogShown(kMessengerWindow) || !ControlShown(kMessengerWindow, kResultList)) return;
    CGUIListControl* list = ListOf(kMessengerWindow, kResultList);
    const int row = list ? list->m_nSelected : -1;
    // The row also indexes the fixed record array below, so it is bounded by kSetEntries as well
    // as looked up in the list.
    if (row < 0 || row >= MyInfoState::kSetEntries || !list->GetItem(row)) return WhiteNotice(1050904);
    const uint8_t* entry = g_MyInfoState.m_SetInfo.aEntry[row];
    // The record's name need not end with a terminator within its first 19 bytes, so the length is
    // capped there.
    const std::string name(reinterpret_cast<const char*>(entry), strnlen(reinterpret_cast<const char*>(entry), kEntryNameBytes));
    if (name.empty()) return WhiteNotice(1050904);
    const int32_t kind = g_MyInfoState.m_SetInfo.anValueA[row];
    // Kinds 30031 to 30051, both ends included, admit only a player whose faction equals the
    // entry's byte 25; other kinds skip the comparison.
    if (kind >= kFactionRoomFirst && kind <= kFactionRoomLast &&
        static_cast<int8_t>(entry[kFactionByte]) != g_MyInfoState.m_cFaction)
        return WhiteNotice(1050934);
    MSG_REQ_3804 r;
    r.Init();
    std::memcpy(r.Data() + 2, name.data(), name.size());
    g_MessengerServer.SendRecord(r.Data(), MSG_REQ_3804::kSize);
    char16_t(&kept)[20] = g_CommunityValues.szPage17Name;
    AnsiToWide(kept, name.c_str(), g_nCodePage, static_cast<int>(std::size(kept)));
}

void FinishRegionRoom() {
    if (!CanOpenChatRoomHere()) return;
    CGUIDialog* d = FindGameDialog(kMessengerWindow);
    if (!d || !d->IsVisible()) return;
    const CommunityValues& v = g_CommunityValues;
    if (v.bPageFlagA) {
        // Finishing needs a page value of at least 2; with 1 or less the window stays open and
        // nothing is sent.
        if (v.nPageValue <= 1) return WhiteNotice(1050935);
        MSG_REQ_3806 r;
        r.Init();
        g_MessengerServer.SendRecord(r.Data(), MSG_REQ_3806::kSize);
        // The window closes as soon as the request is sent, without waiting for an answer.
        d->SetVisible(false);
        CGUIDialog::ClearFocus();
        d->RemoveTempControls();
        return;
    }
    WhiteNotice(v.bPageFlagB ? 1050936 : 1050905);
}

void JoinSelectedChatRoom() {
    CGUIListControl* list = ListOf(kMessengerWindow, kRoomList);
    const ListCtrlItem* row = list ? list->GetItem(list->m_nSelected) : nullptr;
    if (!row) return;
    MSG_REQ_3204 r;
    r.Init();
    // The list shows room numbers one higher than the request uses: a row reading 5 is sent as 4.
    r.Set<int32_t>(4, plat::Wtoi(ColumnText(row, 0).c_str()) - 1);
    r.Set<int32_t>(8, 4);
    r.Set<int32_t>(12, 0);
    r.SetText(16, kTitleBytes, ColumnText(row, 1).c_str(), g_nCodePage);
    g_MessengerServer.SendRecord(r.Data(), MSG_REQ_3204::kSize);
}

void AskKickChatRoomMember() {
    std::u16string name;
    if (SelectedOtherMember(name)) AskWithName(1043003, name, 71522);
}

void KickChatRoomMember() {
    std::u16string name;
    // The selection is read afresh here, and the test against the own name is repeated before
    // anything is sent.
    if (SelectedOtherMember(name)) SendNameRecord(3218, name);
}

void SendChatRoomMemberAction() {
    CGUIListControl* list = ListOf(kRoomWindow, kMemberList);
    // The row comes from g_nChatRoomRowAction and not from the list's selection; an index without
    // a row sends nothing.
    const ListCtrlItem* row = list ? list->GetItem(g_nChatRoomRowAction) : nullptr;
    if (row) SendNameRecord(3220, ColumnText(row, 1));
}
