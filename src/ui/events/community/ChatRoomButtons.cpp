/*
 * Carries out the chat-room buttons of the messenger. OnChatRoomEvent turns a control id into one
 * action, which looks up its dialog, checks what it holds and, where needed, sends a record
 * through g_MessengerServer. Searching and refreshing the list share one cool-down, started by
 * SendRoomList and run down by TickChatRoomListCooldown. The options dialog serves both a new room
 * and the current one, with g_bChatRoomCreateMode choosing the request. Leaving a room clears
 * g_ChatRoom and the room number, which RejoinChatRoom depends on.
 */
#include "ui/events/community/ChatRoomButtons.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/CLog.h"
#include "core/MapNumbers.h"
#include "core/RoomPassword.h"
#include "core/TextUtil.h"
#include "core/WordFilter.h"
#include "features/WhisperOfMonsterMaps.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "media/device/SafeFormat.h"
#include "platform/Crt.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerRecords.h"
#include "stage/MyStage.h"
#include "ui/CGUIListControl.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/community/CommunityKit.h"
#include "ui/handlers/messenger/ChatRoomActions.h"
#include "ui/handlers/messenger/RegionRooms.h"

bool g_bChatRoomCreateMode = false;
bool g_bChatRoomOptionsPending = false;
int16_t g_nChatRoomListCooldown = 0;
bool g_bChatRoomPanelShown = false;
bool g_bChatRoomMinimised = false;
bool g_bChatRoomSecondFlag = false;
uint8_t g_nChatRoomRowAction = 0;

namespace {

constexpr int kRoomListWindow = 71300, kRoomOptions = 71490, kChatRoomWindow = 71542;
constexpr int kRoomLimitStatic = 71492, kRoomPasswordBox = 71493, kRoomTitleBox = 71536, kRoomSearchBox = 71484;
constexpr int kRoomMemberList = 71503, kChatRoomLog = 71545;
// The Chars values limit the text read from a box, the Bytes values are field widths in the
// records. A title may thus be read as 128 characters but is converted into a field of 64 bytes.
constexpr size_t kRoomPasswordChars = 4, kRoomTitleChars = 128, kRoomSearchChars = 64;
constexpr int kRoomPasswordBytes = 4, kRoomTitleBytes = 64, kRoomSearchBytes = 64;

// Null stands for a missing dialog and for a hidden one, so the option and minimise buttons do
// nothing once their dialog is closed.
CGUIDialog* ShownRoomDialog(int id) {
    CGUIDialog* d = FindGameDialog(id);
    return d && d->IsVisible() ? d : nullptr;
}

// The label is the only store of the limit while the dialog is open: it is parsed here and written
// back by SetRoomLimit as plain digits. Without the label this gives 0.
int ShownRoomLimit(CGUIDialog* d) {
    const CGUIStatic* s = d->GetStatic(kRoomLimitStatic);
    return s ? plat::Wtoi(s->GetText()) : 0;
}

void SetRoomLimit(CGUIDialog* d, int n) {
    if (CGUIStatic* s = d->GetStatic(kRoomLimitStatic)) s->SetText(FormatFilled(u"%d", {int64_t{n}}).c_str());
}

// The cool-down starts here for both modes but is not tested here; callers must check it before
// they call.
void SendRoomList(int mode, const std::u16string& text) {
    MSG_REQ_3214 r;
    r.Init();
    r.Set<int32_t>(4, mode);
    r.SetText(8, kRoomSearchBytes, text.c_str(), g_nCodePage);
    g_MessengerServer.SendReq3214(r);
    g_nChatRoomListCooldown = kChatRoomListCooldown;
}

// The password box converted into the 4-byte field; false (the box emptied, box 1010087) when a
// typed password is not one the rule accepts.
bool ReadRoomPassword(CGUIDialog* d, char (&field)[kRoomPasswordBytes]) {
    CGUIIMEEditBox* box = d->GetIMEEditBox(kRoomPasswordBox);
    // The text is cut to 4 characters before the check, so the rule judges the same text that is
    // converted below.
    std::u16string typed = TypedText(box, kRoomPasswordChars);
    // An empty box means no password and skips the rule.
    const bool ok = typed.empty() || CheckRoomPasswordText(typed.c_str());
    if (ok) WriteMsgTextFull(field, kRoomPasswordBytes, typed.c_str(), g_nCodePage);
    // The outcome is already kept in ok, so the typed copy can be overwritten before either
    // return.
    std::fill(typed.begin(), typed.end(), u'\0');
    if (ok) return true;
    if (box) box->Clear();
    RefuseBox(1010087);
    return false;
}

}  // namespace

