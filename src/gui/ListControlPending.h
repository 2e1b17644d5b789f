#pragma once
// TODO(gui): the toolkit's list control replaces this: the rows of texts and the row
// operations that game code fills it with, without drawing or mouse handling.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/CGUIControl.h"

struct ListCtrlItem {
    std::vector<std::u16string> vecText;  // one text per column
    uint32_t pData = 0;
    uint32_t dwColor = 0;
    bool bSelected = false;
    int32_t nFlag = 0;
};

class CGUIListControl : public CGUIControl {
public:
    static constexpr int32_t S_OK_ = 0;
    static constexpr int32_t E_OUTOFMEMORY_ = static_cast<int32_t>(0x8007000E);

    explicit CGUIListControl(CGUIDialog* dialog = nullptr) : CGUIControl(dialog) { m_nType = GUI_CONTROL_LISTCONTROL; }

    // A row of the text followed by empty texts up to the column count.
    int32_t AddItem(const char16_t* text, uint32_t colour, uint32_t data, uint8_t flag);
    // E_OUTOFMEMORY for a row or column outside the list.
    int32_t SetItemText(int row, int column, const char16_t* text);
    void RemoveAllItems() { m_Items.clear(); }
    ListCtrlItem* GetItem(int row);
    int GetSize() const { return static_cast<int>(m_Items.size()); }

    int32_t m_nColumns = 2;
    std::vector<ListCtrlItem> m_Items;
};
