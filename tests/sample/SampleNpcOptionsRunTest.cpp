// The built client, headless on the sample data against the local servers: the buttons of the
// windows the NPCs' talks open, pressed as a player presses them. The elder's talk closes with the
// Close button under her answers. Her ranking rewards ask the field server for the ranking; her
// Old Tower asks for a dungeon before it lets anyone in; her appearance window tries a look and
// asks before the change, which the player's coupons must pay for; her exchange asks before a
// trade, which her tokens must pay for; her dungeon's ranking leads through its token window onto
// the sample floor. On the second field the guard's talk opens his warehouse, which Escape closes
// with the talk; the dressed guard at its far end talks by the talk key and by a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"
#include "support/SampleWindowArt.h"

namespace {

constexpr char kEscapeNpcOptionsRun[] = "+10 hold 27 1\n+100ms release 27 1\n";
// The elder's first answer: her talk is up.
constexpr char kTalkCaptionNpcOptionsRun[] = "Go to the helper";
// The first button of a question box, and the one button of a notice (1024 x 768).
constexpr char kBoxYesNpcOptionsRun[] = "519 402";
constexpr char kBoxOkNpcOptionsRun[] = "561 402";

std::string ClickNpcOptionsRun(const std::string& at) { return "+10 move " + at + "\n+10 click " + at + "\n"; }

// Her talk with Space, then one of her answers clicked once the talk is up.
std::string OptionNpcOptionsRun(const std::string& at) {
    return std::string("+10 hold 32 57\n+100ms release 32 57\ndrawn \"") + kTalkCaptionNpcOptionsRun + "\" move " + at +
           "\n+10 click " + at + "\n";
}

bool DrawsNpcOptionsRun(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

size_t CountNpcOptionsRun(const std::string& served, const std::string& line) {
    size_t n = 0;
    for (size_t at = served.find(line); at != std::string::npos; at = served.find(line, at + 1)) ++n;
    return n;
}

struct BandNpcOptionsRun {
    int x0, y0, x1, y1;
};

int TitlePixelsNpcOptionsRun(const plat::image::Bitmap& bmp, const BandNpcOptionsRun& b) {
    return fixture::CountNearRgb(bmp, b.x0, b.y0, b.x1, b.y1, fixture::kWindowTitleRgb);
}

// A dump of the run and the texts it must show.
struct StepNpcOptionsRun {
    const char* name;
    std::vector<const char*> shows;
};

TEST(SampleNpcOptionsRun, EachButtonOfTheEldersWindowsDoesWhatItSays) {
    std::string s = fixture::InTheWorldScript() + "+10 hold 37 203\n+850ms release 37 203\n";
    // Her talk's own Close button, under her answers, puts the talk away.
    s += std::string("+10 hold 32 57\n+100ms release 32 57\ndrawn \"") + kTalkCaptionNpcOptionsRun + "\" move 1 1\n+2 dump talk\n" +
         ClickNpcOptionsRun("708 480") + "gone \"" + kTalkCaptionNpcOptionsRun + "\" move 1 1\n";
    // The ranking rewards: the ranking asked for once by the talk's button and once by the window.
    s += OptionNpcOptionsRun("462 397") + "drawn \"Short blade X 3\" move 1 1\n+2 dump ranking\n";
    s += std::string(kEscapeNpcOptionsRun) + "gone \"Short blade X 3\" move 1 1\n";
    // The Old Tower's Enter with no dungeon chosen: the refusal, and the tower put away with it;
    // the notice goes with its button.
    s += OptionNpcOptionsRun("472 352") + "pixel 470 197 FFE0A0 move 1 1\n" + ClickNpcOptionsRun("711 495");
    s += "drawn \"Choose a dungeon.\" move 1 1\n+2 dump tower_enter\n" + ClickNpcOptionsRun(kBoxOkNpcOptionsRun);
    s += "gone \"Choose a dungeon.\" move 1 1\npixel 470 197 315984 move 1 1\n+2 dump tower_after\n";
    // The appearance window: the first eyes of its list tried on, the change asked and agreed to,
    // refused for want of coupons.
    s += OptionNpcOptionsRun("467 367") + "drawn \"Try a look on first.\" move 1 1\n" + ClickNpcOptionsRun("525 210");
    s += "drawn \"Amber eyes\" move 1 1\n+2 dump looks_tried\n" + ClickNpcOptionsRun("567 501");
    s += "drawn \"Change to this look?\" move 1 1\n+2 dump looks_asked\n" + ClickNpcOptionsRun(kBoxYesNpcOptionsRun);
    s += "drawn \"Not enough coupons.\" move 1 1\n+2 dump looks_refused\n" + ClickNpcOptionsRun(kBoxOkNpcOptionsRun);
    s += std::string("gone \"Not enough coupons.\" move 1 1\n") + kEscapeNpcOptionsRun + "gone \"Try a look on first.\" move 1 1\n";
    // Her exchange: the short blade chosen and traded for, asked first, refused for want of tokens;
    // then Escape closes the exchange and the bag beside it.
    s += OptionNpcOptionsRun("442 337") + "drawn \"Maren's exchange\" move 1 1\n" + ClickNpcOptionsRun("330 258");
    s += ClickNpcOptionsRun("534 512") + "drawn \"Trade for this item?\" move 1 1\n+2 dump exchange_asked\n";
    s += ClickNpcOptionsRun(kBoxYesNpcOptionsRun) + "drawn \"You do not have enough tokens for that.\" move 1 1\n";
    s += "+2 dump exchange_refused\n" + ClickNpcOptionsRun(kBoxOkNpcOptionsRun);
    s += std::string("gone \"You do not have enough tokens for that.\" move 1 1\n") + kEscapeNpcOptionsRun +
         "gone \"Maren's exchange\" move 1 1\n" + kEscapeNpcOptionsRun + "gone \"12,500\" move 1 1\n";
    // Last, as it leaves the field: the dungeon's ranking, put away by its close button; again,
    // its Enter and the token window's count (none asked for, the two of the bag held), put away
    // by its Cancel; and once more, the token window's OK, which warps onto the sample floor.
    s += OptionNpcOptionsRun("440 310") + "drawn \"Birch\" move 1 1\n+2 dump dungeon\n" + ClickNpcOptionsRun("759 172");
    s += "gone \"Birch\" move 1 1\n+2 dump dungeon_closed\n+2 dump dungeon_after\n";
    const std::string toTokens = OptionNpcOptionsRun("440 310") + "drawn \"Birch\" move 1 1\n" + ClickNpcOptionsRun("476 587") +
                               "drawn \"0 / 2\" move 1 1\n";
    s += toTokens + "+2 dump dungeon_tokens\n" + ClickNpcOptionsRun("537 465") + "gone \"0 / 2\" move 1 1\n";
    s += "+2 dump dungeon_tokens_closed\n+2 dump dungeon_tokens_after\n" + toTokens + ClickNpcOptionsRun("455 465");
    s += "drawn \"Loading\" move 1 1\ngone \"Loading\" move 1 1\n+2 dump dungeon_floor\n+10 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplenpcoptions", s, &run));

