/*
 * Holds a drop-down's items, selection and layout, and turns mouse messages into opening, picking
 * and closing. UpdateRects derives the arrow, panel and scroll bar rectangles from the bounding
 * box, while the lines of the open panel are placed by Render, whose results HandleMouse uses for
 * hit tests. A pick or a setter goes through Select, which stores the index and then reports it;
 * the remove operations adjust the index without an event. Losing the focus shuts the panel.
 */
#include "gui/CGUIComboBox.h"

#include <new>

#include "media/text/FontSlots.h"
#include "data/CItemManager.h"
#include "gui/ControlState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/GuiIdSets.h"
#include "media/text/jFontManager.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"

using namespace plat;

namespace {
// Panels 20 pixels deeper, and the scroll bars 10 pixels longer of the first three.
constexpr GuiIdRange kDeepPanels[] = {{70699, 70700}, {70779, 70779}, {800017, 800017}};
constexpr GuiIdRange kLongBars[] = {{70699, 70700}, {70779, 70779}};
// Boxes that stay shut while the player state's lock flag is set.
constexpr GuiIdRange kLockable[] = {{71456, 71459}};

}  // namespace

bool IsComboBoxControl(const CGUIControl* c) { return c && c->m_nType == GUI_CONTROL_COMBOBOX; }

CGUIComboBox::CGUIComboBox(CGUIDialog* dialog) : CGUIButton(dialog), m_ScrollBar(dialog) {
    // GetComboBox looks a control up by this code before its downcast, so it must be set for every
    // box.
    m_nType = GUI_CONTROL_COMBOBOX;
}

// The array stores bare pointers that belong to the box, so the items have to be deleted by hand.
CGUIComboBox::~CGUIComboBox() { RemoveAllItems(); }

// InitControl only stamps an index; it does not put the bar in the dialog's list. The box itself
// must therefore lay the bar out, draw it and pass it the mouse.
bool CGUIComboBox::OnInit() { return m_pDialog ? m_pDialog->InitControl(&m_ScrollBar) : false; }

void CGUIComboBox::OnFocusOut() {
    CGUIControl::OnFocusOut();
    m_bOpened = false;
}

void CGUIComboBox::SendSelection() {
    if (m_pDialog) m_pDialog->SendEvent(EVENT_COMBOBOX_SELECTION_CHANGED, true, this);
}

// The index is stored before the event goes out, so a callback that asks for the selected item
// already gets the new one. Selecting the current index again reports too.
void CGUIComboBox::Select(int index) {
    m_nSelected = m_nFocused = index;
    SendSelection();
}

// Counts the whole lines that fit in the font selected at the moment, so the caller picks the font
// slot first: a text area of 118 pixels and a font height of 12 give 9. A font height of 0 skips
// the division and takes the pixel height as the page.
void CGUIComboBox::FitPage() {
    if (!g_pFontManager) return;
    const int fontHeight = g_pFontManager->GetFontHeight();
    const int room = RectHeight(m_rcDropdownText);
    m_ScrollBar.SetPageSize(fontHeight > 0 ? room / fontHeight : room);
}

void CGUIComboBox::UpdateRects() {
    CGUIControl::UpdateRects();
    m_rcButton = m_rcBoundingBox;
    // The arrow takes a square as wide as the box is high: a box of 100 by 20 has a 20 pixel
    // button and 80 pixels of text.
    m_rcButton.left = m_rcButton.right - RectHeight(m_rcBoundingBox);
    m_rcText = m_rcBoundingBox;
    m_rcText.right = m_rcButton.left;

    m_rcDropdown = m_rcText;
    const int textHeight = RectHeight(m_rcText);
    m_rcDropdown.top += textHeight;
    // Top moves by the text height and bottom by that plus the drop height, so the panel ends up
    // text height plus drop height tall: 20 + 110 = 130 for a 20 pixel box with the default drop.
    m_rcDropdown.bottom += textHeight + m_nDropHeight + (InIdSet(m_nID, kDeepPanels) ? 20 : 0);
    const int w = RectWidth(m_rcDropdown), h = RectHeight(m_rcDropdown);
    m_rcDropdownText = m_rcDropdown;
    // The casts cut toward zero on both sides, so the margins stay equal: a height of 130 gives 6
    // pixels at the top and 6 at the bottom.
    m_rcDropdownText.left += static_cast<int>(0.05 * w);
    m_rcDropdownText.right += static_cast<int>(-0.05 * w);
    m_rcDropdownText.top += static_cast<int>(0.05 * h);
    m_rcDropdownText.bottom += static_cast<int>(-0.05 * h);

    // The bar takes its place in screen coordinates; its rectangles follow the new size at once.
    m_ScrollBar.SetLocation(m_rcDropdown.right, m_rcDropdown.top);
    m_ScrollBar.SetSize(m_nSBWidth, h + (InIdSet(m_nID, kLongBars) ? 10 : 0));
    m_ScrollBar.UpdateRects();

    if (m_Items.GetSize() > 0 && g_pFontManager) {
        // FitPage measures the current font, hence the slot change before it; slot 1 is left
        // selected afterwards.
        SelectGuiFontSlot(2);
        FitPage();
        m_ScrollBar.ShowItem(m_nSelected);
        SelectGuiFontSlot(1);
    }
}

