// The sample fonts carry the glyphs of a real face: text drawn through the device shows the
// pixels FreeType draws for those characters, not filled boxes.
#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "media/device/jD3DDevice.h"
#include "media/text/jFont.h"
#include "media/text/jFontManager.h"
#include "platform/CodePage.h"
#include "support/FixtureDir.h"
#include "support/HeadlessRun.h"
#include "support/IniWriter.h"
#include "support/SampleFonts.h"
#include "support/SampleLocalRun.h"
#include "support/SampleTables.h"
#include "support/ScopedCodePage.h"
#include "support/TestDisplay.h"

namespace {

// FreeType's own coverage of one character in a cell: the face fontconfig picks for the
// character beside the sample face, at the cell height GDI would ask for.
struct Reference {
    int advance = 0, cell = 0;
    std::vector<uint8_t> cov;  // advance x cell
    uint8_t At(int x, int y) const { return cov[static_cast<size_t>(y) * advance + x]; }
    // Up to the rightmost column with any coverage.
    int InkWidth() const {
        int w = 0;
        for (int y = 0; y < cell; ++y)
            for (int x = w; x < advance; ++x)
                if (At(x, y) != 0) w = x + 1;
        return w;
    }
};

std::string FaceFileFor(char32_t ch) {
    FcInit();
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(fixture::kSampleFontFace));
    FcCharSet* set = FcCharSetCreate();
    FcCharSetAddChar(set, ch);
    FcPatternAddCharSet(pat, FC_CHARSET, set);
    FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    std::string path;
    if (FcPattern* m = FcFontMatch(nullptr, pat, &res)) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<const char*>(file);
        FcPatternDestroy(m);
    }
    FcCharSetDestroy(set);
    FcPatternDestroy(pat);
    return path;
}

