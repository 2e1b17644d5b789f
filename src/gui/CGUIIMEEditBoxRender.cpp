// The edit box's drawing: per-box font and colours, the text (masked for passwords, clipped or
// wrapped), and for the focused box the caret or the composition with its clause underline,
// the reading window and the candidate list or bar.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ScreenSize.h"
#include "media/text/FontSlots.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CIMEInput.h"
#include "gui/GUISprites.h"
#include "gui/GuiIdSets.h"
#include "media/FillSprite.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "platform/Clock.h"

namespace {
// Render draws one edit box per call, in layers: the text, then for a focused box the composition
// or the blinking caret, then the reading window and the candidates. The look comes from a table
// keyed by box id and is copied into the box's colour members. The caret offset X, Y, computed
// from the first visible character, anchors the composition, and the later windows are placed
// around it. The helpers use g_pFontManager unchecked and rely on Render's test at the top.
constexpr uint32_t kImeBlack = 0xFF000000u;
constexpr uint32_t kClauseRed = 0xFFFF0000u;
constexpr uint32_t kCandidateHighlight = 0xFF323232u;
constexpr uint32_t kKeepComposition = 0;  // the box keeps the composition colour it was built with

struct BoxLook {
    // An initializer_list does not own its ranges. The rows of the namespace-scope table keep
    // theirs alive; a BoxLook assigned from a short-lived list would be left pointing at nothing.
    std::initializer_list<GuiIdRange> boxes;
    int fontSlot;
    uint32_t style;
    uint32_t text;
    // Colours the caret as well as the background of the composition.
    uint32_t highlight;
    uint32_t composition;
};
const BoxLook kLooks[] = {
    {{{30004, 30005}, {71686, 71686}}, 4, 1, 0xFFFFFFFFu, 0xFFFFFF00u, kKeepComposition},
    {{{18664, 18666}}, 3, 0x10001, 0xFFFFFFFFu, 0xFFFFFF00u, kKeepComposition},
    {{{30011, 30011}, {18602, 18602}}, 1, 1, 0xFFFFFFFFu, 0xFFFFFF00u, kKeepComposition},
    {{{14800, 14800}}, 4, 0x10001, 0xFFFFFFFFu, 0xC80000FFu, 0xFFFFFFFFu},
    {{{20001, 20001}, {15307, 15307}, {15309, 15309}}, 1, 1, 0xFFFFFFFFu, 0xC8FFFF00u, 0xFFFFFFFFu},
    {{{25011, 25011}, {33002, 33002}, {15105, 15106}, {70694, 70698}, {70774, 70778}},
     1, 0x10001, 0xFFFFFFFFu, 0xC8FFFF00u, 0xFFFFFFFFu},
    {{{71463, 71463}}, 1, 0x10001, 0xFFF0F000u, 0xC8FFFF00u, 0xFFFFFFFFu},
};
// Every other box.
constexpr BoxLook kDefaultLook{{}, 1, 0x10001, 0xFFFFFFFFu, 0xC8FF0000u, 0xFFFFFFFFu};

// The reference is to a table row or to the default, both of which last for the whole program, so
// callers may keep it.
const BoxLook& LookOf(int id) {
    for (const BoxLook& l : kLooks)
        if (InIdSet(id, l.boxes)) return l;
    return kDefaultLook;
}

bool MasksText(int id) { return id == 30005 || (id >= 18664 && id <= 18666); }
bool NarrowCaret(int id) { return id >= 18664 && id <= 18666; }

int Width(const std::u16string& s) { return g_pFontManager->GetTextWidth(s.c_str()); }

void Fill(int left, int top, int width, int height, uint32_t colour) {
    g_sprFill.DrawStretch(0, left, top, width, height, 1, colour);
}

void Text(int x, int y, const std::u16string& s, uint32_t style, uint32_t colour) {
    g_pFontManager->DrawText(x, y, s.c_str(), style, 1.0f, colour, 255, kImeBlack);
}

std::u16string Candidate(int index) {
    char16_t buffer[256];
    // Asks for one unit less than the buffer holds; a result of 0 or less gives an empty string.
    return g_IMEInput.GetCandidate(index, buffer, 255) > 0 ? std::u16string(buffer) : std::u16string();
}
}  // namespace