int32_t CGUIComboBox::AddItem(int id, const char16_t* text) {
    if (!text) return kE_INVALIDARG;
    auto* item = new (std::nothrow) ComboBoxItem{};
    if (!item) return kE_OUTOFMEMORY;
    item->nID = id;
    // The item starts zeroed and its last unit is never written, so a longer text is cut to 255
    // units and still ends in a zero.
    for (int i = 0; i < ComboBoxItem::kTextUnits - 1 && text[i]; ++i) item->szText[i] = text[i];
    if (m_Items.Add(item) != 0) {
        delete item;
        return kE_OUTOFMEMORY;
    }
    m_ScrollBar.SetTrackRange(0, m_Items.GetSize());
    if (m_Items.GetSize() == 1) Select(0);
    return kS_OK;
}

// AddItem appends, so after a success the last entry is the new one.
int32_t CGUIComboBox::AddItemValue(const char16_t* text, int value) {
    const int32_t hr = AddItem(0, text);
    if (hr == kS_OK) m_Items[m_Items.GetSize() - 1]->nData = value;
    return hr;
}

int32_t CGUIComboBox::AddItemName(int itemId) { return AddItem(itemId, g_ItemManager.GetName(itemId)); }

void CGUIComboBox::RemoveItem(int index) {
    if (index < 0 || index >= m_Items.GetSize()) return;
    delete m_Items[index];
    m_Items.Remove(index);
    m_ScrollBar.SetTrackRange(0, m_Items.GetSize());
    // Removing the last of three items while it is selected moves the selection from 2 to 1; an
    // emptied list gives -1, which means no selection.
    if (m_nSelected >= m_Items.GetSize()) m_nSelected = m_Items.GetSize() - 1;
}

void CGUIComboBox::RemoveAllItems() {
    for (int i = 0; i < m_Items.GetSize(); ++i) delete m_Items[i];
    m_Items.RemoveAll();
    m_ScrollBar.SetTrackRange(0, 1);
    m_nSelected = m_nFocused = -1;
}

// Exact, case-sensitive search from start onward. The scan stops at the first difference or at the
// item's end, and only equal units there count as a match: "ab" against "abc" stops at a zero and
// a 'c' and fails.
int CGUIComboBox::FindItem(const char16_t* text, int start) const {
    if (!text || start < 0 || start >= m_Items.GetSize()) return -1;
    for (int i = start; i < m_Items.GetSize(); ++i) {
        const char16_t* t = m_Items.GetAt(i)->szText;
        int k = 0;
        while (t[k] && t[k] == text[k]) ++k;
        if (t[k] == text[k]) return i;
    }
    return -1;
}

// Answers 0 without a selection, which a caller cannot tell from a stored 0.
int CGUIComboBox::GetSelectedData() {
    ComboBoxItem* item = GetSelectedItem();
    return item ? item->nData : 0;
}

int CGUIComboBox::GetItemData(const char16_t* text) {
    ComboBoxItem* item = GetItem(FindItem(text, 0));
    return item ? item->nData : 0;
}

int32_t CGUIComboBox::SetSelectedByIndex(int index) {
    // As unsigned, -1 turns into a huge number, so one comparison refuses both negative and too
    // large indexes.
    if (static_cast<unsigned>(index) >= static_cast<unsigned>(m_Items.GetSize())) return kE_INVALIDARG;
    Select(index);
    return kS_OK;
}

