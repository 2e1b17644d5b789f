// The built client, headless on the sample data against the local servers: the player walks west
// to the slime and swings at it with Z (the first quick slot's strike), each swing once the one
// before has come back and the slot's cooldown shade is gone, until it dies. Each hit shows its
// damage in the plain numbers' gold, the death brings the kill quest's counter line, the slime
// loses its name and fades out, and the local field server counts the kill.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/GroundMessages.h"
#include "support/HeadlessRun.h"
#include "support/MapLight.h"
#include "support/SampleDamageNumbers.h"
#include "support/SampleLocalRun.h"
#include "support/SampleWorld.h"

namespace {

constexpr uint32_t kSlimeRgb = 0xD03030;
// Around the slime on the screen at the field's west end (the view stands still there, its
// left edge on the map's, its top the rows the camera lifts it by, so that its place on the
// screen is its place on the map raised by those): its body, and over it where its hits' numbers
// rise: from 32 above the hit's place (the server's, 40 above the slime's feet), 50 lower for a
// hit at the same place as the one before (the killing blow after the first hit), drifting west
// as they rise.
constexpr int kViewRiseSlimeKill = 32 * fixture::kSampleFieldGroundRow - fixture::kSampleFieldGroundScreenY;
struct AroundTheSlime {
    int x0, y0, x1, y1;
};
AroundTheSlime SlimeBody() {
    return {fixture::SampleMonster().x - 60, 560 - kViewRiseSlimeKill, fixture::SampleMonster().x + 40, 680 - kViewRiseSlimeKill};
}
AroundTheSlime OverTheSlime() {
    return {fixture::SampleMonster().x - 120, 420 - kViewRiseSlimeKill, fixture::SampleMonster().x + 80, 660 - kViewRiseSlimeKill};
}
int LitPixels(const plat::image::Bitmap& bmp, uint32_t rgb, int light, const AroundTheSlime& a) {
    return fixture::LitSpotOf(bmp, rgb, light, a.x0, a.y0, a.x1, a.y1).pixels;
}

// The kill quest's line once the first kill is counted: its name, the count of the three asked
// for, and what is left.
constexpr char kKillLine[] = "[Thin the pack] 1 / 3 (2 to go)";
constexpr char kSlimeName[] = "Moss Slime";

// The first quick slot's icon (Z's strike) in its bar: the top row of its frame, the last row
// its cooldown's shade leaves.
constexpr int kStrikeSlotX = 436, kStrikeSlotY = 714;
constexpr uint32_t kStrikeFrameRgb = 0xC6C7E7;

// Z pressed as a player presses it (one swing) and let go once its hit came back, the frame
// that shows the hit's number dumped as "struck" (the number drifts and fades as it rises, so
// the frame it came on shows it whole however slowly later frames come); once the strike's
// cooldown shade has left the slot ("ready"), and the slot has stood still over two frames drawn
// after that, unless those frames drew the kill line, the swing again. The kill line stays up far
// longer than the cooldown, so a hit that came back late, after the cooldown, still ends the
// repeats: the frames looked at are drawn after the hit, never the hit's own frame alone.
std::string SwingUntilTheKill() {
    return std::string("+10 hold 90 44\nhit release 90 44\n+0 dump struck\n") +
           fixture::PixelTrigger(kStrikeSlotX, kStrikeSlotY, kStrikeFrameRgb) + "dump ready\nstill " +
           std::to_string(kStrikeSlotX) + " " + std::to_string(kStrikeSlotY) + " 1 1 again 4 \"" + kKillLine + "\"\n";
}

// The trigger of the dead slime gone from where it stood: the middle of its body shows the sky
// behind it again (the sky just over the ground, in the field's light, as it shows beside the
// slime; a body still faintly drawn over it shows more than 10 off in red and green). It is waited
// for so, not on the time the strike's cooldown leaves after the kill, which a late answer of the
// server shortens to nothing.
constexpr uint32_t kSkyOverTheGroundRgb = 0x738294;
std::string UntilTheSlimeIsGone() {
    const fixture::MonsterEntry m = fixture::SampleMonster();
    return fixture::PixelTrigger(m.x, m.y - kViewRiseSlimeKill - 15, kSkyOverTheGroundRgb);
}

// The field's light (in hundredths) under which both the slime's body before the first swing and
// the gold of a hit's number over it show best, the middle of such lights: the world is drawn
// dimmed by it, and the device's 16-bit steps make a span of lights show a colour alike.
int FieldLight(const plat::image::Bitmap& beside, const plat::image::Bitmap& struck) {
    int first = 100, last = 100, most = -1;
    for (int light = 30; light <= 100; light += 2) {
        const int n = std::min(LitPixels(beside, kSlimeRgb, light, SlimeBody()),
                               LitPixels(struck, fixture::SampleNumberStyleRgb(0), light, OverTheSlime()));
        if (n > most) most = n, first = last = light;
        else if (n == most && last == light - 2) last = light;
    }
    return (first + last) / 2;
}

bool Drawn(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(SampleSlimeKillRun, ZSwungAtTheSlimeUntilItDiesCountsTheKill) {
    std::string s = fixture::InTheWorldScript() + fixture::WalkWestScript(fixture::BesideTheSlime());
    s += "+10 dump beside\n" + SwingUntilTheKill() + "drawn \"" + kKillLine + "\" dump killed\n" + UntilTheSlimeIsGone() +
         "dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsampleslime", s, &run));

    EXPECT_NE(run.served.find("the sample monster takes "), std::string::npos) << run.served;
    EXPECT_NE(run.served.find("the sample monster dies, kill 1"), std::string::npos) << run.served;
    EXPECT_EQ(run.served.find("the sample monster is back"), std::string::npos) << "no swing after the kill";

    plat::image::Bitmap beside, struck, last;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "beside.png", beside));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "struck.png", struck));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "last.png", last));
    const int light = FieldLight(beside, struck);
    EXPECT_GT(LitPixels(beside, kSlimeRgb, light, SlimeBody()), 200) << "the slime stands beside the player";
    EXPECT_GT(LitPixels(struck, fixture::SampleNumberStyleRgb(0), light, OverTheSlime()), 20)
        << "the last hit's damage in gold over the slime";
    EXPECT_TRUE(Drawn(fixture::DrawnTexts(run.dumps, "killed"), kKillLine));
    EXPECT_EQ(LitPixels(last, kSlimeRgb, light, SlimeBody()), 0) << "the slime fades out as it dies";
    EXPECT_FALSE(Drawn(fixture::DrawnTexts(run.dumps, "last"), kSlimeName)) << "and its name with it";
}

}  // namespace
