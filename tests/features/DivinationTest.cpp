// The divination table: the field server's result from the loopback peer, the texts and
// reward it reads from the fortune tables, the animation's states step by step, the mouse, and
// what the dealt row, the turning card and the board leave in the back buffer.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/AccountGrade.h"
#include "core/ScreenSize.h"
#include "features/CDivination.h"
#include "features/OverlayDialogs.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "media/device/SafeFormat.h"
#include "media/device/jD3DDevice.h"
#include "net/PacketRecords.h"
#include "objects/jObject.h"
#include "support/DivinationArt.h"
#include "support/FieldSessionTest.h"
#include "support/FixtureCharts.h"
#include "support/GameFraming.h"
#include "support/MessageBoxProbe.h"
#include "support/PumpMessages.h"
#include "support/ScopedCwd.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "tables/TblClasses.h"

namespace {

// Packs the three ints back to back as the body of message 2060. GamePacket puts the 12-byte
// header in front, so body offsets 0, 4 and 8 are the packet offsets 12, 16 and 20 that Record
// fills.
std::vector<uint8_t> Result(int32_t result, int32_t reward, int32_t value) {
    std::vector<uint8_t> b(12);
    std::memcpy(b.data(), &result, 4);
    std::memcpy(b.data() + 4, &reward, 4);
    std::memcpy(b.data() + 8, &value, 4);
    return b;
}
// Builds the same message as a ready record for a direct OnResult call, so a test that uses it
// needs neither Start() nor the peer.
PKT_SC_2060 Record(int32_t result, int32_t reward, int32_t value) {
    PKT_SC_2060 r;
    r.Init();
    r.Set<int32_t>(12, result);
    r.Set<int32_t>(16, reward);
    r.Set<int32_t>(20, value);
    return r;
}

// Gives each test the art, two small fortune tables and two overlay dialogs, and drives the one
// global g_Divination. As that object and the table pointers outlive a test, TearDown has to put
// them back.
class Divination : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        ASSERT_TRUE(display.Ready());
        ASSERT_TRUE(texts.Loaded());
        ASSERT_TRUE(fixture::WriteDivinationArt(cwd.Path()));
        const auto chart = cwd.Path() / "tables" / "zKorea" / "Chart";
        std::vector<std::pair<int32_t, std::string>> fortunes;
        // A text's key is the reward or value times ten plus a variant from 0 to 3: 203 fills 2030
        // to 2033. All four variants carry the same text, so the expected string does not depend
        // on which one is read.
        for (int r = 0; r < 4; ++r) {
            for (int reward : {100, 101}) fortunes.push_back({reward * 10 + r, "Lucky " + std::to_string(reward)});
            for (int value : {200, 203}) fortunes.push_back({value * 10 + r, "Monster " + std::to_string(value)});
        }
        // Reward 100 is paid from the row of the monster value: 203 gives item 4710001 five times.
        // Reward 101 takes the text of its own row. Value 200 has no row, which the refusal test
        // relies on.
        ASSERT_TRUE(fixture::WriteFortuneTables(chart, {{203, 4710001, 5, "unused"}, {101, 0, 0, "Good luck"}},
                                                fortunes));
        savedBase = g_pFortuneBaseTbl;
        savedText = g_pFortuneTextTbl;
        // Both tables load inside the callback, while the fixture folder is the one being read;
        // the globals are switched to them only afterwards.
        fixture::LoadFromFixtureFolder(cwd.Path() / "tables", [this] {
            base = new FortuneBaseTbl;
            text = new FortuneTextTbl;
            base->Load();
            text->Load();
        });
        g_pFortuneBaseTbl = base;
        g_pFortuneTextTbl = text;
        fixture::ResetMessageBox();
        // The inventory starts visible so that a test can tell whether opening the table hid it.
        inventory.SetVisible(true);
        AppendOverlayDialog(inventory);
        AppendOverlayDialog(helper);
    }
    void TearDown() override {
        g_Divination.Release();
        g_Divination.m_bOpen = 0;
        // The dialogs are members of the fixture, so they leave the overlay list before they are
        // destroyed with it.
        RemoveOverlayDialog(inventory);
        RemoveOverlayDialog(helper);
        // The globals get their former tables back before the fixture's own are deleted, so they
        // never point at freed tables.
        g_pFortuneBaseTbl = savedBase;
        g_pFortuneTextTbl = savedText;
        delete base;
        delete text;
        g_nAccountGrade = 0;
        fixture::ResetMessageBox();
        FieldSessionTest::TearDown();
    }
    CDivination& d() { return g_Divination; }
    // Sends one result through the peer and pumps until its effect is seen; false if the send
    // fails or the effect does not come in time.
    bool Deliver(const std::vector<uint8_t>& body, const std::function<bool()>& done) {
        return peer.SendMessage(fixture::GamePacket(2060, body)) && fixture::PumpMessagesUntil(done, 3000);
    }
    // Update steps until the state is reached (at most n).
    bool RunTo(int state, int n = 5000) {
        // Stops at the wanted state, after n steps, or when the table closes itself. A miss
        // reports the state, substate and pen position, since a pen that never arrives would hold
        // the animation.
        for (int i = 0; i < n && d().m_nState != state && d().IsOpen(); ++i) d().Update();
        if (d().m_nState != state) {
            double x = 0, y = 0;
            if (d().m_pPen) d().m_pPen->GetPosition(&x, &y);
            ADD_FAILURE() << "stuck in " << d().m_nState << "/" << d().m_nSubState << ", the pen at " << x << ", " << y;
        }
        return d().m_nState == state;
    }
    // The defaults are the item reward: 100 paid from the row of 203.
    void Open(int reward = 100, int value = 203) {
        ASSERT_TRUE(d().OnResult(Record(0, reward, value)));
        ASSERT_TRUE(d().Open());
    }
    uint16_t Pixel(int x, int y) {
        uint16_t p = 0;
        EXPECT_TRUE(display.Pixel(x, y, &p));
        return p;
    }
    void Draw() {
        // Clearing to black first means a colour found afterwards was drawn by this Render and not
        // left by an earlier one.
        display.Device().Clear(0xFF000000u, 1.0f);
        d().Render();
    }
    // Cuts the position to whole pixels, so it can be compared with the integer card places and
    // used as a mouse position.
    std::pair<int, int> Pos(const jObject* o) {
        double x = 0, y = 0;
        o->GetPosition(&x, &y);
        return {static_cast<int>(x), static_cast<int>(y)};
    }

    fixture::ScopedCwd cwd{"divination"};
    fixture::TestDisplay display{GetScreenWidth(), GetScreenHeight()};
    // The first two texts answer results -1 and -2; the third is the format of an item reward,
    // name then count.
    fixture::ScopedTextTables texts{{{1016085, "Not now"}, {1033003, "No more today"}, {1033001, "%s x %d"}}, {}};
    FortuneBaseTbl* base = nullptr;
    FortuneTextTbl* text = nullptr;
    FortuneBaseTbl* savedBase = nullptr;
    FortuneTextTbl* savedText = nullptr;
    CGUIDialog inventory{11000};
    CGUIDialog helper{40000};
};

