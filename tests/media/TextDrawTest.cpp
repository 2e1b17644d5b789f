#include <gtest/gtest.h>

#include <set>

#include "TextFixture.h"

namespace {

struct SpanExpect {
    const char* text;
    int x;
    uint32_t colour;
};

}  // namespace

class TextDraw : public TextTest {
protected:
    void ExpectSpans(const std::vector<SpanExpect>& want, int from = 0) {
        ASSERT_GE(Count(), from + static_cast<int>(want.size()));
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(TextAt(from + static_cast<int>(i)), want[i].text) << i;
            EXPECT_EQ(At(from + static_cast<int>(i)).x, want[i].x) << i;
            EXPECT_EQ(At(from + static_cast<int>(i)).colour, want[i].colour) << std::hex << i;
        }
    }
};

TEST_F(TextDraw, ColourTagsCutTheTextIntoSpans) {
    struct Case {
        const char* text;
        std::vector<SpanExpect> spans;
    } cases[] = {
        // Text, tagged span in the tag's red, green, blue and the call's alpha.
        {"ab +1 {0xFFFF0000}+ 5{END}", {{"ab +1 ", 100, 0x80FFFFFF}, {"+ 5", 130, 0x80FF0000}}},
        // Six and eight digits with the same low six are the same colour.
        {"{0xFFFF00}[a]{END}", {{"[a]", 100, 0x80FFFF00}}},
        {"{0x12FFFF00}[a]{END}", {{"[a]", 100, 0x80FFFF00}}},
        {" {0xFF69B4} x 2{END}", {{" ", 100, 0x80FFFFFF}, {" x 2", 103, 0x80FF69B4}}},
        // A colour tag that is never closed: everything in the call's colour.
        {"x{0xFF00FF00}yz", {{"x", 100, 0x80FFFFFF}, {"yz", 106, 0x80FFFFFF}}},
        // Between two colour tags: the call's colour.
        {"{0xFF0000}a{0x00FF00}b{END}", {{"a", 100, 0x80FFFFFF}, {"b", 106, 0x8000FF00}}},
        // An end tag that follows no colour tag: fully transparent before it.
        {"ab{END}cd", {{"ab", 100, 0x00FFFFFF}, {"cd", 112, 0x80FFFFFF}}},
        // '{' without "0x" or "EN" is text.
        {"a{b}c", {{"a{b}c", 100, 0x80FFFFFF}}},
        // The written line break before a colour tag is dropped.
        {"ab\\n{0xFF0000}c{END}", {{"ab", 100, 0x80FFFFFF}, {"c", 112, 0x80FF0000}}},
        // No hex digits: keeps the tag colour so far.
        {"{0xzz}a{END}", {{"a", 100, 0x80FFFFFF}}},
        // A tag without '}': its body colours, its characters are then drawn as text.
        {"ab{0xFF00", {{"ab", 100, 0x80FFFFFF}, {"0xFF00", 112, 0x80FFFFFF}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int w = m_mgr.DrawTextA(100, 40, c.text, 0x1, 1.0f, 0x80FFFFFF, 0x80, 0xFF000000);
        EXPECT_EQ(Count(), static_cast<int>(c.spans.size()));
        ExpectSpans(c.spans);
        int sum = 0;
        for (int i = 0; i < Count(); ++i) sum += At(i).pItem->m_nWidth;
        EXPECT_EQ(w, sum);
        for (int i = 0; i < Count(); ++i) EXPECT_EQ(At(i).y, 40);
        m_mgr.Flush();
    }
}

TEST_F(TextDraw, OutlinePassesUseTheOutlineColourForEverySpan) {
    m_mgr.DrawTextA(50, 60, "a{0xFF0000}b{END}", 0x10001, 1.0f, 0xFFFFFFFF, 255, 0xFF112233);
    ASSERT_EQ(Count(), 14);
    const int off[6][2] = {{-1, -1}, {0, -1}, {-1, 0}, {0, 1}, {1, 0}, {1, 1}};
    for (int p = 0; p < 6; ++p) {
        for (int s = 0; s < 2; ++s) {
            const auto& e = At(p * 2 + s);
            EXPECT_EQ(e.colour, 0xFF112233u);
            EXPECT_EQ(e.x, 50 + off[p][0] + s * 6);
            EXPECT_EQ(e.y, 60 + off[p][1]);
        }
    }
    ExpectSpans({{"a", 50, 0xFFFFFFFF}, {"b", 56, 0xFFFF0000}}, 12);
}

TEST_F(TextDraw, ColourConventions) {
    // Black at the call's alpha becomes light blue with an opaque black outline.
    m_mgr.DrawTextA(0, 0, "a", 0x1, 1.0f, 0xFF000000, 255, 0xFF000000);
    ASSERT_EQ(Count(), 7);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(At(i).colour, 0xFF000000u);
    EXPECT_EQ(At(6).colour, 0xFF9CDBFFu);
    m_mgr.Flush();
    // Alpha is clamped; the outline colour is black at that alpha.
    m_mgr.DrawTextA(0, 0, "a", 0x1, 1.0f, 0x7F000000, 300, 0xFF000000);
    EXPECT_EQ(Count(), 1);
    m_mgr.Flush();
    m_mgr.DrawTextA(0, 0, "a", 0x1, 1.0f, 0x40000000, 0x40, 0xFF000000);
    ASSERT_EQ(Count(), 7);
    EXPECT_EQ(At(0).colour, 0x40000000u);
    EXPECT_EQ(At(6).colour, 0x409CDBFFu);
    m_mgr.Flush();
    // DrawTextEx: opaque black becomes outlined yellow.
    m_mgr.DrawTextExA(0, 0, 200, 14, "a", 0x1, 1.0f, 0xFF000000, true, false, false);
    ASSERT_EQ(Count(), 7);
    EXPECT_EQ(At(0).colour, 0xFF000000u);
    EXPECT_EQ(At(6).colour, 0xFFFFFF00u);
}

TEST_F(TextDraw, AlignmentPlacesTheLineAsAWhole) {
    struct Case {
        const char* text;
        uint32_t flags;
        float scale;
        std::vector<int> xs;
    } cases[] = {
        {"aabbcc", 0x1, 1.0f, {100}},
        {"aabbcc", 0x1001, 1.0f, {82}},
        {"aabbcc", 0x100001, 1.0f, {64}},
        {"aabbcc", 0x101001, 1.0f, {64}},     // right wins over centred
        {"aabbcc", 0x5001, 1.0f, {100}},      // centre cancelled
        {"aabbcc", 0x100001, 1.5f, {46}},
        {"aabbcc", 0x1001, 0.54f, {90}},      // trunc(100 - 19.44 / 2)
        {"{0xFF0000}aa{END}bb{0x00FF00}cc{END}", 0x1001, 1.0f, {82, 94, 106}},
        {"{0xFF0000}aa{END}bb{0x00FF00}cc{END}", 0x100001, 1.0f, {64, 76, 88}},
        // Centred with both kinds of tag: the sum of truncated widths, halved as an integer.
        {"{0xFF0000}a{END}b", 0x1001, 1.1f, {94, 100}},
        {"ab", 0x1001, 1.1f, {93}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SCOPED_TRACE(c.flags);
        m_mgr.DrawTextA(100, 0, c.text, c.flags, c.scale, 0xFFFFFFFF, 255, 0);
        ASSERT_EQ(Count(), static_cast<int>(c.xs.size()));
        for (size_t i = 0; i < c.xs.size(); ++i) EXPECT_EQ(At(static_cast<int>(i)).x, c.xs[i]) << i;
        m_mgr.Flush();
    }
}

TEST_F(TextDraw, HeavierTextAndTheDrawBit) {
    // Heavier without draw: only the pass one pixel to the left.
    int w = m_mgr.DrawTextA(30, 5, "abc", 0x10, 1.0f, 0xFFFFFFFF, 255, 0);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(At(0).x, 29);
    EXPECT_EQ(w, 18);
    m_mgr.Flush();
    m_mgr.DrawTextA(30, 5, "a{0xFF0000}b{END}", 0x11, 1.0f, 0xFFFFFFFF, 255, 0);
    ASSERT_EQ(Count(), 4);
    // The heavier pass has no tag colours.
    ExpectSpans({{"a", 30, 0xFFFFFFFF}, {"b", 36, 0xFFFF0000}, {"a", 29, 0xFFFFFFFF}, {"b", 35, 0xFFFFFFFF}});
    m_mgr.Flush();
    EXPECT_EQ(m_mgr.DrawTextA(30, 5, "abc", 0x0, 1.0f, 0xFFFFFFFF, 255, 0), 0);
    EXPECT_EQ(m_mgr.DrawTextExA(30, 5, 100, 14, "abc", 0x10, 1.0f, 0xFFFFFFFF, true, false, false), 0);
    EXPECT_EQ(Count(), 0);
}

TEST_F(TextDraw, AnchorRightOfTheScreenQueuesNothing) {
    EXPECT_EQ(m_mgr.DrawTextA(1025, 0, "abc", 0x1, 1.0f, 0xFFFFFFFF, 255, 0), 0);
    EXPECT_EQ(Count(), 0);
    m_mgr.DrawTextA(1024, 0, "abc", 0x1, 1.0f, 0xFFFFFFFF, 255, 0);
    EXPECT_EQ(Count(), 1);
}

TEST_F(TextDraw, WideTextIsConvertedAndBounded) {
    m_mgr.DrawText(0, 0, u"Hi {0xFF0000}you{END}", 0x1, 1.0f, 0xFFFFFFFF, 255, 0);
    ExpectSpans({{"Hi ", 0, 0xFFFFFFFF}, {"you", 15, 0xFFFF0000}});
    m_mgr.Flush();
    // 700 characters fit the 512-byte buffer only in part: 511 are drawn.
    std::u16string longText(700, u'a');
    int w = m_mgr.DrawText(0, 0, longText.c_str(), 0x1, 1.0f, 0xFFFFFFFF, 255, 0);
    EXPECT_EQ(w, 511 * 6);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(TextAt(0).size(), 511u);
}

TEST_F(TextDraw, BoundedCopiesCutOnACharacterBoundary) {
    // 300 double-byte characters: the 1024-byte working copy holds 511 of them (1022 bytes).
    std::string dbcs;
    for (int i = 0; i < 600; ++i) dbcs += "\xB0\xA1";
    m_mgr.DrawTextExA(0, 0, 100000, 14, dbcs.c_str(), 0x1, 1.0f, 0xFFFFFFFF, true, false, false);
    int bytes = 0;
    for (int i = 0; i < Count(); ++i) {
        EXPECT_EQ(TextAt(i).size() % 2, 0u);
        for (size_t k = 0; k < TextAt(i).size(); k += 2) EXPECT_EQ(TextAt(i).substr(k, 2), "\xB0\xA1");
        bytes += static_cast<int>(TextAt(i).size());
    }
    EXPECT_LE(bytes, 1022);
    m_mgr.Flush();
    // A span holds at most 511 bytes: never half a character.
    std::string one = "a" + dbcs.substr(0, 600);
    m_mgr.DrawTextA(0, 0, one.c_str(), 0x1, 1.0f, 0xFFFFFFFF, 255, 0);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(TextAt(0).size(), 511u);
    EXPECT_EQ(TextAt(0).substr(509, 2), "\xB0\xA1");
}

TEST_F(TextDraw, ManyTagsFlushInsteadOfOverflowing) {
    std::string line;
    for (int i = 0; i < 300; ++i) line += "{0xFF0000}a{END}b";
    m_mgr.DrawTextA(0, 0, line.c_str(), 0x10001, 1.0f, 0xFFFFFFFF, 255, 0);
    EXPECT_LE(Count(), jFontManager::kQueueSize);
    m_mgr.Flush();
    EXPECT_EQ(m_quads.size(), 600u * 7);
}

TEST_F(TextDraw, DrawTextExBreaksLinesAndKeepsColours) {
    // 30 pixels per line; each line (int) 14.6 further down.
    int w = m_mgr.DrawTextExA(10, 20, 30, 14.6f, "{0xFF0000}aaaa aaaa{END} bb", 0x1, 1.0f, 0xFFFFFFFF, true, false,
                              false);
    ASSERT_EQ(Count(), 4);
    ExpectSpans({{"aaaa ", 10, 0xFFFF0000}, {"aaaa", 10, 0xFFFF0000}, {" ", 34, 0xFFFFFFFF}, {"bb", 10, 0xFFFFFFFF}});
    EXPECT_EQ(At(0).y, 20);
    EXPECT_EQ(At(1).y, 34);
    EXPECT_EQ(At(2).y, 34);
    EXPECT_EQ(At(3).y, 48);
    EXPECT_EQ(w, 12);  // the last line's width
}

TEST_F(TextDraw, DrawTextExHeavierOnEveryLine) {
    m_mgr.DrawTextExA(10, 0, 18, 12, "aaabbbccc", 0x11, 1.0f, 0xFFFFFFFF, true, false, false);
    std::set<int> ys;
    int heavy = 0;
    for (int i = 0; i < Count(); ++i) {
        ys.insert(At(i).y);
        heavy += At(i).x == 9;
    }
    EXPECT_EQ(ys, (std::set<int>{0, 12, 24}));
    EXPECT_EQ(heavy, 3);
}

TEST_F(TextDraw, DrawTextExOutlineAlpha) {
    m_mgr.DrawTextExA(0, 0, 100, 12, "ab", 0x10001, 1.0f, 0x80FFFFFF, true, true, false);
    ASSERT_EQ(Count(), 7);
    EXPECT_EQ(At(0).colour, 0x80000000u);
    m_mgr.Flush();
    m_mgr.DrawTextExA(0, 0, 100, 12, "ab", 0x10001, 1.0f, 0x80FFFFFF, true, false, false);
    EXPECT_EQ(At(0).colour, 0xFF000000u);
}

TEST_F(TextDraw, DrawTextExWithScaleZeroIsOneLine) {
    m_mgr.DrawTextExA(0, 0, 30, 12, "aaaaaaaaaaaa", 0x1, 0.0f, 0xFFFFFFFF, true, false, false);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(At(0).y, 0);
}