    EXPECT_EQ(CountNpcOptionsRun(run.served, "field request 837 (12 bytes)"), 2u) << run.served;
    const StepNpcOptionsRun steps[] = {
        {"ranking", {"Long blade X 1", "300 points"}},
        {"tower_enter", {"Choose a dungeon."}},
        {"looks_tried", {"Amber eyes", "Try a look on first."}},
        {"looks_asked", {"Change to this look?"}},
        {"looks_refused", {"Not enough coupons."}},
        {"exchange_asked", {"Trade for this item?", "Maren's exchange"}},
        {"exchange_refused", {"You do not have enough tokens for that."}},
        {"dungeon", {"Birch", "00:45:10"}},
        {"dungeon_tokens", {"0 / 2"}},
    };
    for (const StepNpcOptionsRun& step : steps) {
        const std::vector<std::string> drawn = fixture::DrawnTexts(run.dumps, step.name);
        for (const char* t : step.shows) EXPECT_TRUE(DrawsNpcOptionsRun(drawn, t)) << step.name << " shows \"" << t << "\"";
        for (const std::string& t : fixture::PlaceholderTexts(drawn)) ADD_FAILURE() << step.name << " draws \"" << t << "\"";
    }
    plat::image::Bitmap talk;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "talk.png", talk));
    EXPECT_GT(fixture::CountNearRgb(talk, 682, 470, 734, 490, 0x405070), 500) << "the talk's Close button";
    plat::image::Bitmap tower;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "tower_after.png", tower));
    EXPECT_EQ(TitlePixelsNpcOptionsRun(tower, {262, 189, 762, 213}), 0) << "the tower is put away with its Enter";
    // Neither refusal sent a change or a trade.
    EXPECT_EQ(run.served.find("field request 950 "), std::string::npos) << run.served;
    EXPECT_EQ(run.served.find("field request 216 "), std::string::npos) << run.served;
    // The dungeon's ranking (520 x 460, centred) on its titled ground with its Enter button
    // drawn whole, and its token window (300 x 240, centred) on its own.
    plat::image::Bitmap ranking, tokens;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "dungeon.png", ranking));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "dungeon_tokens.png", tokens));
    EXPECT_GT(TitlePixelsNpcOptionsRun(ranking, {252, 154, 772, 178}), 20) << "the ranking's title";
    EXPECT_GT(fixture::CountNearRgb(ranking, 422, 571, 530, 603, 0x306040), 2000) << "the ranking's Enter button";
    EXPECT_GT(TitlePixelsNpcOptionsRun(tokens, {362, 264, 662, 288}), 20) << "the token window's title";
    EXPECT_EQ(TitlePixelsNpcOptionsRun(tokens, {252, 154, 772, 178}), 0) << "the ranking is put away for the tokens";
    for (const char* closed : {"dungeon_after", "dungeon_tokens_after"}) {
        const std::vector<std::string> after = fixture::DrawnTexts(run.dumps, closed);
        EXPECT_FALSE(DrawsNpcOptionsRun(after, "Birch")) << closed << ": the ranking is gone";
        EXPECT_FALSE(DrawsNpcOptionsRun(after, "0 / 2")) << closed << ": the token window is gone";
    }
    // Only the OK asked for the way in.
    EXPECT_EQ(CountNpcOptionsRun(run.served, "field request 846 (16 bytes)"), 1u) << run.served;
    EXPECT_NE(run.served.find("dungeon: options 0, 0"), std::string::npos) << run.served;
    EXPECT_NE(run.served.find("dungeon: the player's entry on the sample floor"), std::string::npos) << run.served;
    EXPECT_FALSE(DrawsNpcOptionsRun(fixture::DrawnTexts(run.dumps, "dungeon_floor"), "0 / 2")) << "the token window is gone";
}

