/*
 * Runs a scrolling text list whose rows sit in three arrays: plain text lines in m_Items and
 * recipe entries in m_Items2 and m_Items3. All three share one scroll bar, one selection index,
 * one anchor and one drag flag, and the recycle window's combo box decides which entry list is
 * live. A press selects a row and starts a drag, moves carry the selection along, and the button
 * release writes the dragged range into the rows' flags. Render draws from the scroll bar's track
 * position, so whatever changes an array also resets the track range.
 */
#include "gui/CGUIListBox.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "media/text/FontSlots.h"
#include "gui/ListLayout.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "data/CItemManager.h"
#include "gui/GuiGameHooks.h"
#include "media/PackLookup.h"
#include "gui/GuiEvents.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "platform/Window.h"
#include "tables/TblClasses.h"
#include "tables/TblRecords.h"

// Index 0 stands for m_Items, 1 for m_Items2 and 2 for m_Items3.
bool g_abListBoxPageFitted[3] = {false, false, false};

namespace {
// Bits of the Windows mouse message's wParam that tell whether Shift and Ctrl are held.
constexpr uintptr_t kMkShift = 4, kMkControl = 8;

// The outlined chat-log style of the chat lists and 25010; 16056 adds the outline bit only.
uint32_t RowStyle(int id, bool& slot1) {
    slot1 = (id >= 20002 && id <= 20008) || id == 25010 || id == 16056;
    if (id == 16056) return 0x10001u;
    return slot1 ? 0x10001u : 1u;
}
bool IsChatLog(int id) { return id >= 20002 && id <= 20007; }

// The recycle window: its combo box picks the recipe list, its static names the picked entry
// and its nine slots show that entry's materials.
constexpr int kRecycleWindow = 70755, kRecycleCombo = 70760, kRecycleName = 70761, kRecycleFirstSlot = 70762;
// Must match the length of the material arrays in RecipeListEntry, which are indexed up to this
// bound.
constexpr int kMaterials = 9;

// Gives -1 when the window or its combo box is missing, which callers treat as no entry list
// shown.
int RecycleComboSelection() {
    CGUIDialog* w = FindGameDialog(kRecycleWindow);
    CGUIComboBox* c = w ? w->GetComboBox(kRecycleCombo) : nullptr;
    return c ? c->m_nSelected : -1;
}

// Fills controls 70762 to 70770 from the entry. Render calls it for each highlighted row on each
// frame, so with several lit rows the last one drawn decides what the slots show.
void ShowMaterials(const RecipeListEntry& e) {
    CGUIDialog* d = FindGameDialog(kRecycleWindow);
    if (!d) return;
    for (int m = 0; m < kMaterials; ++m) {
        CGUISlot* slot = d->GetSlot(kRecycleFirstSlot + m);
        if (!slot) continue;
        const int id = e.nMaterialId[m];
        // An id without an icon sprite, such as an unused material place, empties its slot so that
        // nothing of the previous entry stays.
        if (GetItemIconSprite(id)) slot->SetSlotEx(id, 9999, -1, e.nMaterialCount[m], e.bEnough[m]);
        else slot->SetSlotEx(-1, -1, -1, -1, false);
    }
}

// Folds only A to Z; other letters must match exactly. The result is zero for equal texts,
// otherwise the difference of the first unequal characters.
int CaseFoldCompare(const char16_t* a, const char16_t* b) {
    auto fold = [](char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c - u'A' + u'a') : c; };
    for (;; ++a, ++b) {
        const char16_t ca = fold(*a), cb = fold(*b);
        if (ca != cb || !ca) return ca - cb;
    }
}
}  // namespace

CGUIListBox::CGUIListBox(CGUIDialog* dialog) : CGUIControl(dialog), m_ScrollBar(dialog) {
    m_nType = GUI_CONTROL_LISTBOX;
}

// The list owns the rows behind the pointers in all three arrays.
CGUIListBox::~CGUIListBox() {
    for (int i = 0; i < m_Items.GetSize(); ++i) delete m_Items.GetAt(i);
    for (int i = 0; i < m_Items2.GetSize(); ++i) delete m_Items2.GetAt(i);
    for (int i = 0; i < m_Items3.GetSize(); ++i) delete m_Items3.GetAt(i);
}

