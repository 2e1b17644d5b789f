/*
 * Keeps eleven numbered row lists and a name list for one list control, which share one scroll
 * bar, one selection and one hover state. Rows are heap copies owned by the control: the add
 * methods copy a record and hand it to the array, and the clear and remove methods delete it. The
 * first list and the name list hold two entries side by side in a row, and adding one fills the
 * free right half of the last row before making a new row. Since the state is shared, filling or
 * clearing one list also changes the scroll range, and clearing resets the selection, for the
 * others.
 */
#include "ui/CGUIListBoxMCol.h"

#include <cstring>
#include <new>
#include <string>
#include <utility>

#include "data/CItemManager.h"
#include "gui/CGUIDialog.h"
#include "platform/Crt.h"

int g_nAuctionPage = 0;
int g_nAuctionFirst = 0;
int g_nEmoticonListLastPos = 0;
int g_nCheckedDays = 0;
int64_t g_nStoreListedPrice = 0;

namespace {
// A record text is copied up to its terminator, never past its field, and terminated.
template <size_t N>
void Terminate(char (&text)[N]) {
    // Forcing the last byte leaves an earlier terminator in effect; a field filled to its end
    // loses its last character.
    text[N - 1] = 0;
}
// The order is by byte value, so capitals sort before small letters.
int CompareText(const char* a, const char* b) { return std::strcmp(a, b); }
}  // namespace

CGUIListBoxMCol::CGUIListBoxMCol(CGUIDialog* dialog) : CGUIControl(dialog), m_ScrollBar(dialog) {
    m_nType = GUI_CONTROL_LISTBOX_MCOL;
}

// The rows are freed through the clear methods and not by the arrays, which hold bare pointers.
// ClearList4 matters most, since its rows own a second allocation. The scroll bar those methods
// reset is a member and still alive here.
CGUIListBoxMCol::~CGUIListBoxMCol() {
    RemoveAllItems();
    ClearList2();
    ClearList3();
    ClearList4();
    ClearList5();
    ClearList6();
    ClearList7();
    ClearList8();
    ClearList9();
    ClearList10();
    ClearList11();
    ClearNameList();
}

bool CGUIListBoxMCol::OnInit() { return m_pDialog ? m_pDialog->InitControl(&m_ScrollBar) : false; }

// The bar lies inside the box, so its width is taken off the selection area, and the text area is
// then inset further. The order matters: each rectangle starts as a copy of the one before.
void CGUIListBoxMCol::UpdateRects() {
    CGUIControl::UpdateRects();
    m_rcSelection = m_rcBoundingBox;
    m_rcSelection.right -= m_nSBWidth;
    m_rcSelection.top += m_nBorder;
    m_rcSelection.bottom -= m_nBorder;
    m_rcText = m_rcSelection;
    m_rcText.left += m_nMargin;
    m_rcText.right -= m_nMargin;
    m_rcText.top += m_cRowInset;
    m_rcText.bottom -= m_cRowInset;
    m_ScrollBar.SetLocation(m_rcBoundingBox.right - m_nSBWidth + 1, m_rcBoundingBox.top);
    m_ScrollBar.SetSize(m_nSBWidth, m_height);
    m_ScrollBar.UpdateRects();
    // The inset is added before dividing so that it does not cost a row: a box 196 high with an
    // inset of 4 and rows of 20 gives 10, where 196 / 20 would give 9.
    if (m_nItemHeight > 0)
        m_ScrollBar.SetPageSize((m_rcBoundingBox.bottom - m_rcBoundingBox.top + m_cRowInset) / m_nItemHeight);
}

// Clears the hover state of this control and the global hovered control, then lets the bar drop
// its own.
void CGUIListBoxMCol::OnMouseLeave() {
    m_bMouseOver = false;
    g_pControlMouseOver = nullptr;
    m_nMouseOver = -1;
    m_cMouseOverHalf = -1;
    m_ScrollBar.OnMouseLeave();
}