void OpenChatRoomList() {
    if (g_nTheme == 102 || IsWhisperOfMonsterLobby(g_nTheme, g_nStage) || IsWhisperOfMonsterField(g_nTheme, g_nStage))
        return RedNotice(1010141, 1600);
    g_MyStage.OpenDialog71300Page14();
}

// The missing box is reported even during the cool-down, while a search that comes too early is
// dropped without a message. An empty text is still sent as mode 1.
void SearchChatRooms() {
    CGUIDialog* d = FindGameDialog(kRoomListWindow);
    if (!d || !d->GetIMEEditBox(kRoomSearchBox)) return RefuseBox(1044010);
    if (g_nChatRoomListCooldown > 0) return;
    SendRoomList(1, TypedText(d, kRoomSearchBox, kRoomSearchChars));
}

void RefreshChatRooms() {
    if (g_nChatRoomListCooldown > 0) return;
    if (CGUIDialog* d = FindGameDialog(kRoomListWindow)) d->UpdateRects();
    SendRoomList(0, u"");
}

// A shown limit of 9 becomes 10, and 10 stays 10 because min caps the sum 11.
void RaiseChatRoomLimit() {
    if (CGUIDialog* d = ShownRoomDialog(kRoomOptions)) SetRoomLimit(d, std::min(ShownRoomLimit(d) + 1, kChatRoomMaxLimit));
}

// A shown limit of 3 becomes 2, and 2 stays 2 because max lifts the 1 back.
void LowerChatRoomLimit() {
    if (CGUIDialog* d = ShownRoomDialog(kRoomOptions)) SetRoomLimit(d, std::max(ShownRoomLimit(d) - 1, kChatRoomMinLimit));
}

// The password is checked first as both modes send it. A refusal returns before the last line, so
// the dialog stays open for another try; after a send it is hidden without waiting for a reply.
void SubmitChatRoomOptions() {
    CGUIDialog* d = ShownRoomDialog(kRoomOptions);
    if (!d) return;
    char password[kRoomPasswordBytes] = {};
    if (!ReadRoomPassword(d, password)) return;
    const std::u16string title = TypedText(d, kRoomTitleBox, kRoomTitleChars);
    const int limit = ShownRoomLimit(d);
    if (g_bChatRoomCreateMode) {
        const CGUIControl* titleBox = d->FindControl(kRoomTitleBox);
        char converted[kRoomTitleBytes] = {};
        WriteMsgText(converted, kRoomTitleBytes, title.c_str(), g_nCodePage);
        // The title rules apply only while the title box is visible. The filter reads the wide
        // text, but the blank test reads the converted bytes, so a title that converts to nothing
        // is refused as well.
        if (titleBox && titleBox->GetVisible()) {
            if (ContainsChatFilterWordW(title.c_str())) return RefuseBox(1030041);
            if (!converted[0]) return RefuseBox(1030043);
        }
        MSG_REQ_3204 r;
        r.Init();
        // Room number -1 asks for a new room; RejoinChatRoom sends the same request with the
        // number of an existing one.
        r.Set<int32_t>(4, -1);
        r.Set<int32_t>(8, limit);
        // The fields lie back to back: the 4 password bytes at 12 end where the title starts, at
        // 16.
        std::memcpy(r.Data() + 12, password, sizeof password);
        std::memcpy(r.Data() + 16, converted, sizeof converted);
        g_MessengerServer.SendReq3204(r);
        // The record still holds the password. explicit_bzero is used because a plain memset of
        // memory not read again may be dropped by the compiler.
        explicit_bzero(r.Data(), MSG_REQ_3204::kSize);
    } else {
        // This record carries no room number, so limit, password and title sit 4 bytes earlier
        // than in 3204: at 4, 8 and 12.
        MSG_REQ_3216 r;
        r.Init();
        r.Set<int32_t>(4, limit);
        std::memcpy(r.Data() + 8, password, sizeof password);
        r.SetText(12, kRoomTitleBytes, title.c_str(), g_nCodePage);
        g_MessengerServer.SendReq3216(r);
        explicit_bzero(r.Data(), MSG_REQ_3216::kSize);
    }
    explicit_bzero(password, sizeof password);
    d->SetVisible(false);
}

void CancelChatRoomOptions(CGUIControl*& control) {
    g_bChatRoomOptionsPending = false;
    // Closing through the control also nulls the caller's reference; the id is used only when
    // there is no control.
    if (control) return CloseTempDialog(control);
    CloseTempDialog(kRoomOptions);
}

void ToggleChatRoomPanel() {
    g_bChatRoomPanelShown = !g_bChatRoomPanelShown;
    // The stage slides the panel open or shut by this state, widening or narrowing the window.
    g_MyStage.m_bSidePanelOpen = g_bChatRoomPanelShown;
    CGUIDialog* d = FindGameDialog(kChatRoomWindow);
    if (!d) return;
    for (int id : {71502, kRoomMemberList})
        if (CGUIControl* c = d->FindControl(id)) c->SetVisible(g_bChatRoomPanelShown);
}

