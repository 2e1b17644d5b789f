// Measuring and line breaking with the current font. Tags take no width; lines break at the
// first character that no longer fits, never at word boundaries.
#include <algorithm>
#include <cstring>

#include "core/TextUtil.h"
#include "media/text/jFont.h"
#include "media/text/jFontManager.h"
#include "media/text/CharWidths.h"
#include "platform/CodePage.h"

namespace {

// Measures text in the current font and finds where lines end, with colour and style tags left out
// of the width. The measuring calls add up glyph widths, and the line calls grow a line one
// character at a time until its scaled width passes the limit, then return the index where the
// next line starts. The height calls repeat that over a shrinking copy of the text and multiply
// the line count by the line height. Indexes count bytes in narrow text and 16-bit units in wide
// text.
template <typename C>
bool IsTagStart(const C* t, size_t i, size_t len, bool withFF) {
    if (t[i] != '{' || i + 2 >= len) return false;
    C a = t[i + 1], b = t[i + 2];
    return (a == '0' && b == 'x') || (a == 'E' && b == 'N') || (withFF && a == 'F' && b == 'F');
}

// Appends the code-page bytes of one wide character.
void AppendMb(std::string& mb, char16_t c) {
    char buf[8];
    int n = plat::text::ToMb(g_nCodePage, &c, 1, buf, sizeof buf);
    // A character that can't be converted adds no bytes and therefore no width.
    if (n > 0) mb.append(buf, static_cast<size_t>(n));
}

// Copy of the text without any brace group '{' ... '}'; an unclosed group runs to the end.
template <typename S>
S StripBraceGroups(const S& text, size_t cap) {
    // Every brace group is removed here, not only those that look like tags. The cap counts kept
    // characters, so removed groups don't use it up.
    S out;
    bool in = false;
    for (auto c : text) {
        if (in) {
            if (c == '}') in = false;
            continue;
        }
        if (c == '{') {
            in = true;
            continue;
        }
        if (out.size() >= cap) break;
        out.push_back(c);
    }
    return out;
}


// Steps i over colour and style tags to the next glyph of a narrow text; true with the
// glyph's code and byte count when one starts at i, false at the end of the text.
bool NextGlyphA(const char* text, size_t len, size_t& i, bool withFF, uint16_t& code, int& bytes) {
    // Starting outside a tag on each call is right because the function returns a glyph only once
    // any open tag has been closed. The caller must add bytes to i before calling again, or it
    // gets the same glyph.
    bool inTag = false;
    while (i < len) {
        if (inTag) {
            if (text[i] == '}') inTag = false;
            ++i;
            continue;
        }
        if (IsTagStart(text, i, len, withFF)) {
            inTag = true;
            ++i;
            continue;
        }
        bytes = 1;
        code = MbCharCode(text, len, i, &bytes);
        return true;
    }
    return false;
}

}  // namespace

// Adds unscaled glyph widths; callers apply the scale. "{0xFF0000}Hi{END}" measures the same as
// "Hi". Null text or no font gives 0.
int jFontManager::GetTextWidthA(const char* text) {
    if (!text || !m_pCurrentFont) return 0;
    const size_t len = std::strlen(text);
    int total = 0;
    size_t i = 0;
    uint16_t code = 0;
    int bytes = 1;
    while (NextGlyphA(text, len, i, true, code, bytes)) {
        total += m_pCurrentFont->GetGlyphWidth(code);
        i += static_cast<size_t>(bytes);
    }
    return total;
}

int jFontManager::GetTextWidth(const char16_t* text) {
    return GetTextWidthA(ToCodePage(text, 1024));
}

int jFontManager::GetTextWidthStripped(const char16_t* text) {
    if (!text) return 0;
    // Measured for every character of a wrapped tooltip line each frame: the stripped copy
    // keeps its room between calls.
    const size_t n = std::char_traits<char16_t>::length(text);
    std::u16string& s = m_strStripped;
    s.clear();
    bool inTag = false;
    for (size_t i = 0; i < n; ++i) {
        if (inTag) {
            if (text[i] == u'}') inTag = false;
            continue;
        }
        if (IsTagStart(text, i, n, true)) {
            inTag = true;
            continue;
        }
        s.push_back(text[i]);
    }
    return GetTextWidth(s.c_str());
}