void CGUIIMEEditBox::Render() {
    if (!g_pFontManager || !m_pDialog) return;
    const int x0 = m_pDialog->m_x + m_x, y0 = m_pDialog->m_y + m_y;

    std::u16string shown = m_Buffer.GetLength() <= 4000 ? m_Buffer.m_text : m_Buffer.m_text.substr(0, 4000);
    // One star per character keeps the length, so caret positions in the buffer still fit the
    // masked text.
    if (MasksText(m_nID)) shown.assign(shown.size(), u'*');
    // Drawing also changes input state here: a focused box at its limit loses its composition.
    // This test counts characters, where MsgProc counts bytes.
    if (m_bHasFocus && static_cast<int>(shown.size()) >= m_nByteLimit) g_IMEInput.ClearComposition();

    const BoxLook& look = LookOf(m_nID);
    SelectGuiFontSlot(look.fontSlot);
    // Rewritten at each drawing, so a text or highlight colour set elsewhere lasts only until the
    // next Render. The composition colour survives in rows marked kKeepComposition.
    m_dwTextColor = look.text;
    m_dwHighlightColor = look.highlight;
    if (look.composition != kKeepComposition) m_dwCompColor = look.composition;
    const uint32_t style = look.style;

    const size_t first = m_nFirstVisible < 0 ? 0 : static_cast<size_t>(m_nFirstVisible);
    if (!m_bMultiLine) {
        std::u16string v = first < shown.size() ? shown.substr(first) : std::u16string();
        if (Width(v) >= m_width - 30) {
            // The longest prefix narrower than the box.
            while (!v.empty() && Width(v) >= m_width) v.pop_back();
        }
        if (!v.empty()) Text(x0, y0, v, style, m_dwTextColor);
    } else {
        // Lines end after a line feed or after the character that made them wider than the box.
        int line = 0;
        for (size_t pos = 0; pos < shown.size(); ++line) {
            std::u16string l;
            // Each line takes at least one character, so the outer loop ends even if a single
            // character is wider than the box.
            while (pos < shown.size()) {
                const char16_t c = shown[pos++];
                l.push_back(c);
                if (c == u'\n' || Width(l) > m_width) break;
            }
            Text(x0, y0 + line * m_cLineStep, l, style, m_dwTextColor);
        }
    }
    g_pFontManager->Flush();

    if (m_bHasFocus) {
        const uint32_t now = plat::clock::Ms();
        // Unsigned subtraction stays right when the millisecond counter wraps: from 0xFFFFFF00 to
        // 0x100 gives 512.
        const uint32_t elapsed = now - m_dwBlinkStart;
        const int fontHeight = g_pFontManager->GetFontHeight();

        // Caret offset: from the first visible character to the caret (the whole mask in the
        // password box), or walked over the wrapped lines.
        int X = 0, Y = 0;
        const int caret = m_Buffer.GetCaret() < 0 ? 0 : m_Buffer.GetCaret();
        // The drawn text can be shorter than the buffer, being cut at 4000, so the caret is held
        // within it before substr and indexing.
        const size_t caretAt = static_cast<size_t>(caret) < shown.size() ? static_cast<size_t>(caret) : shown.size();
        if (!m_bMultiLine) {
            if (m_nID == 30005) X = Width(shown);
            else if (first < caretAt) X = Width(shown.substr(first, caretAt - first));
        } else {
            for (size_t i = 0; i < caretAt; ++i) {
                X += g_pFontManager->GetCharWidth(shown[i]);
                // Must break lines as the drawing loop does, after the character that overflows.
                // With width 100 and characters 30 wide, the fourth reaches 120, so the caret
                // moves to the start of the next line.
                if (X > m_width || shown[i] == u'\n') {
                    Y += m_cLineStep;
                    X = 0;
                }
            }
        }

        // Filled in by the composition or the visible caret; the reading window takes its position
        // and height from it.
        RECT r{0, 0, 0, 0};
        char16_t compBuffer[65] = {};
        const int compLength = g_IMEInput.GetCompositionLength();
        const std::u16string comp = compLength > 0 && g_IMEInput.GetComposition(compBuffer, 64) > 0
                                        ? std::u16string(compBuffer)
                                        : std::u16string();
        if (!comp.empty()) {
            const int w = Width(comp);
            r = {x0 + X - 1, y0 + Y - 1, x0 + X + w + 1, y0 + Y + fontHeight};
            Fill(r.left, r.top, RectWidth(r), RectHeight(r), m_dwHighlightColor);
            const int n = static_cast<int>(comp.size());
            // The clause bounds are forced into the composition, since substr throws for a start
            // beyond the end. For 4 characters and a clause from 2 to 9, the bounds become 2 and
            // 4, and the last two are underlined.
            const int start = g_IMEInput.m_nClauseStart < 0 ? 0 : (g_IMEInput.m_nClauseStart > n ? n : g_IMEInput.m_nClauseStart);
            const int end = g_IMEInput.m_nClauseEnd < start ? start : (g_IMEInput.m_nClauseEnd > n ? n : g_IMEInput.m_nClauseEnd);
            const int clauseWidth = Width(comp.substr(static_cast<size_t>(start), static_cast<size_t>(end - start)));
            if (clauseWidth > 0) Fill(r.left + Width(comp.substr(0, static_cast<size_t>(start))), r.bottom, clauseWidth, 1, kClauseRed);
            Text(x0 + X, y0 + Y, comp, style, m_dwCompColor);
        } else if (elapsed >= 1000) {
            m_dwBlinkStart = now;
        } else if (elapsed < 500) {
            r = {x0 + X - 1, y0 + Y - 1, x0 + X + 1, y0 + Y + fontHeight};
            Fill(r.left, r.top, RectWidth(r) - (NarrowCaret(m_nID) ? 7 : 0), RectHeight(r), m_dwHighlightColor);
        }

        const int W = GetScreenWidth(), H = GetScreenHeight();
        char16_t readingBuffer[65] = {};
        if (g_IMEInput.GetReading(readingBuffer, 64) > 0) {
            const std::u16string reading(readingBuffer);
            if (!g_IMEInput.m_bVerticalReading) {
                // Below the line if there is room, otherwise above. With H 600, a top of 550 gives
                // 565; a top of 560 fails the test, as 570 is not above 575, and gives 545.
                const int top = H - 30 > r.top + 15 ? r.top + 15 : r.top - 15;
                Fill(r.left, top, Width(reading), RectHeight(r), m_dwReadingColor);
                Text(r.left, top, reading, 1, kImeBlack);
            } else {
                // The upright window needs 70 pixels below the line; its fixed height of 60 holds
                // four characters at 15 each.
                const int top = H > r.top + 70 ? r.top + 15 : r.top - 70;
                Fill(r.left, top, Width(u"?"), 60, m_dwReadingColor);
                for (size_t i = 0; i < reading.size(); ++i)
                    Text(r.left, top + 15 * static_cast<int>(i), reading.substr(i, 1), 1, kImeBlack);
            }
        }

        const int count = g_IMEInput.GetCandidateCount();
        if (count > 0) {
            // Page start and size come from the input method: kept within the list.
            const int pageStart = std::clamp(g_IMEInput.GetCandidatePageStart(), 0, count);
            // The sum is made in 64 bits so that a huge page size cannot overflow. With 30
            // candidates, start 27 and size 9, the end is 30; a negative size gives an empty page.
            const int pageEnd = static_cast<int>(
                std::clamp<int64_t>(int64_t{pageStart} + g_IMEInput.GetCandidatePageSize(), pageStart, count));
            const int selection = g_IMEInput.GetCandidateSelection();
            if (g_IMEInput.m_bVerticalCandidate) {
                const int k = std::max(pageEnd - pageStart, 0);
                std::vector<std::u16string> entries(static_cast<size_t>(k));
                int widest = 0;
                for (int j = 0; j < k; ++j) {
                    const int i = pageStart + j;
                    // Numbers count within the page: with base 1 and page start 9, candidate 11 is
                    // shown as 3.
                    const std::string number = std::to_string(g_IMEInput.GetNumberingBase() + i - pageStart);
                    entries[static_cast<size_t>(j)] = std::u16string(number.begin(), number.end()) + u" : " + Candidate(i);
                    widest = std::max(widest, Width(entries[static_cast<size_t>(j)]));
                }
                int x = x0 + X, y = y0 + Y + 23;
                // The 33 is the offset of 23 plus the padding of 10, so a flipped window ends at
                // the top of the text line. With nine entries and the line at 500 on a screen 600
                // high, y goes from 523 to 310, and 310 plus the height of 190 is 500.
                if (H < y + 20 * k + 10) y -= 20 * k + 33;
                // widest + 37 is the window's right edge measured from x: 17 of inset plus 20 of
                // padding.
                if (W < x + widest + 37) x = W - (widest + 37);
                Fill(x + 17, y, widest + 20, 20 * k + 10, m_dwCandidateColor);
                for (int j = 0; j < k; ++j) {
                    const int ex = x + 27, ey = y + 10 + 20 * j;
                    if (pageStart + j == selection) Fill(ex, ey, Width(entries[static_cast<size_t>(j)]), 13, kCandidateHighlight);
                    Text(ex, ey, entries[static_cast<size_t>(j)], 1, kImeBlack);
                }
            } else {
                int x = x0;
                const int y = y0 - 30;
                jSprite* bar = GetGUISprite(0);
                jSpriteFrame* frame = bar ? bar->GetFrame(0) : nullptr;
                // Without the bar's image only the background and the right-edge shift are
                // skipped; the candidates are still drawn.
                if (frame && frame->m_pImage) {
                    const int fw = frame->m_pImage->m_nWidth;
                    if (x + fw > W) x = W - fw;
                    bar->Draw(0, x, y);
                }
                for (int i = pageStart; i < pageEnd; ++i) {
                    // Cells are 29 pixels apart, counted from the page start: the third candidate
                    // has px at x + 85.
                    const int px = x + 27 + 29 * (i - pageStart), py = y + 10;
                    const std::u16string c = Candidate(i);
                    if (i == selection) Fill(px + 3, py - 4, Width(c), 13, kCandidateHighlight);
                    Text(px - 10, py - 2, c, 1, kImeBlack);
                }
            }
            g_pFontManager->Flush();
        }
    }
    g_pFontManager->Flush();
    // Puts slot 1 back, so that drawing after this box does not inherit slot 3 or 4 from its look.
    SelectGuiFontSlot(1);
}
