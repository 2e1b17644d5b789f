// Boxed tooltip text: a column of lines queued at a pen, then drawn as one framed box
// placed beside the cursor and kept inside the screen.
#include <algorithm>
#include <climits>
#include <cstring>

#include "core/ScreenSize.h"
#include "media/device/BaseSpriteSet.h"
#include "core/CLog.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/text/jFont.h"
#include "media/text/jFontManager.h"

namespace {

// Turns tooltip text into queued spans, then draws them with their frame, gauges and title rule.
// The Add calls split text at colour tags and wrap points while moving a pen whose final y becomes
// the box height. DrawTextBox shifts the queued entries into place, measures their bounds, paints
// frame and gauges under the text, and resets the queue, pen row, title flag and gauge list for
// the next box. A box drawn beside another relies on the left edge and width stored by the main
// box, so the main one has to be drawn first.
constexpr int kOutline[6][2] = {{-1, -1}, {0, -1}, {-1, 0}, {0, 1}, {1, 0}, {1, 1}};

// A frame that is absent or has no image counts as height 0, so a mode 0 gauge using it leaves the
// pen on the same row.
int FrameHeight(int frame) {
    jSpriteFrame* f = g_sprTooltipPiece.GetFrame(frame);
    return f && f->m_pImage ? f->m_pImage->m_nHeight : 0;
}

// Reads a colour tag's body: "0xFF8000" skips the prefix and yields 0xFF8000. Scanning stops at
// the first character that is not a hex digit; with no digit at all, as in "0x", the fallback is
// returned.
uint32_t ScanHexSpan(const std::string& s, uint32_t fallback) {
    size_t p = 0;
    if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) p = 2;
    uint32_t v = 0;
    int digits = 0;
    for (; p < s.size(); ++p, ++digits) {
        char c = s[p];
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else break;
        v = v * 16 + static_cast<uint32_t>(d);
    }
    return digits ? v : fallback;
}

}  // namespace

bool jFontManager::EnqueueBox(const TextQueueEntry& e) {
    // A box is drawn as a whole by DrawTextBox: flushing part of it would draw lines outside
    // their frame, so an entry that finds the queue full is dropped.
    if (m_nQueued >= kQueueSize) {
        // One log entry per box: the flag stays set until DrawTextBox clears it, however many more
        // lines are refused.
        if (!m_bBoxFullLogged) g_Log.Write("tooltip box has more lines than the text queue holds; rest dropped");
        m_bBoxFullLogged = true;
        return false;
    }
    m_Queue[m_nQueued++] = e;
    return true;
}

// The newline goes in after the character that takes a line past 150 units of unscaled width, so
// that character stays on the line it overflowed. The result refers to a member and holds only
// until the next call; null text gives an empty string.
const std::u16string& jFontManager::WrapAt150(const char16_t* text) {
    // Tooltips wrap lines every drawn frame: the two buffers keep their room between calls.
    std::u16string& out = m_strWrapped;
    std::u16string& line = m_strWrapLine;
    out.clear();
    line.clear();
    for (const char16_t* p = text; p && *p; ++p) {
        out.push_back(*p);
        line.push_back(*p);
        if (GetTextWidthStripped(line.c_str()) > 150) {
            out.push_back(u'\n');
            line.clear();
        }
    }
    return out;
}

int jFontManager::AddBoxLine(const char16_t* text, uint32_t lineFlags, float scale, uint32_t colour, bool preWrap) {
    if (!m_pRenderer || !m_pCurrentFont) return 0;
    // From here the pointer refers to m_strWrapped, which must stay untouched until the conversion
    // below has read it.
    if (preWrap) text = WrapAt150(text).c_str();
    char mb[1024];
    std::strcpy(mb, ToCodePage(text, sizeof mb));
    return AddBoxLineA(mb, lineFlags, scale, colour);
}