TEST_F(Divination, RefusedResultsShowTheirTextAndLeaveTheTableClosed) {
    Start();
    struct Case {
        int32_t result;
        int box;
        const char16_t* text;
    } const cases[] = {{-1, 31102, u"Not now"}, {-2, 31102, u"No more today"}, {5, -1, u""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // Both refusals use box 31102, so without this reset the box of -1 would already satisfy
        // the wait for -2.
        fixture::ResetMessageBox();
        const int before = static_cast<int>(peer.Requests().size());
        ASSERT_TRUE(Deliver(Result(c.result, 100, 203), [&] { return c.box < 0 || fixture::MessageBoxShows(c.box); }));
        (void)before;
        if (c.box > 0) EXPECT_EQ(fixture::MessageBoxText(), c.text);
        EXPECT_FALSE(CDivination::IsOpen());
        EXPECT_TRUE(inventory.IsVisible());
    }
}

TEST_F(Divination, AResultOpensTheTableHidesTheInventoryAndReadsTheReward) {
    Start();
    helper.SetVisible(true);
    ASSERT_TRUE(Deliver(Result(0, 100, 203), [] { return CDivination::IsOpen(); }));
    EXPECT_FALSE(inventory.IsVisible());
    EXPECT_FALSE(helper.IsVisible());
    EXPECT_EQ(d().m_nState, 0);
    // The pictures count from the start of their ranges: reward 100 is picture 0 and value 203 is
    // picture 3.
    EXPECT_EQ(d().m_nLuckyShown, 0);
    EXPECT_EQ(d().m_nMonsterShown, 3) << "monster picture 3";
    EXPECT_EQ(std::u16string(d().m_pLuckyText), u"Lucky 100");
    EXPECT_EQ(std::u16string(d().m_pMonsterText), u"Monster 203");
    // The expected name comes from the same lookup the game offers, so the check holds whatever
    // name the item has here.
    const std::u16string item = g_MyInfoState.GetItemName(4710001, false);
    EXPECT_EQ(d().m_strReward, FormatFilled(u"%s x %d", {item, int64_t{5}}));
}

TEST_F(Divination, AnotherRewardTakesTheTextOfItsBaseRecordAndMissingRecordsRefuse) {
    ASSERT_TRUE(d().OnResult(Record(0, 101, 200)));
    EXPECT_EQ(d().m_strReward, u"Good luck");
    EXPECT_EQ(d().m_nLuckyResult, 1);
    EXPECT_EQ(d().m_nMonsterResult, 0);
    // No fortune text, and no base record for an item reward: refused, the raw values kept.
    EXPECT_FALSE(d().OnResult(Record(0, 102, 200)));
    // Reward 100 has its text, but value 200 has no base row to name the item.
    EXPECT_FALSE(d().OnResult(Record(0, 100, 200)));
    // An accepted 100 would have become index 0; a refusal comes before that conversion and leaves
    // 100.
    EXPECT_EQ(d().m_nLuckyResult, 100);
    // Keys the text table cannot hold find nothing.
    EXPECT_FALSE(d().OnResult(Record(0, 1 << 30, 200)));
    // Times ten, -5 gives keys from -50 to -47, and 1 << 30 gives 10737418240, beyond 32 bits.
    EXPECT_FALSE(d().OnResult(Record(0, -5, 200)));
}

TEST_F(Divination, WithoutItsFilesTheTableStaysClosed) {
    std::filesystem::remove(cwd.Path() / "divine_Etc.spr");
    // The result is still accepted, because it needs only the tables; the missing sprite file
    // matters first in Open.
    ASSERT_TRUE(d().OnResult(Record(0, 100, 203)));
    EXPECT_FALSE(d().Open());
    EXPECT_FALSE(d().m_bLoaded);
    EXPECT_EQ(d().m_pLuckyTextSprite, nullptr) << "what was loaded is freed";
}

TEST_F(Divination, ThePenWritesThenTheLuckyRowIsDealtAndClicksWaitForIt) {
    Open();
    ASSERT_TRUE(RunTo(1));
    EXPECT_EQ(d().m_nSubState, -2);
    // The substate climbs from -2 (title) through -1 (places) to 0 (dealing), 40 steps each. The
    // second stretch is split into 39 and 1 to pin the exact step.
    for (int i = 0; i < 40; ++i) d().Update();
    EXPECT_EQ(d().m_nSubState, -1) << "40 steps of the title";
    for (int i = 0; i < 39; ++i) d().Update();
    EXPECT_EQ(d().m_nSubState, -1) << "40 steps of the places";
    d().Update();
    ASSERT_EQ(d().m_nSubState, 0);
    // A click while dealing does nothing, even over a card.
    const auto [cx, cy] = Pos(d().m_apCard[1]);
    d().OnMouseMove(cx + 5, cy + 5);
    d().OnLButtonDown(cx + 5, cy + 5);
    EXPECT_EQ(d().m_nState, 1);
    ASSERT_TRUE(RunTo(2));
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Pos(d().m_apCard[k]), std::make_pair(d().PlaceX(k), d().PlaceY())) << k;
    // The dealt row: places, cards and the title.
    Draw();
    // The places lie 132 pixels apart. The first sample is 2 pixels inside a place's corner,
    // outside the card; the second lies well within the card.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Pixel(d().m_nRowX + k * 132 + 2, d().m_nRowY + 2), fixture::Rgb565(fixture::DivineEtcRgb(0))) << k;
        EXPECT_EQ(Pixel(d().PlaceX(k) + 40, d().PlaceY() + 60), fixture::Rgb565(fixture::DivineEtcRgb(2))) << k;
    }
    EXPECT_EQ(Pixel((GetScreenWidth() - 120) / 2 + 5, d().m_nPaperY + 110), fixture::Rgb565(fixture::DivineEtcRgb(8)));
}

