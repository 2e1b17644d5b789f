/*
 * Keeps the rows and ranking entries of a list control as heap objects that the list owns, with
 * layout, selection and scrolling around them. The Add and Insert calls build a row, hand it to
 * m_Items and then fit a scroll bar's range to the new count; the Remove and Clear calls delete
 * the objects before dropping their pointers. m_nSelected holds the current row, while bSelected
 * in a row carries the marks of multi-selection. The two messenger contact lists find each other
 * through PairedList and share the second one's bar. CGUIDialog::AddListControl creates a control
 * and sets its column count, after which widths can be given.
 */
#include "ui/CGUIListControl.h"

#include <cstring>
#include <new>

#include "gui/CGUIDialog.h"
#include "gui/ListLayout.h"
#include "gui/GuiEvents.h"

CGUIListControl::CGUIListControl(CGUIDialog* dialog) : CGUIControl(dialog), m_ScrollBar(dialog) {
    m_nType = GUI_CONTROL_LISTCONTROL;
    m_ScrollBar.m_bVisible = true;
}

CGUIListControl::~CGUIListControl() {
    RemoveAllItems();
    ClearRank(m_RankA);
    ClearRank(m_RankB);
}

bool CGUIListControl::OnInit() { return m_pDialog ? m_pDialog->InitControl(&m_ScrollBar) : false; }

void CGUIListControl::UpdateRects() {
    CGUIControl::UpdateRects();
    LayoutBorderedList({m_rcBoundingBox, m_nSBWidth, m_nBorder, m_nMargin, m_height, m_cTextOffsetY, m_nItemHeight},
                       m_rcSelection, m_rcText, m_ScrollBar);
}

void CGUIListControl::OnMouseLeave() {
    m_bMouseOver = false;
    g_pControlMouseOver = nullptr;
    m_ScrollBar.OnMouseLeave();
}

bool CGUIListControl::SetColumnCount(int n) {
    // Replaces every width with 0, so widths must be set after the count; a negative n gives no
    // columns. Rows already in the list keep their texts.
    m_ColumnWidths.assign(n > 0 ? static_cast<size_t>(n) : 0u, 0);
    return true;
}

bool CGUIListControl::SetColumnWidth(int column, int width) {
    if (column < 0 || column >= static_cast<int>(m_ColumnWidths.size())) return false;
    m_ColumnWidths[static_cast<size_t>(column)] = width;
    return true;
}

// Adds up the widths left of the column: with widths 40, 60 and 30, column 2 starts at 100. A
// column past the end gets the full sum, a negative one 0.
int CGUIListControl::ColumnX(int column) const {
    int x = 0;
    for (int k = 0; k < column && k < static_cast<int>(m_ColumnWidths.size()); ++k) x += m_ColumnWidths[static_cast<size_t>(k)];
    return x;
}

CGUIListControl* CGUIListControl::PairedList() {
    if (m_nID != kContactsA && m_nID != kContactsB) return nullptr;
    // The messenger window is searched first, and the control's own dialog stands in when it is
    // not found.
    CGUIDialog* d = FindGameDialog(kMessengerDialog);
    if (!d) d = m_pDialog;
    if (!d) return nullptr;
    return static_cast<CGUIListControl*>(
        d->GetControl(m_nID == kContactsA ? kContactsB : kContactsA, GUI_CONTROL_LISTCONTROL));
}

CGUIScrollBar& CGUIListControl::RowBar() {
    if (m_nID == kContactsA)
        if (CGUIListControl* b = PairedList()) return b->m_ScrollBar;
    return m_ScrollBar;
}

// Takes ownership of the row: when the array refuses it, the row is deleted here, so callers must
// not touch it after a failure.
int32_t CGUIListControl::Append(ListCtrlItem* item) {
    if (!item) return kE_OUTOFMEMORY;
    const int32_t hr = m_Items.Add(item);
    if (hr < 0) {
        delete item;
        return hr;
    }
    return kS_OK;
}