// Takes ownership of the entry: on failure it is deleted here, so the caller must not touch it
// afterwards. A null entry counts as a failed allocation, which lets callers pass the result of
// new straight in. A negative rangeEnd means the scroll range follows the list's size.
template <class T>
int32_t CGUIListBoxMCol::Append(CGrowableArray<T*>& list, T* entry, int rangeEnd) {
    if (!entry) return kE_OUTOFMEMORY;
    const int32_t hr = list.Add(entry);
    if (hr < 0) {
        delete entry;
        return hr;
    }
    m_ScrollBar.SetTrackRange(0, rangeEnd < 0 ? list.GetSize() : rangeEnd);
    return kS_OK;
}

// Forgets the selected and hovered row, along with the chosen half, because old indexes would
// point at rows that no longer exist.
void CGUIListBoxMCol::ResetSelection(int rangeEnd) {
    m_nSelected = -1;
    m_cSelHalf = -1;
    m_nMouseOver = -1;
    m_ScrollBar.SetTrackRange(0, rangeEnd);
}

// Deletes the rows before the array forgets their pointers, then leaves the scroll range at 0 to
// 1. Memory that a row owns through a pointer must be freed before this call, as ClearList4 does.
template <class T>
void CGUIListBoxMCol::ClearList(CGrowableArray<T*>& list) {
    for (int i = 0; i < list.GetSize(); ++i) delete list.GetAt(i);
    list.RemoveAll();
    ResetSelection(1);
}

// The typed lists' clear calls are inline in the header, so every row type needs its copy here.
template void CGUIListBoxMCol::ClearList(CGrowableArray<RankEntry*>&);
template void CGUIListBoxMCol::ClearList(CGrowableArray<RankEntryShort*>&);
template void CGUIListBoxMCol::ClearList(CGrowableArray<CalendarDayEntry*>&);
template void CGUIListBoxMCol::ClearList(CGrowableArray<LevelRewardEntry*>&);
template void CGUIListBoxMCol::ClearList(CGrowableArray<RaidRankEntry*>&);
template void CGUIListBoxMCol::ClearList(CGrowableArray<RewardItemEntry*>&);

// An index outside the list is ignored. The selection is pulled back when it falls off the end:
// with row 4 of 5 selected, removing a row selects row 3, and removing the last remaining row
// gives -1.
template <class T>
void CGUIListBoxMCol::RemoveRow(CGrowableArray<T*>& list, int index) {
    if (index < 0 || index >= list.GetSize()) return;
    delete list.GetAt(index);
    list.Remove(index);
    m_ScrollBar.SetTrackRange(0, list.GetSize());
    if (m_nSelected >= list.GetSize()) m_nSelected = list.GetSize() - 1;
}

// ---- list 1 ----

namespace {
// A half is free when its item id is 0 or less. Only the last row is looked at, so a half freed in
// an earlier row is not filled again.
MColPairRow* LastWithFreeRight(CGrowableArray<MColPairRow*>& list) {
    const int n = list.GetSize();
    MColPairRow* last = n > 0 ? list.GetAt(n - 1) : nullptr;
    return last && last->nItemID[1] <= 0 ? last : nullptr;
}
}  // namespace

int32_t CGUIListBoxMCol::AddItemPair(int itemId, int64_t price) { return AddItemPairEx(itemId, price, 0, 0); }

// Adding 10, 20 and 30 to an empty list gives the rows (10, 20) and (30, free). Filling a right
// half adds no row, so the scroll range needs no update there; Append sets it for a new row.
int32_t CGUIListBoxMCol::AddItemPairEx(int itemId, int64_t price, int currencyIcon, int currencyKey) {
    if (MColPairRow* last = LastWithFreeRight(m_Items)) {
        last->nItemID[1] = itemId;
        last->nPrice[1] = price;
        last->nCurrencyIcon[1] = currencyIcon;
        last->nCurrencyKey[1] = currencyKey;
        return kS_OK;
    }
    MColPairRow* row = new (std::nothrow) MColPairRow{};
    if (row) {
        row->nItemID[0] = itemId;
        row->nPrice[0] = price;
        row->nCurrencyIcon[0] = currencyIcon;
        row->nCurrencyKey[0] = currencyKey;
    }
    return Append(m_Items, row, -1);
}