TEST_F(Divination, HoveringEntersACardOnceAndAPickTurnsItOverAt90Degrees) {
    Open();
    ASSERT_TRUE(RunTo(2));
    const int x2 = Pos(d().m_apCard[2]).first, y2 = Pos(d().m_apCard[2]).second;
    d().OnMouseMove(x2 + 10, y2 + 10);
    // The hover value is 101 plus the card's index, so card 2 gives 103, and 0 means no card.
    EXPECT_EQ(d().m_nHoverCard, 103);
    d().OnMouseMove(x2 + 20, y2 + 20);
    EXPECT_EQ(d().m_nHoverCard, 103);
    d().OnMouseMove(1, 1);
    EXPECT_EQ(d().m_nHoverCard, 0);
    d().OnMouseMove(x2 + 10, y2 + 10);
    Draw();
    // The mark's corner lies 8 pixels left of and 9 above the card's, so this sample sees the mark
    // and not the card.
    EXPECT_EQ(Pixel(x2 - 8 + 2, y2 - 9 + 2), fixture::Rgb565(fixture::DivineEtcRgb(3))) << "the hover mark";
    d().OnLButtonDown(x2 + 10, y2 + 10);
    ASSERT_EQ(d().m_nState, 3);
    d().Update();  // the face takes the card's place
    EXPECT_EQ(Pos(d().m_pLuckyCard), std::make_pair(x2, y2));
    // Below 90 degrees (20 steps of 4.5) the back shows, from 90 on the face; only the turning
    // card's back changes between the two.
    auto count = [&](uint32_t rgb) {
        // Counts one colour over the whole screen. The other cards keep showing their backs, so
        // the turn is seen as a drop in the count and not as zero.
        Draw();
        int n = 0;
        for (int y = 0; y < GetScreenHeight(); ++y)
            for (int x = 0; x < GetScreenWidth(); ++x) n += Pixel(x, y) == fixture::Rgb565(rgb);
        return n;
    };
    for (int i = 0; i < 18; ++i) d().Update();
    // One step placed the face and 18 followed: 19 x 4.5 = 85.5 degrees, the last step before the
    // back disappears.
    ASSERT_EQ(d().m_nTicks, 19);
    const int backs = count(fixture::DivineEtcRgb(2));
    EXPECT_EQ(count(fixture::DivineLuckyCardRgb(0)), 0);
    d().Update();
    EXPECT_LT(count(fixture::DivineEtcRgb(2)), backs) << "at 90 degrees the back is gone";
    d().Update();  // edge-on at 90: one step further the mirrored face shows
    EXPECT_LT(count(fixture::DivineEtcRgb(2)), backs);
    EXPECT_GT(count(fixture::DivineLuckyCardRgb(0)), 0);
    ASSERT_TRUE(RunTo(4));
    ASSERT_TRUE(RunTo(5));
    // Card 5 belongs to the second row, which takes picks in state 5 just as the first row does in
    // state 2.
    const auto [m, my] = Pos(d().m_apCard[5]);
    d().OnMouseMove(m + 10, my + 10);
    d().OnLButtonDown(m + 10, my + 10);
    EXPECT_EQ(d().m_nState, 6);
}

