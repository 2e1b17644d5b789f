// Daily missions: the texts by mission kind, the banner's states and slide on the millisecond
// clock, the line's parts, the progress reports and the reward tiers at the loopback field
// server byte for byte, and the clear.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/MapNumbers.h"
#include "features/CDailyMission.h"
#include "game/MyInfoState.h"
#include "platform/Clock.h"
#include "support/DailyMissionTable.h"
#include "support/LoopbackFieldLink.h"
#include "support/MessageBoxProbe.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedTextTables.h"

namespace {

// memcpy instead of a pointer cast lets a field sit at an odd offset without alignment trouble.
// The range is not checked here, so a test asserts the message's size before it reads fields from
// it.
template <typename T>
T At(const std::vector<uint8_t>& b, size_t at) {
    T v{};
    std::memcpy(&v, b.data() + at, sizeof v);
    return v;
}

// A 758 message of three mission ids, their done bytes and the bonus state.
std::vector<uint8_t> Missions(int32_t a, int32_t b, int32_t c, uint8_t done0, uint8_t done1, uint8_t done2,
                              uint8_t bonus) {
    // Bytes 0 to 11 stay zero, the ids fill 12 to 23, bytes 24 to 35 stay zero again, and the
    // three done bytes and the bonus state close the message at 36 to 39.
    std::vector<uint8_t> r(40, 0);
    const int32_t ids[3] = {a, b, c};
    std::memcpy(r.data() + 12, ids, sizeof ids);
    r[36] = done0, r[37] = done1, r[38] = done2, r[39] = bonus;
    return r;
}

// The mission object, its latch and the player's info are globals that outlive a test, so both
// ends of the fixture put them back. The level is 11 because the missions do not run at 10.
class DailyMission : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(texts.Loaded());
        ASSERT_TRUE(table.Loaded());
        // Time now passes only where After() advances it, which makes the millisecond limits in
        // the tests exact.
        plat::clock::UseVirtualClock(true);
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        g_MyInfoState.m_byLevel = 11;
        g_nTheme = 2, g_nStage = 1;
        g_DailyMission.Clear();
        g_bDailyMissionLatch = 0;
        fixture::ResetMessageBox();
    }
    void TearDown() override {
        g_DailyMission.Clear();
        g_bDailyMissionLatch = 0;
        fixture::ResetMyInfoState();
        fixture::ResetMessageBox();
        g_nTheme = g_nStage = 0;
        plat::clock::UseVirtualClock(false);
    }
    static void Receive(const std::vector<uint8_t>& r) { g_DailyMission.OnMissions(r.data(), static_cast<int>(r.size())); }
    // Advances the clock by ms and runs one update step.
    static void After(uint32_t ms) {
        // One Update covers the whole jump, so After(5000) is a single step of 5000 ms and not
        // many small ones.
        plat::clock::AdvanceVirtual(ms);
        g_DailyMission.Update();
    }

    fixture::ScopedTextTables texts{{{1120102, "Hunt"}, {1120105, "Talk"}, {1120106, "Trade"}, {1120108, "Fish"},
                                     {1120109, "Dance"}, {1120114, "Rest"}, {1120125, "%s x%d"}, {110903, "Other"},
                                     {1120122, "Too few tokens"}, {1120123, "Choose a reward"}},
                                    {}};
    // A row holds mission id, kind, a number and the count. Ids 1 and 7 share kind 1 and differ in
    // the number: 4314015 leads to a text, 1234 to none.
    fixture::ScopedDailyMissionTable table{{{1, 1, 4314015, 3}, {2, 2, 0, 5}, {3, 6, 0, 9}, {4, 5, 0, 2},
                                            {5, 11, 0, 4}, {6, 12, 0, 1}, {7, 1, 1234, 1}, {8, 3, 0, 7}}};
};

