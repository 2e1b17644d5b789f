/*
 * Pins down the fixed-size UTF-16 string jString and FormatThousands, which writes a number with
 * comma groups into a caller's array. The string tests read m_szText directly as well as through
 * c_str(), because units past the terminator are checked too: Set and Clear leave zeros there,
 * while plain assignment may leave old units. Text beyond 159 units is cut. Table-driven cases
 * build a fresh string or array per input, so no case sees another's leftovers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/NumberText.h"
#include "core/jString.h"

namespace {
// Starts at the terminator itself, so a true result also proves that the text is terminated.
bool TailIsZero(const jString& s) {
    size_t n = s.Length();
    for (size_t i = n; i < jString::kCapacity; ++i)
        if (s.m_szText[i] != 0) return false;
    return true;
}
std::u16string Repeat(char16_t c, size_t n) { return std::u16string(n, c); }
}  // namespace

TEST(jString, NewStringIsEmptyAndAllZero) {
    jString s;
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_TRUE(TailIsZero(s));
    EXPECT_EQ(s.m_pNext, nullptr);
    EXPECT_EQ(s.m_pPrev, nullptr);
}

// Every unit goes, the last one included; the list links stay.
TEST(jString, ClearZeroesTheWholeBufferAndKeepsTheLinks) {
    jString s, a, b;
    // Filling the last unit too leaves no terminator, so a Clear that relied on the text length
    // could not pass.
    for (char16_t& u : s.m_szText) u = u'x';
    s.m_pNext = &a;
    s.m_pPrev = &b;
    s.Clear();
    for (size_t i = 0; i < jString::kCapacity; ++i) ASSERT_EQ(s.m_szText[i], 0) << "unit " << i;
    EXPECT_EQ(s.m_pNext, &a);
    EXPECT_EQ(s.m_pPrev, &b);
}

TEST(jString, SetClearsTheTailButAssignmentDoesNot) {
    jString s(u"abcdef");
    s.Set(u"abc");
    EXPECT_EQ(std::u16string(s.c_str()), u"abc");
    EXPECT_TRUE(TailIsZero(s));
    s.Set(nullptr);
    EXPECT_TRUE(s.IsEmpty());

    jString t(u"abcdef");
    // Writes units 0 to 3, the terminator included, so the old 'e' at 4 survives behind it.
    t = u"abc";
    EXPECT_EQ(std::u16string(t.c_str()), u"abc");
    EXPECT_EQ(t.m_szText[4], u'e');  // left as it was
    jString other(u"xy");
    t = other;
    EXPECT_EQ(std::u16string(t.c_str()), u"xy");
}

TEST(jString, TextIsCopiedVerbatim) {
    jString s;
    s = u"%s";
    EXPECT_EQ(std::u16string(s.c_str()), u"%s");
    s += u"%d";
    EXPECT_EQ(std::u16string(s.c_str()), u"%s%d");
}

TEST(jString, AppendAndOverlongTextsStayInside) {
    jString s(u"ab");
    s += u"cd";
    s += jString(u"e");
    EXPECT_EQ(std::u16string(s.c_str()), u"abcde");

    jString big(Repeat(u'x', 300).c_str());
    EXPECT_EQ(big.Length(), 159u);
    big += u"more";
    EXPECT_EQ(big.Length(), 159u);
    EXPECT_EQ(big.m_szText[159], 0);

    // A surrogate pair that would straddle the limit is left out whole.
    std::u16string t = Repeat(u'a', 158) + u"\U0001F600";
    // 158 units plus the pair make 160; only one unit is free, so the length stays 158, not 159
    // with half a pair.
    jString pair(t.c_str());
    EXPECT_EQ(pair.Length(), 158u);
}

TEST(jString, SelfAssignmentAndOverlappingSet) {
    jString s(u"abcdef");
    const jString& same = s;  // through a reference, as callers reach it
    s = same;
    EXPECT_EQ(std::u16string(s.c_str()), u"abcdef");
    // The source lies inside the destination, so zeroing the buffer before copying would destroy
    // it. The old "ef" at units 4 and 5 must still be cleared afterwards.
    s.Set(s.c_str() + 2);
    EXPECT_EQ(std::u16string(s.c_str()), u"cdef");
    EXPECT_TRUE(TailIsZero(s));
}

TEST(jString, StripPath) {
    struct Case { std::u16string in, out; };
    const Case cases[] = {
        {u"Data/Image/a.spr", u"a.spr"}, {u"Data\\Image\\a.spr", u"a.spr"}, {u"Data/Image/", u""},
        {u"a.spr", u"a.spr"}, {u"x\\y/z", u"z"},
    };
    for (const Case& c : cases) {
        jString s(c.in.c_str());
        s.StripPath();
        EXPECT_EQ(std::u16string(s.c_str()), c.out) << std::string(c.in.begin(), c.in.end());
    }
}

TEST(jString, ToForwardSlashes) {
    jString s(u"Data\\Image\\sub\\");
    s.ToForwardSlashes();
    EXPECT_EQ(std::u16string(s.c_str()), u"Data/Image/sub/");
}

TEST(jString, SetExtension) {
    // The text after the last dot is replaced and the dot stays; a name without a dot is left
    // unchanged.
    struct Case { std::u16string in, ext, out; };
    const Case cases[] = {
        {u"a.b.spr", u"mot", u"a.b.mot"}, {u"abc", u"mot", u"abc"}, {u"x.", u"spr", u"x.spr"},
        {u"name.spr", u"", u"name."},
    };
    for (const Case& c : cases) {
        jString s(c.in.c_str());
        s.SetExtension(c.ext.c_str());
        EXPECT_EQ(std::u16string(s.c_str()), c.out);
    }
    // 150 letters and the dot take 151 units, leaving room for 8 of the 40 extension units.
    jString longName((Repeat(u'n', 150) + u".s").c_str());
    longName.SetExtension(Repeat(u'e', 40).c_str());
    EXPECT_EQ(longName.Length(), 159u);
}

TEST(FormatThousands, GroupsOfThreeFromTheRight) {
    // INT64_MIN has no positive int64_t counterpart, so plain negation would overflow; -123 guards
    // against a comma right after the sign.
    struct Case { int64_t v; std::u16string out; };
    const Case cases[] = {
        {0, u"0"}, {999, u"999"}, {1000, u"1,000"}, {100000, u"100,000"}, {1234567, u"1,234,567"},
        {INT64_MAX, u"9,223,372,036,854,775,807"}, {-1234, u"-1,234"}, {-123, u"-123"},
        {INT64_MIN, u"-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) {
        char16_t buf[32];
        FormatThousands(c.v, buf);
        EXPECT_EQ(std::u16string(buf), c.out) << c.v;
    }
    char16_t small[4];
    // Three units and the terminator fit, so "123,456" is cut just before its comma.
    FormatThousands(123456, small);
    EXPECT_EQ(std::u16string(small), u"123");
}
