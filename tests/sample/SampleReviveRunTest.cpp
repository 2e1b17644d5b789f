// The built client, headless on the sample data against the local servers: the player killed
// by "die" takes the revival menu's Town answer; the warp goes to where the death message said
// the player comes back (the first field, the sample's town), the local field server answers it,
// and the player stands there again, alive, its life bar full.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "support/ColourBox.h"
#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"
#include "support/SampleSecondPlayer.h"
#include "support/SampleTables.h"

namespace {

// The sample character's dress as the world draws it; the life bar's red in the character
// panel (the bar from x 82, 173 pixels long).
constexpr uint32_t kDressRgbReviveRun = 0x731C18, kLifeRgbReviveRun = 0xC02828;

// The dress's box about the middle of the screen, where the view keeps the player.
fixture::ColourBox DressReviveRun(const plat::image::Bitmap& bmp) {
    return fixture::NearRgbBox(bmp, 400, 480, 720, 660, kDressRgbReviveRun);
}

int LifeBarReviveRun(const plat::image::Bitmap& bmp) { return fixture::CountNearRgb(bmp, 82, 6, 82 + 173, 14, kLifeRgbReviveRun); }

TEST(SampleReviveRun, TheTownAnswerBringsThePlayerBackAliveInTheTown) {
    // The menu's Town button, then its question's first button.
    std::string s = fixture::InTheWorldScript() + "+2 dump standing\n" + fixture::SayScript("die");
    s += "drawn \"Revive in the town\" move 336 233\n+2 dump fallen\n" + fixture::SettledTrigger("336 233") + "click 336 233\n";
    s += "drawn \"Revive in the town?\" move 519 402\n+2 dump asked\n" + fixture::SettledTrigger("519 402") + "click 519 402\n";
    s += "pixel 120 10 C02828 move 1 1\n+2 dump revived\n+0 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplerevive", s, &run));
    EXPECT_NE(run.served.find("the local player dies"), std::string::npos) << run.served;
    // The death message's return point, which the local field server knows and answers.
    EXPECT_NE(run.served.find("warp to 1/1 at (600, 640)"), std::string::npos) << run.served;
    EXPECT_EQ(run.served.find("warp request refused"), std::string::npos) << run.served;

    plat::image::Bitmap standing, fallen, revived;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "standing.png", standing));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "fallen.png", fallen));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "revived.png", revived));
    const fixture::ColourBox down = DressReviveRun(fallen), up = DressReviveRun(revived);
    ASSERT_GT(down.pixels, 50) << "the player lies in the world";
    EXPECT_GT(down.w, down.h) << "lying on the ground";
    ASSERT_GT(up.pixels, 50) << "the player is drawn in the town";
    EXPECT_GT(up.h, up.w) << "standing again";
    EXPECT_LT(LifeBarReviveRun(fallen), 10) << "no life left after the death";
    EXPECT_GT(LifeBarReviveRun(standing), 100) << "the life bar before the death";
    EXPECT_GT(LifeBarReviveRun(revived), LifeBarReviveRun(standing) + 20) << "full, more than the entry's 1,100 of 1,200";
    const std::vector<std::string> drawn = fixture::DrawnTexts(run.dumps, "revived");
    EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "Revive in the town"), drawn.end()) << "the revival menu is gone";
    // Each row of the menu on one line of its column: a row broken in two would lie over the row
    // 14 pixels below it, and a word broken at the column's edge reads as two.
    std::map<int32_t, std::string> texts;
    for (const auto& [id, text] : fixture::SampleTexts()) texts[id] = text;
    const std::vector<std::string> menu = fixture::DrawnTexts(run.dumps, "fallen");
    const auto whole = [&](int32_t id) { return std::find(menu.begin(), menu.end(), texts[id]) != menu.end(); };
    for (int32_t id : {1015129, 1015132, 1015133, 1015134, 1015135, 1015136})
        EXPECT_TRUE(whole(id)) << "\"" << texts[id] << "\" is drawn on one line";
    EXPECT_TRUE(whole(1015130) || whole(1015131)) << "the town's loss row is drawn on one line";
    // The second player's balloon caption stays whole in its box over it.
    const std::vector<std::string> world = fixture::DrawnTexts(run.dumps, "standing");
    EXPECT_NE(std::find(world.begin(), world.end(), fixture::kSampleSecondPlayerBalloon), world.end());
    for (const char* dump : {"fallen", "asked", "revived"})
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, dump)))
            ADD_FAILURE() << dump << " draws \"" << t << "\"";
}

}  // namespace