TEST_F(DailyMission, EachKindHasItsTextAndOnlyTheLongFormCarriesTheCount) {
    struct Case {
        int32_t id;
        const char16_t *shortText, *longText;
    } const cases[] = {
        {1, u"Hunt", u"Hunt x3"}, {2, u"Talk", u"Talk x5"},   {8, u"Trade", u"Trade x7"}, {4, u"Fish", u"Fish x2"},
        {3, u"Dance", u"Dance"},  {5, u"Rest", u"Rest x4"},   {6, u"Other", u"Other"},    {7, u"", u" x1"},
        {99, u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Receive(Missions(c.id, 0, 0, 0, 0, 0, 2));
        EXPECT_EQ(g_DailyMission.GetMissionText(0, true), c.shortText);
        // The long form fills "%s x%d": id 1 gives "Hunt" and 3, so "Hunt x3". Id 7 has no text
        // but a count of 1, which leaves " x1" with its leading space.
        EXPECT_EQ(g_DailyMission.GetMissionText(0, false), c.longText);
    }
    // The last case leaves ids 99, 0 and 0 loaded. The table does have a kind 12 in id 6, so a
    // table row alone must not count as a mission held.
    EXPECT_FALSE(g_DailyMission.HasMissionOfKind(12)) << "an unknown id matches no kind";
}

TEST_F(DailyMission, TheLinesPartsEndInFiveSpaces) {
    Receive(Missions(1, 2, 3, 0, 0, 0, 2));
    EXPECT_EQ(g_DailyMission.NoticeLine(1), u"Hunt     ");
    EXPECT_EQ(g_DailyMission.NoticeLine(2), u"Hunt     Talk     ");
    // The spaces stand between the missions, so the third and last text ends without them.
    EXPECT_EQ(g_DailyMission.NoticeLine(3), u"Hunt     Talk     Dance");
}

TEST_F(DailyMission, NewMissionsWait7000MsThenTheBannerSlidesAndFadesOut) {
    CDailyMission& m = g_DailyMission;
    Receive(Missions(1, 2, 3, 0, 0, 0, 0));
    ASSERT_EQ(m.m_nNoticeState, 1);
    After(6999);
    EXPECT_EQ(m.m_nNoticeState, 1);
    EXPECT_EQ(m.m_nBackFrame, 0);
    After(1);
    ASSERT_EQ(m.m_nNoticeState, 2);
    EXPECT_EQ(m.m_fFade, 254.0f);
    struct Row {
        uint32_t at;
        int y, frame;
    } const rows[] = {{180, 150, 0}, {200, 150, 0}, {240, 160, 0}, {330, 190, 1}, {360, 180, 1}, {660, 170, 2},
                      {1590, 170, 5}, {3750, 170, 3}, {3950, 170, 0}, {4000, 150, 0}};
    // The rows count from the step that entered state 2, while After() takes a difference: the
    // second row advances 200 - 180 = 20 ms. The banner overshoots to 190 and comes back to rest
    // at 170.
    uint32_t now = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.at);
        After(r.at - now);
        now = r.at;
        EXPECT_EQ(m.m_nBannerY, r.y);
        EXPECT_EQ(m.m_nBackFrame, r.frame);
    }
    EXPECT_EQ(m.m_fFade, 0.0f);
    EXPECT_EQ(m.m_fTitleAlpha, 0.0f) << "cleared near the end";
    for (int i = 0; i < 23; ++i) After(16);
    EXPECT_EQ(m.m_nNoticeState, 2) << "fading out";
    // The fade climbs from 0 by 10 a step, so 23 steps give 230; the two steps after it must be
    // enough to reach state 3.
    EXPECT_EQ(m.m_fFade, 230.0f);
    After(16);
    After(16);
    EXPECT_EQ(m.m_nNoticeState, 3);
}

TEST_F(DailyMission, AllDoneAnnouncesTheCompletionAtOnceAndNothingRunsBelowLevel11) {
    CDailyMission& m = g_DailyMission;
    Receive(Missions(1, 2, 3, 1, 1, 1, 1));
    EXPECT_EQ(m.m_nNoticeState, 4);
    // A step of 0 ms is enough to leave state 4, unlike the 7000 ms that new missions wait in
    // state 1.
    After(0);
    EXPECT_EQ(m.m_nNoticeState, 5);
    // Below the level Update adds no time, so the 5000 ms leave the elapsed count at 0. The
    // missions themselves go only when the next message arrives.
    g_MyInfoState.m_byLevel = 10;
    After(5000);
    EXPECT_EQ(m.m_dwElapsed, 0u) << "no step below level 11";
    Receive(Missions(1, 2, 3, 1, 1, 1, 1));
    EXPECT_EQ(m.MissionId(0), 0) << "level 10 clears";
    EXPECT_EQ(m.m_nNoticeState, 0);
}

