// The local field server's short faction war, played into the client's war object: announced,
// counted down, fought with scores and a ranking, over, its result, then quiet, round and round.
#include <gtest/gtest.h>

#include <vector>

#include "core/MapNumbers.h"
#include "features/fatewar/CFateWar.h"
#include "game/MyInfoState.h"
#include "net/GameHeader.h"
#include "objects/jObject_MyPlayer.h"
#include "scenes/MyCharSelect.h"
#include "support/SampleFateWar.h"
#include "support/SampleWorld.h"

namespace {

// Plays the sample war's packets into the global g_FateWar, with Apply choosing the handler by
// packet id, and reads the outcome back from that object's fields. The war, channel, player
// pointer, faction and map are globals, so SetUp sets what a round needs and TearDown puts them
// back for the next test.
class SampleFateWar : public ::testing::Test {
protected:
    void SetUp() override {
        g_FateWar.Reset();
        g_MyCharSelect.SetChannelIndex(5);
        me.m_byFaction = 0;
        g_pMyPlayer = &me;
        g_MyInfoState.m_cFaction = 0;
    }
    void TearDown() override {
        g_FateWar.Reset();
        g_FateWar.m_nJoinCount = 0;
        g_FateWar.m_bBriefing = 0;
        g_MyCharSelect.SetChannelIndex(-1);
        // The pointer refers to this fixture's own member, so it must not outlive the fixture.
        g_pMyPlayer = nullptr;
        g_MyInfoState.m_cFaction = -1;
        g_nTheme = g_nStage = 0;
    }
    // Hands each packet to the war's handler of its id.
    static void Apply(const std::vector<uint8_t>& p) {
        const int size = static_cast<int>(p.size());
        switch (ReadGameHeader(p.data()).wId) {
        case 1005: g_FateWar.OnStateMsg(p.data(), size); break;
        case 1006: g_FateWar.OnScoreMsg(p.data(), size); break;
        case 1007: g_FateWar.OnResultMsg(p.data(), size); break;
        case 1014: g_FateWar.OnRankingMsg(p.data(), size); break;
        case 1015: g_FateWar.OnMyScoreMsg(p.data(), size); break;
        // An id without a case fails the test, so a new kind of packet from the sample war can't
        // be dropped unnoticed.
        default: ADD_FAILURE() << "an id the war does not take"; break;
        }
    }
    jObject_MyPlayer me;
};

TEST_F(SampleFateWar, ARoundAnnouncesCountsDownFightsEndsAndGoesQuiet) {
    fixture::SampleFateWar war;
    g_nTheme = 1, g_nStage = 2;  // off the war map: the banners show
    std::vector<int> states;
    int banners = 0, scores = 0;
    for (int step = 1; step <= fixture::SampleFateWar::kLength; ++step) {
        for (const std::vector<uint8_t>& p : war.Step()) {
            if (ReadGameHeader(p.data()).wId == 1006) ++scores;
            Apply(p);
            // Read after Apply, so each state message adds the state its handler left; a repeated
            // state would add a second entry.
            if (ReadGameHeader(p.data()).wId == 1005) states.push_back(g_FateWar.GetState());
        }
        if (step == fixture::SampleFateWar::kAnnounceAt) {
            EXPECT_EQ(g_FateWar.m_nBanner, 0) << "the start banner on the war channel";
            EXPECT_EQ(g_FateWar.m_bArmed, 1);
        }
        if (step == fixture::SampleFateWar::kStartAt) {
            EXPECT_EQ(g_FateWar.m_bBriefing, 1) << "armed before the start: the briefing";
            EXPECT_EQ(g_FateWar.m_nRemainSec, 120);
            EXPECT_EQ(g_FateWar.m_nMyTotal, 5);
        }
        // Only one step can match, so the count is 1 if banner 2 is up exactly 240 steps after the
        // end, and otherwise 0.
        if (step == fixture::SampleFateWar::kEndAt + 240 && g_FateWar.m_nBanner == 2) ++banners;
    }
    // One entry for each 1005 packet: exactly seven must come in the round, the last leaving state
    // 0.
    EXPECT_EQ(states, (std::vector<int>{3, 11, 13, 15, 1, 9, 0}));
    EXPECT_EQ(banners, 1) << "side A's win off the war maps";
    // This counts 1006 packets, not points: at least 31 must arrive.
    EXPECT_GT(scores, 30) << "the scores grow through the war";
    // The war map is one of the sample world's.
    EXPECT_TRUE(CFateWar::IsFateWarMap(fixture::kSampleWarTheme, fixture::kSampleWarStage));
    EXPECT_TRUE(fixture::IsSampleRunMap(fixture::kSampleWarTheme, fixture::kSampleWarStage));
}

}  // namespace