int jFontManager::GetCharWidthA(uint8_t byte) {
    if (!m_pCurrentFont) return 0;
    // A lead byte alone is not a full character, so it is doubled into a two-byte code to look up:
    // 0x81 * 257 = 0x8181.
    uint16_t code = plat::text::IsLeadByte(g_nCodePage, byte) ? static_cast<uint16_t>(byte * 257) : byte;
    return m_pCurrentFont->GetGlyphWidth(code);
}

int jFontManager::GetCharWidth(char16_t ch) {
    char buf[8];
    int n = plat::text::ToMb(g_nCodePage, &ch, 1, buf, sizeof buf);
    // Only the first byte is looked at, so a double-byte character is measured through its lead
    // byte, and one that can't be converted is measured as byte 0.
    return GetCharWidthA(n > 0 ? static_cast<uint8_t>(buf[0]) : 0);
}

int jFontManager::GetTextWidthOfChar(char16_t ch) {
    if (!m_pCurrentFont) return 0;
    // Half of a surrogate pair is not a character by itself. The -1 says that no single width can
    // be given, which differs from a true width of 0.
    if (ch >= 0xD800 && ch <= 0xDFFF) return -1;
    char buf[8];
    const int n = plat::text::ToMb(g_nCodePage, &ch, 1, buf, sizeof buf - 1);
    if (n <= 0) return -1;
    buf[n] = 0;
    return GetTextWidthA(buf);
}

// Gives one width per character, so a caller can add them up without measuring the string again.
// It is all or nothing: on false the list is empty.
bool GetCharWidths(jFontManager& fonts, std::u16string_view text, std::vector<int>& out) {
    out.clear();
    out.reserve(text.size());
    for (char16_t ch : text) {
        // A '{' may open a tag, which takes back the width of what follows it.
        const int w = ch == u'{' ? -1 : fonts.GetTextWidthOfChar(ch);
        if (w < 0) {
            out.clear();
            return false;
        }
        out.push_back(w);
    }
    return true;
}

