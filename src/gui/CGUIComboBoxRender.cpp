// The combo box's drawing: the open panel with its lines and scroll bar, the arrow button and
// the selected text, with the looks particular windows give their boxes.
#include <initializer_list>

#include "media/text/FontSlots.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiGameHooks.h"
#include "gui/GuiIdSets.h"
#include "media/FillSprite.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"

namespace {
constexpr uint32_t kWhite = 0xFFFFFFFFu, kBlack = 0xFF000000u, kGold = 0xFFFFE400u;

// Rows keyed by id ranges; the last row of each table (no ranges) holds for every other id.
template <typename Row>
const Row& RowFor(int id, const Row* rows, size_t n) {
    // The first matching row wins, and the bound i + 1 < n leaves out the last row, which is the
    // fallback. Unused entries of a row are zero, so testing r.first keeps id 0 from matching
    // them. For example 70726 finds its own row in kPanelRows, while 70725 is in none of those
    // ranges and gets the last row.
    for (size_t i = 0; i + 1 < n; ++i)
        for (const GuiIdRange& r : rows[i].ids)
            if (r.first && id >= r.first && id <= r.last) return rows[i];
    return rows[n - 1];
}
// Takes the row count from the array itself, so a table can grow without any caller changing.
template <typename Row, size_t N>
const Row& RowFor(int id, const Row (&rows)[N]) {
    return RowFor(id, rows, N);
}
using Ids = GuiIdRange[3];

// Boxes measured and drawn in font slot 1; the others use slot 2.
constexpr GuiIdRange kFontSlot1[] = {{15333, 15333}, {70699, 70700}, {70724, 70724}, {70726, 70726},
                                     {70728, 70728}, {70730, 70730}, {70732, 70732}, {70760, 70760},
                                     {70779, 70779}, {71456, 71462}, {800017, 800017}};
// Boxes whose open panel shows no scroll bar; the wheel still scrolls their list.
constexpr GuiIdRange kNoPanelBar[] = {{15333, 15333}, {70724, 70724}, {70726, 70726}, {70728, 70728},
                                      {70730, 70730}, {70732, 70732}, {800017, 800017}};

// The panel background: extra size, shift, colour, and a sibling box hidden while this one is open.
struct PanelRow {
    Ids ids;
    // Applied to the drawn background only. Hit tests keep using m_rcDropdown, so changing these
    // does not move the area that takes clicks.
    int extraW, extraH, shiftX;
    uint32_t colour;
    // Id of the other box in the same dialog, or 0 for none.
    int sibling;
};
constexpr PanelRow kPanelRows[] = {
    {{{70699, 70699}}, 15, 10, 0, kBlack, 70700},
    {{{70700, 70700}, {70779, 70779}}, 15, 10, 0, kBlack, 0},
    {{{70724, 70724}}, 15, -50, 0, kBlack, 70730},
    {{{70726, 70726}}, 15, -50, 0, kBlack, 70732},
    {{{70728, 70728}, {70730, 70730}, {70732, 70732}}, 15, -50, 0, kBlack, 0},
    {{{800017, 800017}}, -20, 10, 15, kBlack, 0},
    {{{71456, 71462}}, 15, 0, 0, 0xC8000000u, 0},
    {{}, 0, 0, 0, 0xC8000000u, 0},
};

// The focused line's highlight bar.
struct HighlightRow {
    Ids ids;
    // Changes the panel's width and left edge for the bar. For 800017 both are the same as in its
    // panel row, -20 and 15, so bar and background line up.
    int extraW, shiftX;
    uint32_t colour;
};
constexpr HighlightRow kHighlightRows[] = {
    {{{70699, 70700}}, 15, 0, 0xFF081D22u},
    {{{70779, 70779}}, 0, 0, 0xFF081D22u},
    {{{70724, 70732}}, 15, 0, 0xFF2C0514u},
    {{{800017, 800017}}, -20, 15, 0xFFFFFF00u},
    {{}, 0, 0, 0xFFFFFF00u},
};

// Where a text goes: from the left edge plus dx, or the centre of the line column.
enum class TextX { Left, Centre };
struct TextRow {
    Ids ids;
    TextX from;
    // dx counts only for TextX::Left; a centred text ignores it, while dy applies to both.
    int dx, dy;
    uint32_t flags;
    float scale;
    uint32_t focused, other;
};
constexpr TextRow kLineRows[] = {
    {{{15333, 15333}, {71460, 71462}}, TextX::Left, 0, -2, 0x10001, 1.0f, kWhite, kWhite},
    {{{71456, 71459}}, TextX::Left, 80, -2, 0x11001, 1.0f, kWhite, kWhite},
    {{{70699, 70700}, {70760, 70760}, {70779, 70779}}, TextX::Centre, 0, -2, 0x11001, 1.0f, 0xFF00FFFFu, kWhite},
    {{{70724, 70732}, {800017, 800017}}, TextX::Left, 80, 0, 0x11001, 0.88f, 0xFFF07574u, kWhite},
    {{}, TextX::Left, 0, 0, 0x10001, 0.66f, kWhite, kWhite},
};
// The selected text is drawn as focused, so the first colour of a row is the one that shows. A
// centred row uses the middle of the panel's text column, not that of the box.
constexpr TextRow kSelectedRows[] = {
    {{{15333, 15333}}, TextX::Left, 90 - 35, 0, 0x11001, 1.0f, kGold, kGold},
    {{{71456, 71459}}, TextX::Left, 90, 0, 0x11001, 1.0f, kGold, kGold},
    {{{71460, 71462}}, TextX::Left, 5, 0, 0x1, 1.0f, kGold, kGold},
    {{{70699, 70700}, {70760, 70760}, {70779, 70779}}, TextX::Centre, 0, 0, 0x11001, 1.0f, kWhite, kWhite},
    {{{800017, 800017}}, TextX::Centre, 0, 0, 0x11001, 1.0f, kWhite, kWhite},
    {{{70724, 70732}}, TextX::Left, 90, 0, 0x11001, 0.88f, kWhite, kWhite},
    {{{70875, 70875}}, TextX::Left, 90 - 35, 0, 0x11001, 0.75f, kGold, kGold},
    {{{71491, 71491}}, TextX::Left, 90 - 9, -3, 0x11001, 0.75f, kGold, kGold},
    {{}, TextX::Left, 90, 0, 0x11001, 0.75f, kGold, kGold},
};

// The arrow button's point from the bounding right and bottom; drawn centred on it but for 70875.
struct ArrowRow {
    Ids ids;
    // Negative values point into the box: with its right at 200 and bottom at 50, the last row's
    // -12 and -10 give the point 188, 40.
    int dx, dy;
    bool centred;
};
constexpr ArrowRow kArrowRows[] = {
    {{{70699, 70699}}, -10, -6, true},       {{{70700, 70700}, {70779, 70779}}, -10, -8, true},
    {{{70724, 70732}}, -10, -10, true},      {{{71582, 71582}}, -11, -11, true},
    {{{70875, 70875}}, -17, -12, false},     {{}, -12, -10, true},
};

// The page size of the first combo box drawn in the run (one flag for all of them).
bool g_bFirstComboDrawn = false;

// Needs g_pFontManager to be set; both calls in Render test it beforehand.
void DrawText(const TextRow& row, int left, int centre, int y, const char16_t* text, bool focused) {
    const int x = row.from == TextX::Centre ? centre : left + row.dx;
    g_pFontManager->DrawText(x, y + row.dy, text, row.flags, row.scale, focused ? row.focused : row.other, 255, kBlack);
}
}  // namespace

