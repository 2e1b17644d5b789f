// The player context menu, the name change and the small windows of 29001-37651 that are
// ordinary windows rather than the message box or the input box.
#include "ui/events/community/PlayerMenu.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "core/MapNumbers.h"
#include "core/TextUtil.h"
#include "core/WordFilter.h"
#include "features/CChaosServerWar.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerRecords.h"
#include "stage/PickedPlayer.h"
#include "tables/NameCheck.h"
#include "tables/StringTbl.h"
#include "ui/CChatWindow.h"
#include "ui/CGUIListControl.h"
#include "ui/GameDialogs.h"
#include "ui/InterfaceHelpers.h"
#include "ui/ItemUseState.h"
#include "ui/LearnSkillRowValue.h"
#include "tables/TblRecords.h"
#include "ui/events/AnswerKit.h"
#include "ui/handlers/growth/ItemLookHandIns.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/SpecialServer.h"
#include "ui/events/community/TextEntryFields.h"
#include "ui/events/windows/Minimap.h"
#include "ui/handlers/travel/TradeDuelRequests.h"
#include "ui/handlers/messenger/FriendActions.h"
#include "ui/handlers/items/ShopMenuButton.h"

int32_t g_nNameCheckState = -1;
char16_t g_szCheckedNewName[21] = {};
uint8_t g_bEntryLock = 0;
uint8_t g_bGuildInfoRequested = 0;