bool CGUIListBox::OnInit() { return m_pDialog ? m_pDialog->InitControl(&m_ScrollBar) : false; }

void CGUIListBox::UpdateRects() {
    CGUIControl::UpdateRects();
    LayoutBorderedList({m_rcBoundingBox, m_nSBWidth, m_nBorder, m_nMargin, m_height, m_cTextOffsetY, m_nItemHeight},
                       m_rcSelection, m_rcText, m_ScrollBar);
}

void CGUIListBox::OnMouseLeave() {
    m_bMouseOver = false;
    g_pControlMouseOver = nullptr;
    m_ScrollBar.OnMouseLeave();
}

namespace {
// A row with its text cut to what a row holds; null when it cannot be allocated.
ListBoxItem* NewItem(const char16_t* text, uint32_t colour, int data) {
    // The braces zero the row, so it starts unselected.
    ListBoxItem* item = new (std::nothrow) ListBoxItem{};
    if (!item) return nullptr;
    size_t n = 0;
    while (n < CGUIListBox::kMaxItemText && text[n]) ++n;
    // At most 255 characters are copied, which leaves the last of the 256 places for the
    // terminator.
    std::memcpy(item->strText, text, n * sizeof(char16_t));
    item->strText[n] = 0;
    item->nData = data;
    item->dwColor = colour;
    return item;
}
}  // namespace

int32_t CGUIListBox::AddItem(const char16_t* text, uint32_t colour, int data) {
    if (!text) return kE_FAIL;
    // With 101 rows present the oldest goes first. The selection index drops by one beforehand so
    // that it stays on its row: selected row 5 becomes row 4 once row 0 is gone.
    if (m_Items.GetSize() > kMaxItems - 1) {
        --m_nSelected;
        RemoveItem(0);
    }
    ListBoxItem* item = NewItem(text, colour, data);
    if (!item) return kE_OUTOFMEMORY;
    const int32_t hr = m_Items.Add(item);
    // A negative result means the array did not take the pointer, so the row is freed here.
    if (hr < 0) {
        delete item;
        return hr;
    }
    SetRange();
    return hr;
}

int32_t CGUIListBox::InsertItem(int index, const char16_t* text, uint32_t colour, int data) {
    if (!text) return kE_FAIL;
    // An index equal to the size is allowed and appends.
    if (index < 0 || index > m_Items.GetSize()) return kE_INVALIDARG;
    ListBoxItem* item = NewItem(text, colour, data);
    if (!item) return kE_OUTOFMEMORY;
    const int32_t hr = m_Items.Insert(index, item);
    if (hr < 0) {
        delete item;
        return hr;
    }
    SetRange();
    return hr;
}

namespace {
// Splits at line feeds (dropped) and hands each line on; a trailing line feed ends the last
// line without opening an empty one. At most kMaxScan characters are read: network lines can
// be longer than any row shows.
template <typename AddLine>
int32_t SplitLines(const char16_t* text, AddLine add) {
    // Returns the result of the last line added. Empty text adds nothing and returns the initial
    // kE_FAIL.
    if (!text) return kE_FAIL;
    size_t len = 0;
    while (len < static_cast<size_t>(CGUIListBox::kMaxScan) && text[len]) ++len;
    int32_t hr = kE_FAIL;
    std::u16string line;
    for (size_t i = 0; i < len; ++i) {
        if (text[i] != u'\n') line.push_back(text[i]);
        // The second test hands on a last line that has no line feed. "ab\n\ncd" gives the three
        // rows "ab", "" and "cd", while "ab\n" gives one.
        if (text[i] == u'\n' || i + 1 == len) {
            hr = add(line.c_str());
            // Only kE_FAIL ends the split early; after another error code the next line is still
            // tried.
            if (hr == kE_FAIL) return hr;
            line.clear();
        }
    }
    return hr;
}
}  // namespace

int32_t CGUIListBox::AddText(const char16_t* text, uint32_t colour, int data) {
    return SplitLines(text, [&](const char16_t* line) { return AddItem(line, colour, data); });
}

int32_t CGUIListBox::InsertText(int index, const char16_t* text, uint32_t colour, int data) {
    // The index advances with each line so that the lines keep their order: "a\nb" inserted at 3
    // puts a at row 3 and b at row 4.
    return SplitLines(text, [&](const char16_t* line) { return InsertItem(index++, line, colour, data); });
}

