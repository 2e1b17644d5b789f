// The built client, headless on the sample data against the local servers: the elder Maren's
// enchantment names its helpful items beside the service panel, each with its picture, and her
// ranking rewards name the points each reward is reached at.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ImageFile.h"
#include "support/HeadlessRun.h"
#include "support/SampleClientData.h"
#include "support/SampleLocalRun.h"

namespace {

// Her talk (Space beside her), then one of its options clicked, what it opens dumped as NAME
// once its text `wait` is drawn.
std::string HelpfulItemsOptionScript(int x, int y, const char* wait, const char* name) {
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    return "+10 hold 32 57\n+100ms release 32 57\ndrawn \"Go to the helper\" move " + at + "\n+10 click " + at +
           "\ndrawn \"" + wait + "\" move 1 1\n+2 dump " + name + "\n+10 hold 27 1\n+100ms release 27 1\n" +
           "+10 hold 27 1\n+100ms release 27 1\n+10 hold 27 1\n+100ms release 27 1\n";
}

// The helpful items' cells in the side panel beside the service panel (1024 x 768), top to
// bottom: a picture over a cell's dark ground has bright pixels (a channel above 0xA0).
constexpr int kHelpfulCellX = 574, kHelpfulCellY[] = {238, 345, 452}, kHelpfulCellSide = 30;
int BrightPixelsHelpfulItems(const plat::image::Bitmap& bmp, int x0, int y0) {
    int n = 0;
    for (int y = y0; y < y0 + kHelpfulCellSide && y < bmp.h; ++y)
        for (int x = x0; x < x0 + kHelpfulCellSide && x < bmp.w; ++x) {
            const uint32_t p = bmp.At(x, y);
            n += (p >> 16 & 0xFF) > 0xA0 || (p >> 8 & 0xFF) > 0xA0 || (p & 0xFF) > 0xA0 ? 1 : 0;
        }
    return n;
}

bool DrawsHelpfulItems(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(SampleHelpfulItemsRun, TheEnchantmentNamesItsHelpfulItemsAndTheRewardsTheirPoints) {
    // West to the elder, then her enchantment and her ranking rewards.
    std::string script = fixture::InTheWorldScript() + fixture::WalkWestScript(fixture::BesideTheElder());
    script += HelpfulItemsOptionScript(462, 292, "200 cash", "enchant");
    script += HelpfulItemsOptionScript(462, 412, "Short blade X 3", "ranking");
    script += "+0 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplehelpful", script, &run));

    const std::vector<std::string> enchant = fixture::DrawnTexts(run.dumps, "enchant");
    for (const fixture::SampleHelpfulItem& h : fixture::SampleHelpfulItems())
        EXPECT_TRUE(DrawsHelpfulItems(enchant, h.name)) << "the helpful items do not name " << h.id;
    for (const std::string& t : fixture::PlaceholderTexts(enchant)) ADD_FAILURE() << "the enchantment draws \"" << t << "\"";
    plat::image::Bitmap shot;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "enchant.png", shot));
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(BrightPixelsHelpfulItems(shot, kHelpfulCellX, kHelpfulCellY[i]), 30) << "no picture in the cell of "
                                                                                    << fixture::SampleHelpfulItems()[i].name;

    // The two point rewards at their rising thresholds; none at 0.
    const std::vector<std::string> ranking = fixture::DrawnTexts(run.dumps, "ranking");
    EXPECT_TRUE(DrawsHelpfulItems(ranking, "100 points"));
    EXPECT_TRUE(DrawsHelpfulItems(ranking, "300 points"));
    EXPECT_FALSE(DrawsHelpfulItems(ranking, "0 points"));
    for (const std::string& t : fixture::PlaceholderTexts(ranking)) ADD_FAILURE() << "the rewards draw \"" << t << "\"";
}

}  // namespace
