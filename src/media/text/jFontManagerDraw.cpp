// Text drawing calls: colour tags, style flags and the placement of a line of spans.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "core/ScreenSize.h"
#include "core/TextUtil.h"
#include "media/text/jFont.h"
#include "media/text/jFontManager.h"
#include "platform/CodePage.h"

namespace {

// Turns a text with colour tags into positioned queue entries and remembers the result for later
// calls. Each public draw call builds a key from its text and arguments; a matching layout is
// replayed at the new position, otherwise the text is walked and recorded on the way. QueueSpans
// does the walking: it splits one line into single-colour spans, measures them all, then places
// them as a unit. Outline and heavy styles are further passes over the same text with a small
// offset. The key, the recording pointer and the tag walk are shared members, so a draw call has
// to finish before another begins.
constexpr int kDrawOutline[6][2] = {{-1, -1}, {0, -1}, {-1, 0}, {0, 1}, {1, 0}, {1, 1}};
constexpr size_t kSpanCap = 511;  // a pending span holds at most this many bytes
// One less than the body buffer, which leaves room for the terminating zero.
constexpr size_t kTagBodyCap = 63;

// A style bit counts only while the bit two places above it is clear, so a caller can veto a style
// that is also set: 0x1 is on by itself but off in 0x5.
bool On(uint32_t flags, uint32_t set) { return (flags & set) && !(flags & (set << 2)); }

// Right is tested first and therefore wins when both alignment bits are on.
TextAlign AlignOf(uint32_t flags) {
    if (On(flags, kTextRight)) return TextAlign::Right;
    if (On(flags, kTextCentre)) return TextAlign::Centre;
    return TextAlign::Left;
}

// The length test comes before the two look-ahead reads, so a '{' among the last two characters is
// ordinary text.
bool IsDrawTagStart(const char* t, size_t i, size_t len) {
    return t[i] == '{' && i + 2 < len &&
           ((t[i + 1] == '0' && t[i + 2] == 'x') || (t[i + 1] == 'E' && t[i + 2] == 'N'));
}

// "%x": an optional 0x, then hex digits up to the first other character. False when no digit.
bool ScanHex(const char* body, uint32_t* value) {
    const char* p = body;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) p += 2;
    uint32_t v = 0;
    int digits = 0;
    for (;; ++p, ++digits) {
        int d;
        if (*p >= '0' && *p <= '9') d = *p - '0';
        else if (*p >= 'a' && *p <= 'f') d = *p - 'a' + 10;
        else if (*p >= 'A' && *p <= 'F') d = *p - 'A' + 10;
        else break;
        v = v * 16 + static_cast<uint32_t>(d);
    }
    // On failure the target is left alone, so the caller's preset value survives a tag without
    // digits.
    if (!digits) return false;
    *value = v;
    return true;
}

// The x of a line's first span: the line is placed as a whole.
int LineBase(TextAlign align, int x, int V, float W, bool bothTags) {
    switch (align) {
    case TextAlign::Left: return x;
    case TextAlign::Right: return static_cast<int>(static_cast<float>(x) - W);
    // V adds up widths already cut to whole numbers, while W keeps the fractions, so the two can
    // differ: at x 100, V 33 gives 100 - 16 = 84, but W 33.8 gives 83.1, cut to 83.
    default: return bothTags ? x - V / 2 : static_cast<int>(static_cast<float>(x) - W * 0.5f);
    }
}

// Exposes the exact bit pattern of a float so that it can go into a layout key without rounding.
uint32_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

}  // namespace

