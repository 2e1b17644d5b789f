/*
 * Builds and sends the auction's search (802) and registration (800) records from the controls of
 * the buy and sell dialogs, and moves the page numbers of their lists. Input is read and checked
 * before a record is started, so a refused value sends nothing. The page number lives in the text
 * of a static control, which the page buttons read and rewrite. After a registration is sent, the
 * slot, price, combos and fees go back to their starting state.
 */
#include "ui/handlers/auction/AuctionRequests.h"

#include <cstring>
#include <string>

#include "game/MyInfoState.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "platform/Crt.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/events/AnswerKit.h"
#include "ui/handlers/auction/AuctionNumbers.h"
#include "ui/handlers/auction/AuctionTabs.h"

namespace {

constexpr int kReqBuyDialog = 70692, kReqSellDialog = 70712;
constexpr int kReqName = 70694, kReqMinLevel = 70695, kReqMaxLevel = 70696, kReqMinPrice = 70697, kReqMaxPrice = 70698;
constexpr int kReqSubCombo = 70700, kReqBuyPage = 70710, kReqBuyList = 70703;
constexpr int kReqSellPage = 70738, kReqSellList = 70720, kReqSlot = 70721, kReqPrice = 70722;
constexpr int kReqPeriod = 70724, kReqColour = 70726, kReqFirst = 70730, kReqHighlight = 70732;
constexpr int kReqNameBytes = 40;

CGUIListBoxMCol* ReqList(CGUIDialog* d, int id) {
    return d ? static_cast<CGUIListBoxMCol*>(d->GetControl(id, GUI_CONTROL_LISTBOX_MCOL)) : nullptr;
}
// A missing dialog or static reads as page 0, which the callers must allow for.
int ReqPage(CGUIDialog* d, int id) {
    const CGUIStatic* s = d ? d->GetStatic(id) : nullptr;
    return s ? plat::Wtoi(s->GetText()) : 0;
}
void ReqSetPage(CGUIDialog* d, int id, int page) {
    const std::string digits = std::to_string(page);
    const std::u16string text(digits.begin(), digits.end());
    if (CGUIStatic* s = d ? d->GetStatic(id) : nullptr) s->SetText(text.c_str());
}
int ReqComboValue(CGUIDialog* d, int id) {
    CGUIComboBox* c = d ? d->GetComboBox(id) : nullptr;
    return c ? c->GetSelectedData() : 0;
}
// Record fields are copied bytewise because an offset in the byte buffer need not be aligned for
// its type. Values wider than 16 bits lose their high part here.
void ReqPut16(uint8_t* r, size_t at, int v) {
    const uint16_t w = static_cast<uint16_t>(v);
    std::memcpy(r + at, &w, 2);
}
void ReqPut32(uint8_t* r, size_t at, int32_t v) { std::memcpy(r + at, &v, 4); }
void ReqPut64(uint8_t* r, size_t at, int64_t v) { std::memcpy(r + at, &v, 8); }

// The previous page of a page static: never below 1, written while at most 20.
bool ReqPrevPage(CGUIDialog* d, int staticId) {
    int p = ReqPage(d, staticId);
    // Page 1 stays 1 but is still written back and reported as success, so the buy tab drops its
    // selection even then.
    if (p != 1) --p;
    if (p > 20) return false;
    ReqSetPage(d, staticId, p);
    return true;
}

}  // namespace

void OnAuctionSearch() {
    CGUIDialog* buy = FindGameDialog(kReqBuyDialog);
    if (!buy) return;
    // The sub-category combo supplies the category; without a combo 0 is sent.
    const int category = ReqComboValue(buy, kReqSubCombo);
    int64_t minLevel = 0, maxLevel = 0, minPrice = 0, maxPrice = 0;
    // An empty box counts as 0. The first box that fails ends the search without a message box, as
    // the reader has only logged it.
    if (!ReadAuctionNumber(buy, kReqMinLevel, minLevel) || !ReadAuctionNumber(buy, kReqMaxLevel, maxLevel) ||
        !ReadAuctionNumber(buy, kReqMinPrice, minPrice) || !ReadAuctionNumber(buy, kReqMaxPrice, maxPrice))
        return;
    char16_t wide[41] = {};
    if (CGUIIMEEditBox* e = buy->GetIMEEditBox(kReqName)) e->GetText(wide, 41);
    if (!CheckTextValid(wide)) return RefuseBox(100020);
    // The levels travel as 16 bits and are compared as they travel.
    const uint16_t low = static_cast<uint16_t>(minLevel), high = static_cast<uint16_t>(maxLevel);
    // Equal bounds pass, so two empty boxes (0 and 0) are accepted. A minimum of 10 with an empty
    // maximum is refused, because 0 is below 10.
    if (high < low) return RefuseBox(1046022);
    if (maxPrice < minPrice) return RefuseBox(1046021);
    uint8_t r[76];
    if (!InitRecord(802, r, sizeof r)) return;
    ReqPut16(r, 12, category);
    ReqPut16(r, 14, low);
    ReqPut16(r, 16, high);
    ReqPut64(r, 20, minPrice);
    ReqPut64(r, 28, maxPrice);
    // The name fills bytes 36 to 75, the end of the 76-byte record, so kReqNameBytes and the
    // record size must change together.
    ReadAuctionName(buy, kReqName, reinterpret_cast<char*>(r + 36), kReqNameBytes);
    g_FieldServer.Send(r, sizeof r);
}

