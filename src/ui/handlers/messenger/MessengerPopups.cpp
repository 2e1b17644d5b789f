/*
 * Runs two popups of the messenger window. The name popup is built on first use, toggled by its
 * opener, and on confirmation sends the typed name as a proposal and keeps it as the proposal's
 * target. The item popup is rebuilt at each opening from one entry of the received or sent item
 * list. Both item handlers share ShowItemPopup and differ only in a constant ItemPopupKind, whose
 * side also selects the slot of the two global arrays that is written.
 */
#include "ui/handlers/messenger/MessengerPopups.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "core/CLog.h"
#include "core/CharacterName.h"
#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "core/TextUtil.h"
#include "data/CItemManager.h"
#include "features/CChaosServerWar.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "media/device/SafeFormat.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerRecords.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"
#include "ui/handlers/messenger/MessengerKit.h"

int16_t g_anItemPopupEntry[2] = {};
uint8_t g_abItemPopupFlag[2] = {};

namespace msgrpopups {

using namespace msgrkit;

constexpr int kNamePopup = 71569, kCaption = 71571, kNameBox = 71570, kConfirm = 71572;
constexpr int kMasterList = 71560, kMasterRows = 5, kTypedChars = 128;
constexpr int kItemPopup = 71356, kItemEntries = 40;

// Done once per dialog, recognised by the caption control. The caption text and the hidden OK
// button are only a starting state, as OpenMessengerNamePopup sets the text again and shows the
// button.
void BuildNamePopup(CGUIDialog* d) {
    CGUIStatic* caption = nullptr;
    if (d->AddStatic(kCaption, 32, 18, nullptr, 0, true, &caption) && caption) {
        caption->SetSize(150, caption->m_height);
        caption->SetText(GetStringText(1044029));
    }
    CGUIIMEEditBox* box = nullptr;
    d->AddIMEEditBox(kNameBox, u"", 14, 126, 18, 61, 110, 20, true, &box);
    CGUIButton* ok = nullptr;
    if (d->AddButton(kConfirm, 108, 59, DialogSprite(u"btn_ok.spr"), 0, true, &ok) && ok) ok->SetVisible(false);
    d->AddButton(1, 150, 59, DialogSprite(u"btn_Cancel.spr"), 0, true);
}

void CloseNamePopup(CGUIDialog* d) {
    if (!d) return;
    CGUIDialog::ClearFocus();
    d->SetVisible(false);
    // Runs after the hiding, so that another dialog now on top gives up its focus as well.
    if (CGUIDialog* top = g_GUIManager.Topmost(); top && top != d) top->OnFocusOut();
}

// What differs between the two item lists: the list control, the id of the button on its first
// visible row, the ids and picture used inside the popup, and the array index.
struct ItemPopupKind {
    int list, firstButton, slotId, buttonId;
    const char16_t* buttonSprite;
    int side;  // 0: the received list's entries, 1: the sent list's
};
constexpr ItemPopupKind kReceive{71349, 71378, 71357, 71358, u"btn_recv_item.spr", 0};
constexpr ItemPopupKind kInfo{71355, 71389, 71360, 37036, u"btn_ok.spr", 1};

void ShowItemPopup(const ItemPopupKind& k, CGUIControl* control, int controlId) {
    if (!control || !control->m_pDialog) return;
    CGUIListControl* list = ListOf(kMessengerWindow, k.list);
    // A missing list counts as not scrolled.
    const int first = list ? list->m_ScrollBar.GetTrackPos() : 0;
    // Row buttons are numbered by visible row, so the scroll position is added. In the received
    // list scrolled by 3, button 71380 is 71380 - 71378 = 2 rows down and means entry 5.
    const int entry = first + (controlId - k.firstButton);
    // The lists keep 40 entries: a row button that reaches past them shows nothing.
    if (entry < 0 || entry >= kItemEntries) {
        g_Log.Write("Item popup entry %d outside the %d kept: not shown", entry, kItemEntries);
        return;
    }
    // Cleared once the entry is known to be valid, but before the dialog lookup, so it is reset
    // even if the dialog is missing.
    g_abItemPopupFlag[k.side] = 0;
    CGUIDialog* d = FindGameDialog(kItemPopup);
    if (!d) return;
    d->SetVisible(true);
    CGUIDialog::ClearFocus();
    d->SetLocation(GetScreenWidth() / 2, 300);
    g_anItemPopupEntry[k.side] = static_cast<int16_t>(entry);
    BringToFront(d);
    // Both lists use this one dialog with different slot and button ids, so the controls of the
    // last opening have to go first.
    d->RemoveAllControls();
    // Indexing either array relies on the range check above.
    const StageItemListEntry& e = (k.side == 0 ? g_MyStage.m_aItemListA : g_MyStage.m_aItemListB)[entry];
    int32_t itemId = 0;
    // The item id is the first four bytes of a byte array; memcpy reads them without depending on
    // alignment.
    std::memcpy(&itemId, e.abItem, sizeof itemId);
    CGUISlot* slot = nullptr;
    if (d->AddSlot(k.slotId, 53, 23, 0, 32, 32, false, &slot) && slot) slot->SetSlot(itemId, -1, -1);
    d->AddButton(k.buttonId, 52, 98, DialogSprite(k.buttonSprite), 0, false);
    CGUIStatic* name = nullptr;
    if (d->AddStatic(71359, 30, 39, nullptr, 0, false, &name) && name) {
        // An item without a name gets an empty label, since a null pointer must not reach the
        // string constructor.
        const char16_t* itemName = g_ItemManager.GetName(itemId);
        name->SetText(FormatFilled(u"%s", {std::u16string(itemName ? itemName : u"")}).c_str());
    }
    d->UpdateRects();
}

}  // namespace msgrpopups

