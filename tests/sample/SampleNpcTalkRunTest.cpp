// The built client, headless on the sample data against the local servers: the elder Maren's
// talk, one option at a time. A click on an option does what her script's button says (its
// window or its question comes up, with its own words), Escape closes it again, and her
// helper's offer, taken, warps the player along the field through the local field server. Her
// quest is offered and taken, and each NPC's talk of the field closes with its close button and
// with Escape.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/MapLight.h"
#include "support/SampleLocalRun.h"
#include "support/SampleScenery.h"
#include "support/SampleWindowArt.h"

namespace {

struct TalkOption {
    const char* name;
    int x, y;          // where the option's caption stands in her talk (1024 x 768)
    const char* wait;  // the trigger of what the option opens: a text only it draws, or a pixel of its title
    const char* mark;  // a text only what the option opens draws; null where it draws none of its own
    // What each Escape closes, as the trigger of its going: a question closes first, then the talk
    // it was asked from; a window, then the bag beside it (or the bag first, where it is on top).
    std::vector<const char*> escapes;
    struct {
        int x0, y0, x1, y1;
    } band;            // the title band of its window's ground (all 0: none of the sample's)
    int closeX, closeY;  // its window's close button (0: none)
    const char* closed;  // the trigger of its window's going after that button
    int leftOpen;        // what its close button leaves open beside it (the bag)
};

// The bag's purse, drawn while the bag is open beside a window.
constexpr char kBagGoneNpcTalkRun[] = "gone \"12,500\"";

// The window's title in its band, as the sample's grounds write it.
int TitlePixelsNpcTalkRun(const plat::image::Bitmap& bmp, const TalkOption& o) {
    return fixture::CountNearRgb(bmp, o.band.x0, o.band.y0, o.band.x1, o.band.y1, fixture::kWindowTitleRgb);
}

// Each is waited for by its own mark, so a slow frame waits longer, not shorter.
const std::vector<TalkOption>& TalkOptions() {
    static const std::vector<TalkOption> options = {
        {"auction", 450, 340, "drawn \"All items\"", "All items", {"gone \"All items\""}, {}, 0, 0, nullptr, 0},
        {"dungeon", 440, 325, "drawn \"Birch\"", "Birch", {"gone \"Birch\""}, {}, 0, 0, nullptr, 0},
        // The trip's question, its price on its second line.
        {"town", 440, 264, "drawn \" for 1,000 gold?\"", " for 1,000 gold?", {"gone \" for 1,000 gold?\"", "gone \"Go to the helper\""}, {}, 0, 0, nullptr, 0},
        // The enchantment: the service panel with the helpful items beside it, and the bag.
        {"enchant", 462, 292, "drawn \"200 cash\"", "200 cash", {"gone \"200 cash\"", "gone \"Enchant an item\"", kBagGoneNpcTalkRun}, {300, 150, 550, 174}, 528, 165, "gone \"200 cash\"", 1},
        {"event", 430, 307, "drawn \"Event token exchange\"", "You have no event tokens.", {"gone \"Event token exchange\""}, {224, 100, 524, 124}, 502, 115, "gone \"Event token exchange\"", 0},
        // Her exchange lists what her script offers, beside the bag.
        {"exchange", 442, 352, "drawn \"Maren's exchange\"", "Blue tonic", {"gone \"Maren's exchange\"", kBagGoneNpcTalkRun}, {300, 150, 636, 174}, 614, 165, "gone \"Maren's exchange\"", 1},
        // The Old Tower's entry draws its words in its pictures only.
        {"tower", 472, 367, "pixel 470 197 FFE0A0", nullptr, {"pixel 470 197 4a698c"}, {262, 189, 762, 213}, 547, 557, "pixel 470 197 4a698c", 0},
        {"looks", 467, 382, "drawn \"Try a look on first.\"", "Try a look on first.", {"gone \"Try a look on first.\""}, {312, 139, 712, 163}, 693, 154, "gone \"Try a look on first.\"", 0},
        {"parcel", 453, 397, "pixel 473 237 FFE0A0", nullptr, {"pixel 473 237 4a6d8c", kBagGoneNpcTalkRun}, {352, 229, 672, 253}, 650, 244, "pixel 473 237 4a6d8c", 1},
        // The rewards' rows name their items.
        {"ranking", 462, 412, "drawn \"Short blade X 3\"", "Long blade X 1", {"gone \"Short blade X 3\""}, {250, 150, 680, 174}, 480, 726, "gone \"Short blade X 3\"", 0},
    };
    return options;
}

// West to the elder, then her talk with Space, waited for by her first answer's caption.
const char kTalkCaption[] = "Go to the helper";
std::string TalkScriptNpcTalkRun() { return "+10 hold 32 57\n+100ms release 32 57\n"; }

// Her talk again, the option clicked and what it opens dumped as NAME.
std::string OpenOptionNpcTalkRun(const TalkOption& o, const std::string& name) {
    const std::string at = std::to_string(o.x) + " " + std::to_string(o.y);
    return TalkScriptNpcTalkRun() + "drawn \"" + kTalkCaption + "\" move " + at + "\n+10 click " + at + "\n" + o.wait +
           " move 1 1\n+2 dump " + name + "\n";
}

std::string NpcTalkScript() {
    std::string s = fixture::InTheWorldScript() + fixture::WalkWestScript(fixture::BesideTheElder());
    for (const TalkOption& o : TalkOptions()) {
        const std::string name = o.name;
        s += OpenOptionNpcTalkRun(o, name);
        // Escape, each until what it closes has gone; then the screen's own texts (two frames' worth)
        // show what is left.
        for (const char* going : o.escapes) s += std::string("+10 hold 27 1\n+100ms release 27 1\n") + going + " move 1 1\n";
        s += "+2 dump " + name + "_closed\n+2 dump " + name + "_after\n";
    }
    // The helper's offer: its question, then its first button.
    s += TalkScriptNpcTalkRun() + "drawn \"" + kTalkCaption + "\" move 440 279\n+10 click 440 279\n";
    s += "drawn \"Go to the helper?\" move 519 402\n+2 dump helper\n+10 click 519 402\n";
    // Taken, it warps the player to the field's east end, where the portal's name shows.
    s += "drawn \"Windy Hill\" dump last\n";
    return s;
}

// The pixels of a part of the screen that the test keeps.
template <class Keep>
int PixelsNpcTalkRun(const plat::image::Bitmap& bmp, int x0, int y0, int x1, int y1, Keep keep) {
    int n = 0;
    for (int y = y0; y < y1 && y < bmp.h; ++y)
        for (int x = x0; x < x1 && x < bmp.w; ++x) {
            const uint32_t p = bmp.At(x, y);
            n += keep(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF) ? 1 : 0;
        }
    return n;
}

// The pixels of a cell of the bag drawn light (each channel above 0x90): its dark ground has none,
// the blade's picture (a light steel edge, drawn scaled into the cell) has.
int LightPixelsNpcTalkRun(const plat::image::Bitmap& bmp, int x0, int y0, int x1, int y1) {
    return PixelsNpcTalkRun(bmp, x0, y0, x1, y1, [](uint32_t r, uint32_t g, uint32_t b) { return r > 0x90 && g > 0x90 && b > 0x90; });
}

// The pixels with a bright channel (above 0xA0): a picture over a dark list's ground.
int BrightPixelsNpcTalkRun(const plat::image::Bitmap& bmp, int x0, int y0, int x1, int y1) {
    return PixelsNpcTalkRun(bmp, x0, y0, x1, y1, [](uint32_t r, uint32_t g, uint32_t b) { return r > 0xA0 || g > 0xA0 || b > 0xA0; });
}

bool DrawsNpcTalkRun(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The reward line of the talk (its money and experience, then its PvP points and fame), as
// the sample's texts word it: the lines drawn that begin as either half does.
std::vector<std::string> RewardLinesNpcTalkRun(const std::vector<std::string>& texts) {
    std::vector<std::string> lines;
    for (const std::string& t : texts)
        if (t.rfind("Gold ", 0) == 0 || t.rfind("PvP ", 0) == 0) lines.push_back(t);
    return lines;
}

TEST(SampleNpcTalkRun, EachOptionOfTheEldersTalkOpensWhatItSaysAndCloses) {
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplenpctalk", NpcTalkScript(), &run));
    for (const TalkOption& o : TalkOptions()) {
        const std::string name = o.name;
        const std::vector<std::string> open = fixture::DrawnTexts(run.dumps, name);
        if (o.mark) EXPECT_TRUE(DrawsNpcTalkRun(open, o.mark)) << name << " opens";
        for (const std::string& t : fixture::PlaceholderTexts(open)) ADD_FAILURE() << name << " draws \"" << t << "\"";
        const std::vector<std::string> after = fixture::DrawnTexts(run.dumps, name + "_after");
        if (o.mark) EXPECT_FALSE(DrawsNpcTalkRun(after, o.mark)) << name << " closes with Escape";
        EXPECT_FALSE(DrawsNpcTalkRun(after, kTalkCaption)) << name << ": the talk is gone too";
        if (!o.band.x1) continue;
        plat::image::Bitmap shown, closed;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (name + ".png"), shown));
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (name + "_after.png"), closed));
        EXPECT_GT(TitlePixelsNpcTalkRun(shown, o), 20) << name << " opens on its titled ground";
        EXPECT_EQ(TitlePixelsNpcTalkRun(closed, o), 0) << name << "'s ground is gone after Escape";
    }
    // The item service panel (at 300, 150) keeps its start, cancel and close apart: each is
    // drawn whole in its own place, and none of the others' ground lies in it.
    plat::image::Bitmap enchant;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "enchant.png", enchant));
    const struct {
        const char* caption;
        int x;
        uint32_t rgb;
    } buttons[] = {{"Start", 343, 0x306040}, {"Cancel", 401, 0x603030}, {"Close", 458, 0x405070}};
    for (const auto& b : buttons) {
        EXPECT_GT(fixture::CountNearRgb(enchant, b.x + 1, 495, b.x + 49, 515, b.rgb), 700) << b.caption << " is drawn whole";
        for (const auto& other : buttons)
            if (other.x != b.x)
                EXPECT_EQ(fixture::CountNearRgb(enchant, b.x, 494, b.x + 50, 516, other.rgb), 0)
                    << other.caption << " lies over " << b.caption;
    }
    // Her ranking rewards' second row: the long blade's picture left of its name.
    plat::image::Bitmap ranking;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "ranking.png", ranking));
    EXPECT_GT(BrightPixelsNpcTalkRun(ranking, 430, 335, 470, 370), 30) << "the reward's picture in its row";
    for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, "helper")))
        ADD_FAILURE() << "the helper's question draws \"" << t << "\"";
    EXPECT_NE(run.served.find("warp to 1/1 at (2580"), std::string::npos) << run.served;
}