// The row is the distance from the first row button: 71509 gives 3. The answer to kind 71516 comes
// back as control 71517, one above the kind.
void AskChatRoomRowAction(int controlId) {
    const int row = controlId - 71506;
    if (row < 0 || row >= kRoomMembers) return;
    CGUIDialog* d = FindGameDialog(kChatRoomWindow);
    auto* list = d ? static_cast<CGUIListControl*>(d->GetControl(kRoomMemberList, GUI_CONTROL_LISTCONTROL)) : nullptr;
    if (!list || !list->GetItem(row)) return;
    AskBox(1044024, 71516);
    // Reached only for a row that holds an item, so a press on an empty row keeps the earlier
    // value.
    g_nChatRoomRowAction = static_cast<uint8_t>(row);
}

void MinimiseChatRoomWindow() {
    CGUIDialog* d = ShownRoomDialog(kChatRoomWindow);
    if (!d) return;
    d->SetVisible(false);
    if (CGUIDialog* bar = FindGameDialog(28000))
        if (CGUIControl* restore = bar->FindControl(71504)) restore->SetVisible(true);
    g_bChatRoomMinimised = true;
}

void RejoinChatRoom() {
    // The room number is the joined room's 32-bit number: a room without one is not asked
    // for, so the rejoin can never become a new room (-1).
    const int32_t number = g_MessengerServer.Community().m_RoomNumber;
    if (number < 0) {
        g_Log.Write("Chat room rejoin without a room number (%d): not sent", static_cast<int>(number));
        return;
    }
    MSG_REQ_3204 r;
    r.Init();
    r.Set<int32_t>(4, number);
    r.Set<int32_t>(8, g_ChatRoom.byLimit);
    std::memcpy(r.Data() + 12, g_ChatRoom.szPassword, kRoomPasswordBytes);
    // Copies 63 of the 64 title bytes, leaving the last one as Init set it.
    std::memcpy(r.Data() + 16, g_ChatRoom.szTitle, kRoomTitleBytes - 1);
    g_MessengerServer.SendReq3204(r);
    explicit_bzero(r.Data(), MSG_REQ_3204::kSize);
}

void ResetChatRoomState() {
    g_ChatRoom.Leave();
    // With the number at -1, RejoinChatRoom refuses to send until a room number is set again.
    g_MessengerServer.Community().m_RoomNumber = -1;
    g_bChatRoomMinimised = false;
    g_bChatRoomSecondFlag = false;
    CGUIDialog* d = FindGameDialog(kChatRoomWindow);
    if (auto* log = d ? static_cast<CGUIListBox*>(d->GetControl(kChatRoomLog, GUI_CONTROL_LISTBOX)) : nullptr)
        log->RemoveAllItems();
}

void TickChatRoomListCooldown() {
    if (g_nChatRoomListCooldown > 0) --g_nChatRoomListCooldown;
}

// Most cases return at once. An answer button closes its box before it acts, so a box opened by
// the action is not the one closed. Only ids outside the switch reach the row-button range at the
// end.
void OnChatRoomEvent(int, int controlId, CGUIControl*& control) {
    switch (controlId) {
    case 71308:
    case 71489: return OpenChatRoomList();
    case 71485: return SearchChatRooms();
    case 71486: return RefreshChatRooms();
    case 71487: return OnChatRoomCreate();
    case 71488: return OnChatRoomJoin();
    case 71494: return RaiseChatRoomLimit();
    case 71495: return LowerChatRoomLimit();
    case 71496: return SubmitChatRoomOptions();
    case 71497: return CancelChatRoomOptions(control);
    case 71499: return ToggleChatRoomPanel();
    case 71501: return OnChatRoomOptions();
    case 71504: return OnChatRoomRestore();
    case 71517:
        CloseControlDialog(control);
        return SendChatRoomMemberAction();
    case 71518: return MinimiseChatRoomWindow();
    case 71520: return RefuseBox(100011);
    case 71521: return AskKickChatRoomMember();
    case 71523: return KickChatRoomMember();
    case 71535: return AskBox(1043020, 70364);
    case 71538:
        CloseTempDialog(control);
        return JoinSelectedChatRoom();
    case 71540:
        CloseControlDialog(control);
        return RejoinChatRoom();
    case 71541:
        CloseControlDialog(control);
        return ResetChatRoomState();
    case 71543: return OnChatRoomInviteAsk();
    case 71332: return OnChatRoomInvite();
    default: break;
    }
    if (controlId >= 71506 && controlId <= 71515) AskChatRoomRowAction(controlId);
}