// Collects characters in a span that the queue lambda turns into an entry at the pen. The result
// is the row height of the last span queued. Rows ended inside the text have already moved the pen
// down, but the last one has not, so AddBoxText and AddBoxTitle add the result themselves. Empty
// text queues nothing and gives 0.
int jFontManager::AddBoxLineA(const char* text, uint32_t lineFlags, float scale, uint32_t colour) {
    if (!m_pRenderer || !m_pCurrentFont || !text) return 0;
    if (m_nQueued >= kQueueSize) Flush();
    const size_t len = std::strlen(text);
    // A tooltip queues its lines every drawn frame: the span buffer keeps its room.
    std::string& span = m_strBoxSpan;
    span.clear();
    uint32_t working = colour;
    bool inColour = false;
    int h = 0;
    int spanStartX = m_nBoxPenX;
    enum class Cut { None, Line, Comma };

    auto queue = [&](Cut cut) {
        int iw = 0;
        jTextItem* item = m_pRenderer->GetTextItem(span.c_str(), m_pCurrentFont, &iw);
        TextQueueEntry e;
        e.pItem = item;
        e.mode = m_dwRenderMode;
        e.lineFlags = lineFlags;
        e.scale = scale;
        e.colour = working;
        e.x = m_nBoxPenX;
        e.y = m_nBoxPenY;
        e.scaledWidth = static_cast<int>(item->m_nWidth * scale);
        EnqueueBox(e);
        spanStartX = m_nBoxPenX;
        m_nBoxPenX += e.scaledWidth;
        int h0 = static_cast<int>(scale * item->m_nHeight);
        // A quarter of the text height is added as row spacing: height 16 at scale 1 gives 16 + 4
        // = 20.
        h = h0 + h0 / 4;
        if (cut == Cut::Line) {
            m_nBoxPenX = 0;
            m_nBoxPenY += h;
        } else if (cut == Cut::Comma) {
            // After a comma the next row starts under the span just queued, not at the left edge:
            // a span queued at x 40 leaves the pen at 40, one row lower.
            m_nBoxPenX = spanStartX;
            m_nBoxPenY += h;
        }
        spanStartX = m_nBoxPenX;
        working = colour;
        span.clear();
    };

    for (size_t i = 0; i < len; ++i) {
        char c = text[i];
        if (c == ' ' || c == ',' || (c == '.' && i + 1 < len && text[i + 1] == '(')) {
            int w = 0;
            m_pRenderer->GetTextItem(span.c_str(), m_pCurrentFont, &w);
            // The span that passes the wrap width still goes out whole on the current row, and
            // only what follows moves down: with a limit of 220, a span 230 wide at pen 0 stays
            // where it is. The breaking character itself opens the next span.
            if (m_nBoxPenX + static_cast<int>(w * scale) > m_nBoxWrapWidth) queue(c == ',' ? Cut::Comma : Cut::Line);
        }
        char prev = i > 0 ? text[i - 1] : 0;
        if (inColour && c == '}' && (prev == 'D' || (prev >= '0' && prev <= '9') || (prev >= 'A' && prev <= 'F'))) {
            // The span holds the tag body, gathered since the '{'. Only its low 24 bits are taken,
            // so the caller's alpha stays: 0x80FFFFFF with "0xFF0000" gives 0x80FF0000. Clearing
            // the span keeps the body from being drawn.
            working = (colour & 0xFF000000u) | (ScanHexSpan(span, working) & 0x00FFFFFFu);
            span.clear();
        } else if (inColour && c == '{' && i + 2 < len && text[i + 1] == 'E' && text[i + 2] == 'N') {
            // Lands on the '}' of the five-character "{END}", and the loop's own increment steps
            // past it; the min keeps a cut-off tag inside the text.
            i = std::min(i + 4, len - 1);
            inColour = false;
            queue(Cut::None);
        } else if (c == '{' && i + 2 < len && text[i + 1] == '0' && text[i + 2] == 'x') {
            if (!span.empty()) queue(Cut::None);
            inColour = true;
        } else if (c == '\n') {
            queue(Cut::Line);
        } else {
            span.push_back(c);
        }
        if (i + 1 >= len) queue(Cut::None);
    }
    return h;
}

int jFontManager::AddBoxText(const char16_t* text, uint32_t lineFlags, float scale, uint32_t colour, bool preWrap) {
    int h = AddBoxLine(text, lineFlags, scale, colour, preWrap);
    m_nBoxPenY += h;
    m_nBoxPenX = 0;
    return h;
}

int jFontManager::AddBoxTextA(const char* text, uint32_t lineFlags, float scale, uint32_t colour) {
    int h = AddBoxLineA(text, lineFlags, scale, colour);
    m_nBoxPenY += h;
    m_nBoxPenX = 0;
    return h;
}

