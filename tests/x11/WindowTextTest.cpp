// A line of sample text drawn through the font manager shows in the client's window where
// its glyphs are. The sample fonts' glyphs are 6 wide (space 3, double-byte 12) and fully
// covered but for their last column.
#include <string>
#include <vector>

#include "ClientWindow.h"
#include "core/TextUtil.h"
#include "media/device/jD3DDevice.h"
#include "media/text/jFontManager.h"
#include "support/FixtureDir.h"
#include "support/FntWriter.h"

namespace x11test {
namespace {

constexpr int kTextX = 200, kTextY = 300, kGlyphH = 12;
constexpr uint32_t kWhite = 0xFFFFFF, kRed = 0xFF0000, kBackground = 0x000000;

// One glyph of the line as drawn: where it starts, how wide it is and its covered part.
struct Cell {
    int x, width, covered;
    uint32_t colour;
};

// "Load {0xFF0000}Vd{END} " then the double-byte character B0 A1, in white otherwise.
std::vector<Cell> LaidOut() {
    std::vector<Cell> cells;
    int x = kTextX;
    auto put = [&](int width, int covered, uint32_t colour) {
        cells.push_back({x, width, covered, colour});
        x += width;
    };
    for (int i = 0; i < 4; ++i) put(6, 5, kWhite);  // L o a d
    put(3, 0, kWhite);                               // space
    put(6, 5, kRed);                                 // V
    put(6, 5, kRed);                                 // d
    put(3, 0, kWhite);                               // space
    put(12, 11, kWhite);                             // B0 A1
    return cells;
}
const char kLine[] = "Load {0xFF0000}Vd{END} \xB0\xA1";

// What a pixel of the text's neighbourhood should show.
uint32_t ExpectedAt(const std::vector<Cell>& cells, int x, int y) {
    if (y < kTextY || y >= kTextY + kGlyphH) return kBackground;
    for (const Cell& c : cells)
        if (x >= c.x && x < c.x + c.covered) return c.colour;
    return kBackground;
}

class WindowText : public ClientWindowTest {
protected:
    void SetUp() override {
        ClientWindowTest::SetUp();
        if (HasFatalFailure()) return;
        g_nCodePage = 949;
        ASSERT_TRUE(fixture::WriteBlockFonts(m_dir.Path()));
        m_fonts = std::make_unique<jFontManager>(g_pD3DDevice);
        ASSERT_TRUE(m_fonts->SelectFont((m_dir.Path() / "Image" / "Font" / "vlfont1.fnt").string().c_str()));
        ASSERT_EQ(m_fonts->GetFontHeight(), kGlyphH);
    }
    void TearDown() override {
        m_fonts.reset();
        ClientWindowTest::TearDown();
    }

    fixture::FixtureDir m_dir{"x11text"};
    std::unique_ptr<jFontManager> m_fonts;
};

TEST_F(WindowText, ShowsTheTaggedLineWhereItsGlyphsAre) {
    const std::vector<Cell> cells = LaidOut();
    const int right = cells.back().x + cells.back().width;
    EXPECT_EQ(m_fonts->GetTextWidthA(kLine), right - kTextX);

    g_pD3DDevice->Clear(0, 1.0f);
    g_pD3DDevice->BeginScene();
    m_fonts->DrawTextA(kTextX, kTextY, kLine, kTextDraw, 1.0f, 0xFFFFFFFF, 255, 0);
    m_fonts->Flush();
    g_pD3DDevice->EndScene();

    const Screenshot want = BackBufferShown();
    const Screenshot got = PresentAndGrab(want);
    ASSERT_EQ(got.width, kW);
    ASSERT_EQ(got.height, kH);
    EXPECT_EQ(FirstDifference(got, want), "");

    // The text box and a margin around it, pixel by pixel.
    int wrong = 0;
    for (int y = kTextY - 4; y < kTextY + kGlyphH + 4; ++y)
        for (int x = kTextX - 4; x < right + 4; ++x) {
            const uint32_t e = ExpectedAt(cells, x, y);
            if (got.At(x, y) != e && ++wrong <= 10)
                ADD_FAILURE() << std::hex << "window at (" << std::dec << x << ", " << y << ") shows 0x" << std::hex
                              << got.At(x, y) << ", expected 0x" << e;
        }
    EXPECT_EQ(wrong, 0);

    // Nothing of the text outside its box.
    int stray = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const bool inBox = x >= kTextX && x < right && y >= kTextY && y < kTextY + kGlyphH;
            if (!inBox && got.At(x, y) != kBackground) ++stray;
        }
    EXPECT_EQ(stray, 0);

    struct Probe {
        int x, y;
        uint32_t shown;
    };
    const Probe probes[] = {
        {kTextX, kTextY, kWhite},           {kTextX + 4, kTextY + 11, kWhite}, {kTextX + 5, kTextY, kBackground},
        {kTextX, kTextY + 12, kBackground}, {kTextX - 1, kTextY, kBackground}, {kTextX + 24, kTextY + 5, kBackground},
        {kTextX + 27, kTextY + 5, kRed},    {kTextX + 37, kTextY + 5, kRed},   {kTextX + 38, kTextY + 5, kBackground},
        {kTextX + 42, kTextY + 5, kWhite},  {kTextX + 52, kTextY + 5, kWhite}, {kTextX + 53, kTextY + 5, kBackground},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(got.At(p.x, p.y), p.shown) << "at (" << p.x << ", " << p.y << ")";
}

}  // namespace
}  // namespace x11test