namespace playermenu {

// These ids are shared by the code that builds the name change window and the code that reads it,
// so both must change together.
constexpr int kNameChange = 36018, kNewName = 36019, kNameAgain = 36021;
constexpr int kItemMessageChars = 96, kItemMessageLimit = 32;

std::u16string Typed(CGUIDialog& d, int id, int chars) { return EditBoxText(&d, id, chars); }
void Empty(CGUIDialog& d, int id) {
    if (CGUIIMEEditBox* e = d.GetIMEEditBox(id)) e->SetText(u"");
}
void ForgetCheckedName() { g_szCheckedNewName[0] = 0; }
// Keeps at most 20 characters plus the terminator, which fills the 21 element array exactly. A 25
// character input is stored as its first 20.
void RememberName(const std::u16string& name) {
    const size_t n = std::min<size_t>(name.size(), 20);
    std::copy(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(n), g_szCheckedNewName);
    g_szCheckedNewName[n] = 0;
}

void HideIfShown(CGUIDialog& d) {
    if (d.IsVisible()) d.SetVisible(false);
}

void OpenNameChange() {
    CGUIDialog& d = g_Dialog36018;
    // An open window is left alone, so a second call can't wipe what has been typed. Otherwise the
    // controls are removed and built anew, which keeps reopening from adding duplicates.
    if (d.IsVisible()) return;
    d.SetVisible(true);
    d.RemoveAllControls();
    CGUIIMEEditBox* first = nullptr;
    d.AddIMEEditBox(kNewName, nullptr, 12, 120, 108, 30, 120, 13, false, &first);
    d.AddIMEEditBox(kNameAgain, nullptr, 12, 120, 108, 149, 120, 13, false);
    d.AddButton(36020, 180, 105, nullptr, 0, false);
    d.AddButton(36022, 85, 180, nullptr, 0, false);
    d.AddButton(36023, 128, 180, nullptr, 0, false);
    // Focus is requested only after all controls exist, and it goes to the first name box.
    if (first) d.RequestFocus(first);
    d.UpdateRects();
}

void ConfirmNewName() {
    const std::u16string again = Typed(g_Dialog36018, kNameAgain, 40);
    // Two gates come before the question: the second box must equal the name kept by CheckNewName,
    // and the check state must be 0. While the answer is still awaited the state is -2, so a
    // matching name is refused with 1074170.
    if (again != g_szCheckedNewName) return RefuseBox(1010128);
    if (g_nNameCheckState != 0) return RefuseBox(1074170);
    AskBox(1042042, 36024);
}

void CancelNameChange() {
    CGUIDialog& d = g_Dialog36018;
    Empty(d, kNewName);
    Empty(d, kNameAgain);
    HideIfShown(d);
    d.m_bFocus = false;
    CGUIDialog::ClearFocus();
    // Back to -1, because CheckNewName refuses a new check in any state but -1 and 0. Without
    // this, cancelling during a wait would block the next check.
    g_nNameCheckState = -1;
}

void CancelItemMessage() {
    // Cancelling uses the same request as sending, with 30 zero bytes for the text. They start at
    // 12 and end just before 42, where the item's cell follows.
    const uint8_t none[30] = {};
    SendTextFieldRequest(543, 12, none, sizeof none, {{42, 2, g_ItemUseRemembered.nCell}});
}

void WhisperToPickedPlayer() {
    if (!g_PickedPlayer.bValid) return;
    // The context menu is hidden before the chat window takes over with the picked name.
    g_Dialog36000.m_bFocus = false;
    g_Dialog36000.SetVisible(false);
    CChatWindow::BeginWhisper(g_PickedPlayer.szName);
}

void LearnSelectedSkill() {
    auto* list = dynamic_cast<CGUIListControl*>(g_Dialog30032.GetControl(30035, GUI_CONTROL_LISTCONTROL));
    const int row = list ? list->GetSelectedIndex(-1) : -1;
    // Covers a missing list, no selection (-1) and a row past the end with the same refusal,
    // before GetItem is called.
    if (!list || row < 0 || row >= list->GetSize()) return RefuseBox(1090053);
    const ListCtrlItem* item = list->GetItem(row);
    // The row's pData is resolved to a skill record through FindLearnSkillRow, and only the
    // record's nID is sent.
    const TB_LEARNSKILL* record = item ? FindLearnSkillRow(item->pData) : nullptr;
    if (!record) return RefuseBox(1090053);
    SendFieldRequest(603, {{12, 4, record->nID}});
}

void CloseSkillList() {
    // The hovered control may belong to the window being closed, so the global pointer is dropped
    // first.
    g_pControlMouseOver = nullptr;
    if (auto* list = dynamic_cast<CGUIListControl*>(g_Dialog30032.GetControl(30035, GUI_CONTROL_LISTCONTROL)))
        list->RemoveAllItems();
    // The rows are cleared after the list items, so no item is left whose pData has lost its row.
    ClearLearnSkillRows();
    HideIfShown(g_Dialog30032);
}

void CloseChoiceBox(bool answer) {
    // The choice is the received item picked in the parcel window: its discard goes as 721 with 1.
    if (answer && g_nDialog15302Selected >= 0) SendFieldRequest(721, {{12, 1, g_nDialog15302Selected}, {13, 1, 1}});
    // Only the refusing answer also takes the focus from the topmost dialog; the choice box itself
    // loses its focus either way.
    if (!answer)
        if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusOut();
    g_Dialog33005.OnFocusOut();
    g_Dialog33005.SetVisible(false);
    g_Dialog33005.UpdateRects();
}

// The hover pointer is cleared even if the guide is already hidden; the rest runs only for a
// visible one.
void HideGuide() {
    g_pControlMouseOver = nullptr;
    if (!g_Dialog29526.IsVisible()) return;
    g_Dialog29526.OnFocusOut();
    g_Dialog29526.SetVisible(false);
}

}  // namespace playermenu

bool SendItemMessage() {
    const std::u16string text = EditBoxText(&g_Dialog30012, 30015, playermenu::kItemMessageChars);
    // The limit itself is refused: 31 characters pass, 32 do not. Each refusal returns false,
    // which makes the 30013 case keep the window and its text.
    if (text.size() >= playermenu::kItemMessageLimit) {
        NoticeLine(1010147, 250, 50, 50, 1000);
        return false;
    }
    if (text.empty()) {
        RefuseBox(1010057);
        return false;
    }
    if (ContainsChatFilterWordW(text.c_str())) {
        RedNotice(1043030, 1600);
        return false;
    }
    const auto field = ItemMessageField(text);
    // The message goes with the item whose use opened the window: the cell that use remembered.
    return SendTextFieldRequest(543, 12, field.data(), field.size(), {{42, 2, g_ItemUseRemembered.nCell}});
}