int32_t CGUIListControl::AddItem(const char16_t* text, uint32_t colour, uint32_t data, uint8_t flag) {
    auto* row = new (std::nothrow) ListCtrlItem;
    if (!row) return kE_OUTOFMEMORY;
    row->vecText.emplace_back(text ? text : u"");
    while (static_cast<int>(row->vecText.size()) < m_nColumns) row->vecText.emplace_back();
    row->dwColor = colour;
    row->pData = data;
    row->nFlag = flag;
    const int32_t hr = Append(row);
    if (hr < 0) return hr;
    if (m_nID == kContactsA || m_nID == kContactsB) {
        CGUIListControl* other = PairedList();
        CGUIListControl* b = m_nID == kContactsB ? this : other;
        // Both contact lists scroll over the longer one: with 12 rows in one and 5 in the other
        // the range is 12, whichever got the row.
        const int n = other && other->GetSize() > GetSize() ? other->GetSize() : GetSize();
        if (b) b->m_ScrollBar.SetTrackRange(0, n);
    } else {
        m_ScrollBar.SetTrackRange(0, GetSize());
    }
    return kS_OK;
}

int32_t CGUIListControl::AddItemEx(const char16_t* text, const char16_t* subText, int32_t key, int32_t state,
                                   int32_t flag, uint32_t colour, uint32_t data) {
    auto* row = new (std::nothrow) ListCtrlItem;
    if (!row) return kE_OUTOFMEMORY;
    row->vecText.emplace_back(text ? text : u"");
    row->vecSubText.emplace_back(subText ? subText : u"");
    while (static_cast<int>(row->vecText.size()) < m_nColumns) {
        row->vecText.emplace_back();
        row->vecSubText.emplace_back();
    }
    row->nKey = key;
    row->nState = state;
    row->nFlag = flag;
    row->dwColor = colour;
    row->pData = data;
    const int32_t hr = Append(row);
    if (hr < 0) return hr;
    m_ScrollBar.SetTrackRange(0, GetSize());
    return kS_OK;
}

int32_t CGUIListControl::InsertItem(int index, const char16_t* text, uint32_t colour, uint32_t data) {
    // An index equal to the size appends. The new row gets one text, so SetItemText accepts column
    // 0 alone on it.
    if (index < 0 || index > GetSize()) return kE_INVALIDARG;
    auto* row = new (std::nothrow) ListCtrlItem;
    if (!row) return kE_OUTOFMEMORY;
    row->vecText.emplace_back(text ? text : u"");
    row->dwColor = colour;
    row->pData = data;
    const int32_t hr = m_Items.Insert(index, row);
    if (hr < 0) {
        delete row;
        return hr;
    }
    m_ScrollBar.SetTrackRange(0, GetSize());
    return kS_OK;
}

int32_t CGUIListControl::SetItemText(int row, int column, const char16_t* text) {
    ListCtrlItem* item = GetItem(row);
    if (!item || column < 0 || column >= static_cast<int>(item->vecText.size())) return kE_OUTOFMEMORY;
    item->vecText[static_cast<size_t>(column)] = text ? text : u"";
    return kS_OK;
}

void CGUIListControl::RemoveItem(int index) {
    if (index < 0 || index >= GetSize()) return;
    delete m_Items.GetAt(index);
    m_Items.Remove(index);
    m_ScrollBar.SetTrackRange(0, GetSize());
    // Removing the last of 3 rows while it is selected moves the selection from 2 to 1; emptying
    // the list gives -1, the value for no selection.
    if (m_nSelected >= GetSize()) m_nSelected = GetSize() - 1;
}

void CGUIListControl::RemoveAllItems() {
    for (int i = 0; i < m_Items.GetSize(); ++i) delete m_Items.GetAt(i);
    m_Items.RemoveAll();
    m_ScrollBar.SetTrackRange(0, 1);
}

ListCtrlItem* CGUIListControl::GetItem(int index) {
    return index >= 0 && index < m_Items.GetSize() ? m_Items.GetAt(index) : nullptr;
}

