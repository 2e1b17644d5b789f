// The seasonal events' and mini-games' messages through the loopback field server: the
// punishment of the current map's event, the wedding's answers, the duel and the records the
// other operations receive.
#include "GroundFixture.h"

#include <cstring>
#include <string>

#include "core/MapNumbers.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/CWhisperOfMonster.h"
#include "features/fatewar/CFateWar.h"
#include "features/FeatureCallsPending.h"
#include "features/CNoticeBox.h"
#include "features/FeaturesPending.h"
#include "features/GuiFeaturesPending.h"
#include "features/MyPlayerFeaturesPending.h"
#include "game/MyInfoState.h"
#include "objects/jObject_MyPlayer.h"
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
        g_FateWar.Reset();
        g_WhisperOfMonster.m_nPunishedId = -1;
        g_WhisperOfMonster.m_bGuideRunning = 0;
        fixture::ResetNoticeBox(true);
        g_MyCharSelect.SetChannelIndex(-1);
        CPvpDuel::s_anDuellists[0] = CPvpDuel::s_anDuellists[1] = -1;
        for (int32_t& t : CPvpDuel::s_anTimers) t = 0;
        CPvpDuel::s_anCountdowns[0] = CPvpDuel::s_anCountdowns[1] = 0;
        CPvpDuel::s_bShown = 0;
        CPvpDuel::s_nState = CPvpDuel::s_nValue = 0;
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

TEST_F(SeasonalEventMessages, APunishmentGoesToTheEventOfTheMap) {
    // Off the other events' maps the FateWar takes it: 1 adds the id, any other value removes it.
    jObject fateMark;
    g_FateWar.m_pPunishObj = &fateMark;
    Bytes b = Sized(20);
    PutInt(b, 12, 31);
    b[16 - 12] = 1;
    Deliver({Packet(1026, b)});
    EXPECT_EQ(g_FateWar.m_PunishTargets[0], 31);
    EXPECT_TRUE(fateMark.m_bShow);
    b[16 - 12] = 2;
    Deliver({Packet(1026, b)});
    EXPECT_EQ(g_FateWar.m_PunishTargets[0], -1);
    g_FateWar.m_PunishTargets[0] = 77;
    // A server-war field: its war takes it (and, without its mark, keeps nothing).
    g_nTheme = 301, g_nStage = 2;
    Deliver({Packet(1026, b)});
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
    b[16 - 12] = 2;
    // On the WhisperOfMonster battle maps the event takes it: state 2 hides its marker.
    g_nTheme = 103, g_nStage = 12;
    g_WhisperOfMonster.m_nPunishedId = 31;
    Deliver({Packet(1026, b)});
    EXPECT_EQ(g_WhisperOfMonster.m_nPunishedId, -1);
    EXPECT_EQ(g_FateWar.m_PunishTargets[0], 77) << "the other events' maps leave the FateWar's list";
    g_FateWar.m_pPunishObj = nullptr;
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
        {673, 6156, "CPvpDuel::ShowScoreList"},
        {699, 48, "CYutNori::ApplyState"},      {953, 20, "CYutNori::ShowReward"},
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
    EXPECT_EQ(CPvpDuel::s_anDuellists[0], 11);
    EXPECT_EQ(CPvpDuel::s_anDuellists[1], 12);
    EXPECT_EQ(CPvpDuel::s_anCountdowns[0], 1200);
    EXPECT_EQ(Calls("CPvpDuel::Start"), 0u);
    state[0] = 3;
    Deliver({Packet(669, state)});
    EXPECT_EQ(Calls("CPvpDuel::Start"), 1u);
    state[0] = 2;
    PutInt(state, 20, 99);
    Deliver({Packet(669, state)});
    EXPECT_EQ(CPvpDuel::s_anDuellists[0], 11);

    // The opponent: the names within their fields, the flag choosing the timer.
    Bytes opponent = Sized(68);
    std::memset(opponent.data() + 1, 'a', 23);  // a first name filling its 23 bytes
    std::memcpy(opponent.data() + 28, "Birch", 5);
    PutInt(opponent, 64, 9);
    Deliver({Packet(674, opponent)});
    EXPECT_EQ(CPvpDuel::s_aszNames[0], std::u16string(23, u'a'));
    EXPECT_EQ(CPvpDuel::s_aszNames[1], u"Birch");
    EXPECT_EQ(CPvpDuel::s_nValue, 9);
    EXPECT_EQ(CPvpDuel::s_anTimers[1], 360);
    EXPECT_EQ(Calls("CPvpDuel::SetOpponent"), 1u);
    opponent[0] = 1;
    Deliver({Packet(674, opponent)});
    EXPECT_EQ(CPvpDuel::s_anTimers[0], 160);
    EXPECT_EQ(Calls("CPvpDuel::SetOpponent"), 1u);

    Bytes result = Sized(64);
    result[0] = 4;
    Deliver({Packet(676, result)});
    EXPECT_EQ(CPvpDuel::s_anTimers[2], 160);
    EXPECT_EQ(CPvpDuel::s_nState, 4);
    result[0] = 2;
    Deliver({Packet(676, result)});
    EXPECT_EQ(CPvpDuel::s_anTimers[3], 160);
    EXPECT_EQ(Calls("CPvpDuel::SetResult"), 2u);
}

}  // namespace seasonaltest
