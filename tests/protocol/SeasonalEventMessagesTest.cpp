// The seasonal events' and mini-games' messages through the loopback field server: the
// FateWar's state by channel and map, its kills with the local player's bonus, its scores and
// round, the punishment of the current map's event, the wedding's answers, the duel and the
// records the other operations receive.
#include "GroundFixture.h"

#include <cstring>
#include <string>

#include "core/MapNumbers.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/CWhisperOfMonster.h"
#include "features/FateWarPending.h"
#include "features/FeatureCallsPending.h"
#include "features/duel/CDuelMatch.h"
#include "features/CNoticeBox.h"
#include "features/FeaturesPending.h"
#include "features/MyPlayerFeaturesPending.h"
#include "features/yut/CYutNori.h"
#include "game/MyInfoState.h"
#include "objects/jObject_MyPlayer.h"
#include "world/jProject.h"
#include "protocol/SeasonalEventMessages.h"
#include "scenes/MyCharSelect.h"
#include "objects/jObject.h"
#include "support/NoticeBoxArt.h"
#include "support/MessageBoxProbe.h"
#include "support/ScopedGameDialog.h"
#include "support/ScopedTextTables.h"

// Named, not anonymous: the folder's tests compile in batches.
namespace seasonaltest {

using groundfix::Bytes;

Bytes Sized(size_t size) { return Bytes(size - 12, 0); }
void PutInt(Bytes& body, int offset, int32_t v) { std::memcpy(body.data() + offset - 12, &v, 4); }

class SeasonalEventMessages : public groundfix::GroundSession {
protected:
    void SetUp() override {
        ASSERT_TRUE(texts.Loaded());
        GroundSession::SetUp();
        me.m_bActive = true;
        g_pMyPlayer = &me;
        Reset();
    }
    void TearDown() override {
        Reset();
        g_pMyPlayer = nullptr;
        g_nTheme = g_nStage = 0;
        GroundSession::TearDown();
    }
    static void Reset() {
        FeatureCallsPending().clear();
        g_FateWar = CFateWar();
        g_WhisperOfMonster.m_nPunishedId = -1;
        g_WhisperOfMonster.m_bGuideRunning = 0;
        g_nFateWarState = 0;
        fixture::ResetNoticeBox(true);
        g_MyCharSelect.SetChannelIndex(-1);
        g_DuelMatch.Reset();
        g_nDuelMyIndex = g_nDuelOpponentIndex = -1;
        g_nDuelMatchUpTimer = g_nDuelPassTimer = g_nDuelResultATimer = g_nDuelResultBTimer = 0;
        g_MyInfoState.m_nTimer777Time = 0;
        fixture::ResetMessageBox();
    }
    void State(int32_t state, int8_t side = 0) {
        Bytes b = Sized(20);
        PutInt(b, 12, state);
        b[16 - 12] = static_cast<uint8_t>(side);
        Deliver({Packet(1005, b)});
    }
    size_t Calls(const char* op) { return FeatureCallsOf(op).size(); }

