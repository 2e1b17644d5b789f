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
#include "features/CEventCeremonyPanel.h"
#include "features/duel/CDuelMatch.h"
#include "features/CNoticeBox.h"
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
        g_FateWar.Reset();
        g_WhisperOfMonster.m_nPunishedId = -1;
        g_WhisperOfMonster.m_bGuideRunning = 0;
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

    // The item-enchant panel's dialog goes and the panel starts again.
    g_EventCeremonyPanel.m_Dialog.SetVisible(true);
    g_EventCeremonyPanel.m_nStep = 5;
    Deliver({Packet(666, {})});
    EXPECT_FALSE(g_EventCeremonyPanel.m_Dialog.IsVisible());
    EXPECT_EQ(g_EventCeremonyPanel.m_nStep, 0);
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