// Copies one line without its tags and returns the index where the next begins. With glyphs 10
// wide and a width of 35, the fourth makes 40, so the line keeps three and the result is start +
// 3. If the first glyph is already too wide, the line is empty and the result equals start, so a
// caller that loops has to check for that.
int jFontManager::GetLine(const std::u16string& text, std::u16string& line, float width, int start, float scale,
                          bool keepFirstNewline) {
    line.clear();
    const size_t len = text.size();
    if (start < 0) start = 0;
    if (static_cast<size_t>(start) >= len) return start;
    std::string mb;
    bool inTag = false;
    for (size_t i = static_cast<size_t>(start); i < len; ++i) {
        char16_t c = text[i];
        if (!inTag && IsTagStart(text.c_str(), i, len, false)) {
            inTag = true;
            continue;
        }
        if (c == u'}') {
            inTag = false;
            continue;
        }
        if (inTag) continue;
        line.push_back(c);
        size_t mbBefore = mb.size();
        AppendMb(mb, c);
        if (c == u'\n') {
            // Applies to index 0 of the text and not to start, so a later newline still ends its
            // line.
            if (keepFirstNewline && i == 0) continue;
            line.pop_back();
            // The newline is left out of the line but counted in the result, so the next line
            // begins after it.
            return static_cast<int>(i + 1);
        }
        if (GetTextWidthA(mb.c_str()) * scale > width) {
            line.pop_back();
            mb.resize(mbBefore);
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(len);
}

int jFontManager::GetLineA(const std::string& text, std::string& line, float width, int start, float scale,
                           bool keepFirstNewline) {
    line.clear();
    const size_t len = text.size();
    if (start < 0) start = 0;
    if (static_cast<size_t>(start) >= len) return start;
    bool inTag = false;
    for (size_t i = static_cast<size_t>(start); i < len;) {
        char c = text[i];
        if (!inTag && IsTagStart(text.c_str(), i, len, false)) {
            inTag = true;
            ++i;
            continue;
        }
        // A '}' following a 'D' is dropped even outside a tag, as the end of an "{END}"; other
        // stray closing braces stay in the line.
        if (c == '}' && (inTag || (i > 0 && text[i - 1] == 'D'))) {
            inTag = false;
            ++i;
            continue;
        }
        if (inTag) {
            ++i;
            continue;
        }
        int bytes = 1;
        MbCharCode(text.c_str(), len, i, &bytes);
        line.append(text, i, static_cast<size_t>(bytes));
        if (c == '\n') {
            if (keepFirstNewline && i == 0) {
                ++i;
                continue;
            }
            line.pop_back();
            return static_cast<int>(i + 1);
        }
        if (GetTextWidthA(line.c_str()) * scale > width) {
            // Takes back all bytes of the character that overflowed, so a double-byte one moves to
            // the next line whole.
            line.resize(line.size() - static_cast<size_t>(bytes));
            return static_cast<int>(i);
        }
        i += static_cast<size_t>(bytes);
    }
    return static_cast<int>(len);
}

// Here the character that overflows, or the newline, stays in the line and the result points after
// it, so each call with text left advances by at least one. Tags are copied into the line, though
// they add no width.
int jFontManager::GetLineInclusive(const std::u16string& text, std::u16string& line, float width, int start,
                                   float scale) {
    line.clear();
    const size_t len = text.size();
    if (start < 0) start = 0;
    if (static_cast<size_t>(start) >= len) return start;
    std::string mb;
    for (size_t i = static_cast<size_t>(start); i < len; ++i) {
        line.push_back(text[i]);
        AppendMb(mb, text[i]);
        if (text[i] == u'\n' || GetTextWidthA(mb.c_str()) * scale > width) return static_cast<int>(i + 1);
    }
    return static_cast<int>(len);
}

// Returns the byte offset where the next line starts, or 0 when no break is needed. A break before
// the very first glyph also comes out as 0, so callers treat 0 as the last line.
int jFontManager::GetLineEndA(const char* text, int width, float scale, bool keepBrackets) {
    if (!text || !m_pCurrentFont) return 0;
    const size_t len = std::strlen(text);
    int total = 0;
    size_t i = 0;
    uint16_t code = 0;
    int bytes = 1;
    while (NextGlyphA(text, len, i, false, code, bytes)) {
        // The running total is cut to a whole number after every glyph, so fractions don't build
        // up: two glyphs of 7 at scale 1.5 give 10 and then 20, not 21.
        total = static_cast<int>(total + m_pCurrentFont->GetGlyphWidth(code) * scale);
        if (total > width) {
            if (keepBrackets) {
                long e = static_cast<long>(i) + bytes;
                long candidate = -1;
                // Looks back for a bracket group that the break would split. In "Use [Red Potion]
                // now" with the overflow at 'P', the search finds '[' at offset 4 and its ']'
                // within 20 bytes, so the line ends at 4 and the group moves down whole.
                for (long j = e - 3; j >= 0; --j) {
                    if (text[j] == ']') break;
                    if (text[j] == '[') {
                        size_t stop = std::min(len, static_cast<size_t>(j) + 20);
                        if (std::memchr(text + j, ']', stop - static_cast<size_t>(j))) candidate = j;
                    }
                }
                if (candidate >= 0) return static_cast<int>(candidate);
            }
            return static_cast<int>(i);
        }
        size_t next = i + static_cast<size_t>(bytes);
        // Line ends are seen by looking one glyph ahead, so a real newline, or the two characters
        // backslash and 'n' handled below, counts as part of the line it ends.
        if (next < len && text[next] == '\n') return static_cast<int>(next + 1);
        if (next + 1 < len && text[next] == '\\' && text[next + 1] == 'n') return static_cast<int>(next + 2);
        i = next;
    }
    return 0;
}

// Empty text still takes one line. Widths are appended to the caller's list, one per line, without
// clearing it first.
int jFontManager::GetWrappedHeight(const std::u16string& text, float width, int lineHeight, float scale,
                                   std::vector<int>* widths, bool keepFirstNewline) {
    if (text.empty()) return lineHeight;
    std::u16string rest = text.find(u'{') != std::u16string::npos ? StripBraceGroups(text, 511) : text;
    int lines = 1;
    std::u16string line;
    for (;;) {
        int n = GetLine(rest, line, width, 0, scale, keepFirstNewline);
        if (widths) widths->push_back(GetTextWidth(line.c_str()));
        // A result of 0 means that not even one character fits; stopping there prevents an endless
        // loop. Text that ends in a newline gets no extra line for it.
        if (n == 0 || static_cast<size_t>(n) >= rest.size()) break;
        ++lines;
        // The used part is cut off so that each line starts at index 0, which lets
        // keepFirstNewline apply to every line's first character.
        rest.erase(0, static_cast<size_t>(n));
    }
    return lineHeight * lines;
}

int jFontManager::GetWrappedHeightA(const std::string& text, float width, int lineHeight, float scale,
                                    std::vector<int>* widths, bool keepFirstNewline) {
    if (text.empty()) return lineHeight;
    // 512-byte working buffers: cut at 511 bytes on a character boundary.
    std::string rest(text, 0, CutOnCharBoundary(text.c_str(), text.size(), 511, g_nCodePage));
    if (rest.find('{') != std::string::npos) rest = StripBraceGroups(rest, 511);
    int lines = 1;
    std::string line;
    for (;;) {
        int n = GetLineA(rest, line, width, 0, scale, keepFirstNewline);
        if (widths) widths->push_back(static_cast<int>(GetTextWidthA(line.c_str()) * scale));
        if (n == 0 || static_cast<size_t>(n) >= rest.size()) break;
        ++lines;
        rest.erase(0, static_cast<size_t>(n));
    }
    return lineHeight * lines;
}

int jFontManager::GetWrappedTextCentreY(const std::string& text, const jTextRect& rect, float width, int top,
                                        int bottom) {
    int h = GetWrappedHeightA(text, width, GetFontHeight(), 1.0f, nullptr, false);
    // Half the text height is taken off the middle of the span: top 100, bottom 200, rect.y 10 and
    // h 40 give 100 + 50 + 10 - 20 = 140.
    return top + (bottom - top) / 2 + rect.y - h / 2;
}

void jFontManager::MeasureLongestLine(const char* text, LongestLineInfo& out) {
    out = LongestLineInfo{};
    std::string t = StripBraceGroups(std::string(text ? text : ""), std::string::npos);
    size_t pos = 0;
    int lines = 0;
    std::string best;
    for (;;) {
        size_t nl = t.find('\n', pos);
        std::string line = t.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        ++lines;
        // Longest means most bytes, not greatest drawn width. On a tie the earlier line stays.
        if (line.size() > best.size()) best = line;
        if (nl == std::string::npos) break;
        pos = nl + 1;
    }
    // The record holds at most 1023 bytes; cut on a character boundary.
    out.text.assign(best, 0, CutOnCharBoundary(best.c_str(), best.size(), 1023, g_nCodePage));
    // This is the full length, which can be more than the size of the text stored above.
    out.length = static_cast<int>(best.size());
    out.lines = lines;
}

// Fills out as a side effect, then gives the unscaled width of the stored line plus b minus a:
// width 120, b 10 and a 50 give 80.
float jFontManager::GetLongestLineOffset(const char* text, int a, LongestLineInfo& out, int b) {
    MeasureLongestLine(text, out);
    return static_cast<float>(GetTextWidthA(out.text.c_str()) + b - a);
}