int32_t CGUIListBoxMCol::AddItemFromRecord(int i, const StoreItemsRecord& r) {
    if (i < 0 || i >= StoreItemsRecord::kItems) return kE_INVALIDARG;
    // An empty slot in the record is skipped and reported as success, so a caller can run through
    // the slots without testing them first.
    if (r.anItemID[i] <= 0) return kS_OK;
    MColPairRow* last = LastWithFreeRight(m_Items);
    MColPairRow* row = last ? last : new (std::nothrow) MColPairRow{};
    if (!row) return kE_OUTOFMEMORY;
    // The half is 1 when an existing row is completed and 0 in a fresh one; the fields below are
    // all written to that half.
    const int h = last ? 1 : 0;
    row->nItemID[h] = r.anItemID[i];
    row->sCount[h] = r.asCount[i];
    row->cAttr[h] = r.abyAttr[i];
    // The lengths copied are those of the row's fields, so the record's fields must be at least as
    // long.
    std::memcpy(row->abOption[h], r.abyOption[i], sizeof row->abOption[h]);
    std::memcpy(row->abExtra[h], r.abyExtra[i], sizeof row->abExtra[h]);
    row->nValue1[h] = r.anValue1[i];
    row->nValue2[h] = r.anValue2[i];
    row->nValue3[h] = r.anValue3[i];
    row->nValue4[h] = r.anValue4[i];
    row->nValue5[h] = r.anValue5[i];
    row->nDurability[h] = r.anDurability[i];
    const int64_t price = r.anPrice[i];
    // From 2,100,000,000 up, the price is stored per piece: 3,000,000,000 for a count of 3 becomes
    // 1,000,000,000 with bDivided set. The remainder is dropped, and a count of 0 keeps the full
    // price and avoids dividing by zero.
    const bool divide = price >= 2100000000LL && r.asCount[i] != 0;
    row->nPrice[h] = divide ? price / r.asCount[i] : price;
    row->bDivided[h] = divide ? 1 : 0;
    std::memcpy(row->szName[h], r.aszName[i], sizeof row->szName[h]);
    Terminate(row->szName[h]);
    row->nMark[h] = r.anMark[i];
    // A completed row is already in the list, so only a new one is appended; appending both would
    // put the same pointer in twice and delete it twice later.
    return last ? kS_OK : Append(m_Items, row, -1);
}

// Puts in a whole new row and shifts the later ones down, never filling a free half. An index
// equal to the size adds at the end. A half other than 0 means the right one, and the opposite
// half stays empty.
int32_t CGUIListBoxMCol::InsertItemHalf(int index, int itemId, int half) {
    if (index < 0 || index > m_Items.GetSize()) return kE_INVALIDARG;
    MColPairRow* row = new (std::nothrow) MColPairRow{};
    if (!row) return kE_OUTOFMEMORY;
    row->nItemID[half == 0 ? 0 : 1] = itemId;
    const int32_t hr = m_Items.Insert(index, row);
    if (hr < 0) {
        delete row;
        return hr;
    }
    m_ScrollBar.SetTrackRange(0, m_Items.GetSize());
    return kS_OK;
}

MColPairRow* CGUIListBoxMCol::GetItem(int index) { return At(m_Items, index); }
void CGUIListBoxMCol::RemoveItem(int index) { RemoveRow(m_Items, index); }

// Clearing one half keeps the row while the other still holds an item. Once both are empty the row
// is deleted, so a pointer from GetItem must not be used after this call.
void CGUIListBoxMCol::ClearItemHalf(int row, int half) {
    MColPairRow* r = GetItem(row);
    if (!r || half < 0 || half > 1) return;
    r->nItemID[half] = 0;
    r->bState[half] = 0;
    if (r->nItemID[0] <= 0 && r->nItemID[1] <= 0) RemoveItem(row);
}

// Clamps the index to the list: with 5 rows, -3 selects 0 and 9 selects 4. An empty list returns 0
// too but leaves the selection unchanged, so 0 alone does not prove that a row exists.
int CGUIListBoxMCol::SetSelectedIndex(int index) {
    const int n = m_Items.GetSize();
    if (n == 0) return 0;
    m_nSelected = index < 0 ? 0 : (index >= n ? n - 1 : index);
    return m_nSelected;
}

