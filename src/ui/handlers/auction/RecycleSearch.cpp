/*
 * Drives the recycle list and the remote auction search. The recycle list box keeps received
 * entries in its second list and shows those added to its third, so a category change refilters
 * without losing what was received. The remote search packs its form into one 80-byte record, and
 * any unreadable number stops it before sending. The current result page is stored nowhere but in
 * the page static's text, which the two page functions read, change and write back.
 */
#include "ui/handlers/auction/RecycleSearch.h"

#include <cstring>
#include <string>

#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/GameDialogs.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/services/Auction.h"
#include "ui/handlers/auction/AuctionNumbers.h"
#include "ui/handlers/auction/AuctionTabs.h"

namespace {

constexpr int kRecDialog = 70755, kRecList = 70759, kRecText = 70761, kRecCombo = 70760;
constexpr int kRecFirstSlot = 70762, kRecLastSlot = 70770, kRecAllCategories = 11000;
constexpr int kRecInventory = 11000;
constexpr int kRemDialog = 70773, kRemName = 70774, kRemCombo = 70779, kRemPage = 70782, kRemList = 70786;
constexpr int kRemNumbers[] = {70775, 70776, 70777, 70778};
constexpr int kRemNameBytes = 36, kRemPagesSearched[] = {3, 4};

CGUIListBox* RecList(CGUIDialog* d) {
    return d ? static_cast<CGUIListBox*>(d->GetControl(kRecList, GUI_CONTROL_LISTBOX)) : nullptr;
}

void RemSetPage(CGUIDialog* d, int page) {
    // The digits are plain ASCII, so widening them one by one gives correct UTF-16 text.
    const std::string digits = std::to_string(page);
    const std::u16string text(digits.begin(), digits.end());
    if (CGUIStatic* s = d->GetStatic(kRemPage)) s->SetText(text.c_str());
}
CGUIListBoxMCol* RemList(CGUIDialog* d) {
    return static_cast<CGUIListBoxMCol*>(d->GetControl(kRemList, GUI_CONTROL_LISTBOX_MCOL));
}
int RemPage(CGUIDialog* d) {
    const CGUIStatic* s = d->GetStatic(kRemPage);
    // Without the static the page counts as 0, not 1.
    return s ? plat::Wtoi(s->GetText()) : 0;
}

}  // namespace

void OpenRecycleWindow() {
    // Sent before the dialog is looked up, so the request goes out even when the window is not
    // found.
    SendFieldRequest(766);
    CGUIDialog* d = FindGameDialog(kRecDialog);
    if (!d) return;
    d->SetVisible(true);
    d->SetLocation(300, 150);
    d->UpdateRects();
    if (CGUIListBox* list = RecList(d)) {
        list->GetSelectedIndex2(-2);
        list->GetSelectedIndex3(-2);
    }
    CGUIComboBox* combo = d->GetComboBox(kRecCombo);
    if (combo) combo->SetSelectedByIndex(0);
    d->UpdateRects();
    if (CGUIDialog* inv = FindGameDialog(kRecInventory)) {
        // An open side panel is closed by hand: its flag, its statics and buttons, and its page
        // are all reset together, so that the inventory does not come back with half of the panel
        // showing.
        if (g_MyStage.m_bDrawerOpen) {
            g_MyStage.m_bDrawerOpen = 0;
            for (int id = 11062; id <= 11065; ++id)
                if (CGUIStatic* s = inv->GetStatic(id)) s->SetVisible(false);
            for (int id : {11060, 11061})
                if (CGUIButton* b = inv->GetButton(id)) b->SetVisible(false);
            g_ConvenientPage = 0;
        }
        inv->SetVisible(false);
        inv->UpdateRects();
    }
    FillAuctionCategoryCombo(combo);
}