void CheckNewName() {
    using namespace playermenu;
    CGUIDialog& d = g_Dialog36018;
    const std::u16string name = Typed(d, kNewName, 40);
    // The name is kept before it is checked, since ConfirmNewName later compares the second box
    // with this copy. A name that fails CheckCharName is forgotten again below.
    RememberName(name);
    if (name.empty()) return RefuseBox(1074172);
    const int result = CheckCharName(name.c_str(), 1, 1);
    if (result == kNameValid) {
        // In state -2 a request is still awaiting its answer, and in state 1 no new check is
        // started either. Only -1 and 0 go on.
        if (g_nNameCheckState != -1 && g_nNameCheckState != 0) return RefuseBox(1010215);
        const auto field = NamingField(name);
        // The waiting state is set only when the request really went, so a failed send does not
        // leave the window waiting.
        if (SendTextFieldRequest(353, 12, field.data(), field.size())) g_nNameCheckState = -2;
        return;
    }
    Empty(d, kNewName);
    ForgetCheckedName();
    RefuseNameCheck(result);
}

namespace playermenu {
// Guild names match whatever the case of their Latin letters.
bool SameName(const std::u16string& a, const std::u16string& b) {
    auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char16_t x, char16_t y) { return fold(x) == fold(y); });
}
}  // namespace playermenu

// The checks run from cheap to specific: a name, a connection, a listed guild, no existing
// relation, a choice. The first that fails shows its own box and nothing is sent.
void SubmitMessengerAdd() {
    using namespace playermenu;
    const std::u16string name = Typed(g_Dialog37579, 37581, 40);
    if (name.empty()) return RefuseBox(1051064);
    if (!g_MessengerServer.IsConnected()) return RefuseBox(1074144);
    const MessengerCommunityData& data = g_MessengerServer.Community();
    const bool listed = std::any_of(std::begin(data.m_GuildDirectory), std::end(data.m_GuildDirectory),
                                    [&](const GuildDirEntry& e) {
                                        // Directory entries with id -1 are unused and skipped.
                                        // Names are converted from their fixed-size byte field
                                        // before they are compared.
                                        return e.nId != -1 && SameName(CpText(e.szName, sizeof e.szName), name);
                                    });
    if (!listed) return RefuseBox(1051099);
    for (const auto& column : data.m_RelationLists)
        for (int32_t id : column)
            if (SameName(data.FindGuildName(id), name)) return RefuseBox(1051086);
    const CGUICheckBox* first = g_Dialog37579.GetCheckBox(37582);
    const CGUICheckBox* second = g_Dialog37579.GetCheckBox(37583);
    // Box 37582 gives 0 and 37583 gives 1. With neither checked the choice stays -1 and is
    // refused.
    int32_t choice = -1;
    if (first && first->GetChecked()) choice = 0;
    else if (second && second->GetChecked()) choice = 1;
    if (choice < 0) return RefuseBox(1010047);
    MSG_REQ_3158 r;
    r.Init();
    const auto field = NamingField(name);
    // The name field starts at byte 2 and the four byte choice at byte 24, so the field must not
    // grow beyond 22 bytes.
    std::memcpy(r.Data() + 2, field.data(), field.size());
    std::memcpy(r.Data() + 24, &choice, sizeof choice);
    g_MessengerServer.SendReq3158(r);
}

void ApplyNewName() {
    using namespace playermenu;
    CGUIDialog& d = g_Dialog36018;
    const std::u16string again = Typed(d, kNameAgain, 40);
    // The second box is compared once more, as its text may have changed since the question was
    // opened. The message box's user value goes along at 32, right behind the 20 bytes for the
    // name.
    if (again == g_szCheckedNewName && (g_nNameCheckState == 1 || g_nNameCheckState == 0)) {
        const auto field = NamingField(again);
        SendTextFieldRequest(356, 12, field.data(), field.size(), {{32, 4, g_MessageBoxDialog.m_nUserValue}});
    }
    // The state, the kept name and the second box are reset whether or not a request went, so the
    // next change has to start with a new check.
    g_nNameCheckState = -1;
    ForgetCheckedName();
    Empty(d, kNameAgain);
    HideIfShown(d);
}

void AskEntryConfirmation() {
    // The entry lock is tested first and gives a notice line; theme 98 gives a box. Only when
    // neither applies is the question of kind 30027 asked.
    if (g_bEntryLock) return NoticeLine(1100038, 255, 50, 50, 1600);
    if (g_nTheme == 98) return RefuseBox(1100087);
    AskBox(1100088, 30027);
}

void RequestPickedGuildInfo() {
    if (g_nTheme == 101 || !g_PickedPlayer.bValid) return;
    // A picked player without a guild has the guild id -1 and is answered locally, without asking
    // the messenger server.
    if (g_PickedPlayer.nGuildId == -1) return RefuseBox(1051069);
    MSG_REQ_3114 r;
    r.Init();
    r.SetName(2, g_PickedPlayer.szName, g_nCodePage);
    g_MessengerServer.SendReq3114(r);
    // The flag marks that the coming card was asked for here, so it is raised only on the path
    // that sends the request.
    g_bGuildInfoRequested = 1;
}