void CGUIListBox::RemoveItem(int index) {
    if (index < 0 || index >= m_Items.GetSize()) return;
    delete m_Items.GetAt(index);
    m_Items.Remove(index);
    SetRange();
    // Pulls a selection past the end back to the last row, or to -1 when the list is now empty. A
    // selection that is still in range keeps its number, although the rows after the removed one
    // have moved up.
    if (m_nSelected >= m_Items.GetSize()) m_nSelected = m_Items.GetSize() - 1;
}

// Empties the text rows and the second list; the third is emptied through ClearList3.
void CGUIListBox::RemoveAllItems() {
    for (int i = 0; i < m_Items.GetSize(); ++i) delete m_Items.GetAt(i);
    m_Items.RemoveAll();
    for (int i = 0; i < m_Items2.GetSize(); ++i) delete m_Items2.GetAt(i);
    m_Items2.RemoveAll();
    m_ScrollBar.SetTrackRange(0, 1);
}

namespace {
// The record as the table file packs it: seven 32-bit values, an 8-bit value, nine
// (32-bit id, 8-bit count) pairs and one further 8-bit value.
RecipeListEntry EntryOfRecord(const TB_RECYCLE& record) {
    // The packed fields take 75 bytes: 0-27 the header, 28 the single byte, 29-73 the nine pairs
    // and 74 the last value.
    static_assert(sizeof(TB_RECYCLE) >= 28 + 1 + 45 + 1);
    uint8_t raw[sizeof(TB_RECYCLE)];
    std::memcpy(raw, &record, sizeof raw);
    RecipeListEntry e{};
    std::memcpy(e.adwHeader, raw, sizeof e.adwHeader);
    e.byHeader8 = raw[28];
    for (int i = 0; i < 9; ++i) {
        int32_t id;
        // Pairs are five bytes apart, so most ids are not aligned and have to be copied out
        // bytewise. Pair 2, for example, has its id at byte 39 and its count at byte 43.
        std::memcpy(&id, raw + 29 + 5 * i, 4);
        e.nMaterialId[i] = id;
        e.nMaterialCount[i] = raw[29 + 5 * i + 4];
    }
    e.nFurther = raw[29 + 45];
    e.pszName = g_pRecycleTbl ? g_pRecycleTbl->Text(record.szText20) : nullptr;
    return e;
}
}  // namespace

// Stores a heap copy that the list then owns. The scroll bar is shared, so its range now follows
// the size of the list just added to.
int32_t CGUIListBox::AddEntry(CGrowableArray<RecipeListEntry*>& list, const RecipeListEntry& entry) {
    RecipeListEntry* e = new (std::nothrow) RecipeListEntry(entry);
    if (!e) return kE_OUTOFMEMORY;
    const int32_t hr = list.Add(e);
    if (hr < 0) {
        delete e;
        return hr;
    }
    m_ScrollBar.SetTrackRange(0, list.GetSize());
    return hr;
}

int32_t CGUIListBox::AddList2Item(const TB_RECYCLE& record, uint32_t colour) {
    RecipeListEntry e = EntryOfRecord(record);
    e.dwColor = colour;
    return AddEntry(m_Items2, e);
}

int32_t CGUIListBox::AddList3Item(const RecipeListEntry& entry, uint32_t colour) {
    RecipeListEntry e = entry;
    e.dwColor = colour;
    // An entry copied from another list must not bring its selection or its material flags along;
    // PressEntryList works the flags out again when the row is pressed.
    e.bSelected = false;
    std::fill(std::begin(e.bEnough), std::end(e.bEnough), false);
    return AddEntry(m_Items3, e);
}

RecipeListEntry* CGUIListBox::GetList2Item(int index) {
    return index >= 0 && index < m_Items2.GetSize() ? m_Items2.GetAt(index) : nullptr;
}

RecipeListEntry* CGUIListBox::GetList3Item(int index) {
    return index >= 0 && index < m_Items3.GetSize() ? m_Items3.GetAt(index) : nullptr;
}

void CGUIListBox::ClearEntries(CGrowableArray<RecipeListEntry*>& list) {
    for (int i = 0; i < list.GetSize(); ++i) delete list.GetAt(i);
    list.RemoveAll();
    m_ScrollBar.SetTrackRange(0, 1);
}