void FilterRecycleList() {
    CGUIDialog* d = FindGameDialog(kRecDialog);
    if (!d) return;
    // The slots and the text are emptied before the early returns below, so details of an earlier
    // choice do not stay beside a list that ends up empty.
    for (int id = kRecFirstSlot; id <= kRecLastSlot; ++id)
        if (CGUISlot* s = d->GetSlot(id)) s->SetSlot(-1, -1, -1);
    if (CGUIStatic* t = d->GetStatic(kRecText)) t->SetText(u"");
    CGUIListBox* list = RecList(d);
    if (!list) return;
    list->ClearList3();
    CGUIComboBox* combo = d->GetComboBox(kRecCombo);
    // A negative selection has no data to read. With no entries received, the function ends here
    // even for the all-categories choice, and no request is sent.
    if (!combo || combo->m_nSelected < 0 || list->m_Items2.GetSize() == 0) return;
    const int key = combo->GetSelectedData();
    if (key == kRecAllCategories) {
        SendFieldRequest(766);
        return;
    }
    for (int i = 0; i < list->m_Items2.GetSize(); ++i) {
        const RecipeListEntry* e = list->GetList2Item(i);
        if (!e || static_cast<int32_t>(e->adwHeader[1]) != key) continue;
        list->AddList3Item(*e, e->dwColor);
        list->UpdateRects();
        // The position follows the growing row count, which leaves the list scrolled towards its
        // end.
        list->m_ScrollBar.SetTrackPos(list->m_Items3.GetSize());
    }
}

void SearchRemoteAuction() {
    CGUIDialog* d = FindGameDialog(kRemDialog);
    if (!d) return;
    uint8_t r[80];
    if (!InitRecord(901, r, sizeof r)) return;
    // The first 12 bytes are the header InitRecord has written; the rest is zeroed so that gaps
    // and fields left unset do not carry stack contents.
    std::memset(r + 12, 0, sizeof r - 12);
    const CGUIComboBox* combo = d->GetComboBox(kRemCombo);
    const uint16_t category = static_cast<uint16_t>(combo ? const_cast<CGUIComboBox*>(combo)->GetSelectedData() : 0);
    std::memcpy(r + 12, &category, 2);
    ReadAuctionName(d, kRemName, reinterpret_cast<char*>(r + 36), kRemNameBytes);
    int64_t numbers[4] = {};
    for (int i = 0; i < 4; ++i)
        if (!ReadAuctionNumber(d, kRemNumbers[i], numbers[i])) return;
    const uint16_t first = static_cast<uint16_t>(numbers[0]), second = static_cast<uint16_t>(numbers[1]);
    // The first two numbers travel as 16-bit values at 14 and 16, the other two as 64-bit values
    // at 20 and 28. Copying by bytes avoids misaligned 64-bit writes.
    std::memcpy(r + 14, &first, 2);
    std::memcpy(r + 16, &second, 2);
    std::memcpy(r + 20, &numbers[2], 8);
    std::memcpy(r + 28, &numbers[3], 8);
    // The access item's place: at each slot page 3 is looked at before page 4.
    const int32_t item = g_AuctionFinderItemId;
    // An item id of 0 skips the search altogether, since empty places could match it; bytes 76 and
    // 77 then stay zero.
    for (int slot = 0; slot < MyInfoState::kInvenSlots && item != 0; ++slot) {
        bool found = false;
        for (int page : kRemPagesSearched)
            if (g_MyInfoState.m_aInven[page - 1][slot].nItemID == item) {
                found = true;
                break;
            }
        if (!found) continue;
        r[76] = static_cast<uint8_t>(slot);
        // The tab is asked of the item manager and not taken from the page where the match was
        // found.
        r[77] = static_cast<uint8_t>(g_ItemManager.GetInvenTab(item, -1));
        break;
    }
    g_FieldServer.Send(r, sizeof r);
}

void NextRemoteAuctionPage() {
    CGUIDialog* d = FindGameDialog(kRemDialog);
    CGUIListBoxMCol* list = d ? RemList(d) : nullptr;
    if (!list) return;
    const int p = RemPage(d), n = list->m_List3.GetSize();
    // A further page needs at least one row past the current ten: with 25 rows page 2 goes on to 3
    // (25 > 20), but page 3 stays (25 is not above 30).
    if (n > p * 10 && p + 1 <= 20) {
        RemSetPage(d, p + 1);
        // The selection is dropped because it was made on the page being left.
        list->m_nSelected = -1;
    }
}

void PrevRemoteAuctionPage() {
    CGUIDialog* d = FindGameDialog(kRemDialog);
    if (!d) return;
    const int p = RemPage(d);
    // Page 1 stays at 1, but the text is still rewritten and the selection dropped.
    const int page = p == 1 ? 1 : p - 1;
    if (page > 20) return;
    RemSetPage(d, page);
    if (CGUIListBoxMCol* list = RemList(d)) list->m_nSelected = -1;
}