void OnAuctionBuyPageNext() {
    CGUIDialog* buy = FindGameDialog(kReqBuyDialog);
    CGUIListBoxMCol* list = ReqList(buy, kReqBuyList);
    if (!list) return;
    const int p = ReqPage(buy, kReqBuyPage), rows = list->m_List2.GetSize();
    // A list that ends exactly on this page has no next one: 10 rows on page 1 stay there, 11 rows
    // lead to page 2. The limit of 20 applies to the page being entered.
    if (rows == 10 * p) return;
    if (10 * p < rows && p + 1 <= 20) {
        ReqSetPage(buy, kReqBuyPage, p + 1);
        // The selection belongs to the page just left, so it is dropped with the page change.
        list->m_nSelected = -1;
    }
}

void OnAuctionBuyPagePrev() {
    CGUIDialog* buy = FindGameDialog(kReqBuyDialog);
    if (!ReqPrevPage(buy, kReqBuyPage)) return;
    if (CGUIListBoxMCol* list = ReqList(buy, kReqBuyList)) list->m_nSelected = -1;
}

void OnAuctionSellPageNext() {
    CGUIDialog* sell = FindGameDialog(kReqSellDialog);
    CGUIListBoxMCol* list = ReqList(sell, kReqSellList);
    if (!list) return;
    const int p = ReqPage(sell, kReqSellPage), rows = list->m_List2.GetSize();
    if (rows == 5 * p) return;
    // Row 5 * p is the first one of the next page, counted from 0. On page 1 with 6 rows, row 5
    // exists and page 2 opens. The test for p >= 0 keeps the index from going negative.
    if (5 * p < rows && p >= 0 && list->GetList2Item(5 * p) && p + 1 <= 8) ReqSetPage(sell, kReqSellPage, p + 1);
}

void OnAuctionSellPagePrev() { ReqPrevPage(FindGameDialog(kReqSellDialog), kReqSellPage); }

void OnAuctionRegisterAnswer() {
    CGUIDialog* sell = FindGameDialog(kReqSellDialog);
    if (!sell || !sell->IsVisible()) return;
    CGUISlot* slot = sell->GetSlot(kReqSlot);
    // An empty slot has nothing to register, so the confirmation ends here without a message.
    if (!slot || slot->m_nShownId < 1) return;
    CGUIIMEEditBox* priceBox = sell->GetIMEEditBox(kReqPrice);
    // The fee static draws the chosen options' fee total; its own text stays empty.
    if (g_nAuctionFeeTotal > g_MyInfoState.m_i64Money) {
        // A fee equal to the money is still allowed. Once it is higher, the price and slot are
        // emptied, but the option combos keep their choices.
        RefuseBox(1071016);
        if (priceBox) priceBox->SetText(u"");
        slot->SetSlot(-1, -1, -1);
        return;
    }
    int64_t price = 0;
    // A bad price returns before anything is reset, so the item stays in its slot and the player
    // can correct the number.
    if (!ReadAuctionNumber(sell, kReqPrice, price)) return;
    uint8_t r[52];
    if (!InitRecord(800, r, sizeof r)) return;
    // Clears the body behind the 12-byte start that InitRecord prepared, so the fields not set
    // below, such as bytes 16 to 23, travel as zero.
    std::memset(r + 12, 0, sizeof r - 12);
    ReqPut32(r, 12, 2);
    // The slot and combos must be read before the reset below, which overwrites the slot with -1.
    ReqPut32(r, 24, slot->m_nSourcePage);
    ReqPut32(r, 28, slot->m_nSourceIndex);
    ReqPut32(r, 32, slot->m_nCount);
    ReqPut16(r, 36, ReqComboValue(sell, kReqPeriod));
    ReqPut16(r, 38, ReqComboValue(sell, kReqFirst));
    ReqPut16(r, 40, ReqComboValue(sell, kReqColour));
    ReqPut16(r, 42, ReqComboValue(sell, kReqHighlight));
    ReqPut64(r, 44, price);
    g_FieldServer.Send(r, sizeof r);
    if (priceBox) priceBox->SetText(u"");
    slot->SetSlot(-1, -1, -1);
    for (int id : {kReqPeriod, kReqColour, kReqHighlight, kReqFirst})
        if (CGUIComboBox* c = sell->GetComboBox(id)) c->SetSelectedByIndex(0);
    // Comes after the combos are set back, so the default fees hold whatever a selection change
    // may have written.
    ResetAuctionFees();
}