class DailyMissionWire : public DailyMission {
protected:
    void SetUp() override {
        DailyMission::SetUp();
        ASSERT_TRUE(link.Open());
    }
    void TearDown() override {
        // The link closes before the base class resets the globals, the reverse of the order in
        // SetUp.
        link.Close();
        DailyMission::TearDown();
    }
    // The total counts from the opening of the link, earlier messages of the same id included.
    std::vector<std::vector<uint8_t>> Sent(uint16_t id, size_t total) { return link.Sent(id, total); }
    // The count has to add both stacks of tab 3, although empty slots lie between them. If tab 2
    // were included, 29 would read 79.
    static void Tokens(int16_t first, int16_t second) {
        g_MyInfoState.m_aInven[3][0].nItemID = CDailyMission::kTokenItem;
        g_MyInfoState.m_aInven[3][0].sCount = first;
        g_MyInfoState.m_aInven[3][5].nItemID = CDailyMission::kTokenItem;
        g_MyInfoState.m_aInven[3][5].sCount = second;
        g_MyInfoState.m_aInven[2][0].nItemID = CDailyMission::kTokenItem;  // another tab does not count
        g_MyInfoState.m_aInven[2][0].sCount = 50;
    }

    fixture::LoopbackFieldLink link;
};

TEST_F(DailyMissionWire, AProgressReportGoesOncePerMissionOfTheKind) {
    Receive(Missions(2, 1, 8, 0, 0, 0, 2));
    g_DailyMission.ReportProgress(1);
    // None of the three missions is of kind 9, so this call sends nothing and the one message
    // comes from the call before.
    g_DailyMission.ReportProgress(9);
    const auto sent = Sent(757, 1);
    ASSERT_EQ(sent.size(), 1u);
    const auto& p = sent[0];
    ASSERT_EQ(p.size(), 24u);
    EXPECT_EQ(At<uint16_t>(p, 0), 0x0105);
    EXPECT_EQ(At<uint16_t>(p, 4), 24);
    EXPECT_EQ(At<uint16_t>(p, 6), 0x0412);
    EXPECT_EQ(At<int32_t>(p, 8), 0);
    EXPECT_EQ(At<int32_t>(p, 12), 4314015);
    EXPECT_EQ(At<int32_t>(p, 16), 3);
    EXPECT_EQ(p[20], 1);
    Receive(Missions(2, 8, 2, 0, 0, 0, 2));
    g_DailyMission.ReportProgress(2);
    // Ids 2, 8 and 2 are of kinds 2, 3 and 2, so two reports join the one sent earlier.
    EXPECT_EQ(Sent(757, 3).size(), 3u) << "two missions of kind 2";
}

TEST_F(DailyMissionWire, TheTiersNeedTheirTokensAndTheChoiceGoesAsItsIndex) {
    CDailyMission& m = g_DailyMission;
    m.m_nSelectedTier = 0;
    m.ConfirmReward();
    EXPECT_EQ(fixture::MessageBoxText(), u"Choose a reward");
    fixture::ResetMessageBox();
    Tokens(20, 9);
    m.m_nSelectedTier = 4;
    m.ConfirmReward();
    EXPECT_EQ(fixture::MessageBoxText(), u"Too few tokens") << "29 tokens";
    EXPECT_EQ(m.m_nTokenCount, 29);
    fixture::ResetMessageBox();
    Tokens(20, 10);
    // The refusal left tier 4 selected, so the same choice goes through once the stacks add up to
    // 30.
    m.ConfirmReward();
    EXPECT_FALSE(fixture::MessageBoxShown());
    const auto sent = Sent(216, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The whole message is compared, so the bytes not set here must arrive as zero. Tier 4 travels
    // as index 3 at offset 24.
    std::vector<uint8_t> want(44, 0);
    const uint16_t head[4] = {0x0105, 216, 44, 0x0209};
    std::memcpy(want.data(), head, sizeof head);
    want[12] = 11;
    want[24] = 3;
    EXPECT_EQ(sent[0], want);
}

}  // namespace