void CGUIListBox::ClearList2() { ClearEntries(m_Items2); }
void CGUIListBox::ClearList3() { ClearEntries(m_Items3); }

// With multiple selection this walks the selected rows: start with -1 and pass the last result
// back until -1 returns. With rows 1 and 4 selected the calls give 1, 4 and -1.
int CGUIListBox::SelectedEntry(const CGrowableArray<RecipeListEntry*>& list, int previous) {
    // Callers pass -2 to clear the selection.
    if (previous < -1) {
        m_nSelected = -1;
        return -1;
    }
    // Single selection ignores previous and gives the same row on each call, so a caller must not
    // loop until -1 in that mode.
    if (!MultiSelect()) return m_nSelected;
    for (int i = previous + 1; i < list.GetSize(); ++i)
        if (list.GetAt(i)->bSelected) return i;
    return -1;
}

int CGUIListBox::GetSelectedIndex2(int previous) { return SelectedEntry(m_Items2, previous); }
int CGUIListBox::GetSelectedIndex3(int previous) { return SelectedEntry(m_Items3, previous); }

ListBoxItem* CGUIListBox::GetItem(int index) {
    if (index < 0 || index >= m_Items.GetSize()) return nullptr;
    return m_Items.GetAt(index);
}

// The index is clamped into the list, so 50 in a list of 10 selects row 9. An empty list leaves
// the selection alone.
void CGUIListBox::SelectItem(int index) {
    const int count = m_Items.GetSize();
    if (count == 0) return;
    const int old = m_nSelected;
    m_nSelected = std::clamp(index, 0, count - 1);
    // Flag, anchor and scrolling change only with multiple selection and only when the row
    // differs. Flags of other rows stay set.
    if (m_nSelected != old && MultiSelect()) {
        m_Items.GetAt(m_nSelected)->bSelected = true;
        m_nSelStart = m_nSelected;
        m_ScrollBar.ShowItem(m_nSelected);
    }
}

// Walks the text rows as SelectedEntry walks the entries, but a previous below -1 only returns -1
// and leaves the selection as it is.
int CGUIListBox::GetSelectedIndex(int previous) const {
    if (previous < -1) return -1;
    if (!MultiSelect()) return m_nSelected;
    for (int i = previous + 1; i < m_Items.GetSize(); ++i)
        if (m_Items.GetAt(i)->bSelected) return i;
    return -1;
}

// Turns a screen y into a row index of the whole list. With the text top at 100, rows of 16 pixels
// and track position 5, y 140 gives 40 / 16 = 2, plus 5, so row 7. The result can lie outside the
// list, so callers check it against the count and the page.
int CGUIListBox::RowAt(int y) const {
    if (m_nItemHeight == 0) return -1;
    return (y - m_rcText.top) / m_nItemHeight + m_ScrollBar.GetTrackPos();
}

void CGUIListBox::WhisperToSender(int row) {
    const ListBoxItem* item = GetItem(row);
    if (!item) return;
    const std::u16string_view line(item->strText);
    const size_t colon = line.find(u':');
    // A colon in the first three places leaves no usable name before " :". In "Bob : hi" the colon
    // is at 4, so three characters are taken.
    if (colon == std::u16string_view::npos || colon < 3) return;
    // A chat line reads "name : text": the blank before the colon is not part of the name.
    std::u16string name(line.substr(0, std::min<size_t>(colon - 1, 19)));
    const char16_t* own = g_GuiGameHooks.localCharacterName ? g_GuiGameHooks.localCharacterName() : u"";
    // No whisper is started to the local character.
    if (CaseFoldCompare(name.c_str(), own) == 0) return;
    // Drops a bracketed prefix, so "[Tag]Bob" becomes "Bob".
    if (!name.empty() && name[0] == u'[') {
        const size_t close = name.find(u']');
        if (close != std::u16string::npos) name.erase(0, close + 1);
    }
    if (g_GuiGameHooks.beginWhisper) g_GuiGameHooks.beginWhisper(name.c_str());
}

