// The built client, headless on the sample data against the local servers: what the field
// server sends unasked after the player kills the slime. The player walks west to it and swings
// with Z until the kill's experience line comes: the kill gives its experience, told among the
// system lines over the world, and the slime drops a flask where it fell, which lies on the
// ground once the slime has faded out. A few steps west over it the pick-up key takes it: the
// pick-up is told, and the flask joins its stack on the consumables page, which its quick slot
// counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/GroundMessages.h"
#include "support/HeadlessRun.h"
#include "support/MapLight.h"
#include "support/SampleFieldPushes.h"
#include "support/SampleItemIcons.h"
#include "support/SampleItemUse.h"
#include "support/SampleLocalRun.h"
#include "support/SampleWorld.h"

namespace {

using fixture::SampleKillRewards;

// The view at the field's west end is raised by the rows the camera lifts it by: a map row's
// place on the screen is its place on the map less this.
constexpr int kViewRiseFieldPushes = 32 * fixture::kSampleFieldGroundRow - fixture::kSampleFieldGroundScreenY;

// The experience line of one kill, as the sample string table words it.
std::string ExperienceLine() {
    return "You gained " + std::to_string(SampleKillRewards::kExperiencePerKill) + " experience.";
}

// Z pressed as a player presses it and let go once its hit came back; once the strike's cooldown
// shade has left the first quick slot and the slot has stood still over two frames, the swing
// again, until the kill's experience line is drawn.
constexpr int kStrikeSlotXPushes = 436, kStrikeSlotYPushes = 714;
constexpr uint32_t kStrikeFrameRgbPushes = 0xC6C7E7;
std::string SwingUntilTheExperience() {
    return std::string("+10 hold 90 44\nhit release 90 44\n") +
           fixture::PixelTrigger(kStrikeSlotXPushes, kStrikeSlotYPushes, kStrikeFrameRgbPushes) + "dump ready\n" +
           fixture::StillTrigger(kStrikeSlotXPushes, kStrikeSlotYPushes, 1, 1) + "again 3 \"" + ExperienceLine() + "\"\n";
}

// Where the slime stood and its drop falls (it bounces a few steps west of the slime's place),
// clear of the flask the map holds on entry further east.
struct AroundTheDrop {
    int x0, y0, x1, y1;
};
AroundTheDrop WhereTheDropFalls() {
    const fixture::MonsterEntry m = fixture::SampleMonster();
    return {m.x - 150, m.y - kViewRiseFieldPushes - 80, m.x + 60, m.y - kViewRiseFieldPushes + 20};
}
// The flask the map holds on entry, as the reference of how the field's light shows the flask.
AroundTheDrop AroundTheMapsFlask() {
    const fixture::GroundItemEntry e = fixture::SampleGroundItem();
    return {e.x - 40, e.y - kViewRiseFieldPushes - 60, e.x + 40, e.y - kViewRiseFieldPushes + 20};
}

// The flask's main colour: the most common colour of its picture.
uint32_t FlaskRgb() {
    const std::vector<uint32_t> px = fixture::SampleItemIconRgb(SampleKillRewards::kDroppedItem);
    uint32_t best = 0;
    long most = 0;
    for (uint32_t c : px) {
        if (c == 0) continue;
        const long n = std::count(px.begin(), px.end(), c);
        if (n > most) most = n, best = c;
    }
    return best;
}

int FlaskPixels(const plat::image::Bitmap& bmp, int light, const AroundTheDrop& a) {
    return fixture::LitSpotOf(bmp, FlaskRgb(), light, a.x0, a.y0, a.x1, a.y1).pixels;
}

// The trigger of the dead slime gone from where it stood: its body's middle shows the sky
// behind it again, in the field's light.
constexpr uint32_t kSkyOverTheGroundRgbPushes = 0x738294;
std::string UntilTheSlimeHasFaded() {
    const fixture::MonsterEntry m = fixture::SampleMonster();
    return fixture::PixelTrigger(m.x, m.y - kViewRiseFieldPushes - 15, kSkyOverTheGroundRgbPushes);
}

// The trigger of the drop come to rest: where it falls, the same in two frames one after the
// other.
std::string DropSettled() {
    const AroundTheDrop a = WhereTheDropFalls();
    return fixture::StillTrigger(a.x0, a.y0, a.x1 - a.x0, a.y1 - a.y0);
}

// The flask's stack on the consumables page as the server keeps it on entry, which its quick
// slot (C) shows by its count.
int FlasksOnEntry() {
    fixture::SampleItemUseServer items;
    for (int slot = 0; slot < 72; ++slot)
        if (items.Page(3, slot).id == SampleKillRewards::kDroppedItem) return items.Page(3, slot).count;
    return 0;
}

std::string PickedUpLine() { return "You got Blue tonic."; }

// A few steps west, over the drop, the pick-up key (Ctrl) held until the pick-up is told, then
// let go; the frame that shows the stack one larger is the last.
std::string PickUpTheDrop() {
    const fixture::MonsterEntry m = fixture::SampleMonster();
    return fixture::WalkWestScript({m.x - 20, m.x + 10}) + "+10 hold 17 29\ndrawn \"" + PickedUpLine() +
           "\" dump picked\n+0 release 17 29\ndrawn \"" + std::to_string(FlasksOnEntry() + 1) + "\" ";
}

bool ShownAmong(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(SampleFieldPushesRun, TheSlimesKillGivesExperienceAndDropsAFlask) {
    std::string s = fixture::InTheWorldScript() + fixture::WalkWestScript(fixture::BesideTheSlime());
    s += "+10 dump beside\n" + SwingUntilTheExperience() + "drawn \"" + ExperienceLine() + "\" dump experience\n" +
         UntilTheSlimeHasFaded() + "dump faded\n" + DropSettled() + "dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplepushes", s, &run));

