// The built client, headless on the sample data against the local servers: "die" said in the
// chat kills the sample character (the local field server's death message), the client reports
// the death, lays the player down on the ground and opens the revival menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>
#include <string>

#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"

namespace {

// The sample character's dress as the world draws it, and the title band of the sample's
// window grounds (the revival menu's among them).
constexpr uint32_t kDressRgb = 0x731C18, kBandRgbDeathRun = 0x2C4060;

struct FigureBoxDeathRun {
    int w = 0, h = 0, pixels = 0;
};

// The bounding box of the dress's pixels about the place the player enters at (the middle of
// the screen) and slides to when it falls.
FigureBoxDeathRun DressBox(const plat::image::Bitmap& bmp) {
    int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1, n = 0;
    for (int y = 500; y < 650 && y < bmp.h; ++y)
        for (int x = 420; x < 700 && x < bmp.w; ++x)
            if (fixture::NearRgb(bmp.At(x, y), kDressRgb)) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                ++n;
            }
    return n ? FigureBoxDeathRun{x1 - x0 + 1, y1 - y0 + 1, n} : FigureBoxDeathRun{};
}

// The revival menu's first choice, and the left end of the menu's title band, left of where the
// stage's event banners and windows come up over it.
constexpr char kRevivalMenuText[] = "Revive in the town";
constexpr int kRevivalBandArea = 48 * 22;
int RevivalBandPixels(const plat::image::Bitmap& b) { return fixture::CountNearRgb(b, 252, 152, 300, 174, kBandRgbDeathRun); }

TEST(SampleDeathRun, DieInTheChatLaysThePlayerDownAndOpensTheRevivalMenu) {
    const std::string s = fixture::InTheWorldScript() + fixture::SayScript("die") + "drawn \"" + kRevivalMenuText +
                          "\" dump fallen\n+0 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsampledeath", s, &run));
    EXPECT_NE(run.served.find("the local player dies"), std::string::npos) << run.served;
    // The death is reported: request 229 of the ordinary death, request 71 of the lying down.
    EXPECT_NE(run.served.find("field request 229 "), std::string::npos) << run.served;
    EXPECT_NE(run.served.find("field request 71 "), std::string::npos) << run.served;

    plat::image::Bitmap standing, fallen;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "entered.png", standing));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "fallen.png", fallen));
    const FigureBoxDeathRun up = DressBox(standing), down = DressBox(fallen);
    ASSERT_GT(up.pixels, 50) << "the player stands in the world";
    ASSERT_GT(down.pixels, 50) << "the player is still drawn";
    EXPECT_GT(up.h, up.w) << "standing";
    EXPECT_GT(down.w, down.h) << "lying on the ground";
    EXPECT_LT(RevivalBandPixels(standing), kRevivalBandArea / 4) << "the menu's place is free before";
    EXPECT_GT(RevivalBandPixels(fallen), kRevivalBandArea * 3 / 4) << "the revival menu is up on its titled ground";
    for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, "fallen")))
        ADD_FAILURE() << "the revival menu draws \"" << t << "\"";
}

}  // namespace

namespace {

// Red system lines (the refusals) in a row of the screen's left side, where the system lines
// stand: the game-info panel's, just above the chat window.
int RedLinePixelsDeathRun(const plat::image::Bitmap& bmp, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1 && y < bmp.h; ++y)
        for (int x = 40; x < 400 && x < bmp.w; ++x) {
            const uint32_t p = bmp.At(x, y);
            if ((p >> 16 & 0xFF) > 200 && (p >> 8 & 0xFF) < 80 && (p & 0xFF) < 80) ++n;
        }
    return n;
}

bool DrawsDeathRun(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The cash's refusal says the item's again, one line above it: a pixel of its first letter's
// stroke there. The town's way back ends with the field server's full life (after its warp and
// the stage entry): the life bar red again at its start.
constexpr char kSecondRefusalShown[] = "pixel 50 596 ff0000 ", kRevivedShown[] = "pixel 120 10 c02828 ";

// The revival menu's three buttons on the first field, a town map: the revival item and the
// cash are refused there (a red line each, the menu stays), the town asks first; its second
// button brings the menu back, its first sends the warp to the kept return point.
TEST(SampleDeathRun, EachButtonOfTheRevivalMenuDoesWhatItSays) {
    const char* const kMenu = kRevivalMenuText;
    const char kRefused[] = "Revival items cannot be used on this map.",
               kAsked[] = "Revive in the town?";  // the town question, on one line
    std::string s = fixture::InTheWorldScript() + fixture::SayScript("die");
    s += std::string("drawn \"") + kMenu + "\" move 458 233\n+2 dump menu\n" + fixture::SettledTrigger("458 233") + "click 458 233\n";
    s += std::string("drawn \"") + kRefused + "\" move 581 233\n+2 dump item\n" + fixture::SettledTrigger("581 233") + "click 581 233\n";
    s += kSecondRefusalShown + std::string("move 336 233\n+2 dump cash\n" + fixture::SettledTrigger("336 233") + "click 336 233\n");
    s += std::string("drawn \"") + kAsked + "\" move 561 402\n+2 dump town\n" + fixture::SettledTrigger("561 402") + "click 561 402\n";
    s += std::string("drawn \"") + kMenu + "\" move 336 233\n+2 dump cancelled\n" + fixture::SettledTrigger("336 233") + "click 336 233\n";
    s += std::string("drawn \"") + kAsked + "\" move 519 402\n" + fixture::SettledTrigger("519 402") + "click 519 402\n" + kRevivedShown + "dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplerevival", s, &run));
    plat::image::Bitmap menu, item, cash, town, cancelled;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "menu.png", menu));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "item.png", item));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "cash.png", cash));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "town.png", town));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "cancelled.png", cancelled));
    const auto band = RevivalBandPixels;
    EXPECT_GT(band(menu), kRevivalBandArea * 3 / 4) << "the menu is up";
    // The revival item: refused by its line; the menu comes back.
    EXPECT_TRUE(DrawsDeathRun(fixture::DrawnTexts(run.dumps, "item"), kRefused));
    EXPECT_GT(band(item), kRevivalBandArea * 3 / 4) << "the menu is up again after the item's refusal";
    // The cash: the same refusal, a second red line over the first.
    EXPECT_EQ(RedLinePixelsDeathRun(item, 593, 606), 0) << "one line after the item";
    EXPECT_GT(RedLinePixelsDeathRun(cash, 593, 606), 10) << "a second line after the cash";
    EXPECT_GT(band(cash), kRevivalBandArea * 3 / 4) << "the menu is up again after the cash's refusal";
    // The town: its question hides the menu; its second button shows it again.
    EXPECT_LT(band(town), kRevivalBandArea / 4) << "the question stands alone";
    EXPECT_GT(band(cancelled), kRevivalBandArea * 3 / 4) << "the menu is back after the question's second button";
    // Its first button: the warp request to the kept return point.
    EXPECT_NE(run.served.find("field request 133 (28 bytes)"), std::string::npos) << run.served;
    for (const char* dump : {"menu", "item", "cash", "town", "cancelled"})
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, dump)))
            ADD_FAILURE() << dump << " draws \"" << t << "\"";
}

}  // namespace
