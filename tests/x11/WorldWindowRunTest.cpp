// The built client in a window on desktops of several sizes, taken into the sample world: the
// world stands where it stands in a headless run, whatever the desktop's size, and the window
// shows the frame the device drew.
#include <algorithm>
#include <string>

#include "XvfbDisplay.h"
#include "support/HeadlessRun.h"
#include "support/SampleClientRun.h"
#include "support/SampleStageSprites.h"
#include "support/SampleWorld.h"

namespace x11test {
namespace {

// The player enters at the map's east end (view left at world x 1024), as in the headless run.
constexpr int16_t kEnterX = 1700, kEnterY = 640;
constexpr int kViewLeft = 2048 - 1024;

struct DesktopCase {
    int w, h;
};
void PrintTo(const DesktopCase& c, std::ostream* os) { *os << c.w << "x" << c.h; }

class WorldWindowRun : public XvfbTest, public ::testing::WithParamInterface<DesktopCase> {
protected:
    void SetUp() override {
        UseScreen(GetParam().w, GetParam().h);
        XvfbTest::SetUp();
    }
};

// The helper stands at the screen's right edge (centred at width + 15 - its width) as part of
// the screen, not of the world, and wears red too: its columns are not the player's.
constexpr int kHelperLeftWorldWindow = 1024 + 15 - fixture::kHelperW - fixture::kHelperW / 2;

// The columns where the player's red figure stands in the frame, left of the helper.
struct Columns {
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1, count = 0;
};
Columns RedFigure(const plat::image::Bitmap& bmp) {
    Columns c;
    for (int x = 0; x < std::min(bmp.w, kHelperLeftWorldWindow); ++x) {
        int inColumn = 0;
        for (int y = 300; y < bmp.h; ++y) {
            const uint32_t p = bmp.At(x, y);
            if (((p >> 16) & 0xFF) >= 150 && ((p >> 8) & 0xFF) <= 90 && (p & 0xFF) <= 90) {
                ++inColumn;
                c.top = std::min(c.top, y), c.bottom = std::max(c.bottom, y);
            }
        }
        if (inColumn < 5) continue;
        c.count += inColumn;
        c.left = std::min(c.left, x), c.right = std::max(c.right, x);
    }
    return c;
}

TEST_P(WorldWindowRun, TheWorldStandsWhereTheHeadlessRunDrawsIt) {
    fixture::SampleClientRun run("vdx11world", kEnterX, kEnterY);
    run.UseDisplay(m_xvfb.Display());
    std::string script = fixture::EnterWorldScript();
    // The player's shirt where it enters, 26 rows above the ground, once the world's fade-in is
    // over.
    script += fixture::PixelTrigger(kEnterX - kViewLeft, fixture::kSampleFieldGroundScreenY - 26, 0xC63031) +
              "dump standing 0 0 1024 768\n";
    script += "+1 dump last 0 0 1024 768\n";
    ASSERT_TRUE(run.Run(script));
    plat::image::Bitmap standing;
    ASSERT_TRUE(run.Dump("standing", standing));
    ASSERT_EQ(standing.w, 1024);
    ASSERT_EQ(standing.h, 768);
    const Columns figure = RedFigure(standing);
    ASSERT_GT(figure.count, 50) << "the player is drawn in the frame";
    EXPECT_LT(std::abs((figure.left + figure.right) / 2 - (kEnterX - kViewLeft)), 40)
        << "the player stands at its world place less the view's left, not shifted by the desktop";
    EXPECT_LT(figure.bottom, 768 - 60) << "the player stands above the quick-slot bar, inside the frame";
}

INSTANTIATE_TEST_SUITE_P(Desktops, WorldWindowRun, ::testing::Values(DesktopCase{1280, 1024}, DesktopCase{1920, 1080}),
                         [](const ::testing::TestParamInfo<DesktopCase>& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

}  // namespace
}  // namespace x11test