    EXPECT_NE(run.served.find("the kill gives " + std::to_string(SampleKillRewards::kExperiencePerKill) + " experience"),
              std::string::npos)
        << run.served;
    EXPECT_NE(run.served.find("the sample monster drops item " + std::to_string(SampleKillRewards::kDroppedItem)),
              std::string::npos)
        << run.served;

    const std::vector<std::string> told = fixture::DrawnTexts(run.dumps, "experience");
    EXPECT_TRUE(ShownAmong(told, ExperienceLine()));
    EXPECT_TRUE(fixture::PlaceholderTexts(told).empty());

    plat::image::Bitmap beside, last;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "beside.png", beside));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "last.png", last));
    const int light = fixture::MapLightOf(last, {FlaskRgb()}, AroundTheMapsFlask().x0, AroundTheMapsFlask().y0,
                                          AroundTheMapsFlask().x1, AroundTheMapsFlask().y1);
    ASSERT_GT(FlaskPixels(last, light, AroundTheMapsFlask()), 20) << "the map's own flask shows under light " << light;
    EXPECT_EQ(FlaskPixels(beside, light, WhereTheDropFalls()), 0) << "no flask by the slime before the kill";
    EXPECT_GT(FlaskPixels(last, light, WhereTheDropFalls()), 20) << "the slime's drop lies where it fell";
}

TEST(SampleFieldPushesRun, TheDropPickedUpJoinsTheFlasksStack) {
    std::string s = fixture::InTheWorldScript() + fixture::WalkWestScript(fixture::BesideTheSlime());
    s += SwingUntilTheExperience() + UntilTheSlimeHasFaded() + "dump faded\n" + DropSettled() + "dump dropped\n" +
         PickUpTheDrop() + "dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplepickup", s, &run));

    EXPECT_NE(run.served.find("the player picks up item " + std::to_string(SampleKillRewards::kDroppedItem)),
              std::string::npos)
        << run.served;
    const std::vector<std::string> before = fixture::DrawnTexts(run.dumps, "dropped"),
                                   told = fixture::DrawnTexts(run.dumps, "picked"),
                                   after = fixture::DrawnTexts(run.dumps, "last");
    EXPECT_TRUE(ShownAmong(told, PickedUpLine()));
    EXPECT_TRUE(fixture::PlaceholderTexts(told).empty());
    EXPECT_TRUE(ShownAmong(before, std::to_string(FlasksOnEntry())));
    EXPECT_FALSE(ShownAmong(before, std::to_string(FlasksOnEntry() + 1)));
    EXPECT_TRUE(ShownAmong(after, std::to_string(FlasksOnEntry() + 1))) << "the quick slot counts the flask picked up";
}

}  // namespace