void CGUIListBoxMCol::RemoveAllItems() { ClearList(m_Items); }

// ---- lists 2-11 ----

int32_t CGUIListBoxMCol::AddList2Item(int, const AuctionSaleEntry& record) {
    // The record is copied whole and its texts are terminated in the copy, leaving the caller's
    // record untouched. byFlag starts at 0 whatever the record held.
    AuctionSaleEntry* e = new (std::nothrow) AuctionSaleEntry(record);
    if (e) {
        Terminate(e->szName);
        Terminate(e->szItemName);
        Terminate(e->szText1);
        Terminate(e->szText2);
        Terminate(e->szText3);
        e->byFlag = 0;
    }
    // The scroll range is fixed at 10 here and in AddList3Item, whatever the number of rows.
    return Append(m_List2, e, 10);
}

int32_t CGUIListBoxMCol::AddList3Item(int, const AuctionSearchEntry& record) {
    AuctionSearchEntry* e = new (std::nothrow) AuctionSearchEntry(record);
    if (e) {
        Terminate(e->szSeller);
        Terminate(e->szItemName);
        Terminate(e->szText1);
        Terminate(e->szText2);
        Terminate(e->szText3);
        e->byFlag = 0;
    }
    return Append(m_List3, e, 10);
}

// Builds the row's text once, as it is added: an item named Potion with a count of 5 reads "Potion
// X 5". The text is a separate allocation owned by the row and replaces whatever pointer came with
// the record.
int32_t CGUIListBoxMCol::AddList4Item(int, const RankRewardEntry& record) {
    RankRewardEntry* e = new (std::nothrow) RankRewardEntry(record);
    if (!e) return kE_OUTOFMEMORY;
    e->pText = new (std::nothrow) char16_t[256]{};
    if (!e->pText) {
        delete e;
        return kE_OUTOFMEMORY;
    }
    const char16_t* name = g_ItemManager.GetName(e->nItemID);
    const std::string count = std::to_string(static_cast<int>(e->cCount));
    const std::u16string text = std::u16string(name ? name : u"") + u" X " + std::u16string(count.begin(), count.end());
    plat::WcsCopy(e->pText, 256, text.c_str());
    // Append is not used because it would delete only the entry on failure; here the text has to
    // be freed as well.
    const int32_t hr = m_List4.Add(e);
    if (hr < 0) {
        delete[] e->pText;
        delete e;
        return hr;
    }
    m_ScrollBar.SetTrackRange(0, m_List4.GetSize());
    return kS_OK;
}

int32_t CGUIListBoxMCol::AddList5Item(int, const RankEntry& record) {
    RankEntry* e = new (std::nothrow) RankEntry(record);
    if (e) Terminate(e->szName);
    return Append(m_List5, e, -1);
}
int32_t CGUIListBoxMCol::AddList6Item(int, const RankEntryShort& record) {
    RankEntryShort* e = new (std::nothrow) RankEntryShort(record);
    if (e) Terminate(e->szName);
    return Append(m_List6, e, -1);
}
int32_t CGUIListBoxMCol::AddList7Item(int, const CalendarDayEntry& record) {
    // A failed allocation needs no test here, since nothing is written to the copy and Append
    // turns null into an error.
    return Append(m_List7, new (std::nothrow) CalendarDayEntry(record), -1);
}
int32_t CGUIListBoxMCol::AddList8Item(int, const LevelRewardEntry& record) {
    return Append(m_List8, new (std::nothrow) LevelRewardEntry(record), -1);
}
int32_t CGUIListBoxMCol::AddList9Item(int, const LevelRewardEntry& record) {
    return Append(m_List9, new (std::nothrow) LevelRewardEntry(record), -1);
}
int32_t CGUIListBoxMCol::AddList10Item(int, const RaidRankEntry& record) {
    RaidRankEntry* e = new (std::nothrow) RaidRankEntry(record);
    if (e) Terminate(e->szName);
    return Append(m_List10, e, -1);
}
int32_t CGUIListBoxMCol::AddList11Item(int, const RewardItemEntry& record) {
    return Append(m_List11, new (std::nothrow) RewardItemEntry(record), -1);
}

