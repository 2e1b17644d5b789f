/*
 * Runs the buttons of the auction's buy, sell and finder windows. OnAuctionEvent routes a control
 * id to its handler, and the handlers that buy, register, take back or move check the selection,
 * money or room before they ask a question or send a record to the field server. Between a
 * question and its answer no row is stored: the sender works it out again from the list's
 * selection and the page number shown in the window. The finder search also depends on
 * g_AuctionFinderItemId, which must be set before the search is pressed.
 */
#include "ui/events/services/Auction.h"

#include <cstring>
#include <string>

#include "core/CLog.h"
#include "core/TextUtil.h"
#include "data/CItemManager.h"
#include "game/CheckedTextFormat.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "platform/Crt.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/GameDialogs.h"
#include "ui/GameLookups.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/services/CashPurchase.h"
#include "ui/handlers/auction/AuctionRequests.h"
#include "ui/handlers/auction/AuctionTabs.h"
#include "ui/handlers/auction/RecycleSearch.h"

int32_t g_AuctionFinderItemId = 0;

namespace {

constexpr int kBuyDialog = 70692, kSellDialog = 70712, kFinderDialog = 70773;
constexpr int kBuyList = 70703, kSellList = 70720, kFinderList = 70786;
constexpr int kBuyPage = 70710, kSellPage = 70738, kFinderPage = 70782;
// SelectedRow turns a page number into a row offset with these, so each must equal the rows its
// window shows on one page.
constexpr int kBuyRowsPerPage = 10, kSellRowsPerPage = 5, kFinderRowsPerPage = 10;
constexpr int kPriceEdit = 70722, kRegisterSlot = 70721;
constexpr int kAuctionRequest = 800, kBuyRequest = 804, kFinderMoveRequest = 902;
constexpr int kTakeBackMode = 1;
constexpr int kMoneyItem = 9800006, kMoneyTab = 99;
// These pages count from 1 while m_aInven counts from 0, hence the page - 1 in
// CheckAuctionFinderSearch.
constexpr int kFinderPages[] = {3, 4};

CGUIListBoxMCol* AuctionListOf(int dialogId, int listId) {
    CGUIDialog* d = FindGameDialog(dialogId);
    // The cast is unchecked, so the control type asked for and the class cast to must be changed
    // together.
    return d ? static_cast<CGUIListBoxMCol*>(d->GetControl(listId, GUI_CONTROL_LISTBOX_MCOL)) : nullptr;
}

CGUIStatic* AuctionStatic(int dialogId, int id) {
    CGUIDialog* d = FindGameDialog(dialogId);
    return d ? d->GetStatic(id) : nullptr;
}

bool AuctionShown(int id) {
    CGUIDialog* d = FindGameDialog(id);
    return d && d->IsVisible();
}

// The row the list's selection stands for once the earlier pages are counted; -1 with no
// selection. A page of 1 or less (or no page static) adds no rows.
int SelectedRow(CGUIListBoxMCol* list, int dialogId, int pageStatic, int rowsPerPage) {
    if (!list || list->m_nSelected < 0) return -1;
    const CGUIStatic* page = AuctionStatic(dialogId, pageStatic);
    // The page is read back from the text on screen, which makes that static working state: the
    // sort handlers write 1 into it to start the row count over.
    const int number = page ? plat::Wtoi(page->GetText()) : 1;
    // With 5 rows a page, page 3 and selection 2 give 2 + (3 - 1) * 5 = row 12; on page 1 the
    // selection is the row itself.
    return list->m_nSelected + (number > 1 ? (number - 1) * rowsPerPage : 0);
}

AuctionSaleEntry* SelectedSale(int dialogId, int listId, int pageStatic, int rowsPerPage) {
    CGUIListBoxMCol* list = AuctionListOf(dialogId, listId);
    const int row = SelectedRow(list, dialogId, pageStatic, rowsPerPage);
    // A missing list gives row -1, so the list is not null wherever it is used here.
    return row >= 0 ? list->GetList2Item(row) : nullptr;
}

// A narrow text of the server's row read no further than its field.
std::u16string WideOfField(const char* field, size_t size) {
    char narrow[64] = {};
    // At most 63 bytes go into the zero-filled 64, so a field without a terminator still ends in
    // one: a 20-byte field is copied whole, a 64-byte one loses its last byte.
    std::memcpy(narrow, field, size < sizeof narrow - 1 ? size : sizeof narrow - 1);
    char16_t wide[64] = {};
    AnsiToWide(wide, narrow, g_nCodePage, 64);
    return wide;
}

void AskWithName(int textId, const char16_t* name, int kind) {
    char16_t text[512];
    FormatWithText(text, 512, GetStringText(textId), name ? name : u"");
    ShowMessageBox(std::u16string(text), kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
}

// Copied as bytes because an offset need not suit the type: the price of the buy request sits at
// 44, which is no multiple of 8.
void PutAuction32(uint8_t* r, size_t at, int32_t v) { std::memcpy(r + at, &v, 4); }
void PutAuction64(uint8_t* r, size_t at, int64_t v) { std::memcpy(r + at, &v, 8); }

// Back to page 1 of whichever window is shown, then the list's own sort by column.
void ResetPageAndSort(int buyOrSell, int column) {
    if (AuctionShown(kBuyDialog)) {
        if (CGUIStatic* s = AuctionStatic(kBuyDialog, kBuyPage)) s->SetText(u"1");
    } else if (AuctionShown(kSellDialog)) {
        if (CGUIStatic* s = AuctionStatic(kSellDialog, kSellPage)) s->SetText(u"1");
    }
    // The page reset above follows the visible window, while the sort follows the argument: 0
    // takes the buy list, another value the sell list.
    const bool buy = buyOrSell == 0;
    if (CGUIListBoxMCol* list = AuctionListOf(buy ? kBuyDialog : kSellDialog, buy ? kBuyList : kSellList))
        list->SortList2(column);
}

}  // namespace

void OnAuctionRegister() {
    char16_t priceText[41] = {};
    CGUIDialog* sell = FindGameDialog(kSellDialog);
    if (CGUIIMEEditBox* e = sell ? sell->GetIMEEditBox(kPriceEdit) : nullptr) e->GetText(priceText);
    const int64_t price = plat::Wtoi64(priceText);
    // The fee is the one the window shows, the sum of the chosen options' fees: the answer
    // refuses a registration above the money by the same figure.
    if (g_MyInfoState.m_i64Money < g_nAuctionFeeTotal) return RefuseBox(1071016);
    // A price of exactly 10 passes. The first failing check decides the box, so money is judged
    // before the price and the price before the slot.
    if (price < 10) return RefuseBox(1046031);
    CGUISlot* slot = sell ? sell->GetSlot(kRegisterSlot) : nullptr;
    if (!slot || slot->m_nShownId <= 0) return RefuseBox(1046027);
    // Nothing is sent here; the registration goes on when control 70754 reaches OnAuctionEvent.
    AskWithName(1046026, g_ItemManager.GetName(slot->m_nShownId), 70753);
}

void OnAuctionBuy() {
    CGUIListBoxMCol* list = AuctionListOf(kBuyDialog, kBuyList);
    if (!list || list->m_nSelected < 0) return RefuseBox(1074210);
    // A selection past the rows the server sent names nothing: refused as no selection.
    const AuctionSaleEntry* row = SelectedSale(kBuyDialog, kBuyList, kBuyPage, kBuyRowsPerPage);
    if (!row) return RefuseBox(1074210);
    const std::u16string name = WideOfField(row->szItemName, sizeof row->szItemName);
    AskWithName(1046028, name.c_str(), 70751);
}

void SendAuctionBuyReq() {
    const AuctionSaleEntry* row = SelectedSale(kBuyDialog, kBuyList, kBuyPage, kBuyRowsPerPage);
    if (!row) return RefuseBox(1074210);
    // Tested at the answer, not at the question, so it uses the money held now; a price equal to
    // the money passes.
    if (g_MyInfoState.m_i64Money < row->Price()) return RefuseBox(1071016);
    if (row->byFlag) return RefuseBox(1046035);
    uint8_t r[52];
    // The rest of the record is not cleared, because the fields below fill bytes 12 to 51 without
    // a gap: 20 for the name, three times 4, then 8 for the price. Dropping or shortening one
    // would send uninitialised bytes.
    if (!InitRecord(kBuyRequest, r, sizeof r)) return;
    // The seller's name is the row's own 20 bytes, passed on as the server wrote them.
    std::memcpy(r + 12, row->szName, 20);
    PutAuction32(r, 32, row->anKey[0]);
    PutAuction32(r, 36, row->anKey[1]);
    PutAuction32(r, 40, row->nItemID);
    PutAuction64(r, 44, row->Price());
    g_FieldServer.Send(r, sizeof r);
}

void SendAuctionTakeBackReq() {
    CGUIListBoxMCol* list = AuctionListOf(kSellDialog, kSellList);
    if (!list || list->m_nSelected < 0) return RefuseBox(1074210);
    const int row = SelectedRow(list, kSellDialog, kSellPage, kSellRowsPerPage);
    // A selection past the rows the server sent has no item to make room for: nothing is sent.
    const AuctionSaleEntry* entry = list->GetList2Item(row);
    if (!entry) return;
    // The money item takes the fixed tab 99 instead of the item manager's answer; either way a
    // free slot is needed before the item is asked back.
    const int tab = entry->nItemID == kMoneyItem ? kMoneyTab : g_ItemManager.GetInvenTab(entry->nItemID, -1);
    if (FindEmptyInvenSlot(tab) < 0) return RefuseBox(110021);
    uint8_t r[52];
    if (!InitRecord(kAuctionRequest, r, sizeof r)) return;
    // Clearing starts at 12 to keep what InitRecord wrote in front; bytes 24 to 51 then go out as
    // zero.
    std::memset(r + 12, 0, sizeof r - 12);
    PutAuction32(r, 12, kTakeBackMode);
    PutAuction32(r, 16, entry->anKey[0]);
    PutAuction32(r, 20, entry->anKey[1]);
    g_FieldServer.Send(r, sizeof r);
}

void SendAuctionFinderMoveReq() {
    CGUIListBoxMCol* list = AuctionListOf(kFinderDialog, kFinderList);
    const int row = SelectedRow(list, kFinderDialog, kFinderPage, kFinderRowsPerPage);
    const AuctionSearchEntry* entry = row >= 0 ? list->GetList3Item(row) : nullptr;
    if (!entry) return RefuseBox(1074210);
    int32_t id = 0;
    // Takes the first four bytes of nKey as they lie in memory, whatever its declared type.
    std::memcpy(&id, &entry->nKey, 4);
    SendFieldRequest(kFinderMoveRequest, {{12, 4, id}});
}

void SortAuctionList(int controlId) {
    // The ids map to columns 1 to 4: 70706 sorts the buy list by column 3, 70734 the sell list by
    // column 1. Ids outside both ranges do nothing, so OnAuctionEvent can pass on any id it has no
    // case for.
    if (controlId >= 70704 && controlId <= 70707) ResetPageAndSort(0, controlId - 70703);
    else if (controlId >= 70734 && controlId <= 70737) ResetPageAndSort(1, controlId - 70733);
}

void SortAuctionFinderList(int controlId) {
    if (controlId < 70787 || controlId > 70790) return;
    if (AuctionShown(kFinderDialog))
        if (CGUIStatic* s = AuctionStatic(kFinderDialog, kFinderPage)) s->SetText(u"1");
    // Ids 70787 to 70790 become columns 1 to 4.
    if (CGUIListBoxMCol* list = AuctionListOf(kFinderDialog, kFinderList)) list->SortList3(controlId - 70786);
}

void CheckAuctionFinderSearch() {
    int32_t found = 0;
    // This only proves that the finder item is still held: found can become nothing but
    // g_AuctionFinderItemId, and setting it ends both loops. The test against 0 keeps an unset id
    // from matching a slot whose id is 0.
    for (int slot = 0; slot < MyInfoState::kInvenSlots && !found; ++slot)
        for (int page : kFinderPages)
            if (g_AuctionFinderItemId != 0 && g_MyInfoState.m_aInven[page - 1][slot].nItemID == g_AuctionFinderItemId) {
                found = g_AuctionFinderItemId;
                break;
            }
    if (!found) return RefuseBox(1074585);
    const int tab = g_ItemManager.GetInvenTab(found, -1);
    // An item of tab 3 asks first and searches from answer 70794, one of tab 4 searches at once,
    // and for another tab nothing happens.
    if (tab == 3) AskBox(1074581, 70793);
    else if (tab == 4) SearchRemoteAuction();
}

void CheckAuctionFinderMove() {
    CGUIListBoxMCol* list = AuctionListOf(kFinderDialog, kFinderList);
    if (!list || list->m_nSelected < 0) return RefuseBox(1074210);
    // Only the selection is tested so far; SendAuctionFinderMoveReq checks at the answer that the
    // row has an entry.
    AskBox(1074590, 70795);
}

void OnAuctionEvent(int, int controlId, CGUIControl*& control) {
    // The answers of the questions close their box first, so a second press cannot send twice.
    switch (controlId) {
    case 70752: case 70754: case 70792: case 70794: case 70796:
        // Only a control that belongs to the shared message box closes its dialog; the same id
        // from another dialog leaves that one open.
        if (control && control->m_pDialog == &g_MessageBoxDialog) CloseControlDialog(control);
        break;
    default: break;
    }
    // The cases below use the id and not control, so they do not depend on what closing the box
    // did to it.
    switch (controlId) {
    case 70690: OpenAuctionBuyTab(); break;
    case 70691: OpenAuctionSellTab(); break;
    case 70701: OnAuctionSearch(); break;
    case 70702: OnAuctionBuy(); break;
    case 70708: OnAuctionBuyPageNext(); break;
    case 70709: OnAuctionBuyPagePrev(); break;
    case 70719: OnAuctionRegister(); break;
    case 70725: case 70727: case 70729: case 70731: case 70733: OpenAuctionOptionPurchase(controlId); break;
    case 70739: SendAuctionTakeBackReq(); break;
    case 70740: OnAuctionSellPageNext(); break;
    case 70741: OnAuctionSellPagePrev(); break;
    case 70752: SendAuctionBuyReq(); break;
    case 70754: OnAuctionRegisterAnswer(); break;
    case 70780: NextRemoteAuctionPage(); break;
    case 70781: PrevRemoteAuctionPage(); break;
    case 70783: CheckAuctionFinderMove(); break;
    case 70784: CheckAuctionFinderSearch(); break;
    case 70792:
        if (CGUIDialog* d = FindGameDialog(kFinderDialog)) d->SetVisible(true);
        break;
    case 70794: SearchRemoteAuction(); break;
    case 70796: SendAuctionFinderMoveReq(); break;
    default:
        if (controlId >= 70787 && controlId <= 70790) SortAuctionFinderList(controlId);
        else SortAuctionList(controlId);
        break;
    }
}