// Draws one pass of the text, or of the byte window from first to end, and returns its width in
// whole units. Spans are gathered first and placed afterwards, because right and centred lines
// need the total width before the first x is known. With tagColours off the tags are still
// skipped, but everything is drawn in the one colour given.
int jFontManager::QueueSpans(int x, int y, const char* text, TextAlign align, float scale, uint32_t colour,
                             int first, int end, bool tagColours) {
    // Without a current font (after a failed load) nothing can be measured or drawn.
    if (!text || x > GetScreenWidth() || !m_pRenderer || !m_pCurrentFont) {
        // A pass that queued nothing here might queue at another anchor: no layout to keep.
        m_bRecordBroken = true;
        return 0;
    }
    const size_t len = std::strlen(text);
    // An end of 0 means the whole text. When first equals a nonzero end, the window runs from
    // first to the end of the text, which is how DrawTextExAUncached asks for its last line.
    const bool windowed = end != 0;
    const size_t wFirst = static_cast<size_t>(std::max(first, 0));
    const size_t wEnd = first < end ? static_cast<size_t>(end) : len;

    m_SpanScratch.clear();
    uint32_t tagColour = 0x00FFFFFF;
    char span[kSpanCap + 1];
    size_t spanLen = 0;
    auto queue = [&](uint32_t c) {
        if (spanLen == 0) return;
        span[spanLen] = 0;
        int iw = 0;
        jTextItem* item = m_pRenderer->GetTextItem(span, m_pCurrentFont, &iw);
        float wf = static_cast<float>(item->m_nWidth) * scale;
        m_SpanScratch.push_back({item, c, static_cast<int>(wf), wf});
        spanLen = 0;
    };

    // Outside its window the walk only follows the tag colour; a kept walk of this text (see
    // TextWalk) lets it start at or before the window and skip to the next tag after it.
    const bool resumable = windowed && text == m_Walk.text && len == m_Walk.len;
    bool tagged = false;
    size_t i = 0;
    if (resumable && m_Walk.at <= wFirst) {
        i = m_Walk.at;
        tagged = m_Walk.tagged;
        // Only the low 24 bits are kept in the walk, because outline and text passes share it
        // while each brings its own alpha.
        tagColour = tagged ? (colour & 0xFF000000u) | m_Walk.tagLow : m_Walk.tagLow;
    }
    while (i < len) {
        if (resumable) {
            // The resume point only moves forward and never past the start of the window, so a
            // later pass over the same line can still begin from it.
            if (i <= wFirst && i >= m_Walk.at) {
                m_Walk.at = i;
                m_Walk.tagLow = tagColour & 0x00FFFFFFu;
                m_Walk.tagged = tagged;
            }
            // A colour takes effect when its {END} is met. A coloured run broken across two lines
            // therefore has to look beyond its window for the next tag before the pending span's
            // colour is known.
            if (i >= wEnd) {
                // Past the window only a tag can still queue the pending span.
                if (spanLen == 0) break;
                // The stored range says that no tag starts between scanFrom and nextTag; a
                // position inside it needs no new scan.
                if (i < m_Walk.scanFrom || i > m_Walk.nextTag) {
                    size_t j = i;
                    while (j < len && !IsDrawTagStart(text, j, len)) {
                        int bytes = 1;
                        MbCharCode(text, len, j, &bytes);
                        // Stepping by whole characters keeps the second byte of a double-byte
                        // character from being taken for a '{'.
                        j += static_cast<size_t>(bytes);
                    }
                    m_Walk.scanFrom = i;
                    m_Walk.nextTag = j;
                }
                i = m_Walk.nextTag;
                if (i >= len) break;
            }
        }
        if (IsDrawTagStart(text, i, len)) {
            const char* close = static_cast<const char*>(std::memchr(text + i + 1, '}', len - i - 1));
            size_t bodyEnd = close ? static_cast<size_t>(close - text) : len;
            char body[kTagBodyCap + 1];
            // An overlong body is cut for parsing only; bodyEnd still leads past the whole tag.
            size_t bl = std::min(bodyEnd - (i + 1), kTagBodyCap);
            std::memcpy(body, text + i + 1, bl);
            body[bl] = 0;
            if (std::strcmp(body, "END") == 0) {
                // Text between a colour tag and {END} is queued here in the tag colour. Text ahead
                // of a colour tag, or left over at the end, goes out in the caller's colour.
                queue(tagColours ? tagColour : colour);
            } else {
                // A literal backslash and 'n' directly before a colour tag are taken back out of
                // the span so that they are not drawn.
                if (spanLen >= 2 && span[spanLen - 2] == '\\' && span[spanLen - 1] == 'n') spanLen -= 2;
                queue(colour);
                uint32_t value = tagColour;
                ScanHex(body, &value);
                tagColour = (colour & 0xFF000000u) | (value & 0x00FFFFFFu);
                tagged = true;
            }
            // Without its '}', the characters after the '{' are ordinary text.
            i = close ? bodyEnd + 1 : i + 1;
            continue;
        }
        int bytes = 1;
        MbCharCode(text, len, i, &bytes);
        bool inside = !windowed || (i >= wFirst && i < wEnd);
        // A character that no longer fits is dropped whole, so a double-byte one is never split at
        // the end of the buffer.
        if (inside && spanLen + static_cast<size_t>(bytes) <= kSpanCap) {
            std::memcpy(span + spanLen, text + i, static_cast<size_t>(bytes));
            spanLen += static_cast<size_t>(bytes);
        }
        i += static_cast<size_t>(bytes);
    }
    queue(colour);

    int V = 0;
    float W = 0.0f;
    for (const Span& s : m_SpanScratch) {
        V += s.w;
        W += s.wf;
    }
    // Looks at the whole text and not just the window, so every line of a wrapped text is centred
    // by the same formula.
    const bool bothTags = align == TextAlign::Centre && std::strstr(text, "{0x") && std::strstr(text, "{EN");
    const int base = LineBase(align, x, V, W, bothTags);
    if (m_pRecording) {
        // Positions are stored relative to the call's own x and y so that a replay can move them.
        // firstSpan is the current span count, so the pass has to be recorded before its spans are
        // appended below.
        jTextLayout::Pass p{x - m_nRecordX, y - m_nRecordY, static_cast<int>(align), V, W, bothTags,
                            static_cast<uint32_t>(m_pRecording->spans.size()),
                            static_cast<uint32_t>(m_SpanScratch.size())};
        m_pRecording->passes.push_back(p);
    }
    int pen = 0;
    for (const Span& s : m_SpanScratch) {
        if (m_pRecording) m_pRecording->spans.push_back({s.item, s.colour, pen});
        TextQueueEntry e;
        e.pItem = s.item;
        e.x = base + pen;
        e.y = y;
        e.scale = scale;
        e.colour = s.colour;
        e.mode = m_dwRenderMode;
        Enqueue(e);
        // The pen moves by the truncated width, so after the last span it equals V.
        pen += s.w;
    }
    return V;
}

