// The built client, headless on the sample data against the local servers: the buttons of the
// windows the NPCs' talks open, pressed as a player presses them. The elder's talk closes with the
// Close button under her answers. Her ranking rewards ask the field server for the ranking; her
// Old Tower asks for a dungeon before it lets anyone in; her appearance window tries a look and
// asks before the change, which the player's one coupon pays for (the figure wears it), and
// refuses the next; her exchange asks before a trade, which her tokens pay for (the goods lie in
// the bag), and refuses one they do not cover; her dungeon's ranking leads through its token
// window onto the sample floor. On the second field the guard's talk opens his warehouse, which Escape closes
// with the talk; the dressed guard at its far end talks by the talk key and by a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/SampleDressedGuard.h"
#include "support/SampleLocalRun.h"
#include "support/SampleElderTrades.h"
#include "support/SampleItemIcons.h"
#include "support/SampleWindowArt.h"
#include "support/SampleWorld.h"

namespace {

// Escape, once the window it closes has come up whole: two frames one after the other show that
// window's title band (left, top, width, height) alike.
std::string EscapeNpcOptionsRun(int x, int y, int w, int h) {
    return fixture::StillTrigger(x, y, w, h) + "hold 27 1\n+100ms release 27 1\n";
}
// The elder's first answer: her talk is up.
constexpr char kTalkCaptionNpcOptionsRun[] = "Go to the helper";
// The first button of a question box, and the one button of a notice (1024 x 768).
constexpr char kBoxYesNpcOptionsRun[] = "519 402";
constexpr char kBoxOkNpcOptionsRun[] = "561 402";
// The two cells of the elder's exchange list: her own tonic on the left, the blue tonic on the right.
constexpr char kElderTonicCellNpcOptionsRun[] = "330 258";
constexpr char kBlueTonicCellNpcOptionsRun[] = "490 258";
// The bag beside her exchange: its first cell, cells 37 pixels apart in rows of six, its fourth
// tab; the cell of page 3 her trade fills (the first empty one) and those of page 4 that hold
// the coupon and the tokens.
constexpr int kBagXNpcOptionsRun = 31, kBagYNpcOptionsRun = 408, kBagCellNpcOptionsRun = 37;
constexpr char kFourthTabNpcOptionsRun[] = "158 394";
constexpr int kTonicCellNpcOptionsRun = 4;

int BagCellXNpcOptionsRun(int cell) { return kBagXNpcOptionsRun + kBagCellNpcOptionsRun * (cell % 6); }
int BagCellYNpcOptionsRun(int cell) { return kBagYNpcOptionsRun + kBagCellNpcOptionsRun * (cell / 6); }
std::string BagCellNpcOptionsRun(int cell) {
    return std::to_string(BagCellXNpcOptionsRun(cell) + kBagCellNpcOptionsRun / 2) + " " +
           std::to_string(BagCellYNpcOptionsRun(cell) + kBagCellNpcOptionsRun / 2);
}
std::string TonicShownNpcOptionsRun() {
    return fixture::CellPictureTrigger(BagCellXNpcOptionsRun(kTonicCellNpcOptionsRun),
                                       BagCellYNpcOptionsRun(kTonicCellNpcOptionsRun), fixture::kSampleElderTonic);
}
std::string TokenShownNpcOptionsRun() {
    return fixture::CellPictureTrigger(BagCellXNpcOptionsRun(fixture::kSampleElderTokenSlot),
                                       BagCellYNpcOptionsRun(fixture::kSampleElderTokenSlot), fixture::kSampleElderToken);
}
// The pixels of a bag cell in an item's main colour.
int CellColourNpcOptionsRun(const plat::image::Bitmap& bmp, int cell, int32_t id) {
    const fixture::SampleItemIcon* icon = fixture::FindSampleItemIcon(id);
    return icon ? fixture::CountNearRgb(bmp, BagCellXNpcOptionsRun(cell) + 1, BagCellYNpcOptionsRun(cell) + 1,
                                        BagCellXNpcOptionsRun(cell) + kBagCellNpcOptionsRun - 1,
                                        BagCellYNpcOptionsRun(cell) + kBagCellNpcOptionsRun - 1, icon->rgb)
                : -1;
}
// The pixels of the local player's head, where he stands by the elder, that differ between two
// frames.
int HeadChangedNpcOptionsRun(const plat::image::Bitmap& a, const plat::image::Bitmap& b) {
    int n = 0;
    for (int y = fixture::kSampleFieldGroundScreenY - 55; y < fixture::kSampleFieldGroundScreenY - 28; ++y)
        for (int x = 440; x < 490; ++x)
            if (!fixture::NearRgb(a.At(x, y) & 0xFFFFFF, b.At(x, y) & 0xFFFFFF)) ++n;
    return n;
}

std::string ClickNpcOptionsRun(const std::string& at) { return fixture::SettledClickScript(at); }

// Her talk with Space, then one of her answers clicked once the talk is up.
std::string OptionNpcOptionsRun(const std::string& at) {
    return std::string("+0 hold 32 57\n+100ms release 32 57\ndrawn \"") + kTalkCaptionNpcOptionsRun + "\" move " + at +
           "\n" + fixture::SettledTrigger(at) + "click " + at + "\n";
}

bool DrawsNpcOptionsRun(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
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
    std::string s = fixture::InTheWorldScript() + fixture::WalkWestScript(fixture::BesideTheElder());
    // Her talk's own Close button, under her answers, puts the talk away.
    s += std::string("+10 hold 32 57\n+100ms release 32 57\ndrawn \"") + kTalkCaptionNpcOptionsRun + "\" move 1 1\n+2 dump talk\n" +
         ClickNpcOptionsRun("708 480") + "gone \"" + kTalkCaptionNpcOptionsRun + "\" move 1 1\n";
    // The ranking rewards: the ranking asked for once by the talk's button and once by the window.
    s += OptionNpcOptionsRun("462 412") + "drawn \"Short blade X 3\" move 1 1\n+2 dump ranking\n";
    s += EscapeNpcOptionsRun(300, 153, 320, 16) + "gone \"Short blade X 3\" move 1 1\n";
    // The Old Tower's Enter with no dungeon chosen: the refusal, and the tower put away with it;
    // the notice goes with its button.
    s += OptionNpcOptionsRun("472 367") + "pixel 470 197 FFE0A0 move 1 1\n" + ClickNpcOptionsRun("711 495");
    s += "drawn \"Choose a dungeon.\" move 1 1\n+2 dump tower_enter\n" + ClickNpcOptionsRun(kBoxOkNpcOptionsRun);
    s += "gone \"Choose a dungeon.\" move 1 1\npixel 470 197 4a698c move 1 1\n+2 dump tower_after\n";
    // The appearance window: the silver hair (first of its hair list) tried on, the change asked and agreed to
    // and made with the one coupon the bag holds; then the first eyes of its eye list, refused
    // for want of coupons.
    s += OptionNpcOptionsRun("467 382") + "drawn \"Try a look on first.\" move 1 1\n+2 dump looks_open\n" +
         ClickNpcOptionsRun("597 177") + ClickNpcOptionsRun("525 210");
    s += "drawn \"Silver hair\" move 1 1\n+2 dump looks_tried\n" + ClickNpcOptionsRun("567 501");
    s += "drawn \"Change to this look?\" move 1 1\n+2 dump looks_asked\n" + ClickNpcOptionsRun(kBoxYesNpcOptionsRun);
    s += "drawn \"Your look changed.\" move 1 1\n+2 dump looks_changed\n" + ClickNpcOptionsRun(kBoxOkNpcOptionsRun);
    s += "gone \"Your look changed.\" move 1 1\n" + ClickNpcOptionsRun("536 177") + ClickNpcOptionsRun("525 210");
    s += "drawn \"Amber eyes\" move 1 1\n+2 dump looks_next\n" + ClickNpcOptionsRun("567 501");
    s += "drawn \"Change to this look?\" move 1 1\n" + ClickNpcOptionsRun(kBoxYesNpcOptionsRun);
    s += "drawn \"Not enough coupons.\" move 1 1\n+2 dump looks_refused\n" + ClickNpcOptionsRun(kBoxOkNpcOptionsRun);
    s += std::string("gone \"Not enough coupons.\" move 1 1\n") + EscapeNpcOptionsRun(400, 143, 200, 16) +
         "gone \"Try a look on first.\" move 1 1\n+2 dump looks_after\n";
    // Her exchange, beside the bag: the blue tonic (five tokens) refused for want of tokens; her
    // own tonic (three) traded for the four the bag holds, asked first, which brings the bag to
    // its consumables with the tonic in its first free cell; then, with one token left, refused
    // again. Escape closes the exchange and the bag beside it.
    s += OptionNpcOptionsRun("442 352") + "drawn \"Maren's exchange\" move 1 1\n+2 dump exchange_open\n" +
         ClickNpcOptionsRun(kBlueTonicCellNpcOptionsRun);
    s += ClickNpcOptionsRun("534 512") + "drawn \"Trade for this item?\" move 1 1\n+2 dump exchange_asked\n";
    s += ClickNpcOptionsRun(kBoxYesNpcOptionsRun) + "drawn \"You do not have enough tokens for that.\" move 1 1\n";
    s += "+2 dump exchange_refused\n";
    s += std::string("gone \"You do not have enough tokens for that.\" move 1 1\n") +
         ClickNpcOptionsRun(kElderTonicCellNpcOptionsRun) + ClickNpcOptionsRun("534 512");
    s += "drawn \"Trade for this item?\" move 1 1\n" + ClickNpcOptionsRun(kBoxYesNpcOptionsRun);
    s += "gone \"Trade for this item?\" move 1 1\n" + TonicShownNpcOptionsRun() + "move 1 1\n+2 dump exchange_traded\n";
    s += ClickNpcOptionsRun(kElderTonicCellNpcOptionsRun) + ClickNpcOptionsRun("534 512") +
         "drawn \"Trade for this item?\" move 1 1\n" + ClickNpcOptionsRun(kBoxYesNpcOptionsRun);
    s += "drawn \"You do not have enough tokens for that.\" move 1 1\n+2 dump exchange_short\n";
    // The exchange put away, the bag stays: the tonic named under the mouse; then the page the
    // coupon and the tokens were on, the coupon gone and one token left.
    s += std::string("gone \"You do not have enough tokens for that.\" move 1 1\n") + EscapeNpcOptionsRun(320, 154, 260, 16) +
         "gone \"Maren's exchange\" move " + BagCellNpcOptionsRun(kTonicCellNpcOptionsRun) + "\n";
    s += "drawn \"Elder's tonic\" move " + BagCellNpcOptionsRun(kTonicCellNpcOptionsRun) + "\n+2 dump bag_tonic\n";
    s += ClickNpcOptionsRun(kFourthTabNpcOptionsRun) + TokenShownNpcOptionsRun() + "move 1 1\n+2 dump bag_tokens\n";
    s += EscapeNpcOptionsRun(20, 154, 230, 16) + "gone \"12,500\" move 1 1\n";
    // Last, as it leaves the field: the dungeon's ranking, put away by its close button; again,
    // its Enter and the token window's count (none asked for, the two of the bag held), put away
    // by its Cancel; and once more, the token window's OK, which warps onto the sample floor.
    s += OptionNpcOptionsRun("440 325") + "drawn \"Birch\" move 1 1\n+2 dump dungeon\n" + ClickNpcOptionsRun("759 172");
    s += "gone \"Birch\" move 1 1\n+2 dump dungeon_closed\n+2 dump dungeon_after\n";
    const std::string toTokens = OptionNpcOptionsRun("440 325") + "drawn \"Birch\" move 1 1\n" + ClickNpcOptionsRun("476 587") +
                               "drawn \"0 / 2\" move 1 1\n";
    s += toTokens + "+2 dump dungeon_tokens\n" + ClickNpcOptionsRun("537 465") + "gone \"0 / 2\" move 1 1\n";
    s += "+2 dump dungeon_tokens_closed\n+2 dump dungeon_tokens_after\n" + toTokens + ClickNpcOptionsRun("455 465");
    s += "drawn \"Loading\" move 1 1\ngone \"Loading\" move 1 1\n+2 dump dungeon_floor\n+0 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplenpcoptions", s, &run));

    EXPECT_EQ(fixture::CountOccurrences(run.served, "field request 837 (12 bytes)"), 2u) << run.served;
    const StepNpcOptionsRun steps[] = {
        {"ranking", {"Long blade X 1", "300 points"}},
        {"tower_enter", {"Choose a dungeon."}},
        {"looks_tried", {"Silver hair", "Try a look on first."}},
        {"looks_asked", {"Change to this look?"}},
        {"looks_changed", {"Your look changed."}},
        {"looks_next", {"Amber eyes"}},
        {"looks_refused", {"Not enough coupons."}},
        {"exchange_open", {"Maren's exchange", "Elder's tonic", "Blue tonic"}},
        {"exchange_asked", {"Trade for this item?", "Maren's exchange"}},
        {"exchange_refused", {"You do not have enough tokens for that."}},
        {"exchange_short", {"You do not have enough tokens for that."}},
        {"bag_tonic", {"Elder's tonic"}},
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
    // One change and one trade reached the server and were made; the refusals sent nothing.
    EXPECT_EQ(fixture::CountOccurrences(run.served, "field request 950 (24 bytes)"), 1u) << run.served;
    EXPECT_EQ(fixture::CountOccurrences(run.served, "look change: look 9010002 worn, 1 coupon(s) spent"), 1u) << run.served;
    EXPECT_EQ(fixture::CountOccurrences(run.served, "field request 376 (24 bytes)"), 1u) << run.served;
    EXPECT_EQ(fixture::CountOccurrences(run.served, "elder's exchange: item 8800031 onto page 3 for 3 token(s)"), 1u) << run.served;
    // The player by the elder wears the new hair once the change is made: his head changes.
    plat::image::Bitmap before, after;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "looks_open.png", before));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "looks_after.png", after));
    EXPECT_GE(HeadChangedNpcOptionsRun(before, after), 20) << "the player's hair";
    // The bag after the trade: the tonic's picture in page 3's first free cell, which showed
    // none before; on page 4 the coupon's cell empty and the tokens' still drawn.
    plat::image::Bitmap open, traded, tokens4;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "exchange_open.png", open));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "exchange_traded.png", traded));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "bag_tokens.png", tokens4));
    EXPECT_EQ(CellColourNpcOptionsRun(open, kTonicCellNpcOptionsRun, fixture::kSampleElderTonic), 0);
    EXPECT_GT(CellColourNpcOptionsRun(traded, kTonicCellNpcOptionsRun, fixture::kSampleElderTonic), 50);
    EXPECT_EQ(CellColourNpcOptionsRun(tokens4, fixture::kSampleLookCouponSlot, fixture::kSampleLookCoupon), 0)
        << "the coupon is spent";
    EXPECT_GT(CellColourNpcOptionsRun(tokens4, fixture::kSampleElderTokenSlot, fixture::kSampleElderToken), 50);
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
    EXPECT_EQ(fixture::CountOccurrences(run.served, "field request 846 (16 bytes)"), 1u) << run.served;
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
    s += fixture::WalkEastScript(fixture::AtTheEastEnd()) + "+10 hold 40 208\n+300ms release 40 208\n";
    s += "pixel 512 384 5a348c move 1 1\n" + fixture::WalkEastScript(fixture::BesideTheSecondFieldsGuard());
    s += "+10 hold 32 57\n+100ms release 32 57\ndrawn \"Warehouse\" move 1 1\n+2 dump guard\n" + ClickNpcOptionsRun("430 246");
    s += "drawn \"No time limit\" move 1 1\n+2 dump warehouse\n";
    s += EscapeNpcOptionsRun(330, 154, 140, 16) + "gone \"No time limit\" move 1 1\n" + EscapeNpcOptionsRun(20, 154, 230, 16) +
         "gone \"12,500\" move 1 1\n+2 dump warehouse_closed\n+2 dump warehouse_after\n+0 dump last\n";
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
// the talk key beside him opens his talk, and Escape closes it; a few steps back, where he is
// seen in his coat and helmet, a click on his figure opens it again, and its close button closes
// it. It is his own talk both times (his name over it), reached through the plain NPC of his id
// that stands, unseen, in his figure's box.
TEST(SampleNpcOptionsRun, TheDressedGuardTalksByTheKeyAndByAClick) {
    const std::string speech = "Well met, Alder. The road east is safe today.";
    std::string s = fixture::InTheWorldScript();
    // East through the first field's arch (the first field's name goes, the second's comes), on
    // to the second field's east end, where the player stops, and back west to the guard.
    s += fixture::WalkEastScript(fixture::AtTheEastEnd()) + "+10 hold 40 208\n+300ms release 40 208\n";
    s += "gone \"Green Vale\" move 1 1\ndrawn \"Windy Hill\" move 1 1\n" + fixture::WalkEastScript(fixture::AtTheEastEnd());
    s += fixture::WalkWestScript(fixture::BesideTheDressedGuard());
    s += "+10 hold 32 57\n+100ms release 32 57\ndrawn \"" + speech + "\" move 1 1\n+2 dump key\n";
    s += EscapeNpcOptionsRun(400, 170, 300, 20) + "gone \"" + speech + "\" move 1 1\n+2 dump key_closed\n+2 dump key_after\n";
    // West a few steps (the view stays at the field's end), then his figure clicked.
    s += fixture::WalkWestScript(fixture::AFewStepsWestOfTheDressedGuard()) + "+2 dump seen\n" + ClickNpcOptionsRun("676 " + std::to_string(fixture::kSampleFieldGroundScreenY - 30));
    s += "drawn \"" + speech + "\" move 729 179\n+2 dump click\n" + fixture::SettledTrigger("729 179") + "click 729 179\n";
    s += "gone \"" + speech + "\" move 1 1\n+2 dump click_closed\n+2 dump click_after\n+0 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsampledressedguard", s, &run));
    for (const char* name : {"key", "click"}) {
        const std::vector<std::string> talk = fixture::DrawnTexts(run.dumps, name);
        EXPECT_TRUE(DrawsNpcOptionsRun(talk, speech)) << name << ": his speech";
        EXPECT_TRUE(DrawsNpcOptionsRun(talk, "Warehouse")) << name << ": his answer";
        EXPECT_TRUE(DrawsNpcOptionsRun(talk, fixture::kSampleGuardName)) << name << ": his name over his talk";
        EXPECT_FALSE(DrawsNpcOptionsRun(talk, "guard post")) << name << ": not the plain NPC's";
        for (const std::string& t : fixture::PlaceholderTexts(talk)) ADD_FAILURE() << name << " draws \"" << t << "\"";
        const std::vector<std::string> after = fixture::DrawnTexts(run.dumps, std::string(name) + "_after");
        EXPECT_FALSE(DrawsNpcOptionsRun(after, speech)) << name << ": his talk is gone";
        EXPECT_FALSE(DrawsNpcOptionsRun(after, "Warehouse")) << name << ": his answer is gone";
    }
    plat::image::Bitmap seen;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "seen.png", seen));
    EXPECT_GT(fixture::DressedGuardPixels(seen, fixture::kSampleGuardCoatRgb), 100) << "his coat";
    EXPECT_GT(fixture::DressedGuardPixels(seen, fixture::kSampleGuardHelmetRgb), 10) << "his helmet";
}

}  // namespace
