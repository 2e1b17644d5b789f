// The name plate's kept widths against the texts measured at each call, over a run of frames in
// which names, guild names, titles, fonts and the code page change.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/TextUtil.h"
#include "media/text/jFontManager.h"
#include "support/FixtureDir.h"
#include "support/FntWriter.h"
#include "world/NamePlateWidths.h"

namespace {

// The test glyphs with the double-byte code of U+AC00 in code page 949, each `extra` wider.
std::vector<uint8_t> PlateWidthsFont(int extra) {
    std::vector<fixture::FntGlyph> glyphs = fixture::MakeTestGlyphs(12, 16, {0xB0A1});
    for (fixture::FntGlyph& g : glyphs) g.width = static_cast<uint8_t>(g.width + extra);
    return fixture::WriteFnt(glyphs, 16);
}

struct PlateWidthsCodePage {
    int saved = g_nCodePage;
    ~PlateWidthsCodePage() { g_nCodePage = saved; }
};

}  // namespace

TEST(NamePlateWidths, KeptWidthsAreThoseMeasuredAtEachCall) {
    fixture::FixtureDir dir("platewidths");
    const std::string narrow = dir.Write("narrow.fnt", PlateWidthsFont(0)).string();
    const std::string wide = dir.Write("wide.fnt", PlateWidthsFont(3)).string();
    PlateWidthsCodePage codePage;
    jFontManager fm(nullptr);
    const int a = 1, b = 2;  // two players
    struct Step {
        const int* who;
        const char16_t *name, *guild, *title;
        bool wideFont;
        int codePage;
    } steps[] = {
        {&a, u"ab", u"", u"", false, 1252},
        {&a, u"ab", u"", u"", false, 1252},                 // kept
        {&a, u"a b c", u"", u"t", false, 1252},             // the name changes
        {&a, u"a b c", u"longer guild", u"t", false, 1252}, // the guild name changes
        {&b, u"a b c", u"longer guild", u"t", false, 1252}, // another player, the same texts
        {&b, u"x", u"longer guild", u"a title", false, 1252},
        {&a, u"a b c", u"longer guild", u"t", true, 1252},  // a wider font
        {&b, u"x", u"longer guild", u"a title", true, 1252},
        {&a, u"a b c", u"longer guild", u"t", false, 1252}, // back to the first font
        {&a, u"\uAC00\uAC00", u"", u"\uAC00", false, 1252}, // no such character in the code page
        {&a, u"\uAC00\uAC00", u"", u"\uAC00", false, 949},  // a double-byte one in this one
        {&a, u"\uAC00\uAC00", u"", u"\uAC00", false, 1252},
        {&b, u"", u"", u"", false, 1252},                   // nothing to measure
    };
    NamePlateWidths widths;
    int i = 0;
    for (const Step& s : steps) {
        ASSERT_TRUE(fm.SelectFont((s.wideFont ? wide : narrow).c_str()));
        g_nCodePage = s.codePage;
        const std::u16string tag = u"[" + std::u16string(s.guild) + u"]";
        const int widest = std::max(fm.GetTextWidth(s.name), fm.GetTextWidth(tag.c_str()));
        const NamePlateWidths::Plate& plate = widths.Names(fm, s.who, s.name, s.guild);
        EXPECT_EQ(plate.tag, tag) << i;
        EXPECT_EQ(plate.widest, widest) << i;
        EXPECT_EQ(widths.Title(fm, s.who, s.title), fm.GetTextWidth(s.title)) << i;
        ++i;
    }
    // The widths differ between the steps, so a width kept past a change would show.
    ASSERT_TRUE(fm.SelectFont(narrow.c_str()));
    const int narrowWidth = fm.GetTextWidth(u"a b c");
    ASSERT_TRUE(fm.SelectFont(wide.c_str()));
    EXPECT_NE(fm.GetTextWidth(u"a b c"), narrowWidth);
    g_nCodePage = 949;
    const int doubleByte = fm.GetTextWidth(u"\uAC00");
    g_nCodePage = 1252;
    EXPECT_NE(fm.GetTextWidth(u"\uAC00"), doubleByte);
}

TEST(NamePlateWidths, WithoutAFontEveryWidthIsNone) {
    jFontManager fm(nullptr);
    NamePlateWidths widths;
    const int who = 0;
    const NamePlateWidths::Plate& plate = widths.Names(fm, &who, u"ab", u"g");
    EXPECT_EQ(plate.tag, u"[g]");
    EXPECT_EQ(plate.widest, 0);
    EXPECT_EQ(widths.Title(fm, &who, u"t"), 0);
}
