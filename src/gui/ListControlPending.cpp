// TODO(gui): replaced by the toolkit's list control.
#include "gui/ListControlPending.h"

int32_t CGUIListControl::AddItem(const char16_t* text, uint32_t colour, uint32_t data, uint8_t flag) {
    ListCtrlItem row;
    // Null text becomes an empty string. This first text is added whatever m_nColumns is; the loop
    // then pads, so two columns give the text and one empty string.
    row.vecText.emplace_back(text ? text : u"");
    while (static_cast<int>(row.vecText.size()) < m_nColumns) row.vecText.emplace_back();
    row.dwColor = colour;
    row.pData = data;
    row.nFlag = flag;
    m_Items.push_back(std::move(row));
    return S_OK_;
}

int32_t CGUIListControl::SetItemText(int row, int column, const char16_t* text) {
    ListCtrlItem* item = GetItem(row);
    // The bound is the row's own text count, fixed when it was added, not the current m_nColumns.
    if (!item || column < 0 || column >= static_cast<int>(item->vecText.size())) return E_OUTOFMEMORY_;
    item->vecText[static_cast<size_t>(column)] = text ? text : u"";
    return S_OK_;
}

ListCtrlItem* CGUIListControl::GetItem(int row) {
    if (row < 0 || row >= GetSize()) return nullptr;
    // Points into the vector, so a later AddItem or RemoveAllItems can invalidate it.
    return &m_Items[static_cast<size_t>(row)];
}
