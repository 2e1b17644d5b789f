// The built client, headless on the sample data against the local servers: the numbers a
// newcomer sees are a player's. The character walks at the base walking speed of its level
// cells (4.2 pixels an update step, 40 steps a second: some 170 pixels a second); the HP and MP
// bars stay inside their 300-pixel panel; each character is named once, as the character list
// names it; the map is named as the sample's map table names it; the purse reads in the
// sample's language.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"
#include "support/SampleTradeTexts.h"
#include "support/SampleWorld.h"

namespace {

// The player's figure where the entry places it (world x 600, screen x 511), the HP and MP
// bars' colours and rows, and where a bar of the panel ends (82 + 173).
constexpr uint32_t kNumbersPlayer = 0x731C18, kNumbersHp = 0xC02828, kNumbersMp = 0x2850C0;
constexpr int kNumbersBarsEnd = 82 + 173;
constexpr int kEntryWorldX = 600, kHoldMs = 1500;
// The figure's row: 30 above the ground.
constexpr int kNumbersFigureY = fixture::kSampleFieldGroundScreenY - 30;

std::string NumbersScript() {
    std::string s = fixture::EnterWorldScript();
    s += "log \"SetQuest End\" move 1 1\n" + fixture::PixelTrigger(511, kNumbersFigureY, kNumbersPlayer) + "dump entered\n";
    // The second player's trade question, declined; then the bag and its purse.
    s += std::string("drawn \"") + fixture::kSampleTradeQuestionShown + "\" move 561 736\n" + fixture::SettledTrigger("561 736") + "click 561 736\n" + fixture::HotKeyScript("73 23");
    s += "drawn \"12,500\" dump bag\n+10 hold 27 1\n+100ms release 27 1\n";
    // West for a second and a half: the game walks by the clock. Near the field's west end the
    // view stands still, so the figure's place on the screen is its place on the map.
    s += "+10 hold 37 203\n+" + std::to_string(kHoldMs) + "ms release 37 203\n+500ms dump walked\n+0 dump last\n";
    return s;
}

bool HasHangul(const std::string& utf8) {
    // Hangul syllables are U+AC00-U+D7A3: three bytes, the first EA-ED.
    return std::any_of(utf8.begin(), utf8.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 0xEA && b <= 0xED;
    });
}

TEST(SampleNumbersRun, PaceBarsNamesAndPurseAreAPlayers) {
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplenumbers", NumbersScript(), &run));

    plat::image::Bitmap entered;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "entered.png", entered));
    EXPECT_GT(fixture::CountNearRgb(entered, 82, 6, kNumbersBarsEnd, 14, kNumbersHp), 100) << "the HP bar";
    EXPECT_GT(fixture::CountNearRgb(entered, 82, 20, kNumbersBarsEnd, 28, kNumbersMp), 100) << "the MP bar";
    EXPECT_EQ(fixture::CountNearRgb(entered, kNumbersBarsEnd, 0, 780, 40, kNumbersHp), 0) << "HP beyond the panel";
    EXPECT_EQ(fixture::CountNearRgb(entered, kNumbersBarsEnd, 0, 780, 40, kNumbersMp), 0) << "MP beyond the panel";

    const std::vector<std::string> world = fixture::DrawnTexts(run.dumps, "entered");
    const auto drawn = [&world](const std::string& t) { return std::find(world.begin(), world.end(), t) != world.end(); };
    // The two characters of the list, by the names the list gives them, and no other spelling.
    EXPECT_TRUE(drawn("Alder"));
    EXPECT_TRUE(drawn("Brisk"));
    for (const std::string& t : world) {
        EXPECT_EQ(t.find("Brisa"), std::string::npos) << t;
        EXPECT_EQ(t.find("Field Field"), std::string::npos) << t;
    }
    EXPECT_TRUE(drawn("Green Vale")) << "the first field's name";

    const std::vector<std::string> bag = fixture::DrawnTexts(run.dumps, "bag");
    for (const std::vector<std::string>* texts : {&world, &bag})
        for (const std::string& t : *texts) EXPECT_FALSE(HasHangul(t)) << "\"" << t << "\" in an English sample";

    // The walk: the figure's mean place on its row.
    plat::image::Bitmap walked;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "walked.png", walked));
    long sum = 0, n = 0;
    for (int x = 240; x < 520; ++x)
        if (fixture::NearRgb(walked.At(x, kNumbersFigureY), kNumbersPlayer)) sum += x, ++n;
    ASSERT_GT(n, 0) << "the player's figure after the walk";
    const double figure = static_cast<double>(sum) / static_cast<double>(n);
    const double perSecond = (kEntryWorldX - figure) * 1000.0 / kHoldMs;
    // 4.2 pixels a step, 40 steps a second; a loaded machine's timing leaves room either way,
    // but neither the 1.0 of no level cell (40 a second) nor the walking skill's 7.0 (280).
    EXPECT_GT(perSecond, 110.0) << "walked to x " << figure;
    EXPECT_LT(perSecond, 230.0) << "walked to x " << figure;
}

}  // namespace
