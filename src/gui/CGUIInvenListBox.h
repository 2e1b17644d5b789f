#pragma once
// The item grid: a block of m_nColumns x m_nRows item cells inside a dialog with an embedded
// scroll bar that moves the block by whole rows. It owns no items: each frame a cell shows what
// the local player state or the owning window keeps at its content index. The game defines
// its mouse handling and drawing (they switch on the control id).
#include <cstdint>

#include "gui/CGUIControl.h"
#include "gui/CGUIScrollBar.h"
#include "platform/WinRect.h"

class CGUIInvenListBox : public CGUIControl {
public:
    static constexpr int kTabs = 9;
    static constexpr int kMaxTabExtraRows = 8;

    explicit CGUIInvenListBox(CGUIDialog* dialog);
    ~CGUIInvenListBox() override;

    // Registers the scroll bar with the owner dialog; the dialog calls it when the control is added.
    bool OnInit();
    bool HandleMouse(uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) override;
    void UpdateRects() override;
    void Render() override;
    CGUIScrollBar* GetScrollBar() override { return &m_ScrollBar; }

    // 0-4 for the first checked tab button 11001-11005 of dialog 11000 or 70712; -1 otherwise.
    int8_t GetTabIndex() const;
    // The low byte of the tab's extra rows as a signed value; -1 for an index of 9 or more.
    int8_t GetTabExtraRows(int index) const;
    // The tab's extra rows as the grid uses them: 0-8 whatever was stored (-1 tab: 0).
    int GetUsableExtraRows(int index) const;
    // The content index of the top-left visible cell.
    int32_t GetFirstVisibleCell() const;
    // The content index under a screen point inside m_rcSelection, -1 between cells; the
    // column is capped at 5 except for the double click.
    int32_t GetCellAtPoint(int x, int y, bool capColumn = true) const;

    RECT m_rcText{0, 0, 0, 0};
    RECT m_rcSelection{0, 0, 0, 0};
    CGUIScrollBar m_ScrollBar;
    int32_t m_nCellWidth = 0;
    int32_t m_nCellHeight = 0;
    int32_t m_nColumns = 0;
    int32_t m_nRows = 0;
    int32_t m_nSelected = -1;
    int32_t m_nMouseOver = -1;
    int32_t m_nSBWidth = 0;
    int32_t m_nBorder = 0;
    int32_t m_nMargin = 0;
    int32_t m_anTabExtraRows[kTabs] = {};
    // Kept for the dialog routing: a 37-pixel top offset of some layouts and a drag in progress.
    uint8_t m_byTopOffset = 0;
    bool m_bDrag = false;

private:
    // The common refusals of a left or right press, then the dispatch by grid.
    bool OnButtonPress(uint32_t msg, int x, int y, bool inside);
    void RenderInventory();
};