void CGUIListControl::SelectItem(int index) {
    const int n = GetSize();
    if (n == 0) return;
    const int old = m_nSelected;
    // Out-of-range requests are clamped: in 10 rows, -5 selects row 0 and 14 selects row 9. An
    // unchanged row ends the call before any marking or scrolling.
    m_nSelected = index < 0 ? 0 : (index >= n ? n - 1 : index);
    if (m_nSelected == old) return;
    if (m_dwStyle & kMultiSelection)
        if (ListCtrlItem* it = GetItem(m_nSelected)) it->bSelected = true;
    m_nSelStart = m_nSelected;
    m_ScrollBar.ShowItem(m_nSelected);
}

// With multi-selection, start with -1 and pass each result back in: marks on rows 1 and 4 give 1,
// 4, then -1. Without that style previous does not advance anything and m_nSelected comes back
// each time, so call it once.
int CGUIListControl::GetSelectedIndex(int previous) const {
    if (previous < -1) return -1;
    if (!(m_dwStyle & kMultiSelection)) return m_nSelected;
    for (int i = previous + 1; i < m_Items.GetSize(); ++i)
        if (m_Items.GetAt(i) && m_Items.GetAt(i)->bSelected) return i;
    return -1;
}

int32_t CGUIListControl::AddRank(CGrowableArray<ListCtrlRankEntry*>& list, const ListCtrlRankEntry& entry) {
    auto* e = new (std::nothrow) ListCtrlRankEntry;
    if (!e) return kE_OUTOFMEMORY;
    e->nRank = entry.nRank;
    // A name from the server may fill its field without a terminator: it is cut to 19 bytes.
    for (int i = 0; i < ListCtrlRankEntry::kNames; ++i) {
        std::memcpy(e->szName[i], entry.szName[i], ListCtrlRankEntry::kNameBytes - 1);
        e->szName[i][ListCtrlRankEntry::kNameBytes - 1] = '\0';
    }
    e->nValue1 = entry.nValue1;
    e->nValue2 = entry.nValue2;
    e->nSeconds = entry.nSeconds;
    if (list.Add(e) < 0) {
        delete e;
        return kS_OK;
    }
    // The array's address picks its name cache, so list must be m_RankA or m_RankB. Raising change
    // makes it differ from built, which marks the fitted names as out of date.
    ++(&list == &m_RankA ? m_FittedA : m_FittedB).change;
    m_ScrollBar.SetTrackRange(0, list.GetSize());
    return kS_OK;
}

ListCtrlRankEntry* CGUIListControl::RankAt(CGrowableArray<ListCtrlRankEntry*>& list, int index) {
    return index >= 0 && index < list.GetSize() ? list.GetAt(index) : nullptr;
}

void CGUIListControl::ClearRank(CGrowableArray<ListCtrlRankEntry*>& list) {
    for (int i = 0; i < list.GetSize(); ++i) delete list.GetAt(i);
    list.RemoveAll();
    ++(&list == &m_RankA ? m_FittedA : m_FittedB).change;
    m_ScrollBar.SetTrackRange(0, 1);
}

void DeselectMinimapLists() {
    static constexpr int kLists[3][2] = {{28013, 28014}, {28015, 28016}, {28017, 28018}};
    for (const auto& l : kLists)
        if (CGUIDialog* d = FindGameDialog(l[0]))
            if (auto* list = static_cast<CGUIListControl*>(d->GetControl(l[1], GUI_CONTROL_LISTCONTROL)))
                list->m_nSelected = -1;
}

bool CGUIDialog::AddListControl(int id, int x, int y, int width, int height, int columns, jSprite* sprite, int,
                                uint32_t style, CGUIListControl** out) {
    auto* c = new (std::nothrow) CGUIListControl(this);
    // Set before the checks, so the caller's pointer is null when the allocation fails.
    if (out) *out = c;
    if (!c || !AddControl(c)) return false;
    c->m_nID = id;
    c->SetLocation(x, y);
    c->SetSize(width, height);
    c->m_dwStyle = style;
    c->m_nColumns = columns;
    c->m_pSprite = sprite;
    c->m_bKeep = true;
    c->m_bVisible = true;
    c->SetColumnCount(columns);
    return c->OnInit();
}