// The same windows closed by their own close buttons: the window and its title go, and with
// them what it drew.
TEST(SampleNpcTalkRun, EachWindowOfTheEldersTalkClosesWithItsCloseButton) {
    std::string s = fixture::InTheWorldScript() + fixture::WalkWestScript(fixture::BesideTheElder());
    for (const TalkOption& o : TalkOptions()) {
        if (!o.closeX) continue;
        const std::string name = o.name, at = std::to_string(o.closeX) + " " + std::to_string(o.closeY);
        s += OpenOptionNpcTalkRun(o, name) + "+10 move " + at + "\n+10 click " + at + "\n" + o.closed + " move 1 1\n";
        s += "+2 dump " + name + "_closed\n+2 dump " + name + "_after\n";
        // What stays open beside it (the bag) goes with Escape before the next talk.
        for (int i = 0; i < o.leftOpen; ++i) s += std::string("+10 hold 27 1\n+100ms release 27 1\n") + kBagGoneNpcTalkRun + " move 1 1\n";
    }
    s += "+10 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplenpcclose", s, &run));
    for (const TalkOption& o : TalkOptions()) {
        if (!o.closeX) continue;
        const std::string name = o.name;
        plat::image::Bitmap shown, closed;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (name + ".png"), shown));
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (name + "_after.png"), closed));
        EXPECT_GT(TitlePixelsNpcTalkRun(shown, o), 20) << name << " opens on its titled ground";
        EXPECT_EQ(TitlePixelsNpcTalkRun(closed, o), 0) << name << " closes with its close button";
        if (o.mark) EXPECT_FALSE(DrawsNpcTalkRun(fixture::DrawnTexts(run.dumps, name + "_after"), o.mark)) << name;
    }
}