// True means the press was used. On false HandleMouse tries the entry lists, which is how a list
// box with no text rows reaches its recipes.
bool CGUIListBox::PressMainList(uint32_t msg, int x, int y, uintptr_t wp) {
    const int count = m_Items.GetSize();
    if (count == 0 || !PtInRect(m_rcSelection, x, y)) return false;
    const int row = RowAt(y);
    const int top = m_ScrollBar.GetTrackPos(), page = m_ScrollBar.GetPageSize();
    // One row past the page still counts: the last row may be partly shown.
    if (row < top || row >= count || row > top + page) return false;
    m_bDrag = true;
    // A double click whispers in the chat logs and elsewhere does nothing more; either way it
    // leaves the selection as the first click set it.
    if (msg == 515) {
        if (IsChatLog(m_nID)) WhisperToSender(row);
        return true;
    }
    m_nSelected = row;
    // A press without Shift moves the anchor; with Shift the old anchor stays and becomes one end
    // of the range.
    if (!(wp & kMkShift)) m_nSelStart = row;
    if (MultiSelect()) {
        const bool shift = wp & kMkShift, ctrl = wp & kMkControl;
        const int lo = std::min(m_nSelStart, row), hi = std::max(m_nSelStart, row);
        // Read before the branches below change any flag, because the Shift and Ctrl branch copies
        // the anchor's earlier state.
        const bool anchor = (m_nSelStart >= 0 && m_nSelStart < count) && m_Items.GetAt(m_nSelStart)->bSelected;
        if (ctrl && !shift) {
            m_Items.GetAt(row)->bSelected = !m_Items.GetAt(row)->bSelected;
        } else if (shift && !ctrl) {
            // Shift alone replaces the whole selection by the range from anchor to pressed row,
            // both included.
            for (int i = 0; i < count; ++i) m_Items.GetAt(i)->bSelected = i >= lo && i <= hi;
        } else if (shift && ctrl) {
            // With the anchor at 2 and row 6 pressed, rows 3 to 5 take row 2's state, row 6 is
            // selected and m_nSelected goes back to 2.
            for (int i = lo + 1; i < hi; ++i) m_Items.GetAt(i)->bSelected = anchor;
            m_Items.GetAt(row)->bSelected = true;
            m_nSelected = m_nSelStart;
        } else {
            for (int i = 0; i < count; ++i) m_Items.GetAt(i)->bSelected = false;
            m_Items.GetAt(row)->bSelected = true;
        }
    }
    // A chat line pressed while the name-entry dialog is up names its sender there.
    if (!MultiSelect())
        if (CGUIDialog* names = FindGameDialog(37770); names && names->IsVisible() && g_GuiGameHooks.pickChatName)
            g_GuiGameHooks.pickChatName(m_Items.GetAt(row)->strText);
    return true;
}

// Entry 0 of the combo box shows the second list and any later entry the third. Without a choice
// there is no list, and presses are refused.
CGrowableArray<RecipeListEntry*>* CGUIListBox::ShownEntryList() {
    const int combo = RecycleComboSelection();
    if (combo == 0) return &m_Items2;
    if (combo > 0) return &m_Items3;
    return nullptr;
}

bool CGUIListBox::PressEntryList(int x, int y, uintptr_t wp) {
    CGrowableArray<RecipeListEntry*>* list = m_nID == 16056 ? nullptr : ShownEntryList();
    if (!list || list->GetSize() == 0 || !PtInRect(m_rcSelection, x, y)) return false;
    const int count = list->GetSize();
    const int row = RowAt(y);
    const int top = m_ScrollBar.GetTrackPos(), page = m_ScrollBar.GetPageSize();
    if (row < top || row >= count || row > top + page) return false;
    m_bDrag = true;
    m_nSelected = row;
    if (!(wp & kMkShift)) m_nSelStart = row;
    RecipeListEntry* e = list->GetAt(row);
    if (CGUIDialog* d = FindGameDialog(kRecycleWindow))
        if (CGUIStatic* name = d->GetStatic(kRecycleName)) name->SetText(e->pszName);
    // Render hands these flags to the material slots, so they are brought up to date as soon as
    // the row is picked.
    UpdateRecipeMaterialFlags(*e);
    if (MultiSelect()) {
        // Entry lists keep one selected row even in multiple-selection mode; Shift only holds the
        // anchor in place.
        for (int i = 0; i < count; ++i) list->GetAt(i)->bSelected = false;
        e->bSelected = true;
    }
    return true;
}