// The second field's guard, a few steps from where the field is entered: his talk's one answer
// opens the warehouse beside the bag; Escape closes it, then the bag, and his talk is gone with
// them.
TEST(SampleNpcOptionsRun, TheSecondFieldsGuardOpensHisWarehouse) {
    std::string s = fixture::InTheWorldScript();
    // East through the first field's arch onto the second field.
    s += "+10 hold 39 205\n+10000ms release 39 205\n+10 hold 40 208\n+300ms release 40 208\n";
    s += "pixel 512 384 5a348c move 1 1\n+10 hold 39 205\n+1200ms release 39 205\n";
    s += "+10 hold 32 57\n+100ms release 32 57\ndrawn \"Warehouse\" move 1 1\n+2 dump guard\n" + ClickNpcOptionsRun("430 246");
    s += "drawn \"No time limit\" move 1 1\n+2 dump warehouse\n";
    s += std::string(kEscapeNpcOptionsRun) + "gone \"No time limit\" move 1 1\n" + kEscapeNpcOptionsRun +
         "gone \"12,500\" move 1 1\n+2 dump warehouse_closed\n+2 dump warehouse_after\n+10 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsampleguardtwo", s, &run));
    const std::vector<std::string> talk = fixture::DrawnTexts(run.dumps, "guard");
    EXPECT_TRUE(DrawsNpcOptionsRun(talk, "Well met, Alder. The road east is safe today.")) << "his speech";
    for (const char* name : {"guard", "warehouse"})
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, name)))
            ADD_FAILURE() << name << " draws \"" << t << "\"";
    const std::vector<std::string> after = fixture::DrawnTexts(run.dumps, "warehouse_after");
    EXPECT_FALSE(DrawsNpcOptionsRun(after, "Warehouse")) << "his talk is gone";
    EXPECT_FALSE(DrawsNpcOptionsRun(after, "No time limit")) << "the warehouse is gone";
}