// The pedlar, a few steps east of the elder: his store lists his wares with their pictures and
// prices; the first blade chosen and bought is paid from the purse (the local field server's
// answer: the first page again and the money message) and lies in the bag's first page with
// its picture, its name under the mouse.
TEST(SampleNpcTalkRun, APurchaseFromThePedlarLiesInTheBagWithItsPictureAndName) {
    // Beside the elder the three NPCs of the field are in sight: the figures are dumped there.
    std::string s = fixture::InTheWorldScript() + fixture::WalkWestScript(fixture::BesideTheElder()) + "+2 dump figures\n";
    s += fixture::WalkEastScript(fixture::BesideThePedlar());
    s += TalkScriptNpcTalkRun() + "drawn \"Store\" move 428 249\n+10 click 428 249\n";
    s += "drawn \"Short blade\" move 350 262\n+2 dump store\n+10 click 350 262\n+10 move 525 557\n+10 click 525 557\n";
    // Paid: the purse line; then Escape closes the store and leaves the bag open.
    s += "drawn \"You lost 1000 gold.\" move 1 1\n+2 dump bought\n+10 hold 27 1\n+100ms release 27 1\n";
    // The blade's tooltip under the mouse: its name is drawn in the frame that draws its lines.
    s += "gone \"Pedlar's wares\" move 122 425\ndrawn \"Short blade\" move 122 425\n+2 dump named\n+10 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplestore", s, &run));
    EXPECT_NE(run.served.find("store purchase: store key 51, article 5101, quantity 1: item 8100001 into page 1 cell 2"),
              std::string::npos)
        << run.served;
    const std::vector<std::string> listed = fixture::DrawnTexts(run.dumps, "store");
    for (const char* t : {"Pedlar's wares", "Short blade", "1,000", "Long blade", "2,500"})
        EXPECT_TRUE(DrawsNpcTalkRun(listed, t)) << "the store lists \"" << t << "\"";
    for (const std::string& t : fixture::PlaceholderTexts(listed)) ADD_FAILURE() << "the store draws \"" << t << "\"";
    EXPECT_TRUE(DrawsNpcTalkRun(fixture::DrawnTexts(run.dumps, "bought"), "11,500")) << "the purse after the price";
    // The bag's third cell of the first page (its grid at 30, 407 with 37-pixel cells).
    plat::image::Bitmap before, after;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "store.png", before));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "named.png", after));
    EXPECT_LT(LightPixelsNpcTalkRun(before, 104, 407, 141, 444), 5) << "the cell is empty before";
    EXPECT_GT(LightPixelsNpcTalkRun(after, 104, 407, 141, 444), 30) << "the blade's picture in its cell";
    const std::vector<std::string> named = fixture::DrawnTexts(run.dumps, "named");
    EXPECT_TRUE(DrawsNpcTalkRun(named, "Short blade")) << "its name under the mouse";
    // The upgrade slots' label is the bare text and its number brings the one blank between them
    // (the blade has used none of its upgrades), as the dresses' upgrade slots do.
    EXPECT_TRUE(DrawsNpcTalkRun(named, "Upgrade slots")) << "the label";
    EXPECT_FALSE(DrawsNpcTalkRun(named, "Upgrade slots ")) << "a blank of the label's would make two";
    EXPECT_TRUE(DrawsNpcTalkRun(named, " 0")) << "the upgrades used, a blank before them";
    // Each NPC in a figure of its own, where it stands: Tilda west of the elder, the pedlar east.
    plat::image::Bitmap figures;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "figures.png", figures));
    // The world is drawn under the map's light: the colours are looked for as it dims them.
    const int light = fixture::MapLightOf(figures, {fixture::kSampleTildaDressRgb, fixture::kSampleElderRobeRgb,
                                                    fixture::kSamplePedlarCoatRgb, fixture::kSamplePedlarPackRgb});
    const fixture::LitSpot tilda = fixture::LitSpotOf(figures, fixture::kSampleTildaDressRgb, light),
                           elder = fixture::LitSpotOf(figures, fixture::kSampleElderRobeRgb, light),
                           coat = fixture::LitSpotOf(figures, fixture::kSamplePedlarCoatRgb, light),
                           pack = fixture::LitSpotOf(figures, fixture::kSamplePedlarPackRgb, light);
    EXPECT_GT(tilda.pixels, 100) << "Tilda's dress";
    EXPECT_GT(elder.pixels, 100) << "the elder's robe";
    EXPECT_GT(coat.pixels, 100) << "the pedlar's coat";
    EXPECT_GT(pack.pixels, 50) << "the pedlar's pack";
    EXPECT_LT(tilda.x, elder.x) << "Tilda's figure stands west of the elder's";
    EXPECT_LT(elder.x, coat.x) << "the pedlar's figure stands east of the elder's";
    EXPECT_NEAR(coat.x, pack.x, 20) << "the pack is on the pedlar's back";
}

