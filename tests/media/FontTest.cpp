/*
 * Builds small font files in memory or in a temporary folder, loads them through jFont or
 * jFontManager, and checks widths, heights, unpacked pixels and error boxes. File fonts carry a
 * fixed glyph list, while system-face fonts start empty and gain a glyph when a code is first
 * measured. The system-face tests set global slot tables, code page and character set before
 * loading, and SlotGuard resets those afterwards. The manager tests that count error boxes read a
 * record list shared by the whole process, so they clear it before the calls they count.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>

#include "core/Edition.h"
#include "core/TextUtil.h"
#include "platform/CodePage.h"
#include "platform/MessageBox.h"
#include "media/text/jFont.h"
#include "media/text/jFontManager.h"
#include "support/FixtureDir.h"
#include "support/FntWriter.h"
#include "support/SampleData.h"

namespace {

// Levels are one byte per pixel, row after row. Tests that look only at widths, heights or counts
// leave them out.
fixture::FntGlyph Glyph(uint16_t code, uint8_t w, uint8_t h, std::vector<uint8_t> levels = {}) {
    fixture::FntGlyph g;
    g.code = code;
    g.width = w;
    g.height = h;
    g.levels = std::move(levels);
    return g;
}

// The file bytes die when this returns, so callers that unpack glyphs rely on the font holding its
// own copy. A failed load is recorded with EXPECT because ASSERT can't return from a function with
// a result; the font is handed back either way.
std::unique_ptr<jFont> LoadedFont(const std::vector<fixture::FntGlyph>& glyphs, uint8_t depth) {
    auto f = std::make_unique<jFont>();
    auto bytes = fixture::WriteFnt(glyphs, depth);
    EXPECT_TRUE(f->LoadFromMemory(bytes.data(), bytes.size()));
    return f;
}

// The destructor also runs when an ASSERT leaves a test early, so slot names and faces don't leak
// into the next test. It writes fixed values (129, 949, Thai text off) instead of restoring what
// it found, so a test must set its own values after making the guard.
struct SlotGuard {
    SlotGuard() { std::memset(g_aBitmapFontPath, 0, sizeof g_aBitmapFontPath); }
    ~SlotGuard() {
        g_bThaiText = 0;
        g_nFontCharSet = 129;
        g_nCodePage = 949;
        std::memset(g_aBitmapFontPath, 0, sizeof g_aBitmapFontPath);
        std::memset(g_aFontFace, 0, sizeof g_aFontFace);
    }
};

}  // namespace

// The font's height is that of its tallest glyph, here 11 out of 7, 11 and 9, whatever the order
// of the records. Widths stay per code, including the two-byte code 0xB0A1.
TEST(FontFile, LoadsGlyphsAndTallestHeight) {
    jFont f;
    auto bytes = fixture::WriteFnt({Glyph(65, 5, 7), Glyph(66, 3, 11), Glyph(0xB0A1, 12, 9)}, 16, 0xDEADBEEF);
    ASSERT_TRUE(f.LoadFromMemory(bytes.data(), bytes.size()));
    EXPECT_EQ(f.GetGlyphCount(), 3u);
    EXPECT_EQ(f.GetHeight(), 11);
    EXPECT_EQ(f.GetDepth(), 16);
    EXPECT_EQ(f.GetGlyphWidth(65), 5);
    EXPECT_EQ(f.GetGlyphWidth(66), 3);
    EXPECT_EQ(f.GetGlyphWidth(0xB0A1), 12);
}

// A file with no glyphs is still valid. With no neighbour to fall back on, both lookups answer -1,
// and the 9s in the buffer show that a failed unpack writes nothing.
TEST(FontFile, EmptyFontMeasuresMinusOneAndDrawsNothing) {
    jFont f;
    auto bytes = fixture::WriteFnt({}, 4);
    ASSERT_TRUE(f.LoadFromMemory(bytes.data(), bytes.size()));
    EXPECT_EQ(f.GetGlyphWidth('A'), -1);
    uint8_t buf[4] = {9, 9, 9, 9};
    EXPECT_EQ(f.UnpackGlyph(buf, 2, 'A'), -1);
    EXPECT_EQ(buf[0], 9);
    EXPECT_EQ(f.GetHeight(), 0);
}

TEST(FontFile, RefusesInvalidFiles) {
    auto good = fixture::WriteFnt({Glyph(65, 5, 7), Glyph(66, 3, 3)}, 4);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"short header", {1, 0, 0}});
    // The depth is the byte at offset 6. Only that byte differs from the good file, so the refusal
    // can come from nothing else.
    auto depth8 = good;
    depth8[6] = 8;
    cases.push_back({"depth 8", depth8});
    auto cut = good;
    cut.resize(cut.size() - 1);
    cases.push_back({"last record cut short", cut});
    // The glyph count opens the file. Its two lowest bytes become 0xFF, so it claims 65535 glyphs
    // while two records follow.
    auto huge = good;
    huge[0] = 0xFF;
    huge[1] = 0xFF;
    cases.push_back({"count beyond the file", huge});
    // A refused file must also leave the font without glyphs, not with the records that were
    // readable before the bad spot.
    for (const Case& c : cases) {
        jFont f;
        EXPECT_FALSE(f.LoadFromMemory(c.bytes.data(), c.bytes.size())) << c.what;
        EXPECT_EQ(f.GetGlyphCount(), 0u) << c.what;
    }
}

// Depth 4 takes 2 bits a pixel and depth 16 takes 4, rounded up to whole bytes over the entire
// glyph, not per row. For 5 x 7 that is 35 pixels: 70 bits make 9 bytes, 140 bits make 18. An
// empty glyph or an unsupported depth such as 8 gives 0.
TEST(FontFile, PackedSizes) {
    struct Case {
        int w, h, depth;
        size_t size;
    } cases[] = {{5, 7, 4, 9}, {5, 7, 16, 18}, {1, 1, 4, 1}, {1, 1, 16, 1}, {0, 9, 16, 0}, {3, 3, 8, 0}};
    for (const Case& c : cases) EXPECT_EQ(jGlyph::PackedSize(c.w, c.h, c.depth), c.size) << c.w << "x" << c.h;
}

TEST(FontFile, UnpacksLevelsAcrossRowBoundaries) {
    // 3 x 3 at depth 4: rows end inside bytes; every level of the 2-bit range appears.
    std::vector<uint8_t> l4 = {0, 1, 2, 3, 3, 2, 1, 0, 1};
    // At 4 bits a pixel a row takes 12 bits, so the second row starts in the middle of the second
    // byte.
    std::vector<uint8_t> l16 = {0, 15, 7, 13, 1, 2, 14, 8, 3};
    for (auto [depth, levels] : {std::pair{4, l4}, std::pair{16, l16}}) {
        auto f = LoadedFont({Glyph(65, 3, 3, levels)}, static_cast<uint8_t>(depth));
        uint8_t out[3 * 5];
        // 0xEE is above every level a glyph can hold, so a byte the unpacking left alone can be
        // told from one it wrote. The pitch of 5 leaves two such bytes after each row of 3.
        std::memset(out, 0xEE, sizeof out);
        EXPECT_EQ(f->UnpackGlyph(out, 5, 65), 3);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) EXPECT_EQ(out[y * 5 + x], levels[y * 3 + x]) << depth << " " << x << "," << y;
            EXPECT_EQ(out[y * 5 + 3], 0xEE);  // the pitch beyond the width is left alone
        }
    }
}

// A code without a glyph takes the next higher code in the sorted list, and past the end the last
// one. So 67 falls between 66 and 0xB0A1 and measures 3, 1 takes glyph 65, and 0xC8FE takes the
// last glyph. A font with glyphs therefore never answers -1 here.
TEST(FontFile, MissingCodeLandsOnNeighbour) {
    auto f = LoadedFont({Glyph(65, 1, 1), Glyph(66, 2, 1), Glyph(0xB0A1, 3, 1)}, 16);
    struct Case {
        uint16_t code;
        int width;
    } cases[] = {{65, 1}, {66, 2}, {67, 3}, {0xC8FE, 3}, {1, 1}, {0xB0A1, 3}};
    for (const Case& c : cases) EXPECT_EQ(f->GetGlyphWidth(c.code), c.width) << std::hex << c.code;
}

TEST(FontFile, LookupsFollowAReloadedGlyphList) {
    jFont f;
    auto first = fixture::WriteFnt({Glyph(65, 5, 1), Glyph(0x141, 7, 1), Glyph(0xB0A1, 3, 1)}, 16);
    ASSERT_TRUE(f.LoadFromMemory(first.data(), first.size()));
    // 65 and 0x141 share a low byte; 67 lands on its neighbour 0x141.
    EXPECT_EQ(f.GetGlyphWidth(65), 5);
    // Asking 65, then 0x141, then 65 again would catch a lookup memory that told codes apart by
    // their low byte alone.
    EXPECT_EQ(f.GetGlyphWidth(0x141), 7);
    EXPECT_EQ(f.GetGlyphWidth(67), 7);
    EXPECT_EQ(f.GetGlyphWidth(65), 5);
    // The second list moves 65 from the first place to the second, gives 67 a glyph of its own and
    // drops 0x141. An answer remembered from the first load would be wrong: 67 would still measure
    // 7, or 9 if only its old position were kept.
    auto second = fixture::WriteFnt({Glyph(60, 1, 1), Glyph(65, 9, 1), Glyph(67, 2, 1)}, 16);
    ASSERT_TRUE(f.LoadFromMemory(second.data(), second.size()));
    EXPECT_EQ(f.GetGlyphWidth(65), 9);
    EXPECT_EQ(f.GetGlyphWidth(67), 2);
    EXPECT_EQ(f.GetGlyphWidth(0x141), 2);  // past the last glyph: the last one
    EXPECT_EQ(f.GetGlyphWidth(0xB0A1), 2);
}

// The file is written with forward slashes but asked for with backslashes, so Load has to convert
// separators before opening it.
TEST(FontFile, LoadReadsFileWithEitherSeparator) {
    fixture::FixtureDir dir("font");
    dir.Write("Image/Font/a.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(12, 16), 16));
    jFont f;
    std::string path = (dir.Path() / "Image\\Font\\a.fnt").string();
    ASSERT_TRUE(f.Load(path.c_str()));
    EXPECT_EQ(f.GetGlyphWidth('A'), 6);
    EXPECT_EQ(f.GetHeight(), 12);
    jFont missing;
    EXPECT_FALSE(missing.Load((dir.Path() / "none.fnt").string().c_str()));
}

TEST(FontManagerSelect, CachesByNameIgnoringCase) {
    fixture::FixtureDir dir("font");
    dir.Write("Image/Font/vlfont1.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(12, 16), 16));
    dir.Write("Image/Font/vlfont2.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(14, 4), 4));
    jFontManager m(nullptr);
    std::string a = (dir.Path() / "Image/Font/vlfont1.fnt").string();
    std::string b = (dir.Path() / "Image/Font/vlfont2.fnt").string();
    ASSERT_TRUE(m.SelectFont(a.c_str()));
    // This pointer is compared again after another font was selected, so the manager must keep
    // earlier fonts alive and unmoved.
    jFont* first = m.GetCurrentFont();
    EXPECT_EQ(m.GetFontHeight(), 12);
    ASSERT_TRUE(m.SelectFont(b.c_str()));
    EXPECT_EQ(m.GetFontHeight(), 14);
    std::string upper = a;
    // The last 11 characters are the file name, "vlfont1.fnt"; the folder part keeps its case.
    for (size_t i = upper.size() - 11; i < upper.size(); ++i) upper[i] = static_cast<char>(std::toupper(upper[i]));
    // The cache compares without case; the file system is not asked again.
    ASSERT_TRUE(m.SelectFont(upper.c_str()));
    EXPECT_EQ(m.GetCurrentFont(), first);
}

// Names asked in turn, again and again, in other cases, between failures and fonts loaded later:
// each call gives the font its name was first loaded as, or none.
TEST(FontManagerSelect, NamesAskedInTurnGiveTheirFontsAgain) {
    fixture::FixtureDir dir("font");
    dir.Write("one.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(10, 16), 16));
    dir.Write("two.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(11, 16), 16));
    jFontManager m(nullptr);
    const std::string one = (dir.Path() / "one.fnt").string(), two = (dir.Path() / "two.fnt").string();
    const std::string three = (dir.Path() / "three.fnt").string();
    std::string oneUpper = one;
    // Upper-cases just "one.fnt", the last 7 characters.
    for (size_t i = oneUpper.size() - 7; i < oneUpper.size(); ++i) oneUpper[i] = static_cast<char>(std::toupper(oneUpper[i]));
    struct Step {
        const std::string* name;
        bool writeThree;  // three.fnt is written before this call
        int height;       // 0: no font
    };
    // The order mixes immediate repeats, switches, another spelling and failures. The missing font
    // is asked for twice before its file appears at the ninth step, then must load and stay
    // loaded.
    const Step steps[] = {{&one, false, 10},     {&one, false, 10},  {&two, false, 11},  {&oneUpper, false, 10},
                          {&three, false, 0},    {&oneUpper, false, 10}, {&three, false, 0}, {&two, false, 11},
                          {&three, true, 12},    {&one, false, 10},  {&three, false, 12}, {&oneUpper, false, 10},
                          {&two, false, 11},     {&two, false, 11}};
    plat::dialog::ClearRecords();
    std::map<std::string, jFont*> first;
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Step& st = steps[i];
        if (st.writeThree) dir.Write("three.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(12, 16), 16));
        EXPECT_EQ(m.SelectFont(st.name->c_str()), st.height != 0) << "step " << i;
        EXPECT_EQ(m.GetFontHeight(), st.height) << "step " << i;
        // After a failed call there is no current font at all; the one selected before is not
        // kept.
        if (st.height == 0) {
            EXPECT_EQ(m.GetCurrentFont(), nullptr) << "step " << i;
            continue;
        }
        std::string key = *st.name;
        for (char& c : key) c = static_cast<char>(std::tolower(c));
        // emplace leaves an existing entry alone, so the map holds the pointer from the first
        // success. The lower-cased key makes both spellings of "one.fnt" share an entry and so
        // expect the same font.
        auto [at, added] = first.emplace(key, m.GetCurrentFont());
        EXPECT_EQ(m.GetCurrentFont(), at->second) << "step " << i;
    }
    // three.fnt failed in two steps but was reported once.
    EXPECT_EQ(plat::dialog::Records().size(), 1u);
}

TEST(FontManagerSelect, FailureReportsAndLeavesNoFont) {
    fixture::FixtureDir dir("font");
    dir.Write("ok.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(12, 16), 16));
    jFontManager m(nullptr);
    ASSERT_TRUE(m.SelectFont((dir.Path() / "ok.fnt").string().c_str()));
    // Cleared after the good selection, so the single box counted below belongs to the failing
    // call.
    plat::dialog::ClearRecords();
    std::string bad = (dir.Path() / "missing.fnt").string();
    EXPECT_FALSE(m.SelectFont(bad.c_str()));
    EXPECT_EQ(m.GetCurrentFont(), nullptr);
    EXPECT_EQ(m.GetFontHeight(), 0);
    auto boxes = plat::dialog::Records();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, u"ERROR");
    // The message is built from the bytes of the name and converted as code page 949, so the box
    // shows the path as it was asked for.
    EXPECT_EQ(boxes[0].text, plat::text::ToWideString(949, "Font Load Fail[" + bad + "]"));
    EXPECT_EQ(boxes[0].flags, plat::dialog::kMbOk);
    // A later call tries the file again.
    dir.Write("missing.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(9, 16), 16));
    EXPECT_TRUE(m.SelectFont(bad.c_str()));
    EXPECT_EQ(m.GetFontHeight(), 9);
}

// Text is selected every frame: a font that stays missing is shown once, whatever the spelling,
// and another missing font gets its own box.
TEST(FontManagerSelect, AFontThatStaysMissingIsReportedOnce) {
    fixture::FixtureDir dir("fontonce");
    jFontManager m(nullptr);
    plat::dialog::ClearRecords();
    const std::string bad = (dir.Path() / "gone.fnt").string();
    std::string upper = bad;
    // Changes the 8 characters of "gone.fnt" only.
    for (size_t i = upper.size() - 8; i < upper.size(); ++i) upper[i] = static_cast<char>(std::toupper(upper[i]));
    const std::string other = (dir.Path() / "other.fnt").string();
    struct Call {
        const std::string* name;
        size_t boxesAfter;
    };
    // The second value is the running total of boxes. The upper-case spelling keeps it at 1, and
    // the second missing name raises it to 2, once.
    for (const Call& c : {Call{&bad, 1}, Call{&bad, 1}, Call{&upper, 1}, Call{&bad, 1}, Call{&other, 2}, Call{&other, 2}}) {
        EXPECT_FALSE(m.SelectFont(c.name->c_str())) << *c.name;
        EXPECT_EQ(m.GetCurrentFont(), nullptr);
        EXPECT_EQ(plat::dialog::Records().size(), c.boxesAfter) << *c.name;
    }
    auto boxes = plat::dialog::Records();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, plat::text::ToWideString(949, "Font Load Fail[" + bad + "]"));
    EXPECT_EQ(boxes[1].text, plat::text::ToWideString(949, "Font Load Fail[" + other + "]"));
    plat::dialog::ClearRecords();
}

TEST(GdiFont, SlotNameSelectsSystemFace) {
    SlotGuard guard;
    g_bThaiText = 1;
    g_nFontCharSet = 222;
    g_nCodePage = 874;
    // Both slots carry the same name with different faces and sizes, so the result shows which one
    // was taken. The name passed to Load differs in case, so slots are matched without regard to
    // it.
    std::strcpy(g_aBitmapFontPath[0], "./zThailand/vlfont1.fnt");
    std::strcpy(g_aBitmapFontPath[1], "./zThailand/vlfont1.fnt");
    std::strcpy(g_aFontFace[0], "Tahoma");
    std::strcpy(g_aFontFace[1], "Nonexistent");
    g_aFontSize[0] = 20;
    g_aFontSize[1] = 30;
    jFont f;
    ASSERT_TRUE(f.Load("./ZTHAILAND/VLFONT1.FNT"));  // no such file: the slot decides
    EXPECT_TRUE(f.IsGdiFont());
    EXPECT_EQ(f.GetDepth(), 16);
    EXPECT_EQ(f.GetHeight(), 20);  // the first matching slot's height
    // Nothing is rasterised on load. The first measurement of a code adds its glyph, taking the
    // count from 0 to 1, and asking again leaves it at 1.
    EXPECT_EQ(f.GetGlyphCount(), 0u);
    int wa = f.GetGlyphWidth('a');
    EXPECT_GT(wa, 0);
    EXPECT_EQ(f.GetGlyphCount(), 1u);
    EXPECT_EQ(f.GetGlyphWidth('a'), wa);  // cached, not rasterised again
    EXPECT_EQ(f.GetGlyphCount(), 1u);
    // Thai letter KO KAI (0xA1 in code page 874) is covered by the fallback.
    EXPECT_GT(f.GetGlyphWidth(0xA1), 0);
    EXPECT_EQ(f.GetGlyphCount(), 2u);
    uint8_t buf[64 * 64] = {};
    int w = f.UnpackGlyph(buf, 64, 0xA1);
    int lit = 0;
    for (int y = 0; y < f.GetHeight(); ++y)
        for (int x = 0; x < w; ++x) lit += buf[y * 64 + x] > 0;
    // A positive width alone could come from a blank cell; more than 10 lit pixels shows that a
    // shape was drawn.
    EXPECT_GT(lit, 10);
}

// Even with Thai text on and a slot filled, a name that matches no slot goes the ordinary way: the
// width of 6 comes from the file, not from a system face.
TEST(GdiFont, NameMatchingNoSlotIsReadAsFile) {
    SlotGuard guard;
    g_bThaiText = 1;
    std::strcpy(g_aBitmapFontPath[0], "slot.fnt");
    std::strcpy(g_aFontFace[0], "Tahoma");
    fixture::FixtureDir dir("font");
    dir.Write("other.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(12, 16), 16));
    jFont f;
    ASSERT_TRUE(f.Load((dir.Path() / "other.fnt").string().c_str()));
    EXPECT_FALSE(f.IsGdiFont());
    EXPECT_EQ(f.GetGlyphWidth('A'), 6);
}

TEST(GdiFont, GlyphsStayInsideTheSurfaceAndHeightGrows) {
    SlotGuard guard;
    g_nFontCharSet = 0;
    g_nCodePage = 1252;
    jFont small;
    ASSERT_TRUE(small.CreateGdiFont("DejaVu Sans", 8, 400));
    EXPECT_EQ(small.GetHeight(), 8);
    // Called for its effect: measuring rasterises the glyph, and a glyph taller than the requested
    // size may raise the font's height, but never lower it.
    small.GetGlyphWidth('g');
    EXPECT_GE(small.GetHeight(), 8);
    // A face asked for far taller than the 64 x 64 surface: the glyph is clipped to it.
    jFont big;
    ASSERT_TRUE(big.CreateGdiFont("DejaVu Sans", 120, 400));
    int w = big.GetGlyphWidth('W');
    EXPECT_GT(w, 0);
    EXPECT_LE(w, 64);
    EXPECT_LE(big.GetGlyphAt(0)->m_byHeight, 64);
    // The stored pixels must match the clipped size, not the requested one. A full 64 x 64 glyph
    // at 4 bits a pixel would take 2048 bytes.
    EXPECT_EQ(big.GetGlyphAt(0)->m_Pixels.size(), jGlyph::PackedSize(w, big.GetGlyphAt(0)->m_byHeight, 16));
}

TEST(GdiFont, DoubleByteCodeIsRasterisedFromTwoBytes) {
    SlotGuard guard;
    g_nFontCharSet = 129;
    g_nCodePage = 949;
    jFont f;
    ASSERT_TRUE(f.CreateGdiFont("DejaVu Sans", 12, 400));
    // The high byte 0xB0 is the lead byte and 0xA1 the trail byte of one character in code page
    // 949. It must give one glyph filed under the whole code, not two.
    f.GetGlyphWidth(0xB0A1);
    ASSERT_EQ(f.GetGlyphCount(), 1u);
    EXPECT_EQ(f.GetGlyphAt(0)->m_wCode, 0xB0A1);
    // Kept sorted as glyphs arrive out of order.
    f.GetGlyphWidth('Z');
    f.GetGlyphWidth('A');
    ASSERT_EQ(f.GetGlyphCount(), 3u);
    EXPECT_EQ(f.GetGlyphAt(0)->m_wCode, 'A');
    EXPECT_EQ(f.GetGlyphAt(1)->m_wCode, 'Z');
    EXPECT_EQ(f.GetGlyphAt(2)->m_wCode, 0xB0A1);
    // Each code still measures as its own glyph after the later ones moved it along the list.
    EXPECT_EQ(f.GetGlyphWidth('Z'), f.GetGlyphAt(1)->m_byWidth);
    EXPECT_EQ(f.GetGlyphWidth(0xB0A1), f.GetGlyphAt(2)->m_byWidth);
    EXPECT_EQ(f.GetGlyphCount(), 3u);
}