// Queues six copies shifted by one unit each. They go in ahead of the text pass and ignore tag
// colours, so the outline has one colour throughout.
void jFontManager::QueueOutlinePasses(int x, int y, const char* text, TextAlign align, float scale,
                                      uint32_t colour, int first, int end) {
    for (const auto& o : kDrawOutline) QueueSpans(x + o[0], y + o[1], text, align, scale, colour, first, end, false);
}

int jFontManager::DrawTextAUncached(int x, int y, const char* text, uint32_t flags, float scale, uint32_t colour,
                                    int alpha, uint32_t outline) {
    alpha = std::clamp(alpha, 0, 255);
    const uint32_t A = static_cast<uint32_t>(alpha) << 24;
    // A colour with no red, green or blue and the same alpha as the alpha argument is replaced by
    // 0x9CDBFF with an outline: alpha 255 and colour 0xFF000000 give 0xFF9CDBFF.
    if (colour == A) {
        colour = A | 0x9CDBFF;
        flags |= kTextOutline;
    }
    const TextAlign align = AlignOf(flags);
    int result = 0;
    if (On(flags, kTextDraw)) {
        // An outline of opaque black stands for black at the given alpha; other outline colours
        // are used as passed.
        if (On(flags, kTextOutline))
            QueueOutlinePasses(x, y, text, align, scale, outline == 0xFF000000u ? A : outline, 0, 0);
        // Has to come before the pass, since it notes the index the next recorded pass will get.
        // When a heavy pass follows, it takes over as the one whose width is returned.
        MarkResultPass();
        result = QueueSpans(x, y, text, align, scale, colour, 0, 0, true);
    }
    if (On(flags, kTextHeavy)) {
        MarkResultPass();
        result = QueueSpans(x - 1, y, text, align, scale, colour, 0, 0, false);
    }
    return result;
}

int jFontManager::DrawTextA(int x, int y, const char* text, uint32_t flags, float scale, uint32_t colour, int alpha,
                            uint32_t outline) {
    if (!m_pRenderer || !text) return 0;
    // The position is left out of the key, so the same text drawn elsewhere finds the same layout.
    BuildLayoutKey('a', text, std::strlen(text), {flags, Bits(scale), colour, static_cast<uint32_t>(alpha), outline});
    if (const jTextLayout* l = FindLayout()) return ReplayLayout(*l, x, y);
    BeginRecording(x, y, scale);
    const int result = DrawTextAUncached(x, y, text, flags, scale, colour, alpha, outline);
    EndRecording();
    return result;
}

int jFontManager::DrawText(int x, int y, const char16_t* text, uint32_t flags, float scale, uint32_t colour,
                           int alpha, uint32_t outline) {
    if (!m_pRenderer) return 0;
    if (!text) text = u"";
    BuildLayoutKey('w', text, std::char_traits<char16_t>::length(text) * sizeof(char16_t),
                   {flags, Bits(scale), colour, static_cast<uint32_t>(alpha), outline});
    // The key is made from the wide text, so a hit also saves the conversion to the code page.
    if (const jTextLayout* l = FindLayout()) return ReplayLayout(*l, x, y);
    BeginRecording(x, y, scale);
    const int result = DrawTextAUncached(x, y, ToCodePage(text, 512), flags, scale, colour, alpha, outline);
    EndRecording();
    return result;
}