// The bag of its key (I), dumped as NAME once its title band is up, then put away with Escape.
std::string BagPurseNpcTalkRun(const std::string& name) {
    const fixture::WindowMark bag = fixture::kSampleBagBand.Mark();
    return fixture::HotKeyScript("73 23") + fixture::PixelTrigger(bag.x, bag.y, bag.openRgb) + "move 1 1\n+2 dump " + name +
           "\n+10 hold 27 1\n+100ms release 27 1\n" + fixture::PixelTrigger(bag.x, bag.y, bag.closedRgb) + "move 1 1\n";
}

// Her quest, last under her services: its offer speaks her words with the two answers in
// theirs, Escape puts it away, and the offer taken closes the talk and goes to the local field
// server, which answers with the player's quests, this one now in progress. Then her paid trip,
// its question answered yes: the trip to the first town goes to the local field server with its
// fare, and the player is carried there (the map loads again). The server takes the fare from
// the purse: the chat says what was paid and the bag's purse shows the lower sum.
// The offer's reward line gives the money, experience, PvP points and fame of her quest.
TEST(SampleNpcTalkRun, HerQuestAndHerTripAreTaken) {
    const std::string escape = "+10 hold 27 1\n+100ms release 27 1\n";
    const std::string quest = std::string("drawn \"") + kTalkCaption + "\" move 440 427\n+10 click 440 427\n";
    std::string s = fixture::InTheWorldScript() + fixture::WalkWestScript(fixture::BesideTheElder());
    s += TalkScriptNpcTalkRun() + quest + "drawn \"Welcome, Alder.\" move 1 1\n+2 dump offer\n";
    s += escape + "gone \"Welcome, Alder.\" move 1 1\n+2 dump offer_closed\n+2 dump offer_after\n";
    s += TalkScriptNpcTalkRun() + quest + "drawn \"Gladly\" move 430 252\n+10 click 430 252\n";
    s += "gone \"Welcome, Alder.\" move 1 1\n+2 dump taken_closed\n+2 dump taken_after\n";
    s += BagPurseNpcTalkRun("purse_before");
    s += TalkScriptNpcTalkRun() + "drawn \"" + kTalkCaption + "\" move 440 264\n+10 click 440 264\n";
    s += "drawn \" for 1,000 gold?\" move 519 402\n+2 dump trip_asked\n+10 click 519 402\n";
    s += "drawn \"Loading\" move 1 1\ngone \"Loading\" move 1 1\n+2 dump trip_closed\n+2 dump trip\n";
    s += "drawn \"You lost 1000 gold.\" move 1 1\n+2 dump trip_paid\n" + BagPurseNpcTalkRun("purse_after") + "+10 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplenpcquest", s, &run));
    const std::vector<std::string> offer = fixture::DrawnTexts(run.dumps, "offer");
    for (const char* t : {"Welcome, Alder.", "Gladly", "Not now"})
        EXPECT_TRUE(DrawsNpcTalkRun(offer, t)) << "the offer shows \"" << t << "\"";
    // The offer's reward line: what the sample's quest table gives for her quest.
    for (const char* t : {"Gold 100  Exp 50", "PvP 0  Fame 1"})
        EXPECT_TRUE(DrawsNpcTalkRun(offer, t)) << "the offer's reward line shows \"" << t << "\"";
    for (const char* name : {"offer", "taken_after"})
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, name)))
            ADD_FAILURE() << name << " draws \"" << t << "\"";
    for (const char* name : {"offer_after", "taken_after"}) {
        const std::vector<std::string> after = fixture::DrawnTexts(run.dumps, name);
        EXPECT_FALSE(DrawsNpcTalkRun(after, "Gladly")) << name << ": the offer is gone";
        EXPECT_FALSE(DrawsNpcTalkRun(after, kTalkCaption)) << name << ": the talk is gone";
    }
    EXPECT_NE(run.served.find("field request 122 (16 bytes)"), std::string::npos) << run.served;
    EXPECT_NE(run.served.find("quest 1 taken"), std::string::npos) << run.served;
    for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, "trip_asked")))
        ADD_FAILURE() << "the trip's question draws \"" << t << "\"";
    const std::vector<std::string> trip = fixture::DrawnTexts(run.dumps, "trip");
    EXPECT_FALSE(DrawsNpcTalkRun(trip, " for 1,000 gold?")) << "the question is gone";
    EXPECT_FALSE(DrawsNpcTalkRun(trip, kTalkCaption)) << "the talk is gone";
    EXPECT_NE(run.served.find("warp to 1/1 at (975, 1480), fare 1000 paid, purse 11500"), std::string::npos) << run.served;
    EXPECT_TRUE(DrawsNpcTalkRun(fixture::DrawnTexts(run.dumps, "purse_before"), "12,500")) << "the purse before the trip";
    const std::vector<std::string> after = fixture::DrawnTexts(run.dumps, "purse_after");
    EXPECT_TRUE(DrawsNpcTalkRun(after, "11,500")) << "the purse after the fare";
    EXPECT_FALSE(DrawsNpcTalkRun(after, "12,500"));
}