using namespace msgrpopups;

void OpenMessengerNamePopup() {
    const CGUIListControl* list = ListOf(kMessengerWindow, kMasterList);
    // Five rows mean the list is full. This and the next check return before the toggle, so a
    // popup that is already open stays open.
    if (list && list->GetSize() >= kMasterRows) return NoticeBox(1050979);
    if (g_MyInfoState.m_cField04 <= 0) return NoticeBox(1050953);
    CGUIDialog* d = FindGameDialog(kNamePopup);
    if (!d) return;
    if (!d->FindControl(kCaption)) BuildNamePopup(d);
    // Holds the new state, not the old one: a second press finds the popup visible and closes it.
    const bool shown = !d->IsVisible();
    d->SetVisible(shown);
    CGUIDialog::ClearFocus();
    if (shown) {
        BringToFront(d);
        if (CGUIStatic* caption = d->GetStatic(kCaption)) {
            caption->SetText(GetStringText(1050955));
            caption->SetVisible(true);
        }
        if (CGUIIMEEditBox* box = d->GetIMEEditBox(kNameBox)) {
            box->SetVisible(true);
            d->RequestFocus(box);
            box->OnFocusIn();
        }
        if (CGUIControl* ok = d->FindControl(kConfirm)) ok->SetVisible(true);
    }
    d->UpdateRects();
}

void ConfirmMessengerNamePopup(CGUIControl* control) {
    // Theme 101 ends the call silently, while the war lobby and war maps answer with a notice.
    // Neither touches the popup.
    if (g_nTheme == 101) return;
    if (CChaosServerWar::IsWarLobby(g_nTheme, g_nStage) || CChaosServerWar::IsWarMap(g_nTheme, g_nStage))
        return NoticeBox(1065207);
    if (g_Dialog36000.IsVisible() && control && control->m_pDialog) {
        control->m_pDialog->OnFocusOut();
        control->m_pDialog->SetVisible(false);
        // Reset by hand because the button has just vanished from under the pointer.
        control->m_bMouseOver = false;
    }
    CGUIDialog* d = FindGameDialog(kNamePopup);
    CGUIIMEEditBox* box = d ? d->GetIMEEditBox(kNameBox) : nullptr;
    // One element longer than the count given to GetText and zeroed, which leaves space for the
    // terminator.
    char16_t typed[kTypedChars + 1] = {};
    if (box) box->GetText(typed, kTypedChars);
    const std::u16string name(typed);
    // The player's own name sends nothing. The popup closes, and the typed text stays in its box.
    if (name == GetCharacterName()) {
        NoticeBox(1010148);
        return CloseNamePopup(d);
    }
    MSG_REQ_3919 r;
    r.Init();
    r.SetName(2, name.c_str(), g_nCodePage);
    g_MessengerServer.SendReq3919(r);
    // Remembers whom the request was for; name is a separate copy, so clearing the box afterwards
    // does not affect it.
    KeepProposalTarget(g_MessengerServer.Community(), name);
    if (box) box->Clear();
    CloseNamePopup(d);
}

void ShowItemReceivePopup(CGUIControl* control, int controlId) { ShowItemPopup(kReceive, control, controlId); }
void ShowItemInfoPopup(CGUIControl* control, int controlId) { ShowItemPopup(kInfo, control, controlId); }
