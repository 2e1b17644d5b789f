#pragma once
// The drop-down list: a text box with the selected item, the arrow button at its right end and,
// while open, a panel under it listing the items with an embedded scroll bar. A change of the
// selection reports 513 (adding the first item too). Several windows tune the drawing by id.
#include <cstdint>

#include "gui/CGUIButton.h"
#include "gui/CGUIScrollBar.h"
#include "gui/CGrowableArray.h"

struct ComboBoxItem {
    static constexpr int kTextUnits = 256;
    int32_t nID;
    char16_t szText[kTextUnits];
    int32_t nData;
    RECT rcActive;  // the item's line in the open panel, as last drawn
    bool bVisible;  // the line lay inside the panel at the last drawing
};

class CGUIComboBox : public CGUIButton {
public:
    // The add, select and remove operations answer kS_OK, kE_OUTOFMEMORY, kE_INVALIDARG (a bad
    // index or a null text) or kE_FAIL (a text or value not found).
    explicit CGUIComboBox(CGUIDialog* dialog = nullptr);
    ~CGUIComboBox() override;

    bool HandleMouse(uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) override;
    void UpdateRects() override;
    void OnFocusOut() override;
    void Render() override;
    CGUIScrollBar* GetScrollBar() override { return &m_ScrollBar; }
    bool OnInit();

    // A null text is refused with E_INVALIDARG.
    int32_t AddItem(int id, const char16_t* text);
    int32_t AddItemValue(const char16_t* text, int value);
    int32_t AddItemName(int itemId);
    void RemoveItem(int index);
    void RemoveAllItems();
    int FindItem(const char16_t* text, int start = 0) const;
    bool ContainsItem(const char16_t* text, int start = 0) const { return FindItem(text, start) != -1; }
    ComboBoxItem* GetItem(int index) { return index >= 0 && index < m_Items.GetSize() ? m_Items[index] : nullptr; }
    int GetNumItems() const { return m_Items.GetSize(); }
    ComboBoxItem* GetSelectedItem() { return m_nSelected < 0 ? nullptr : GetItem(m_nSelected); }
    int GetSelectedData();
    int GetItemData(const char16_t* text);
    int32_t SetSelectedByIndex(int index);
    int32_t SetSelectedByText(const char16_t* text);
    int32_t SetSelectedByData(int value);

    int32_t m_nSelected = -1;
    int32_t m_nFocused = -1;
    int32_t m_nDropHeight = 110;
    CGUIScrollBar m_ScrollBar;
    int32_t m_nSBWidth = 16;
    bool m_bOpened = false;
    RECT m_rcText{0, 0, 0, 0};
    RECT m_rcButton{0, 0, 0, 0};
    RECT m_rcDropdown{0, 0, 0, 0};
    RECT m_rcDropdownText{0, 0, 0, 0};
    CGrowableArray<ComboBoxItem*> m_Items;

private:
    void Select(int index);
    void SendSelection();
    // The page of the panel from its text height and the current font, then clamp and thumb.
    void FitPage();
};

// The combo box is the focus control: the dialog and the manager give it the mouse first.
bool IsComboBoxControl(const CGUIControl* c);