// Clearing also resets the sort directions, so the next sort of a column is ascending again.
// SortList3 uses the same flags, so clearing either list resets them for both.
void CGUIListBoxMCol::ClearList2() {
    ClearList(m_List2);
    std::memset(m_abSortAscNext, 0, sizeof m_abSortAscNext);
}
void CGUIListBoxMCol::ClearList3() {
    ClearList(m_List3);
    std::memset(m_abSortAscNext, 0, sizeof m_abSortAscNext);
}
void CGUIListBoxMCol::ClearList4() {
    // The texts go first, because ClearList deletes the entries and with them the only pointers to
    // the texts.
    for (int i = 0; i < m_List4.GetSize(); ++i) delete[] m_List4.GetAt(i)->pText;
    ClearList(m_List4);
}

namespace {
// Exchange sort in place; `less(a, b)` orders a before b.
template <class T, class Less>
void ExchangeSort(CGrowableArray<T*>& list, bool ascending, Less less) {
    // Puts the right row in slot i by comparing it with each later one: 3, 1, 2 ascending becomes
    // 1, 3, 2 and then 1, 2, 3. Only pointers are swapped, so rows keep their addresses. Equal
    // rows are not swapped with each other but may still change order, and the work grows with the
    // square of the row count.
    const int n = list.GetSize();
    for (int i = 0; i + 1 < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            T*& a = list[i];
            T*& b = list[j];
            if (ascending ? less(*b, *a) : less(*a, *b)) std::swap(a, b);
        }
}
template <class T>
int Cmp(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}
}  // namespace

void CGUIListBoxMCol::SortList2(int column) {
    // The check also protects the flag array, which is indexed by column - 1.
    if (column < 1 || column > 4) return;
    // A flag of 0 sorts ascending and becomes 1, so the same column sorts descending next time.
    // Each column keeps its own flag, and sorting by another column does not reset it.
    const bool asc = m_abSortAscNext[column - 1] == 0;
    m_abSortAscNext[column - 1] = asc ? 1 : 0;
    ExchangeSort(m_List2, asc, [column](const AuctionSaleEntry& a, const AuctionSaleEntry& b) {
        switch (column) {
        case 1: return CompareText(a.szItemName, b.szItemName) < 0;
        case 2: return a.nLevel < b.nLevel;
        case 3: return a.Price() < b.Price();
        default: return a.nTime < b.nTime;
        }
    });
}

// Works as SortList2 does, with the same direction flags, but column 3 compares the stored price
// field and column 4 the seller's name.
void CGUIListBoxMCol::SortList3(int column) {
    if (column < 1 || column > 4) return;
    const bool asc = m_abSortAscNext[column - 1] == 0;
    m_abSortAscNext[column - 1] = asc ? 1 : 0;
    ExchangeSort(m_List3, asc, [column](const AuctionSearchEntry& a, const AuctionSearchEntry& b) {
        switch (column) {
        case 1: return CompareText(a.szItemName, b.szItemName) < 0;
        case 2: return a.nLevel < b.nLevel;
        case 3: return a.nPrice < b.nPrice;
        default: return CompareText(a.szSeller, b.szSeller) < 0;
        }
    });
}

// ---- the name list ----

namespace {
// A null name or shortcut is stored as an empty text, so both fields can be read without a null
// test.
void SetHalf(EmoticonPairRow& row, int h, int id, const char16_t* name, const char16_t* shortcut) {
    row.nID[h] = id;
    plat::WcsCopy(row.szName[h], 32, name ? name : u"");
    plat::WcsCopy(row.szShortcut[h], 32, shortcut ? shortcut : u"");
}
}  // namespace

// Fills the last row's right half when its id is 0 or less, as the first list does. An id must
// therefore be positive to hold its place, or the next call overwrites that right half.
int32_t CGUIListBoxMCol::AddName(int id, const char16_t* name, const char16_t* shortcut) {
    const int n = m_NameList.GetSize();
    EmoticonPairRow* last = n > 0 ? m_NameList.GetAt(n - 1) : nullptr;
    if (last && last->nID[1] <= 0) {
        SetHalf(*last, 1, id, name, shortcut);
        return kS_OK;
    }
    EmoticonPairRow* row = new (std::nothrow) EmoticonPairRow{};
    if (row) SetHalf(*row, 0, id, name, shortcut);
    return Append(m_NameList, row, -1);
}