TEST_F(Divination, TheBoardShowsItsLinesBlinksTheRewardAndClosesAfter800Steps) {
    Open();
    ASSERT_TRUE(RunTo(2));
    // Setting the hovered card and then the state replaces the mouse: 101 is card 0 here, and 108
    // below is card 7.
    d().m_nHoverCard = 101;
    d().SetState(3);
    ASSERT_TRUE(RunTo(5));
    d().m_nHoverCard = 108;
    d().SetState(6);
    ASSERT_TRUE(RunTo(7));
    for (int i = 0; i < 2000 && d().m_nSubState != 5; ++i) d().Update();
    ASSERT_EQ(d().m_nSubState, 5);
    EXPECT_EQ(d().m_nTicks, 0);
    auto rewardPixels = [&] {
        Draw();
        int n = 0;
        // Samples only the reward line, a strip 235 pixels wide and 15 high on the board.
        for (int y = d().m_nBoardY + 185; y < d().m_nBoardY + 200; ++y)
            for (int x = d().m_nBoardX + 7; x < d().m_nBoardX + 242; ++x) n += Pixel(x, y) == fixture::Rgb565(0x00FFFF);
        return n;
    };
    struct Case {
        int ticks;
        bool shown;
    } const blinks[] = {{40, true}, {41, false}, {44, false}, {45, true}, {60, true}, {61, false}, {64, false}, {65, true}};
    for (const Case& c : blinks) {
        d().m_nTicks = c.ticks;
        EXPECT_EQ(rewardPixels() > 0, c.shown) << c.ticks;
    }
    Draw();
    EXPECT_EQ(Pixel(d().m_nBoardX + 2, d().m_nBoardY + 215), fixture::Rgb565(fixture::DivineEtcRgb(1))) << "the board";
    EXPECT_EQ(Pixel(d().m_nButtonX + 2, d().m_nButtonY + 2), fixture::Rgb565(fixture::DivineEtcRgb(10)));
    // The blink cases left the counter at 65, so it goes back to 0 for the full 800 steps to be
    // counted.
    d().m_nTicks = 0;
    for (int i = 0; i < 799; ++i) d().Update();
    EXPECT_EQ(d().m_nSubState, 5);
    d().Update();
    EXPECT_EQ(d().m_nSubState, 8);
    // Substate 8 fades the board out in 40 steps; its end closes the table and frees the art.
    for (int i = 0; i < 40; ++i) d().Update();
    EXPECT_FALSE(CDivination::IsOpen());
    EXPECT_FALSE(d().m_bLoaded);
}