// Takes Windows messages: 512 is a mouse move, 513 left button down, 514 up, 515 a double click
// and 522 the wheel.
bool CGUIListBox::HandleMouse(uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) {
    if (!m_bVisible) return false;
    if (msg == 513 && !m_bHasFocus && m_pDialog) m_pDialog->RequestFocus(this);
    // The embedded bar goes first, so a message it uses does not also select a row.
    if (m_ScrollBar.HandleMouse(msg, x, y, wp, lp)) return true;
    const int count = m_Items.GetSize();
    switch (msg) {
    case 512: {
        if (ContainsPoint(x, y)) OnMouseEnter();
        if (!m_bDrag || g_bChatResizing) return false;
        const int row = RowAt(y);
        const int top = m_ScrollBar.GetTrackPos(), page = m_ScrollBar.GetPageSize();
        // Dragging above the first visible row scrolls up one row per move message and selects the
        // new top row.
        if (row < top) {
            m_ScrollBar.Scroll(-1);
            m_nSelected = m_ScrollBar.GetTrackPos();
        } else if (row < count && row < top + page) {
            m_nSelected = row;
        } else if (row >= top + page) {
            m_ScrollBar.Scroll(1);
            // Dragging below the page selects the last visible row after scrolling. With 10 rows,
            // a page of 4 and the track moved to 4, that is min(10, 8) - 1 = 7.
            m_nSelected = std::min(count, m_ScrollBar.GetTrackPos() + page) - 1;
        }
        return false;
    }
    case 513:
    case 515:
        // 16056 only shows its lines.
        if (m_nID == 16056) return false;
        if (PressMainList(msg, x, y, wp)) return true;
        return PressEntryList(x, y, wp);
    case 514:
        m_bDrag = false;
        // Ends a multiple-selection drag by writing the anchor's state into the rows Render has
        // been showing that way. The checks against count are needed because m_nSelected is shared
        // with the entry lists and can lie past the text rows.
        if (m_nSelected >= 0 && m_nSelStart >= 0 && m_nSelStart < count && m_dwStyle == 1) {
            const bool anchor = m_Items.GetAt(m_nSelStart)->bSelected;
            const int lo = std::min(m_nSelStart, m_nSelected), hi = std::max(m_nSelStart, m_nSelected);
            for (int i = lo + 1; i < hi && i < count; ++i) m_Items.GetAt(i)->bSelected = anchor;
            if (m_nSelected < count) m_Items.GetAt(m_nSelected)->bSelected = anchor;
        }
        return true;
    case 522: {
        // The wheel delta is the signed high word, 120 per notch. Turning down one notch gives
        // -120 / -120 = 1, so the list moves forward by the system's line count; a delta below 120
        // rounds to no movement.
        const int notch = static_cast<int16_t>((wp >> 16) & 0xFFFF);
        m_ScrollBar.Scroll(notch / -120 * plat::win::WheelScrollLines());
        return true;
    }
    default:
        return false;
    }
}

void CGUIListBox::FitPageOnce(int list) {
    if (g_abListBoxPageFitted[list]) return;
    g_abListBoxPageFitted[list] = true;
    const int h = RectHeight(m_rcBoundingBox);
    // Counts whole rows: a height of 200 with rows of 16 gives a page of 12. A row height of 0
    // falls back to the pixel height instead of dividing by zero.
    m_ScrollBar.SetPageSize(m_nItemHeight > 0 ? h / m_nItemHeight : h);
}