int jFontManager::DrawTextExAUncached(int x, int y, float width, float lineHeight, const char* text, uint32_t flags,
                                      float scale, uint32_t colour, bool tagColours, bool outlineAlpha,
                                      bool keepBrackets) {
    if (colour == 0xFF000000u) {
        colour = 0xFFFFFF00u;
        flags |= kTextOutline;
    }
    const TextAlign align = AlignOf(flags);
    if (!On(flags, kTextDraw)) return 0;
    // The working copy is a fixed 1024-byte buffer: cut on a character boundary.
    char copy[1024];
    const size_t keep = CutOnCharBoundary(text, std::strlen(text), sizeof copy - 1, g_nCodePage);
    std::memcpy(copy, text, keep);
    copy[keep] = 0;
    // A zero or negative scale draws nothing wide: one line, and no division by zero.
    const float fLimit = scale > 0.0f ? width / scale : 0.0f;
    // 2147483520 is the largest float below 2^31. Anything from there up becomes INT_MAX, because
    // converting a float outside the range of int is undefined.
    const int limit = scale <= 0.0f || fLimit >= 2147483520.0f ? INT_MAX : static_cast<int>(fLimit);
    const uint32_t outlineColour = (outlineAlpha ? (colour & 0xFF000000u) : 0xFF000000u);
    m_Walk = TextWalk{copy, keep};
    int s = 0;
    // Each round draws one line. GetLineEndA gives the line's length in bytes, or 0 when the rest
    // is to be drawn as the last line: results of 12 and then 0 give the windows 0 to 12 and 12 to
    // the end. A nonzero result moves s forward, so the loop ends.
    for (;;) {
        int r = GetLineEndA(copy + s, limit, scale, keepBrackets);
        if (On(flags, kTextOutline)) QueueOutlinePasses(x, y, copy, align, scale, outlineColour, s, s + r);
        if (r == 0) MarkResultPass();
        int w = QueueSpans(x, y, copy, align, scale, colour, s, s + r, tagColours);
        if (On(flags, kTextHeavy)) QueueSpans(x - 1, y, copy, align, scale, colour, s, s + r, false);
        if (r == 0) {
            // The walk identifies its text by address, and copy lives on the stack. Without this
            // reset a later buffer at the same address and of the same length could resume from
            // old tag state.
            m_Walk = TextWalk{};
            return w;
        }
        s += r;
        // The line height loses its fraction on every line: 14.9 moves y by 14 each time.
        y += static_cast<int>(lineHeight);
    }
}

int jFontManager::DrawTextExA(int x, int y, float width, float lineHeight, const char* text, uint32_t flags,
                              float scale, uint32_t colour, bool tagColours, bool outlineAlpha, bool keepBrackets) {
    if (!m_pRenderer || !text) return 0;
    // Packs the three switches into one key field: tagColours with keepBrackets gives 1 + 4 = 5.
    const uint32_t options = (tagColours ? 1u : 0u) | (outlineAlpha ? 2u : 0u) | (keepBrackets ? 4u : 0u);
    BuildLayoutKey('e', text, std::strlen(text), {Bits(width), Bits(lineHeight), flags, Bits(scale), colour, options});
    if (const jTextLayout* l = FindLayout()) return ReplayLayout(*l, x, y);
    BeginRecording(x, y, scale);
    const int result = DrawTextExAUncached(x, y, width, lineHeight, text, flags, scale, colour, tagColours,
                                           outlineAlpha, keepBrackets);
    EndRecording();
    return result;
}

int jFontManager::DrawTextEx(int x, int y, float width, float lineHeight, const char16_t* text, uint32_t flags,
                             float scale, uint32_t colour, bool tagColours, bool outlineAlpha, bool keepBrackets) {
    if (!m_pRenderer) return 0;
    if (!text) text = u"";
    const uint32_t options = (tagColours ? 1u : 0u) | (outlineAlpha ? 2u : 0u) | (keepBrackets ? 4u : 0u);
    BuildLayoutKey('x', text, std::char_traits<char16_t>::length(text) * sizeof(char16_t),
                   {Bits(width), Bits(lineHeight), flags, Bits(scale), colour, options});
    if (const jTextLayout* l = FindLayout()) return ReplayLayout(*l, x, y);
    BeginRecording(x, y, scale);
    const int result = DrawTextExAUncached(x, y, width, lineHeight, ToCodePage(text, 1024), flags, scale, colour,
                                           tagColours, outlineAlpha, keepBrackets);
    EndRecording();
    return result;
}

