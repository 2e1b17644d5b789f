// The grid's construction, geometry and hit test, and the dialog's way of adding one.
#include "gui/CGUIInvenListBox.h"

#include <new>

#include "core/CLog.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"

namespace {
constexpr int kInvenWindowInvenListBox = 11000;
constexpr int kSecondInvenWindow = 70712;
constexpr int kFirstTabButton = 11001;
constexpr int kLastTabButton = 11005;
constexpr int kMaxColumn = 5;
}  // namespace

CGUIInvenListBox::CGUIInvenListBox(CGUIDialog* dialog) : CGUIControl(nullptr), m_ScrollBar(dialog) {
    m_pDialog = dialog;
    m_nType = GUI_CONTROL_INVENLISTBOX;
}

CGUIInvenListBox::~CGUIInvenListBox() = default;

bool CGUIInvenListBox::OnInit() { return m_pDialog && m_pDialog->InitControl(&m_ScrollBar); }

void CGUIInvenListBox::UpdateRects() {
    CGUIControl::UpdateRects();
    m_rcSelection = {m_rcBoundingBox.left + m_nBorder, m_rcBoundingBox.top + m_nBorder,
                     m_rcBoundingBox.right - m_nBorder, m_rcBoundingBox.bottom - m_nBorder};
    m_rcText = m_rcSelection;
    // The bar stands against the right edge of the cells; its location is a screen point.
    m_ScrollBar.SetLocation(m_rcBoundingBox.right, m_rcBoundingBox.top);
    m_ScrollBar.SetSize(m_nSBWidth, m_height);
    // The page size counts whole rows that fit in the box; the division drops a partly visible
    // one.
    if (m_nCellHeight > 0) m_ScrollBar.SetPageSize(RectHeight(m_rcBoundingBox) / m_nCellHeight);
}

// Button ids map to tabs by remainder: 11001 gives 0 and 11005 gives 4. The first checked button
// wins. A dialog other than the two named above, or one with no tab button checked, gives -1.
int8_t CGUIInvenListBox::GetTabIndex() const {
    if (!m_pDialog || (m_pDialog->m_nID != kInvenWindowInvenListBox && m_pDialog->m_nID != kSecondInvenWindow)) return -1;
    for (int id = kFirstTabButton; id <= kLastTabButton; ++id) {
        const CGUIRadioButton* r = m_pDialog->GetRadioButton(id);
        if (r && r->m_bChecked) return static_cast<int8_t>(id % kInvenWindowInvenListBox - 1);
    }
    return -1;
}

// The low byte is read as signed, so 0xFF comes out as -1, the same answer as an index outside the
// tabs; GetUsableExtraRows turns both into 0.
int8_t CGUIInvenListBox::GetTabExtraRows(int index) const {
    if (index < 0 || index >= kTabs) return -1;
    return static_cast<int8_t>(m_anTabExtraRows[index] & 0xFF);
}

int CGUIInvenListBox::GetUsableExtraRows(int index) const {
    const int v = GetTabExtraRows(index);
    // More than eight would reach past a page's 72 cells.
    return v < 0 ? 0 : (v > kMaxTabExtraRows ? kMaxTabExtraRows : v);
}

// The scroll position counts rows, so position 2 in a 6-column grid starts at cell 12.
int32_t CGUIInvenListBox::GetFirstVisibleCell() const {
    const int pos = m_ScrollBar.GetTrackPos();
    if (pos * m_nCellHeight <= 0) return 0;
    return pos * m_nColumns;
}

// Gives the cell number within the whole page, scrolled rows included, or -1 off the cells. With
// 40-pixel cells, 5 columns, a gap of 3 and the bar at 2, a point 85 right and 45 down gives dy
// 125, column 2, row 3 and so cell 17. The row is not checked against the tab's capacity; the
// caller has to do that.
int32_t CGUIInvenListBox::GetCellAtPoint(int x, int y, bool capColumn) const {
    if (!PtInRect(m_rcSelection, x, y)) return -1;
    // A grid without its sizes has no cells (the sizes divide below).
    if (m_nCellWidth <= 0 || m_nCellHeight <= 0 || m_nColumns <= 0 || m_nRows <= 0) return -1;
    const int colPitch = m_width / m_nColumns, rowPitch = m_height / m_nRows;
    if (colPitch <= 0 || rowPitch <= 0) return -1;
    const int scrolled = m_ScrollBar.GetTrackPos() * m_nCellHeight;
    const int dy = (scrolled > 0 ? y + scrolled : y) - m_rcText.top;
    const int dx = x - m_rcText.left;
    const int gap = m_nMargin + 2 * m_nBorder;
    // The last gap pixels of a cell's width and height separate it from its neighbour and hit
    // nothing.
    if (dy % m_nCellHeight >= m_nCellHeight - gap) return -1;
    if (dx % m_nCellWidth >= m_nCellWidth - gap) return -1;
    int column = dx / colPitch;
    // A width of 200 over 6 columns gives a pitch of 33, so pixel 199 could fall in column 6, past
    // the last one; the cap holds it at 5.
    if (capColumn && column > kMaxColumn) column = kMaxColumn;
    const int row = dy / rowPitch;
    return row * m_nColumns + column;
}

bool CGUIDialog::AddInvenListBox(int id, int x, int y, int cellWidth, int cellHeight, int columns, int rows,
                                 CGUIInvenListBox** out) {
    if (out) *out = nullptr;
    // The hit test and the drawing divide by these.
    if (cellWidth <= 0 || cellHeight <= 0 || columns <= 0 || rows <= 0) {
        g_Log.Write("inventory grid %d refused: cell %d x %d, %d columns, %d rows", id, cellWidth, cellHeight,
                    columns, rows);
        return false;
    }
    auto* c = new (std::nothrow) CGUIInvenListBox(this);
    if (!c) return false;
    if (!AddControl(c)) {
        // The dialog did not take the grid, so it is still owned here and must be freed; *out
        // stays null, as on the other failures.
        delete c;
        return false;
    }
    c->OnInit();
    c->m_nID = id;
    c->m_nCellWidth = cellWidth;
    c->m_nCellHeight = cellHeight;
    c->m_nColumns = columns;
    c->m_nRows = rows;
    c->SetSize(cellWidth * columns, cellHeight * rows);
    c->SetLocation(x, y);
    c->m_bKeep = true;
    c->m_bVisible = true;
    if (out) *out = c;
    return true;
}