// Starts a new row even when the last one has a free half. If id1 is 0 or less, the right half
// counts as free and the next AddName fills it.
int32_t CGUIListBoxMCol::AddNamePair(int id0, const char16_t* name0, const char16_t* shortcut0, int id1,
                                     const char16_t* name1, const char16_t* shortcut1) {
    EmoticonPairRow* row = new (std::nothrow) EmoticonPairRow{};
    if (row) {
        SetHalf(*row, 0, id0, name0, shortcut0);
        SetHalf(*row, 1, id1, name1, shortcut1);
    }
    return Append(m_NameList, row, -1);
}

// The new row carries just the id; its name and shortcut stay empty.
int32_t CGUIListBoxMCol::InsertNameHalf(int index, int id, int half) {
    if (index < 0 || index > m_NameList.GetSize()) return kE_INVALIDARG;
    EmoticonPairRow* row = new (std::nothrow) EmoticonPairRow{};
    if (!row) return kE_OUTOFMEMORY;
    row->nID[half == 0 ? 0 : 1] = id;
    const int32_t hr = m_NameList.Insert(index, row);
    if (hr < 0) {
        delete row;
        return hr;
    }
    m_ScrollBar.SetTrackRange(0, m_NameList.GetSize());
    return kS_OK;
}

// Returns 1 when neither half of a row uses the shortcut, ignoring case. An empty shortcut is free
// at once; without that test it would match the blank text of an unfilled half.
int CGUIListBoxMCol::IsNameFree(const char16_t* shortcut) const {
    if (!shortcut || !*shortcut) return 1;
    for (int i = 0; i < m_NameList.GetSize(); ++i) {
        const EmoticonPairRow* r = m_NameList.GetAt(i);
        if (plat::WcsIcmp(r->szShortcut[0], shortcut) == 0 || plat::WcsIcmp(r->szShortcut[1], shortcut) == 0)
            return 0;
    }
    return 1;
}

void CGUIListBoxMCol::RemoveNameItem(int index) { RemoveRow(m_NameList, index); }

// Drops the row once both ids are gone, so row indexes after it shift down by one.
void CGUIListBoxMCol::ClearNameHalf(int row, int half) {
    EmoticonPairRow* r = GetNameItem(row);
    if (!r || half < 0 || half > 1) return;
    r->nID[half] = 0;
    if (r->nID[0] <= 0 && r->nID[1] <= 0) RemoveNameItem(row);
}

// Uses the same selection field as SetSelectedIndex, with the same clamping and the same 0 for an
// empty list.
int CGUIListBoxMCol::SetSelectedName(int index) {
    const int n = m_NameList.GetSize();
    if (n == 0) return 0;
    m_nSelected = index < 0 ? 0 : (index >= n ? n - 1 : index);
    return m_nSelected;
}

void CGUIListBoxMCol::ClearNameList() { ClearList(m_NameList); }

bool CGUIDialog::AddListBoxMCol(int id, int x, int y, int colWidth, int itemHeight, int rows, CGUIListBoxMCol** out) {
    auto* c = new (std::nothrow) CGUIListBoxMCol(this);
    if (out) *out = c;
    if (!c || !AddControl(c)) return false;
    c->m_nID = id;
    c->SetLocation(x, y);
    c->m_nColWidth = colWidth;
    c->m_nItemHeight = itemHeight;
    c->m_nRows = rows;
    // The width covers the two halves of a row: halves of 100 with 8 rows of 20 give 200 by 160.
    // The scroll bar's strip is taken out of that width by UpdateRects.
    c->SetSize(2 * colWidth, itemHeight * rows);
    c->m_bKeep = true;
    c->m_bVisible = true;
    // The result is that of setting up the scroll bar, so false can also mean that the control was
    // added but its bar failed.
    return c->OnInit();
}