// Besides drawing, this places the lines that HandleMouse tests. It does so for a shut box too, so
// the rectangles are there by the time the panel opens.
void CGUIComboBox::Render() {
    if (!m_bVisible) return;
    // Must come before the height is read, since line positions and the page size depend on the
    // chosen font.
    SelectGuiFontSlot(InIdSet(m_nID, kFontSlot1) ? 1 : 2);
    const int fontHeight = g_pFontManager ? g_pFontManager->GetFontHeight() : 0;
    if (!g_bFirstComboDrawn) {
        g_bFirstComboDrawn = true;
        FitPage();
    }
    if (m_nID == 70142 && g_GuiGameHooks.drawLimitedSaleSlots) g_GuiGameHooks.drawLimitedSaleSlots();

    const PanelRow& panel = RowFor(m_nID, kPanelRows);
    // The sibling's visibility is rewritten at each drawing of this box, so a value set elsewhere
    // lasts only until then.
    if (panel.sibling && m_pDialog)
        if (CGUIComboBox* other = m_pDialog->GetComboBox(panel.sibling)) other->m_bVisible = !m_bOpened;
    const int panelW = RectWidth(m_rcDropdown), panelH = RectHeight(m_rcDropdown);
    if (m_bOpened && g_sprFill.GetFrameCount() > 0)
        g_sprFill.DrawStretch(0, m_rcBoundingBox.left + panel.shiftX, m_rcBoundingBox.top + RectHeight(m_rcText),
                              panelW + panel.extraW, panelH + panel.extraH, 1, panel.colour);
    if (m_bOpened && !InIdSet(m_nID, kNoPanelBar)) m_ScrollBar.Render();

    const HighlightRow& lit = RowFor(m_nID, kHighlightRows);
    const TextRow& line = RowFor(m_nID, kLineRows);
    const int centre = (m_rcDropdownText.left + m_rcDropdownText.right) / 2;
    int room = RectHeight(m_rcDropdownText) + (m_nID == 70700 ? 20 : 0);
    int y = m_rcDropdownText.top;
    // Lines start at the scroll position and use up the room one font height at a time. With 118
    // pixels and a height of 12, nine lines take 108; the tenth brings the room to -2 and is
    // hidden.
    for (int i = m_ScrollBar.GetTrackPos(); i >= 0 && i < m_Items.GetSize(); ++i) {
        ComboBoxItem* item = m_Items[i];
        room -= fontHeight;
        if (room < 0) {
            item->bVisible = false;
            // Goes on instead of leaving the loop, so that every later item loses its visible
            // flag; one left set from an earlier scroll position would still take clicks.
            continue;
        }
        item->rcActive = RECT{m_rcDropdownText.left, y, m_rcDropdownText.right, y + fontHeight};
        y += fontHeight;
        item->bVisible = true;
        // The rectangle and flag above are already stored, so a shut box skips the drawing alone.
        if (!m_bOpened || !g_pFontManager) continue;
        // The bar starts 2 pixels above the line and is 4 taller, leaving 2 below: a 12 pixel line
        // gets a 16 pixel bar. It is drawn before the text so that the text lies over it.
        if (i == m_nFocused && g_sprFill.GetFrameCount() > 0)
            g_sprFill.DrawStretch(0, m_rcDropdown.left + lit.shiftX, item->rcActive.top - 2, panelW + lit.extraW,
                                  fontHeight + 4, 1, lit.colour);
        DrawText(line, item->rcActive.left, (item->rcActive.left + item->rcActive.right) / 2,
                 item->rcActive.top + fontHeight / 4, item->szText, i == m_nFocused);
    }

    if (m_pSprite) {
        const ArrowRow& arrow = RowFor(m_nID, kArrowRows);
        const int ax = m_rcBoundingBox.right + arrow.dx, ay = m_rcBoundingBox.bottom + arrow.dy;
        if (arrow.centred) m_pSprite->DrawCenter(Look(), ax, ay);
        else m_pSprite->Draw(Look(), ax, ay);
    }
    if (g_pFontManager) {
        // The box shows its selection whether the panel is open or shut; with nothing selected it
        // stays blank.
        if (ComboBoxItem* selected = GetSelectedItem())
            DrawText(RowFor(m_nID, kSelectedRows), m_rcText.left, centre, m_rcText.top + 3, selected->szText, true);
        // Leaves slot 1 selected for whatever is drawn next, as UpdateRects does.
        SelectGuiFontSlot(1);
        g_pFontManager->Flush();
    }
}