// The text goes last, after fields of fixed size, and the kind letter settles how many arguments
// precede it, so two different calls can't run together into the same bytes. The render mode is
// not part of the key; a replay reads the current one. The key must stay unchanged until
// EndRecording, which may erase by it.
void jFontManager::BuildLayoutKey(char kind, const void* text, size_t textBytes,
                                  std::initializer_list<uint32_t> args) {
    std::string& k = m_strLayoutKey;
    k.clear();
    k.push_back(kind);
    const jFont* font = m_pCurrentFont;
    const int32_t codePage = g_nCodePage;
    k.append(reinterpret_cast<const char*>(&font), sizeof font);
    k.append(reinterpret_cast<const char*>(&codePage), sizeof codePage);
    for (uint32_t a : args) k.append(reinterpret_cast<const char*>(&a), sizeof a);
    k.append(static_cast<const char*>(text), textBytes);
}

jTextLayout* jFontManager::FindLayout() {
    if (!m_pCurrentFont) return nullptr;
    jTextLayout* l = m_Layouts.Find(m_strLayoutKey);
    if (!l) return nullptr;
    // A layout holds bare item pointers and measured widths, so it is used only while the
    // renderer's freed count and the font's glyph count and height match those at recording time.
    if (l->itemsFreed == m_pRenderer->GetFreedItemCount() && l->glyphs == m_pCurrentFont->GetGlyphCount() &&
        l->fontHeight == m_pCurrentFont->GetHeight())
        return l;
    m_Layouts.Erase(m_strLayoutKey);  // an item it names may be gone, or the font has grown
    return nullptr;
}

void jFontManager::BeginRecording(int x, int y, float scale) {
    m_pRecording = nullptr;
    if (!m_pCurrentFont) return;
    // The entry is in the cache from this point on, still unfilled; EndRecording removes it again
    // if the call turns out not to be repeatable.
    jTextLayout& l = m_Layouts.Insert(m_strLayoutKey);
    l.scale = scale;
    l.itemsFreed = m_pRenderer->GetFreedItemCount();
    l.glyphs = m_pCurrentFont->GetGlyphCount();
    l.fontHeight = m_pCurrentFont->GetHeight();
    m_pRecording = &l;
    m_nRecordX = x;
    m_nRecordY = y;
    m_bRecordBroken = false;
}

void jFontManager::MarkResultPass() {
    if (m_pRecording) m_pRecording->resultPass = static_cast<int>(m_pRecording->passes.size());
}

void jFontManager::EndRecording() {
    jTextLayout* l = m_pRecording;
    if (!l) return;
    m_pRecording = nullptr;
    // Items freed or glyphs added while the call ran (a page recycled, a GDI font grew): the
    // layout may already name what is gone, so it is not kept.
    if (m_bRecordBroken || !m_pCurrentFont || l->itemsFreed != m_pRenderer->GetFreedItemCount() ||
        l->glyphs != m_pCurrentFont->GetGlyphCount() || l->fontHeight != m_pCurrentFont->GetHeight())
        m_Layouts.Erase(m_strLayoutKey);
}

int jFontManager::ReplayLayout(const jTextLayout& layout, int x, int y) {
    const int screenWidth = GetScreenWidth();
    int result = 0;
    for (size_t p = 0; p < layout.passes.size(); ++p) {
        const jTextLayout::Pass& pass = layout.passes[p];
        const int px = x + pass.dx;
        if (px > screenWidth) continue;  // as the pass itself: an anchor right of the screen queues nothing
        // The base is worked out again for each x instead of being stored as an offset, because
        // truncation goes toward zero: centred with W 33.8, x 100 gives 83 (17 to the left), but x
        // 10 gives -6 (16 to the left).
        const int base = LineBase(static_cast<TextAlign>(pass.align), px, pass.V, pass.W, pass.bothTags);
        for (uint32_t i = 0; i < pass.spanCount; ++i) {
            const jTextLayout::Span& s = layout.spans[pass.firstSpan + i];
            // As Enqueue: room checked before every entry, the item marked as used after it.
            if (m_nQueued >= kQueueSize) Flush();
            m_pRenderer->Touch(s.item);
            TextQueueEntry& e = m_Queue[m_nQueued++];
            e.pItem = s.item;
            e.x = base + s.pen;
            e.y = y + pass.dy;
            e.scale = layout.scale;
            e.colour = s.colour;
            e.mode = m_dwRenderMode;
            // Queue slots are reused, so these two fields are cleared of whatever an earlier box
            // line left in them.
            e.lineFlags = 0;
            e.scaledWidth = 0;
        }
        if (static_cast<int>(p) == layout.resultPass) result = pass.V;
    }
    return result;
}