// Leaves 8 extra units below the title and sets the flag that makes DrawTextBox draw a white rule
// at a fixed offset of 25 from the box top, whatever the title's height.
int jFontManager::AddBoxTitle(const char16_t* text, uint32_t lineFlags, float scale, uint32_t colour) {
    int h = AddBoxLine(text, lineFlags, scale, colour, false);
    m_nBoxPenY += h + 8;
    m_nBoxPenX = 0;
    m_bBoxTitle = 1;
    return h;
}

int jFontManager::AddBoxTitleA(const char* text, uint32_t lineFlags, float scale, uint32_t colour) {
    int h = AddBoxLineA(text, lineFlags, scale, colour);
    m_nBoxPenY += h + 8;
    m_nBoxPenX = 0;
    m_bBoxTitle = 1;
    return h;
}

// Goes through AddBoxLine rather than AddBoxText, so the pen stays at the end of the last row and
// the next text added continues there.
int jFontManager::AddBoxTextWrapped(const char16_t* text, uint32_t lineFlags, float scale, uint32_t colour) {
    return AddBoxLine(text, lineFlags, scale, colour, true);
}

int jFontManager::ClearQueueAndAddBoxText(const char16_t* text, uint32_t lineFlags, float scale, uint32_t colour) {
    // Only the entry count is cleared; the pen, title flag and gauges keep what earlier calls
    // left.
    m_nQueued = 0;
    return AddBoxText(text, lineFlags, scale, colour, true);
}

void jFontManager::AddBoxGauge(int frame, const int rect[4], float scale, uint8_t mode, uint32_t colour) {
    if (m_nLastGauge + 1 >= kGaugeSlots) {
        g_Log.Write("tooltip box already has %d gauges; gauge refused", kGaugeSlots);
        return;
    }
    // m_nLastGauge is the index of the last slot in use, with -1 for none, so the increment comes
    // before the access.
    BoxGaugeSlot& g = m_Gauges[++m_nLastGauge];
    g.frame = frame;
    g.x = m_nBoxPenX;
    g.y = m_nBoxPenY;
    g.scale = static_cast<int>(scale);
    for (int i = 0; i < 4; ++i) g.rect[i] = rect ? rect[i] : 0;
    g.colour = colour;
    g.mode = mode;
    // The gauge gets a queue entry of its own so that the box's left and top bounds take in its
    // position.
    TextQueueEntry e;
    e.x = m_nBoxPenX;
    e.y = m_nBoxPenY;
    e.mode = m_dwRenderMode;
    EnqueueBox(e);
    // A mode 0 gauge fills a row, with the same quarter spacing as text: a frame 12 high moves the
    // pen by 15. Other modes leave the pen alone, so text added next is drawn over the bar.
    if (mode == 0) {
        int fh = FrameHeight(frame);
        m_nBoxPenY += fh + fh / 4;
        m_nBoxPenX = 0;
    }
}