// Each NPC's talk of the first field closes with its close button and with Escape: the elder's,
// Tilda's west of her and the pedlar's east of her, each walked to from the one before.
// None of them offers a quest, so none draws a reward line.
TEST(SampleNpcTalkRun, EachTalkClosesWithItsCloseButtonAndWithEscape) {
    const struct {
        const char* name;
        std::string walk;     // from the one before (the first: from the entry point)
        const char* caption;  // an answer only its talk draws
        int closeX, closeY;   // its talk's close button
    } talks[] = {
        {"elder", fixture::WalkWestScript(fixture::BesideTheElder()), kTalkCaption, 729, 179},
        {"tilda", fixture::WalkWestScript(fixture::BesideTilda()), "Festival attendance", 729, 179},
        {"pedlar", fixture::WalkEastScript(fixture::BesideThePedlar()), "Store", 729, 179},
    };
    const std::string escape = "+10 hold 27 1\n+100ms release 27 1\n";
    std::string s = fixture::InTheWorldScript();
    for (const auto& t : talks) {
        const std::string name = t.name, up = std::string("drawn \"") + t.caption + "\" ",
                          gone = std::string("gone \"") + t.caption + "\" ",
                          at = std::to_string(t.closeX) + " " + std::to_string(t.closeY);
        s += t.walk + TalkScriptNpcTalkRun() + up + "move " + at + "\n+2 dump " + name + "\n+10 click " + at + "\n";
        s += gone + "move 1 1\n+2 dump " + name + "_button\n+2 dump " + name + "_button_after\n";
        s += TalkScriptNpcTalkRun() + up + "move 1 1\n+2 dump " + name + "_again\n" + escape;
        s += gone + "move 1 1\n+2 dump " + name + "_escape\n+2 dump " + name + "_escape_after\n";
    }
    s += "+10 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplenpctalkclose", s, &run));
    for (const auto& t : talks) {
        const std::string name = t.name;
        for (const std::string& shown : {name, name + "_again"}) {
            EXPECT_TRUE(DrawsNpcTalkRun(fixture::DrawnTexts(run.dumps, shown), t.caption)) << shown;
            for (const std::string& p : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, shown)))
                ADD_FAILURE() << shown << " draws \"" << p << "\"";
        }
        for (const std::string& closed : {name + "_button_after", name + "_escape_after"})
            EXPECT_FALSE(DrawsNpcTalkRun(fixture::DrawnTexts(run.dumps, closed), t.caption)) << closed;
        // None of these talks offers a quest: none promises a reward.
        for (const std::string& shown : {name, name + "_again"})
            for (const std::string& line : RewardLinesNpcTalkRun(fixture::DrawnTexts(run.dumps, shown)))
                ADD_FAILURE() << shown << " draws the reward line \"" << line << "\"";
    }
}

}  // namespace