template <typename Text, typename Colour, typename Lit, typename OnLit>
void CGUIListBox::DrawRows(int count, uint32_t style, Text text, Colour colour, Lit lit, OnLit onLit) {
    RECT row = m_rcText;
    row.bottom = row.top + m_nItemHeight;
    // Row frames use sprite frame 1, so the sprite needs at least two.
    const bool frames = m_pSprite && m_pSprite->GetFrameCount() >= 2;
    // Stops at the first row whose bottom passes the text area plus the text offset. A 100-pixel
    // area with rows of 16 and no offset shows six rows, since the seventh would end at 112.
    for (int i = m_ScrollBar.GetTrackPos(); i < count && row.bottom <= m_rcText.bottom + m_cTextOffsetY; ++i) {
        const bool highlighted = lit(i);
        if (highlighted) onLit(i);
        if (frames) m_pSprite->DrawEx(1, row.left, row.top, 1, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
        const char16_t* t = text(i);
        g_pFontManager->DrawText(row.left + m_cTextOffsetX, row.top + m_cTextOffsetY, t ? t : u"", style, 1.0f,
                                 highlighted ? kHighlightColour : colour(i), 255, 0xFF000000u);
        row.top += m_nItemHeight;
        row.bottom += m_nItemHeight;
    }
    g_pFontManager->Flush();
}

void CGUIListBox::Render() {
    if (!m_bVisible || !g_pFontManager) return;
    bool slot1 = false;
    const uint32_t style = RowStyle(m_nID, slot1);
    if (slot1) SelectGuiFontSlot(1);
    // In a multi-selection drag the rows between the anchor and the selection show the
    // anchor's state.
    auto dragLit = [&](int i, int count, auto anchorSelected, bool own) {
        if (!MultiSelect()) return i == m_nSelected;
        // With the anchor at 2 and the selection at 5, rows 3 to 5 show row 2's state while row 2
        // shows its own. This is display only; the flags change on button release. The range check
        // keeps anchorSelected from reading outside the list.
        if (m_bDrag && m_nSelStart >= 0 && m_nSelStart < count &&
            ((i > m_nSelStart && i <= m_nSelected) || (i < m_nSelStart && i >= m_nSelected)))
            return anchorSelected();
        return own;
    };
    const int count = m_Items.GetSize();
    if (count > 0) {
        FitPageOnce(0);
        DrawRows(
            count, style, [&](int i) { return m_Items.GetAt(i)->strText; },
            [&](int i) { return m_Items.GetAt(i)->dwColor; },
            [&](int i) {
                return dragLit(i, count, [&] { return m_Items.GetAt(m_nSelStart)->bSelected; },
                               m_Items.GetAt(i)->bSelected);
            },
            [](int) {});
    }
    const int combo = RecycleComboSelection();
    for (int which = 1; which <= 2; ++which) {
        CGrowableArray<RecipeListEntry*>& list = which == 1 ? m_Items2 : m_Items3;
        const int n = list.GetSize();
        // The two conditions exclude each other, so at most one entry list is drawn per frame.
        if (n == 0 || (which == 1 ? combo != 0 : combo <= 0)) continue;
        FitPageOnce(which);
        DrawRows(
            n, style, [&](int i) { return list.GetAt(i)->pszName; }, [&](int i) { return list.GetAt(i)->dwColor; },
            [&](int i) {
                return dragLit(i, n, [&] { return list.GetAt(m_nSelStart)->bSelected; }, list.GetAt(i)->bSelected);
            },
            [&](int i) { ShowMaterials(*list.GetAt(i)); });
    }
    // The bar is left out when its thumb is 7 pixels or less, or the bar itself 35 or less.
    if (RectHeight(m_ScrollBar.m_rcThumb) > 7 && RectHeight(m_ScrollBar.m_rcBoundingBox) > 35) m_ScrollBar.Render();
    // Slot 1 is selected on the way out for all ids, not just those that drew with it.
    SelectGuiFontSlot(1);
}

bool IsListBoxControl(const CGUIControl* c) { return c && c->m_nType == GUI_CONTROL_LISTBOX; }
void ResetListBoxDrag(CGUIControl* c) {
    // The type tag is checked before the cast; a null or a control of another type is ignored.
    if (IsListBoxControl(c)) static_cast<CGUIListBox*>(c)->m_bDrag = false;
}

int UpdateRecipeMaterialFlags(RecipeListEntry& e) {
    for (int m = 0; m < kMaterials; ++m) {
        const int id = e.nMaterialId[m];
        // Cleared first, so an unused material place or an item without an inventory tab ends up
        // as not enough.
        e.bEnough[m] = false;
        if (id <= 0) continue;
        const int tab = g_ItemManager.GetInvenTab(id, -1);
        if (tab < 0) continue;
        const int slots = g_GuiGameHooks.invenSlotCount ? g_GuiGameHooks.invenSlotCount(tab) : 0;
        // Without the hook the player counts as holding none. A need of 3 with 5 held sets the
        // flag.
        const int held = g_GuiGameHooks.heldItemCount ? g_GuiGameHooks.heldItemCount(id, tab, slots) : 0;
        e.bEnough[m] = held >= e.nMaterialCount[m];
    }
    return 1;
}