int32_t CGUIComboBox::SetSelectedByText(const char16_t* text) {
    if (!text) return kE_INVALIDARG;
    const int index = FindItem(text, 0);
    if (index < 0) return kE_FAIL;
    return SetSelectedByIndex(index);
}

int32_t CGUIComboBox::SetSelectedByData(int value) {
    for (int i = 0; i < m_Items.GetSize(); ++i) {
        if (m_Items[i]->nData != value) continue;
        Select(i);
        return kS_OK;
    }
    return kE_FAIL;
}

bool CGUIComboBox::HandleMouse(uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) {
    if (!m_bVisible) return false;
    // The bar stands to the right of the panel rectangle, so without this first chance a press on
    // it would count as outside and shut the panel.
    if (m_bOpened && m_ScrollBar.HandleMouse(msg, x, y, wp, lp)) return true;
    switch (msg) {
    case WM_MOUSEMOVE:
        if (m_bOpened && PtInRect(m_rcDropdown, x, y)) {
            for (int i = 0; i < m_Items.GetSize(); ++i)
                if (m_Items[i]->bVisible && PtInRect(m_Items[i]->rcActive, x, y)) m_nFocused = i;
            return true;
        }
        m_bMouseOver = PtInRect(m_rcText, x, y) || PtInRect(m_rcButton, x, y);
        return false;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (CGUIButton::ContainsPoint(x, y) || PtInRect(m_rcButton, x, y)) {
            m_bPressed = true;
            if (!m_bHasFocus && m_pDialog) m_pDialog->RequestFocus(this);
            // The focus can be refused, as CGUIControl::OnFocusIn does while the message box is
            // up; the press is then consumed without opening the panel.
            if (m_bHasFocus) {
                if (InIdSet(m_nID, kLockable) && g_bAreaComboLock) return true;
                m_bOpened = !m_bOpened;
                if (!m_bOpened) CGUIDialog::ClearFocus();
            }
            UpdateRects();
            return true;
        }
        if (m_bOpened && PtInRect(m_rcDropdown, x, y)) {
            // Starts at the first line shown, because items scrolled off above keep the rectangle
            // and visible flag of an earlier drawing.
            for (int i = m_ScrollBar.GetTrackPos(); i < m_Items.GetSize(); ++i) {
                if (!m_Items[i]->bVisible || !PtInRect(m_Items[i]->rcActive, x, y)) continue;
                Select(i);
                m_bOpened = false;
                CGUIDialog::ClearFocus();
                break;
            }
            return true;
        }
        // A press elsewhere drops the hover highlight back to the selected item and reports the
        // unchanged selection, then answers false so the press is not claimed.
        if (m_bOpened) {
            m_nFocused = m_nSelected;
            SendSelection();
            m_bOpened = false;
        }
        m_bPressed = false;
        CGUIDialog::ClearFocus();
        return false;
    case WM_LBUTTONUP:
        if (!m_bPressed || !CGUIButton::ContainsPoint(x, y)) return false;
        m_bPressed = false;
        plat::win::ReleaseCapture();
        return true;
    case WM_MOUSEWHEEL:
        if (m_bOpened && PtInRect(m_rcDropdown, x, y)) {
            // The upper word is signed. One notch up, 120, at three lines per notch scrolls by -3;
            // a delta below 120 divides to 0 and does nothing.
            const int delta = static_cast<int16_t>(plat::win::HiWord(wp));
            m_ScrollBar.Scroll(-(delta / 120) * plat::win::WheelScrollLines());
        }
        return false;
    default:
        return false;
    }
}

bool CGUIDialog::AddComboBox(int id, int x, int y, int width, int height, jSprite* sprite, int extraValue, int,
                             CGUIComboBox** out) {
    CGUIComboBox* c = new (std::nothrow) CGUIComboBox(this);
    if (out) *out = c;
    if (!c || !AddControl(c)) return false;
    // The id comes before SetLocation because UpdateRects, which that call runs, picks the panel
    // and bar sizes by id.
    c->m_nID = id;
    c->SetLocation(x, y);
    c->SetSize(width, height);
    c->m_pSprite = sprite;
    c->m_nExtraValue = extraValue;
    // Keeps the box when RemoveTempControls clears the dialog.
    c->m_bKeep = true;
    c->m_bVisible = true;
    return c->OnInit();
}

CGUIComboBox* CGUIDialog::GetComboBox(int id) { return static_cast<CGUIComboBox*>(GetControl(id, GUI_CONTROL_COMBOBOX)); }