void jFontManager::DrawTextBox(int dx, int dy, bool highlight, bool beside, bool keepTop) {
    if (!m_pRenderer) return;
    for (int i = 0; i < m_nQueued; ++i) {
        m_Queue[i].x += dx;
        m_Queue[i].y += dy;
    }
    int left = m_nQueued ? m_Queue[0].x : dx, top = m_nQueued ? m_Queue[0].y : dy, right = left;
    for (int i = 0; i < m_nQueued; ++i) {
        left = std::min(left, m_Queue[i].x);
        top = std::min(top, m_Queue[i].y);
        right = std::max(right, m_Queue[i].x + m_Queue[i].scaledWidth);
    }
    const int W = right - left - 1;
    // The height comes from the pen and not from the entries, so text has to have moved the pen
    // down to be covered by the frame.
    const int H = m_nBoxPenY - 2;
    top -= 3;
    left += 2;
    const int SW = GetScreenWidth(), SH = GetScreenHeight();
    // Lifts the box until its bottom rests 20 above the screen's edge: on a screen 600 high, top
    // 500 and H 120 give 580 - 620 = -40.
    const int sy = top + H > SH - 20 ? SH - 20 - top - H : 0;
    if (!beside) {
        const int sx = left + W > SW - 20 ? SW - 20 - left - W : 0;
        for (int i = 0; i < m_nQueued; ++i) {
            m_Queue[i].x += sx;
            m_Queue[i].y += sy;
        }
        left += sx;
        top += sy;
        m_nBoxWidth = W;
        m_nBoxRight = left + W + 9;
        m_nBoxLeft = left - 15;
    } else {
        for (int i = 0; i < m_nQueued; ++i) m_Queue[i].y += sy;
        top += sy;
        // Without room on the right, the box flips to the left of the main one. Frame and text are
        // moved separately, because the frame is placed from left and the text from each entry's
        // own x.
        if (left + W >= SW - 20) {
            m_nBoxRight = W + 14;
            left = m_nBoxLeft - (W + 14);
            for (int i = 0; i < m_nQueued; ++i) m_Queue[i].x -= 45 + m_nBoxWidth + W + 14;
        }
    }
    // Main and side boxes each have a field for the frame's upper edge; keepTop leaves the earlier
    // value standing.
    if (!keepTop) (beside ? m_nBoxTopBeside : m_nBoxTop) = top - 5;

    jSprite& spr = g_sprTooltipPiece;
    const uint32_t G = beside ? 0xFFC80000u : highlight ? 0xFF966700u : 0xFF969696u;
    spr.DrawStretch(0, left - 12, top - 3, W + 21, H + 12, 0, 0xDC000000u);
    spr.DrawStretch(1, left - 5, top - 5, W + 8, 4, 0, G);
    spr.DrawStretch(2, left - 15, top, 4, H + 6, 0, G);
    spr.DrawStretch(3, left - 5, top + H + 9, W + 8, 4, 0, G);
    spr.DrawStretch(4, left + W + 9, top + 4, 4, H, 0, G);
    spr.DrawEx(5, left - 15, top - 5, 0, 1.0f, 0.0f, G, 0.0f, 0.0f);
    spr.DrawEx(6, left + W + 2, top - 5, 0, 1.0f, 0.0f, G, 0.0f, 0.0f);
    spr.DrawEx(7, left - 15, top + H + 2, 0, 1.0f, 0.0f, G, 0.0f, 0.0f);
    spr.DrawEx(8, left + W + 2, top + H + 2, 0, 1.0f, 0.0f, G, 0.0f, 0.0f);
    if (m_bBoxTitle) spr.DrawStretch(1, left - 2, top + 25, W, 1, 0, 0xFFFFFFFFu);

    for (int s = 0; s <= m_nLastGauge; ++s) {
        const BoxGaugeSlot& g = m_Gauges[s];
        const int J = W - g.x;
        const int fh = FrameHeight(g.frame);
        if (g.mode) {
            spr.DrawStretch(g.frame, g.x + left - 2, g.y + top, J, fh, 0, g.colour);
        } else {
            // rect[2] acts as a percentage of J, less 4: 50 with J 200 gives 100 - 4 = 96. Zero is
            // handled apart, since the formula would turn it into -4.
            int w = g.rect[2] == 0 ? 0 : static_cast<int>(g.rect[2] * J * 0.01) - 4;
            spr.DrawStretch(g.frame, g.x + left, g.y + top + 2, w, fh, 0, g.colour);
        }
    }
    m_nLastGauge = -1;

    m_pRenderer->EndFrame(m_pCurrentFont);
    for (int i = 0; i < m_nQueued; ++i) {
        TextQueueEntry& e = m_Queue[i];
        int x = e.x;
        if (e.lineFlags & (kTextCentre | kTextRight)) {
            // S sums the entries sharing this y, so a row made of several spans moves as one: with
            // W 200 and S 120, centring shifts each of them by 40.
            int S = 0;
            for (int j = 0; j < m_nQueued; ++j)
                if (m_Queue[j].y == e.y) S += m_Queue[j].scaledWidth;
            if (e.lineFlags & kTextCentre) x += (W - S) / 2;
            if (e.lineFlags & kTextRight) x += W - S;
        }
        const float fx = static_cast<float>(x), fy = static_cast<float>(e.y);
        if (e.lineFlags & kTextHeavy) m_pRenderer->DrawItem(fx - 1, fy - 1, e.scale, e.mode, 0xFF000000u, e.pItem);
        if (e.lineFlags & kTextOutline)
            for (const auto& o : kOutline)
                m_pRenderer->DrawItem(fx + o[0], fy + o[1], e.scale, e.mode, 0xFF000000u, e.pItem);
        m_pRenderer->DrawItem(fx, fy, e.scale, e.mode, e.colour, e.pItem);
    }
    m_nQueued = 0;
    m_nBoxPenY = 0;
    m_bBoxTitle = 0;
    // The wrap width returns to 220 after each box, so a caller's own width lasts for one box
    // only.
    m_nBoxWrapWidth = 220;
    m_bBoxFullLogged = false;
}