TEST_F(Divination, TheCloseButtonLightsPressesAndClosesOnlyOnItsRelease) {
    Open();
    // Jumps straight to the finished board, where the button answers, without playing the deal.
    d().SetState(7);
    d().m_nSubState = 5;
    const int bx = d().m_nButtonX + 5, by = d().m_nButtonY + 5;
    d().OnLButtonUp(bx, by);
    EXPECT_EQ(d().m_nSubState, 5) << "a release without a press";
    d().OnMouseMove(bx, by);
    EXPECT_EQ(d().m_nButtonState, 1);
    d().OnLButtonDown(1, 1);
    EXPECT_EQ(d().m_nButtonState, 0) << "a press outside clears it";
    d().OnMouseMove(bx, by);
    d().OnLButtonDown(bx, by);
    EXPECT_EQ(d().m_nButtonState, 2);
    // Moving within the button while it is held must not turn the pressed state 2 back into the
    // hover state 1.
    d().OnMouseMove(bx + 1, by);
    EXPECT_EQ(d().m_nButtonState, 2);
    d().OnLButtonUp(bx, by);
    // The release leads to the same closing fade as the 800-step wait, with its counter started
    // afresh.
    EXPECT_EQ(d().m_nSubState, 8);
    EXPECT_EQ(d().m_nTicks, 0);
}

TEST_F(Divination, ASecondResultOnTheBoardDealsAgainWithoutThePen) {
    Start();
    ASSERT_TRUE(Deliver(Result(0, 100, 203), [] { return CDivination::IsOpen(); }));
    d().SetState(7);
    d().m_nSubState = 5;
    // Substate 7 fades the old board out for a new deal, where 8 would close the table.
    ASSERT_TRUE(Deliver(Result(0, 101, 200), [this] { return d().m_nSubState == 7; }));
    EXPECT_EQ(d().m_nLuckyResult, 1);
    EXPECT_EQ(d().m_nLuckyShown, 0) << "the old pictures until the board has faded";
    for (int i = 0; i < 40; ++i) d().Update();
    // The restart enters state 1 directly at the places, passing over state 0, in which the pen
    // writes.
    EXPECT_EQ(d().m_nState, 1);
    EXPECT_EQ(d().m_nSubState, -1);
    EXPECT_EQ(d().m_nLuckyShown, 1);
    EXPECT_EQ(d().m_nMonsterShown, 0);
    Draw();
    EXPECT_EQ(Pixel(d().m_nPaperX + 2, d().m_nPaperY + 2), fixture::Rgb565(fixture::DivineEtcRgb(7))) << "the paper stays";
    // The lucky title fades in after 40 steps of the restart, then the deal follows.
    d().m_nSubState = -2;
    d().m_nTicks = 0;
    // Put back to -2 by hand, the title again takes 40 steps to reach the places, as in the first
    // deal.
    for (int i = 0; i < 40; ++i) d().Update();
    EXPECT_EQ(d().m_nSubState, -1);
}

}  // namespace