    fixture::ScopedTextTables texts{{{1063054, "The war nears"}, {1063056, "The war ends"}, {1041076, "Not now"}}, {}};
    jObject_MyPlayer me;
};

TEST_F(SeasonalEventMessages, TheFateWarStartOnlyBannersOnChannelFiveButAlwaysChoosesTheMusic) {
    fixture::ScopedGameDialog panel{18053, 0, 0};
    struct Case {
        int channel;
        uint8_t faction, running;
        int banner, restarts;
    } const cases[] = {
        {3, 1, 0, 0, 0},     // not the faction channel
        {5, 1, 0, 120, 0},   // the start banner
        {5, 1, 1, 0, 1},     // a running war restarts its display
        {5, 0xFF, 0, 0, 0},  // no faction
        {15, 1, 0, 0, 0},    // the faction channel, but not 5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channel << " " << int{c.faction});
        g_FateWar = CFateWar();
        g_FateWar.m_bWarRunning = c.running;
        g_MyCharSelect.SetChannelIndex(c.channel);
        me.m_byFaction = c.faction;
        panel->SetVisible(true);
        const int music = g_MyStage.m_nBgmCalls;
        State(1, 1);
        EXPECT_EQ(g_FateWar.GetState(), 1);
        EXPECT_EQ(g_FateWar.m_nBannerTime, c.banner);
        if (c.banner) { EXPECT_EQ(g_FateWar.m_nBannerSide, 1); }
        EXPECT_EQ(g_FateWar.m_nDisplayRestarts, c.restarts);
        EXPECT_EQ(g_MyStage.m_nBgmCalls, music + 1);
        EXPECT_FALSE(panel->IsVisible());
    }
}

TEST_F(SeasonalEventMessages, TheFateWarStatesRunStopAndNotice) {
    g_MyCharSelect.SetChannelIndex(5);
    State(3);
    EXPECT_EQ(g_FateWar.m_bWarRunning, 1);
    EXPECT_EQ(g_FateWar.m_nResultState, 0);
    EXPECT_EQ(g_FateWar.m_nResultTimer, 200);
    EXPECT_EQ(g_FateWar.m_nDisplay, 1);
    const int music = g_MyStage.m_nBgmCalls;
    State(9);
    EXPECT_EQ(g_FateWar.m_bWarRunning, 0);
    EXPECT_EQ(g_FateWar.m_nResultState, 1);
    EXPECT_EQ(g_FateWar.m_nDisplay, 0);
    EXPECT_EQ(g_MyStage.m_nBgmCalls, music + 1);
    // On a FateWar field the end shows no result.
    g_nTheme = 15, g_nStage = 24;
    g_FateWar.SetResultState(-1, 0);
    State(9);
    EXPECT_EQ(g_FateWar.m_nResultState, -1);
    g_nTheme = groundfix::kTheme, g_nStage = groundfix::kStage;
    State(0);
    EXPECT_EQ(g_FateWar.m_nWarFlag, 0);
    // The notices: steps 1-5, the first and last with a line in the notice box.
    State(11);
    EXPECT_EQ(g_FateWar.m_nNoticeStep, 1);
    ASSERT_EQ(g_NoticeBox.m_Notices.size(), 1u);
    EXPECT_EQ(g_NoticeBox.m_Notices[0], u"The war nears");
    EXPECT_EQ(g_NoticeBox.m_dwTextColor, 0xFFFFFF14u);
    State(13);
    EXPECT_EQ(g_FateWar.m_nNoticeStep, 3);
    State(15);
    EXPECT_EQ(g_FateWar.m_nNoticeStep, 5);
    ASSERT_EQ(g_NoticeBox.m_Notices.size(), 2u);
    EXPECT_EQ(g_NoticeBox.m_Notices[1], u"The war ends");
}

Bytes Kill(int32_t side, int32_t time) {
    Bytes b = Sized(36);
    PutInt(b, 16, side);
    PutInt(b, 24, time);
    return b;
}

TEST_F(SeasonalEventMessages, AKillSetsTheResultOffTheFieldsAndTheBonusOfTheLocalPlayersSide) {
    me.m_chWarSide = 1;
    g_MyInfoState.m_nTimer777Time = 77;
    Deliver({Packet(1007, Kill(0, 30))});
    EXPECT_EQ(g_FateWar.m_nWarFlag, 1);
    EXPECT_EQ(g_FateWar.m_nSide, 0);
    EXPECT_EQ(g_FateWar.m_nResultState, 2);
    EXPECT_EQ(g_FateWar.m_nResultTimer, 200);
    EXPECT_EQ(g_MyInfoState.m_nTimer777Time, 77);  // another side: no bonus
    Deliver({Packet(1007, Kill(1, 30))});
    EXPECT_EQ(g_FateWar.m_nResultState, 3);
    EXPECT_EQ(g_MyInfoState.m_nTimer777Time, 1200);
    Deliver({Packet(1007, Kill(1, -5))});
    EXPECT_EQ(g_MyInfoState.m_nTimer777Time, 0);
    // In state 2 nothing is shown; on a field the kill display runs.
    g_FateWar.SetState(2);
    g_FateWar.SetResultState(-1, 0);
    Deliver({Packet(1007, Kill(0, 1))});
    EXPECT_EQ(g_FateWar.m_nResultState, -1);
    g_FateWar.SetState(0);
    g_nTheme = 10, g_nStage = 21;
    Deliver({Packet(1007, Kill(0, 1))});
    EXPECT_EQ(g_FateWar.m_nResultState, -1);
    EXPECT_EQ(Calls("CFateWar::ShowKill"), 1u);
}

TEST_F(SeasonalEventMessages, TheScoresAreCappedAndTheFieldPicksItsRound) {
    Bytes b = Sized(172);
    for (int i = 0; i < 16; ++i) PutInt(b, 12 + 4 * i, i == 0 ? 100000 : i);
    for (int k = 0; k < 8; ++k) {
        PutInt(b, 76 + 4 * k, 500 + k);
        PutInt(b, 108 + 8 * k, 600 + k);
        PutInt(b, 112 + 8 * k, 700 + k);
    }
    Deliver({Packet(1006, b)});
    EXPECT_EQ(g_FateWar.m_anScores[0], 99999);
    EXPECT_EQ(g_FateWar.m_anScores[15], 15);
    EXPECT_EQ(g_FateWar.m_nRoundValue, -1);  // not a FateWar field
    g_nTheme = 15, g_nStage = 23;
    Deliver({Packet(1006, b)});
    EXPECT_EQ(g_FateWar.m_nRoundValue, 502);
    EXPECT_EQ(g_FateWar.m_anRoundPair[0], 602);
    EXPECT_EQ(g_FateWar.m_anRoundPair[1], 702);
}

TEST_F(SeasonalEventMessages, APunishmentGoesToTheEventOfTheMap) {
    Bytes b = Sized(20);
    PutInt(b, 12, 31);
    b[16 - 12] = 2;
    Deliver({Packet(1026, b)});
    EXPECT_EQ(Calls("CFateWar::ShowPunish"), 1u);
    // A server-war field: its war takes it (and, without its mark, keeps nothing).
    g_nTheme = 301, g_nStage = 2;
    Deliver({Packet(1026, b)});
    EXPECT_EQ(Calls("CFateWar::ShowPunish"), 1u);
    EXPECT_EQ(g_ChaosServerWar.m_anPunished[0], -1);
    // A Vaded Ezo field: the id joins its punished list (mode 1 adds).
    g_nTheme = 15, g_nStage = 44;
    jObject mark;
    g_ChaosWar.m_pPunishObj = &mark;
    b[16 - 12] = 1;
    Deliver({Packet(1026, b)});
    EXPECT_EQ(g_ChaosWar.m_anPunished[0], 31);
    g_ChaosWar.m_pPunishObj = nullptr;
    g_ChaosWar.ClearPunished();
    EXPECT_EQ(Calls("CFateWar::ShowPunish"), 1u);
    b[16 - 12] = 2;
    // On the WhisperOfMonster battle maps the event takes it: state 2 hides its marker.
    g_nTheme = 103, g_nStage = 12;
    g_WhisperOfMonster.m_nPunishedId = 31;
    Deliver({Packet(1026, b)});
    EXPECT_EQ(g_WhisperOfMonster.m_nPunishedId, -1);
    EXPECT_EQ(Calls("CFateWar::ShowPunish"), 1u);
}

TEST_F(SeasonalEventMessages, TheWeddingsAnswersAndTheOneCallMessages) {
    Bytes code = Sized(16);
    PutInt(code, 12, 3);
    Deliver({Packet(649, code)});
    EXPECT_EQ(fixture::MessageBoxText(), u"Not now");
    fixture::ResetMessageBox();
    PutInt(code, 12, 10);
    Deliver({Packet(649, code)});
    EXPECT_FALSE(fixture::MessageBoxShown());

    struct Case {
        uint16_t id;
        size_t size;
        const char* op;
    } const cases[] = {
        {1014, 136, "CFateWar::SetScoreBoard"},
        {1015, 20, "CFateWar::SetKillNotice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Bytes body = Sized(c.size);
        body.back() = 0x3C;
        Deliver({Packet(c.id, body)});
        const auto calls = FeatureCallsOf(c.op);
        ASSERT_EQ(calls.size(), 1u);
        ASSERT_EQ(calls[0]->bytes.size(), c.size);
        EXPECT_EQ(calls[0]->bytes.back(), 0x3C);
    }
    const int resets = CItemEnchantPanel::s_nResets;
    Deliver({Packet(666, {})});
    EXPECT_EQ(CItemEnchantPanel::s_nResets, resets + 1);
}

TEST_F(SeasonalEventMessages, TheDuelsStateOpponentAndResult) {
    Bytes state = Sized(28);
    state[0] = 1;
    PutInt(state, 16, 30);
    PutInt(state, 20, 11);
    PutInt(state, 24, 12);
    Deliver({Packet(669, state)});
    EXPECT_EQ(g_nDuelMyIndex, 11);
    EXPECT_EQ(g_nDuelOpponentIndex, 12);
    EXPECT_EQ(g_DuelMatch.m_nRemaining, 1200);
    EXPECT_EQ(g_DuelMatch.m_nTotal, 1200);
    EXPECT_EQ(g_bPvpFight, 0);
    state[0] = 3;
    PutInt(state, 16, 5);
    Deliver({Packet(669, state)});
    EXPECT_EQ(g_DuelMatch.m_nRemaining, 1200) << "the fight start leaves the count";
    EXPECT_EQ(g_bPvpFight, g_pProject && g_pProject->GetMap() && g_pMyPlayer ? 1 : 0)
        << "the fight starts only in a world with the local player";
    state[0] = 2;
    PutInt(state, 20, 99);
    Deliver({Packet(669, state)});
    EXPECT_EQ(g_nDuelMyIndex, 11);

    // The announcement: the names within their 20-byte fields, the flag choosing the timer.
    Bytes opponent = Sized(68);
    std::memset(opponent.data() + 1, 'a', 23);  // runs over the first name's field
    std::memcpy(opponent.data() + 28, "Birch", 5);
    PutInt(opponent, 36, 7);
    PutInt(opponent, 60, 8);
    PutInt(opponent, 64, 9);
    Deliver({Packet(674, opponent)});
    EXPECT_EQ(std::string(g_DuelMatch.m_szNameA), std::string(19, 'a'));
    EXPECT_EQ(std::string(g_DuelMatch.m_szNameB), "Birch");
    EXPECT_EQ(std::string(g_szDuelNameB), "Birch");
    EXPECT_EQ(g_DuelMatch.m_nAnnounceA, 7);
    EXPECT_EQ(g_DuelMatch.m_nAnnounceB, 8);
    EXPECT_EQ(g_DuelMatch.m_nMatchValue, 9);
    EXPECT_EQ(g_nDuelMatchUpTimer, 360);
    EXPECT_EQ(g_bDuelAnnounced, 1);
    opponent[0] = 1;
    PutInt(opponent, 36, 70);
    Deliver({Packet(674, opponent)});
    EXPECT_EQ(g_nDuelPassTimer, 160);
    EXPECT_EQ(g_DuelMatch.m_nAnnounceA, 7) << "a pass announces nothing";

    Bytes result = Sized(64);
    result[0] = 4;
    PutInt(result, 56, 31);
    PutInt(result, 60, 32);
    Deliver({Packet(676, result)});
    EXPECT_EQ(g_nDuelResultBTimer, 160);
    EXPECT_EQ(g_DuelMatch.m_nResultKind, 4);
    EXPECT_EQ(g_DuelMatch.m_nResultA, 31);
    EXPECT_EQ(g_DuelMatch.m_nResultB, 32);
    result[0] = 2;
    PutInt(result, 56, 55);
    Deliver({Packet(676, result)});
    EXPECT_EQ(g_nDuelResultATimer, 160);
    EXPECT_EQ(g_DuelMatch.m_nResultKind, 2);
    EXPECT_EQ(g_DuelMatch.m_nResultA, 31) << "kinds 1 and 2 keep the values";
}

}  // namespace seasonaltest
