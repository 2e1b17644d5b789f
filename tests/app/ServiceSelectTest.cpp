/*
 * Runs SelectService over edition keywords and reads back the globals it fills, from nation and
 * client version to fonts and the keyboard layout. A known keyword returns true and shows nothing;
 * any other tried here returns false, raises one message box and leaves the Korean defaults. The
 * selection outlives a test, so each test ends by choosing KOREA again.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/ServiceSelect.h"
#include "core/LocalePath.h"
#include "core/TextUtil.h"
#include "platform/Ime.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"

namespace {

struct EditionCase {
    const char* keyword;
    int nation;
    int version;
    int charSet;
    int codePage;
    const char* face;  // bytes in the edition's code page
    int size;
    bool thai;
};

// Several keywords share one edition: the first six rows differ only in the keyword, and so do QTR
// and Steam_Login. THAILAND alone has font size 20 and the Thai text flag.
const EditionCase kEditions[] = {
    {"KOREA", 0, 202508137, 129, 949, "\xb1\xbc\xb8\xb2", 10, false},
    {"ZORNI", 0, 202508137, 129, 949, "\xb1\xbc\xb8\xb2", 10, false},
    {"INET", 0, 202508137, 129, 949, "\xb1\xbc\xb8\xb2", 10, false},
    {"INETOFF", 0, 202508137, 129, 949, "\xb1\xbc\xb8\xb2", 10, false},
    {"BIXEL", 0, 202508137, 129, 949, "\xb1\xbc\xb8\xb2", 10, false},
    {"DOS", 0, 202508137, 129, 949, "\xb1\xbc\xb8\xb2", 10, false},
    {"QTR", 1, 202507164, 129, 949, "Arial", 10, false},
    {"Steam_Login", 1, 202507164, 129, 949, "Arial", 10, false},
    {"CHINA", 2, 202508219, 134, 936, "simsun", 10, false},
    {"THAILAND", 3, 202107073, 222, 874, "Tahoma", 20, true},
    {"TAIWAN", 4, 202508077, 136, 950, "SimSun-ExtB", 10, false},
    {"VIETNAM", 5, 202505146, 163, 1258, "Tahoma", 10, false},
};

}  // namespace

TEST(ServiceSelect, EveryKeywordSelectsItsEdition) {
    for (const auto& c : kEditions) {
        ASSERT_TRUE(SelectService(c.keyword)) << c.keyword;
        EXPECT_EQ(g_nNation, c.nation) << c.keyword;
        EXPECT_EQ(g_nClientVersion, c.version) << c.keyword;
        EXPECT_EQ(g_nFontCharSet, c.charSet) << c.keyword;
        EXPECT_EQ(g_nCodePage, c.codePage) << c.keyword;
        EXPECT_EQ(g_bThaiText != 0, c.thai) << c.keyword;
        // An edition gives the same face and size to every slot; only the bitmap font paths,
        // tested further down, vary by slot.
        for (int slot = 0; slot < kFontSlots; ++slot) {
            EXPECT_STREQ(g_aFontFace[slot], c.face) << c.keyword << slot;
            EXPECT_EQ(g_aFontSize[slot], c.size) << c.keyword << slot;
        }
    }
    SelectService("KOREA");
}

TEST(ServiceSelect, KeyboardLayoutFollowsTheEdition) {
    struct Case {
        const char* keyword;
        uint32_t layout;
    };
    // The low word of a layout is its language identifier, here repeated in the high word: 0x0412
    // gives 0x04120412. QTR keeps the Korean layout although its nation is 1.
    const Case cases[] = {{"KOREA", 0x04120412u},  {"QTR", 0x04120412u},    {"CHINA", 0x08040804u},
                          {"TAIWAN", 0x04040404u}, {"THAILAND", 0x041E041Eu}, {"VIETNAM", 0x042A042Au}};
    for (const Case& c : cases) {
        ASSERT_TRUE(SelectService(c.keyword)) << c.keyword;
        EXPECT_EQ(plat::win::KeyboardLayout(), c.layout) << c.keyword;
    }
    SelectService("KOREA");
}

TEST(ServiceSelect, BitmapFontsPerNation) {
    struct Case {
        const char* keyword;
        int slot;
        const char* path;
    } cases[] = {
        {"KOREA", 0, "Image/Font/vlfont1.fnt"},     {"KOREA", 4, "Image/Font/vlfont_name.fnt"},
        {"KOREA", 9, "Image/Font/vlfont1.fnt"},     {"QTR", 8, "Image/Font/vlfont_fine.fnt"},
        {"QTR", 9, "Image/Font/vlfont_fine.fnt"},   {"CHINA", 0, "Image/Font/SimSun1.fnt"},
        {"CHINA", 4, "Image/Font/SimSun_name.fnt"}, {"THAILAND", 0, "./zThailand/vlfont1.fnt"},
        {"THAILAND", 5, "./zThailand/vlfont5.fnt"}, {"THAILAND", 9, "./zThailand/vlfont9.fnt"},
        {"TAIWAN", 1, "Image/Font/gf14.fnt"},       {"TAIWAN", 5, "Image/Font/gf18.fnt"},
        {"VIETNAM", 2, "Image/Font/vlfont12.fnt"},  {"VIETNAM", 5, "Image/Font/vlfont10.fnt"},
        {"NOPE", 4, "Image/Font/vlfont_name.fnt"},
    };
    for (const auto& c : cases) {
        // The result is not asserted because NOPE is meant to fail, and the font paths must be the
        // Korean ones even then.
        SelectService(c.keyword);
        EXPECT_STREQ(g_aBitmapFontPath[c.slot], c.path) << c.keyword << c.slot;
    }
    SelectService("KOREA");
}

TEST(ServiceSelect, UnknownKeywordShowsTheVersionErrorAndSelectsKoreanDefaults) {
    // Other tests here also select unknown keywords, so boxes they raised must go before the count
    // below.
    plat::dialog::ClearRecords();
    // Near misses count as unknown: the match minds letter case, a trailing space and any suffix.
    for (const char* keyword : {"NOPE", "", "korea", "QTR_GG", "KOREA "}) {
        // Starting from CHINA makes every check below meaningful: code page 936 has to turn into
        // 949, so a failed selection overwrites the old edition instead of keeping it.
        SelectService("CHINA");
        EXPECT_FALSE(SelectService(keyword)) << keyword;
        EXPECT_EQ(g_nNation, 0);
        EXPECT_EQ(g_nClientVersion, -1);
        EXPECT_EQ(g_nFontCharSet, 129);
        EXPECT_EQ(g_nCodePage, 949);
        EXPECT_STREQ(g_aFontFace[0], "\xb1\xbc\xb8\xb2");
        EXPECT_EQ(g_aFontSize[9], 10);
    }
    auto records = plat::dialog::Records();
    // Five keywords, one box each; the CHINA selections in between add none.
    ASSERT_EQ(records.size(), 5u);
    for (const auto& r : records) {
        EXPECT_EQ(r.text, u"Game Service Version Error");
        EXPECT_EQ(r.caption, u"Error");
        EXPECT_EQ(r.flags, plat::dialog::kMbOk);
    }
    plat::dialog::ClearRecords();
    EXPECT_TRUE(SelectService("KOREA"));
    EXPECT_TRUE(plat::dialog::Records().empty());  // a known keyword shows nothing
}