// The dressed guard at the second field's far end, walked to back from the field's east end:
// the talk key beside him opens his talk, and Escape closes it; a few steps back, a click on his
// figure opens it again, and its close button closes it. It is his own talk both times (his
// name over it), reached through the plain NPC of his id that stands in his figure.
TEST(SampleNpcOptionsRun, TheDressedGuardTalksByTheKeyAndByAClick) {
    const std::string speech = "Well met, Alder. The road east is safe today.";
    std::string s = fixture::InTheWorldScript();
    // East through the first field's arch (the first field's name goes, the second's comes), on
    // to the second field's east end, where the player stops, and back west to the guard.
    s += "+10 hold 39 205\n+10000ms release 39 205\n+10 hold 40 208\n+300ms release 40 208\n";
    s += "gone \"Green Vale\" move 1 1\ndrawn \"Windy Hill\" move 1 1\n+10 hold 39 205\n+12000ms release 39 205\n";
    s += "+10 hold 37 203\n+1900ms release 37 203\n";
    s += "+10 hold 32 57\n+100ms release 32 57\ndrawn \"" + speech + "\" move 1 1\n+2 dump key\n";
    s += std::string(kEscapeNpcOptionsRun) + "gone \"" + speech + "\" move 1 1\n+2 dump key_closed\n+2 dump key_after\n";
    // West a few steps (the view stays at the field's end), then his figure clicked.
    s += "+10 hold 37 203\n+500ms release 37 203\n" + ClickNpcOptionsRun("676 610");
    s += "drawn \"" + speech + "\" move 729 179\n+2 dump click\n+10 click 729 179\n";
    s += "gone \"" + speech + "\" move 1 1\n+2 dump click_closed\n+2 dump click_after\n+10 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsampledressedguard", s, &run));
    for (const char* name : {"key", "click"}) {
        const std::vector<std::string> talk = fixture::DrawnTexts(run.dumps, name);
        EXPECT_TRUE(DrawsNpcOptionsRun(talk, speech)) << name << ": his speech";
        EXPECT_TRUE(DrawsNpcOptionsRun(talk, "Warehouse")) << name << ": his answer";
        EXPECT_TRUE(DrawsNpcOptionsRun(talk, "dressed guard")) << name << ": his name over his talk";
        EXPECT_FALSE(DrawsNpcOptionsRun(talk, "guard post")) << name << ": not the plain NPC's";
        for (const std::string& t : fixture::PlaceholderTexts(talk)) ADD_FAILURE() << name << " draws \"" << t << "\"";
        const std::vector<std::string> after = fixture::DrawnTexts(run.dumps, std::string(name) + "_after");
        EXPECT_FALSE(DrawsNpcOptionsRun(after, speech)) << name << ": his talk is gone";
        EXPECT_FALSE(DrawsNpcOptionsRun(after, "Warehouse")) << name << ": his answer is gone";
    }
}

}  // namespace
