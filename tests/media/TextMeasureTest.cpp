/*
 * Checks the font manager's measuring, line breaking and truncating against numbers worked out by
 * hand from the fixture's glyph widths of 6, 3 and 12 pixels. The table tests feed texts straight
 * into the measuring calls, which need neither a draw nor a flush. Two tests near the end also
 * queue real draws and compare them with what was measured, flushing after each text so that the
 * next one starts with an empty queue. The last test builds its own manager, because the fixture's
 * already has a font selected.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TextFixture.h"
#include "media/text/CharWidths.h"

// Adds nothing to TextTest but a suite name. Each test gets a new fixture object, so a font
// selected in one test does not reach the next.
class TextMeasure : public TextTest {};

TEST_F(TextMeasure, WidthsSkipTags) {
    struct Case {
        const char* text;
        int width;
    } cases[] = {
        {"", 0},
        {"abc", 18},
        {"a b", 15},
        {"{0xFFFF00}[ab]{END}", 24},       // measures as "[" + name + "]"
        {"{FF00FF}ab", 12},                // a '{' before "FF" is a tag when measuring
        {"{x}ab", 30},                     // other braces are text
        {"\xB0\xA1" "a", 18},              // double-byte characters
        {"ab{0xFF", 12},                   // an unclosed tag runs to the end
    };
    for (const Case& c : cases) EXPECT_EQ(m_mgr.GetTextWidthA(c.text), c.width) << c.text;
    EXPECT_EQ(m_mgr.GetTextWidth(u"{0xFF0000}abc{END}"), 18);
    EXPECT_EQ(m_mgr.GetTextWidthStripped(u"{0xFF0000}abc{END}"), 18);
}

TEST_F(TextMeasure, CharWidthOfALeadByteUsesTheRepeatedByte) {
    // The two double-byte glyphs differ in width, 12 against 14, so the result shows which
    // neighbour a code without a glyph was given.
    fixture::FntGlyph a{'a', 6, 4, {}}, g1{0xB0A1, 12, 4, {}}, g2{0xB0C0, 14, 4, {}};
    m_dir.Write("cw.fnt", fixture::WriteFnt({a, g1, g2}, 16));
    ASSERT_TRUE(m_mgr.SelectFont((m_dir.Path() / "cw.fnt").string().c_str()));
    EXPECT_EQ(m_mgr.GetCharWidthA('a'), 6);
    EXPECT_EQ(m_mgr.GetCharWidthA(0xB0), 14);  // 0xB0B0 lands on the next glyph up, 0xB0C0
    EXPECT_EQ(m_mgr.GetCharWidth(u'a'), 6);
}

// The widths must work as running sums: for "a b c" they add up to 6, 9, 15, 18 and 24, each equal
// to the measured width of that prefix. A text for which no such list exists has to be refused.
TEST_F(TextMeasure, CharWidthsAddUpToEveryPrefixOrAreRefused) {
    // Korean syllables are double-byte glyphs in the client code page.
    for (const std::u16string text : {u"", u"abc", u"a b c", u"[Guild]Name", u"\uAC00a\uAC00 b"}) {
        std::vector<int> widths;
        ASSERT_TRUE(GetCharWidths(m_mgr, text, widths));
        ASSERT_EQ(widths.size(), text.size());
        int sum = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            sum += widths[i];
            EXPECT_EQ(sum, m_mgr.GetTextWidth(text.substr(0, i + 1).c_str())) << i;
        }
    }
    EXPECT_EQ(m_mgr.GetTextWidth(u"ab{0x"), 12) << "a tag opener changes an earlier prefix's width";
    // The second text is built from single units because a string literal cannot hold a lone
    // surrogate.
    for (const std::u16string& text : {std::u16string(u"ab{0xFF}c"), std::u16string{u'a', char16_t(0xD800), u'b'}}) {
        // Starts with one element so that the check for an empty list proves the refusal clears
        // it.
        std::vector<int> widths{1};
        EXPECT_FALSE(GetCharWidths(m_mgr, text, widths));
        EXPECT_TRUE(widths.empty());
    }
}

// The result is an index into the whole text, not into the line, so it can be passed back as the
// next start: from 3 the second "aaa" ends at 6. Tags and a consumed newline count in the index
// but not in the width. In the tagged case 10 tag units, two letters, 5 units of {END} and one
// more letter give 18.
TEST_F(TextMeasure, GetLineReturnsTheFirstCharacterThatDoesNotFit) {
    struct Case {
        std::u16string text;
        float width;
        int start;
        float scale;
        bool keepNl;
        int next;
        std::u16string line;
    } cases[] = {
        {u"aaaaaa", 20, 0, 1.0f, false, 3, u"aaa"},
        {u"aaaaaa", 100, 0, 1.0f, false, 6, u"aaaaaa"},
        {u"aaaaaa", 20, 3, 1.0f, false, 6, u"aaa"},
        {u"aaaaaa", 20, 6, 1.0f, false, 6, u""},
        {u"aaaaaa", 20, 0, 2.0f, false, 1, u"a"},
        {u"ab\ncd", 100, 0, 1.0f, false, 3, u"ab"},
        {u"\nab", 100, 0, 1.0f, true, 3, u"\nab"},
        {u"\nab", 100, 0, 1.0f, false, 1, u""},
        {u"{0xFF0000}aa{END}aaaa", 20, 0, 1.0f, false, 18, u"aaa"},
        {u"a}b", 100, 0, 1.0f, false, 3, u"ab"},  // a '}' is never copied
    };
    for (const Case& c : cases) {
        std::u16string line;
        EXPECT_EQ(m_mgr.GetLine(c.text, line, c.width, c.start, c.scale, c.keepNl), c.next);
        EXPECT_EQ(line, c.line);
    }
}

TEST_F(TextMeasure, GetLineANeverSplitsADoubleByteCharacter) {
    std::string line;
    // The first pair brings the line to 18 and the second would make it 30, so the break falls at
    // byte 3, where the second pair starts.
    EXPECT_EQ(m_mgr.GetLineA("a\xB0\xA1\xB0\xA1", line, 20, 0, 1.0f, false), 3);
    EXPECT_EQ(line, "a\xB0\xA1");
    EXPECT_EQ(m_mgr.GetLineA("a{0xFF}bc}D}", line, 100, 0, 1.0f, false), 12);
    EXPECT_EQ(line, "abc}D");  // '}' closing a tag or after 'D' is dropped, another kept
}

TEST_F(TextMeasure, GetLineInclusiveKeepsTheOverflowingCharacter) {
    std::u16string line;
    // Three letters take 18 of the 20 pixels; the fourth reaches 24 and is still taken, where
    // GetLine stops at 3.
    EXPECT_EQ(m_mgr.GetLineInclusive(u"aaaaaa", line, 20, 0, 1.0f), 4);
    EXPECT_EQ(line, u"aaaa");
    EXPECT_EQ(m_mgr.GetLineInclusive(u"{0xFF0000}aaaa", line, 20, 0, 1.0f), 14);
    EXPECT_EQ(line, u"{0xFF0000}aaaa");  // tags stay in the line
    EXPECT_EQ(m_mgr.GetLineInclusive(u"a\nb", line, 20, 0, 1.0f), 2);
}

// An end of 0 means that no break is needed, not that nothing fits. Otherwise it is the byte
// offset where the next line starts, past a newline or a two-byte "\\n". A line may fill the width
// exactly: five letters make 30 in the tagged case, which ends at 10 + 4 + 5 + 1 = 20.
TEST_F(TextMeasure, GetLineEnd) {
    struct Case {
        const char* text;
        int width;
        float scale;
        bool brackets;
        int end;
    } cases[] = {
        {"aaaa", 100, 1.0f, false, 0},
        {"aaaaaa", 20, 1.0f, false, 3},
        {"aaaa [bbbb]", 40, 1.0f, false, 7},
        {"aaaa [bbbb]", 40, 1.0f, true, 5},   // the bracketed name moves whole
        {"[bbbbbbbb] c", 20, 1.0f, true, 0},  // its '[' is the first byte: the text stays whole
        {"a]b [cc", 20, 1.0f, true, 3},       // a '[' without ']' is no candidate
        {"ab\ncd", 100, 1.0f, false, 3},
        {"ab\\ncd", 100, 1.0f, false, 4},
        {"{0xFF0000}aaaa{END}aa", 30, 1.0f, false, 20},
        {"aaaaaa", 20, 0.5f, false, 0},
        {"\xB0\xA1\xB0\xA1", 20, 1.0f, false, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(m_mgr.GetLineEndA(c.text, c.width, c.scale, c.brackets), c.end) << c.text;
}

// The height is the line count times the line height, and an empty text still takes one line. Six
// tagged letters at width 18 give two lines, since three letters fit exactly.
TEST_F(TextMeasure, WrappedHeights) {
    struct Case {
        std::u16string text;
        float width;
        int lines;
    } cases[] = {
        {u"", 50, 1},
        {u"abc", 50, 1},
        {u"ab\ncd\nef", 50, 3},
        {u"aaaaaaaaaa", 20, 4},
        {u"{0xFF0000}aaaaaa{END}", 18, 2},
        {u"x{never closed aaaaaaaaaaaaaaaaaaa", 6, 1},
    };
    for (const Case& c : cases) {
        std::vector<int> widths;
        EXPECT_EQ(m_mgr.GetWrappedHeight(c.text, c.width, 14, 1.0f, &widths, false), 14 * c.lines);
        EXPECT_EQ(static_cast<int>(widths.size()), c.text.empty() ? 0 : c.lines);  // an empty text stores none
    }
    std::vector<int> widths;
    EXPECT_EQ(m_mgr.GetWrappedHeightA("aaaaaaaaaa", 20, 10, 1.0f, &widths, false), 40);
    EXPECT_EQ(widths, (std::vector<int>{18, 18, 18, 6}));
    // Emptied by hand, so the next expectation does not depend on whether the call appends or
    // replaces.
    widths.clear();
    EXPECT_EQ(m_mgr.GetWrappedHeightA("aaaa", 20, 10, 0.5f, &widths, false), 10);
    EXPECT_EQ(widths, (std::vector<int>{12}));
    // A text that alone does not fit its first character is one line, not an endless loop.
    EXPECT_EQ(m_mgr.GetWrappedHeightA("aaaa", 2, 10, 1.0f, nullptr, false), 10);
    // Longer than the 512-byte buffers: only 511 bytes take part.
    EXPECT_EQ(m_mgr.GetWrappedHeightA(std::string(2000, 'a'), 60, 1, 1.0f, nullptr, false), 52);
}

TEST_F(TextMeasure, CentresAndLongestLine) {
    jTextRect r{10, 20, 100, 50};
    // The third member of the rectangle is a width: 10 + 100 / 2 is 60.
    EXPECT_EQ(m_mgr.GetRectCentreX(r), 60);
    // Two lines of height 12 between 0 and 100: 0 + 50 + 20 - 12.
    EXPECT_EQ(m_mgr.GetWrappedTextCentreY("aaaaaa", r, 20, 0, 100), 58);
    LongestLineInfo info;
    m_mgr.MeasureLongestLine("ab\n{0xFF0000}abcd{END}\nxyzw", info);
    // "abcd" and "xyzw" are equally long, and the earlier line is kept. Its tags are left out of
    // both text and length.
    EXPECT_EQ(info.text, "abcd");
    EXPECT_EQ(info.length, 4);
    EXPECT_EQ(info.lines, 3);
    // 24 is the width of the four letters of the longest line.
    EXPECT_FLOAT_EQ(m_mgr.GetLongestLineOffset("ab\nabcd", 5, info, 2), 24.0f + 2 - 5);
    // A '{' never closed: the search stops at the end of the text.
    m_mgr.MeasureLongestLine("ab\nabc{dd\neeeeeeee", info);
    EXPECT_EQ(info.text, "abc");
    // The open brace takes in the newline after it too, so the long last line is never counted.
    EXPECT_EQ(info.lines, 2);
}

// A position of -1 means that the whole text was copied; otherwise it is the index of the first
// unit left out. Tags are copied and count in the index, so three letters after a 10-unit tag give
// 13. A newline ends the copy even where the rest would fit, and is itself kept.
TEST_F(TextMeasure, TruncateToWidth) {
    jFont* f = m_mgr.GetCurrentFont();
    struct Case {
        std::u16string text;
        int width;
        float scale;
        int pos;
        std::u16string out;
    } cases[] = {
        {u"abc", 70, 1.0f, -1, u"abc"},
        {u"abcdef", 20, 1.0f, 3, u"abc"},
        {u"abcdef", 20, 0.5f, -1, u"abcdef"},
        {u"{0xFF0000}abcdef", 20, 1.0f, 13, u"{0xFF0000}abc"},
        {u"ab\ncd", 70, 1.0f, 3, u"ab\n"},
    };
    for (const Case& c : cases) {
        std::u16string out;
        EXPECT_EQ(f->TruncateToWidth(c.text, out, c.width, c.scale), c.pos);
        EXPECT_EQ(out, c.out);
    }
}

TEST_F(TextMeasure, TruncatedTextDrawsWithinItsWidth) {
    // The full text is 16 letters and a space, 99 pixels, so only the width of 100 leaves it
    // whole.
    for (int width : {10, 25, 70, 100}) {
        std::u16string out;
        m_mgr.GetCurrentFont()->TruncateToWidth(u"Somebody Longname", out, width, 1.0f);
        int w = m_mgr.DrawText(0, 0, out.c_str(), 0x1, 1.0f, 0xFFFFFFFF, 255, 0);
        EXPECT_LE(w, width);
        EXPECT_EQ(w, m_mgr.GetTextWidth(out.c_str()));
        m_mgr.Flush();
    }
}

TEST_F(TextMeasure, WrappedHeightAgreesWithDrawnLines) {
    const char* texts[] = {"aaaa bbbb cccc dddd", "short", "ab\ncd\nef", "{0xFF0000}aaaaaaaaaa{END}bbbbbbbbbb",
                           "\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1 x"};
    for (const char* t : texts) {
        m_mgr.DrawTextExA(0, 0, 40, 14, t, 0x1, 1.0f, 0xFFFFFFFF, true, false, false);
        std::set<int> ys;
        // Several queued items can share a line, so distinct y values are counted instead of
        // items. This needs a mode without an outline, whose passes are shifted vertically as
        // well.
        for (int i = 0; i < Count(); ++i) ys.insert(At(i).y);
        EXPECT_EQ(static_cast<int>(ys.size()) * 14, m_mgr.GetWrappedHeightA(t, 40, 14, 1.0f, nullptr, false)) << t;
        m_mgr.Flush();
    }
}

TEST_F(TextMeasure, NoCurrentFontMeasuresNothing) {
    jFontManager m(&m_dev);
    EXPECT_EQ(m.GetTextWidthA("abc"), 0);
    EXPECT_EQ(m.GetFontHeight(), 0);
    EXPECT_EQ(m.GetLineEndA("abc", 1, 1.0f, false), 0);
    EXPECT_EQ(m.AddBoxTextA("abc", 0, 1.0f, 0xFFFFFFFF), 0);
    // Asks for heavier, outlined text, so the extra passes must also stay out of the queue.
    EXPECT_EQ(m.DrawTextA(0, 0, "abc", 0x10011, 1.0f, 0xFFFFFFFF, 255, 0), 0);
    EXPECT_EQ(m.GetQueuedCount(), 0);
    EXPECT_EQ(m.GetRenderer()->GetItemCount(), 0);
}