void RequestPickedRelationInfo() {
    if (g_nTheme == 101) return;
    if (CChaosServerWar::IsWarLobby(g_nTheme, g_nStage) || CChaosServerWar::IsWarMap(g_nTheme, g_nStage))
        return RefuseBox(1065207);
    SendFieldRequest(538, {{12, 4, g_PickedPlayer.nObjectId}});
}

void OnPlayerMenuEvent(int, int id, CGUIControl*& control) {
    using namespace playermenu;
    switch (id) {
    case 29001:
        // The four dialogs are hidden before the shop button's own handler runs.
        for (CGUIDialog* d : {&g_Dialog29050, &g_Dialog29051, &g_Dialog29052, &g_Dialog29053}) d->SetVisible(false);
        return OnShopMenuButton();
    case 29527: return HideGuide();
    case 30013:
        // The window closes only after a successful send, so a refused message stays there to be
        // corrected.
        if (SendItemMessage()) CloseControlDialog(control);
        return;
    case 30014:
        CloseControlDialog(control);
        // The dialog may be closed first, because CancelItemMessage takes the cell from
        // g_ItemUseRemembered and not from the window.
        return CancelItemMessage();
    case 30017: HideControlDialog(control); return;
    case 30026: return AskEntryConfirmation();
    case 30033: return LearnSelectedSkill();
    case 30034: return CloseSkillList();
    case 30120: SendFieldRequest(1028, {{12, 4, 4307002}, {16, 4, 8999020}, {20, 4, 0}}); return;
    case 30121: return ExchangeEventItems(4, 8990136, 10, 32);
    case 30122: return ExchangeEventItems(4, 8990136, 15, 32);
    case 33006: return CloseChoiceBox(true);
    case 33007: return CloseChoiceBox(false);
    case 35204:
        // Exactly 101000000 is enough; 100999999 gets the refusal and no request is sent.
        if (g_MyInfoState.m_i64Money >= 101000000) SendFieldRequest(312, {{12, 4, 1}});
        else RefuseBox(1071016);
        return;
    case 35205: CloseControlDialog(control); return;
    case 36004: return WhisperToPickedPlayer();
    case 36005: return RequestTrade(control, id);
    case 36006: return InvitePickedNameToParty(control);
    case 36007: return RequestDuel(control);
    case 36008: return RequestPickedGuildInfo();
    case 36009: return AddViewedPlayerAsFriend(control);
    case 36010: return RequestPickedRelationInfo();
    case 36016:
        if (g_abMessengerStayFlags[0] || g_abMessengerStayFlags[1]) return RefuseBox(1050933);
        g_pControlMouseOver = nullptr;
        g_MessageBoxDialog.m_bFocus = false;
        g_MessageBoxDialog.SetVisible(false);
        // The control is a reference to the caller's pointer. It is cleared because its message
        // box has just been hidden and another window opens.
        control = nullptr;
        return OpenNameChange();
    case 36020:
        if (control && control->m_pDialog) CheckNewName();
        return;
    case 36022: return ConfirmNewName();
    case 36023: return CancelNameChange();
    case 36025:
        ApplyNewName();
        HideControlDialog(control);
        return AskBox(1074230, 36029);
    case 36026:
        // The same reset as CancelNameChange for the state and both boxes, but it also closes the
        // question the answer came from.
        g_nNameCheckState = -1;
        Empty(g_Dialog36018, kNewName);
        Empty(g_Dialog36018, kNameAgain);
        HideIfShown(g_Dialog36018);
        CloseControlDialog(control);
        return;
    case 37580: return SubmitMessengerAdd();
    case 37582: case 37583:
        // The two boxes act as a radio pair. The clicked one is set outright, so clicking a
        // checked box leaves it checked and one choice is always kept.
        if (CGUICheckBox* other = g_Dialog37579.GetCheckBox(id == 37582 ? 37583 : 37582)) other->SetChecked(false);
        if (CGUICheckBox* self = g_Dialog37579.GetCheckBox(id)) self->SetChecked(true);
        return;
    default: return;
    }
}