Reference Render(char32_t ch, int cellHeight) {
    Reference r;
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) return r;
    FT_Face face = nullptr;
    const std::string file = FaceFileFor(ch);
    if (!file.empty() && FT_New_Face(lib, file.c_str(), 0, &face) == 0) {
        FT_Size_RequestRec req{};
        req.type = FT_SIZE_REQUEST_TYPE_REAL_DIM;
        req.height = cellHeight * 64;
        if (FT_Request_Size(face, &req) == 0 && FT_Load_Char(face, ch, FT_LOAD_RENDER) == 0) {
            const FT_Size_Metrics& m = face->size->metrics;
            const int ascent = static_cast<int>((m.ascender + 63) >> 6);
            r.cell = ascent + static_cast<int>((-m.descender + 63) >> 6);
            r.advance = static_cast<int>((face->glyph->advance.x + 32) >> 6);
            r.cov.assign(static_cast<size_t>(r.advance) * r.cell, 0);
            const FT_Bitmap& bm = face->glyph->bitmap;
            for (unsigned y = 0; y < bm.rows; ++y)
                for (unsigned x = 0; x < bm.width; ++x) {
                    const int cx = face->glyph->bitmap_left + static_cast<int>(x);
                    const int cy = ascent - face->glyph->bitmap_top + static_cast<int>(y);
                    if (cx >= 0 && cy >= 0 && cx < r.advance && cy < r.cell)
                        r.cov[static_cast<size_t>(cy) * r.advance + cx] = bm.buffer[y * bm.pitch + x];
                }
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(lib);
    return r;
}

struct GlyphCase {
    const char* name;
    const char* text;  // code page 949
    char32_t ch;
    bool toInk = false;  // a digit: as wide as its ink (the widest digit's, which 8's is)
};

const GlyphCase kGlyphs[] = {
    {"capital", "A", U'A'},
    {"descender", "g", U'g'},
    {"digit", "8", U'8', true},
    {"hangul", "\xB0\xA1", U'\uAC00'},  // the first syllable of the code page
    {"times", "\xA1\xBF", U'\u00D7'},   // an item's count, "name × 3"
};

void PrintTo(const GlyphCase& c, std::ostream* os) { *os << c.name; }

class SampleFontGlyphs : public ::testing::TestWithParam<GlyphCase> {
protected:
    fixture::FixtureDir m_dir{"samplefonts"};
};

TEST_P(SampleFontGlyphs, DrawTheFacesPixels) {
    const GlyphCase& c = GetParam();
    fixture::ScopedCodePage cp(949);
    ASSERT_TRUE(fixture::WriteSampleFonts(m_dir.Path()));
    fixture::TestDisplay display(128, 64);
    ASSERT_TRUE(display.Ready());
    jFontManager fonts(&display.Device());
    ASSERT_TRUE(fonts.SelectFont((m_dir.Path() / "Image" / "Font" / "vlfont1.fnt").string().c_str()));

    const int size = fixture::SampleFontSizes()[0];
    const Reference ref = Render(c.ch, size);
    ASSERT_GT(ref.advance, 0) << c.name;
    EXPECT_EQ(fonts.GetFontHeight(), ref.cell);
    EXPECT_EQ(fonts.GetTextWidthA(c.text), c.toInk ? ref.InkWidth() : ref.advance) << c.name;

    display.Device().Clear(0, 1.0f);
    const int x0 = 20, y0 = 20;
    fonts.DrawTextA(x0, y0, c.text, 0x1, 1.0f, 0xFFFFFFFF, 255, 0);
    fonts.Flush();
    int lit = 0, dark = 0;
    for (int y = 0; y < ref.cell; ++y)
        for (int x = 0; x < ref.advance; ++x) {
            uint16_t px = 0;
            ASSERT_TRUE(display.Pixel(x0 + x, y0 + y, &px));
            const uint8_t cov = ref.At(x, y);
            if (cov >= 32) {
                EXPECT_NE(px, 0) << c.name << " covered at (" << x << ", " << y << ")";
                ++lit;
            } else if (cov < 16) {
                EXPECT_EQ(px, 0) << c.name << " empty at (" << x << ", " << y << ")";
                ++dark;
            }
        }
    // A shape of its own: both ink and empty pixels inside its cell.
    EXPECT_GT(lit, 3) << c.name;
    EXPECT_GT(dark, lit / 2) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Characters, SampleFontGlyphs, ::testing::ValuesIn(kGlyphs),
                         [](const ::testing::TestParamInfo<GlyphCase>& i) { return std::string(i.param.name); });

TEST(SampleFonts, EveryFontOfTheEditionsLoadsWithItsCodePagesCharacters) {
    fixture::FixtureDir dir("samplefontfiles");
    ASSERT_TRUE(fixture::WriteSampleFonts(dir.Path()));
    for (const fixture::SampleFontFile& f : fixture::SampleFontFiles()) {
        jFont font;
        ASSERT_TRUE(font.Load((dir.Path() / f.path).string().c_str())) << f.path;
        EXPECT_GT(font.GetHeight(), 0) << f.path;
        // Every character of the code page's list has a glyph of its own: its lookup lands
        // on its own code, so widths differ where the face's advances differ.
        EXPECT_GT(font.GetGlyphWidth('W'), font.GetGlyphWidth('i')) << f.path;
        if (f.charset == 129) {
            EXPECT_GT(font.GetGlyphWidth(0xC8FE), font.GetGlyphWidth('i')) << f.path;
        }
    }
}

// A bitmap font draws a code it lacks as the glyph its search lands on, the next code above: a
// sign outside the Korean font's rows would show as the first syllable in an English text. Every
// text of the sample's string table, in the Korean edition's code page, keeps to the font's codes.
TEST(SampleFonts, EveryTextOfTheSampleStringTableHasItsGlyphsInTheKoreanFont) {
    std::vector<uint16_t> codes = fixture::SampleFontCodes(949);
    std::sort(codes.begin(), codes.end());
    for (const auto& [id, text] : fixture::SampleTexts()) {
        const std::u16string wide = plat::text::ToWideString(plat::text::kCpUtf8, text);
        const std::string mb = plat::text::ToMbString(949, wide);
        EXPECT_EQ(plat::text::ToWideString(949, mb), wide) << id << " \"" << text << "\" holds a character code page 949 lacks";
        for (size_t i = 0; i < mb.size(); ++i) {
            const auto b = static_cast<uint8_t>(mb[i]);
            uint16_t code = b;
            if (plat::text::IsLeadByte(949, b) && i + 1 < mb.size()) code = static_cast<uint16_t>(b << 8 | static_cast<uint8_t>(mb[++i]));
            if (code < 0x20) continue;  // line breaks and tabs are laid out, not drawn
            EXPECT_TRUE(std::binary_search(codes.begin(), codes.end(), code))
                << id << " \"" << text << "\" draws code " << std::hex << code << " the Korean sample font lacks";
        }
    }
}


// The large font (vlfont2) is drawn at two thirds of its size for the character list's level and
// job, the skill points and short captions, and at 0.54 for item counts: it is half as tall again
// as the interface font, so those read at about the interface font's size.
TEST(SampleFonts, TheLargeFontAtTwoThirdsIsAsTallAsTheInterfaceFont) {
    fixture::FixtureDir dir("samplelargefont");
    ASSERT_TRUE(fixture::WriteSampleFonts(dir.Path()));
    jFont normal, large;
    ASSERT_TRUE(normal.Load((dir.Path() / "Image" / "Font" / "vlfont1.fnt").string().c_str()));
    ASSERT_TRUE(large.Load((dir.Path() / "Image" / "Font" / "vlfont2.fnt").string().c_str()));
    EXPECT_GE(large.GetHeight() * 0.66, normal.GetHeight() * 0.9) << large.GetHeight() << " against " << normal.GetHeight();
    EXPECT_GE(large.GetGlyphWidth('8') * 0.66, normal.GetGlyphWidth('8') * 0.9);
    // Not so tall that a line of it at its own size outgrows two lines of the interface font.
    EXPECT_LT(large.GetHeight(), normal.GetHeight() * 2);
}

// The built client's character list on the sample data: the chosen character's level, drawn at
// two thirds of the large font under its name, stands as tall as a digit of the interface font.
TEST(SampleFonts, TheCharacterListsLevelReadsAtTheInterfaceFontsSize) {
    std::string script = fixture::EnterWorldScript();
    // Up to the chosen character's panel, short of Start: the script's lines before the one
    // that clicks it.
    const size_t start = script.rfind("click 924 680");
    ASSERT_NE(start, std::string::npos);
    script.resize(script.rfind('\n', start) + 1);
    script += "drawn \"12\" move 924 680\n+2 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplecharlevel", script, &run));
    plat::image::Bitmap list;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "last.png", list));

    // The level "12", centred on (W / 2 + 28, 286) in the list's light info colour over the
    // panel's dark ground: the rows its strokes light.
    int top = -1, bottom = -1;
    for (int y = 280; y < 312; ++y)
        for (int x = 512 + 28 - 30; x < 512 + 28 + 30; ++x)
            if (((list.At(x, y) >> 8) & 0xFF) >= 0x80) {
                if (top < 0) top = y;
                bottom = y;
                break;
            }
    ASSERT_GE(top, 0) << "no level drawn";
    // A digit of the interface font (a 14-pixel cell) stands 10 pixels tall; at two thirds of
    // the large font one stands at least 8 (at two thirds of the interface font, 6).
    EXPECT_GE(bottom - top + 1, 8) << "the level is " << bottom - top + 1 << " pixels tall";
}

}  // namespace
