// The skill-state replay of the player records: each running state a record carries becomes the
// message the field server would send, byte for byte, handed to the handler of its skill, in
// the order of the replay table; the sight entry uses its own value sets and adds message 391.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageFixture.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_PlayerShadow.h"
#include "protocol/SkillStateReplayPending.h"
#include "stage/PlayerAppearanceRules.h"
#include "support/PlayerStateWriter.h"

namespace {

using H = SkillStateHandler;
using fixture::SkillStateMessage;

constexpr int32_t kId = 0x00012345;  // id16 is 0x2345
constexpr int64_t kId16 = 0x2345;

struct Sent {
    H handler;
    std::vector<uint8_t> bytes;
};

// The messages of the table, as the Part lays them out.
Sent M367(int8_t v) { return {H::State367, SkillStateMessage(367, 20, 648, {{12, 2, kId16}, {14, 1, v}})}; }
Sent M702(int32_t skill, int8_t v) {
    return {H::Level702, SkillStateMessage(702, 24, 987, {{12, 4, kId}, {16, 4, skill}, {20, 1, v}})};
}
Sent M380(int32_t v) { return {H::Value380, SkillStateMessage(380, 20, 661, {{12, 2, kId16}, {16, 4, v}})}; }
Sent IdByte(H h, uint16_t id, uint16_t check, int8_t v) {
    return {h, SkillStateMessage(id, 20, check, {{12, 4, kId}, {16, 1, v}})};
}
Sent M478(int32_t skill, int8_t v) {
    return {H::Counter478, SkillStateMessage(478, 24, 763, {{12, 4, kId}, {16, 4, skill}, {20, 1, v}})};
}
Sent M835(int8_t v) {
    return {H::Counter835, SkillStateMessage(835, 24, 1120, {{12, 4, kId}, {16, 4, 33506}, {20, 1, v}})};
}
Sent M701(uint8_t kind, int32_t value) {
    return {H::Charge701, SkillStateMessage(701, 24, 986, {{12, 4, kId}, {16, 1, kind}, {20, 4, value}})};
}

// Bytes with no state: the stance 6 (remainder 6) replays nothing either.
SkillStateBytes Quiet() {
    SkillStateBytes b;
    b.id = kId;
    b.stance = 6;
    return b;
}

class Replay : public stagefix::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        g_ReplayedSkillStates.clear();
    }
    void TearDown() override {
        g_ReplayedSkillStates.clear();
        StageTest::TearDown();
    }
    void Expect(const std::vector<Sent>& want, const std::string& what) {
        ASSERT_EQ(g_ReplayedSkillStates.size(), want.size()) << what;
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(g_ReplayedSkillStates[i].handler, want[i].handler) << what << " #" << i;
            EXPECT_EQ(g_ReplayedSkillStates[i].bytes, want[i].bytes) << what << " #" << i;
        }
        g_ReplayedSkillStates.clear();
    }
};

TEST_F(Replay, StateByteASplitsAt80And120) {
    struct Case {
        int8_t a;
        std::vector<Sent> want;
    } const cases[] = {
        {0, {}},
        {1, {M367(1)}},
        {80, {M367(80)}},
        {81, {M702(33203, 81), M367(81)}},
        {120, {M702(33203, 120), M367(120)}},
        {121, {M367(121)}},
        {127, {M367(127)}},
        {-1, {}},
    };
    for (const Case& c : cases) {
        SkillStateBytes b = Quiet();
        b.stateA = c.a;
        stage->ReplaySkillStates(b);
        Expect(c.want, "full, state A " + std::to_string(c.a));
        stage->ReplaySightSkillStates(b);
        Expect(c.want, "sight, state A " + std::to_string(c.a));
    }
}

TEST_F(Replay, LevelByteSelectsTheSkillAndItsState) {
    struct Case {
        int8_t level;
        std::vector<Sent> want;
    } const cases[] = {
        {0, {}}, {1, {M702(13310, 1)}}, {20, {M702(13310, 20)}}, {21, {M702(14310, 1)}},
        {40, {M702(14310, 20)}}, {41, {}}, {-3, {}},
    };
    for (const Case& c : cases) {
        SkillStateBytes b = Quiet();
        b.level = c.level;
        stage->ReplaySkillStates(b);
        Expect(c.want, "level " + std::to_string(c.level));
    }
}

TEST_F(Replay, StanceByTheSignedRemainderOfTen) {
    struct Case {
        int8_t stance;
        std::vector<Sent> want;
    } const cases[] = {
        {0, {IdByte(H::Stance10410, 402, 683, 0)}},
        {2, {IdByte(H::Stance10410, 402, 683, 2)}},
        {12, {IdByte(H::Stance10410, 402, 683, 12)}},
        {3, {IdByte(H::Stance11410, 402, 683, 3)}},
        {5, {IdByte(H::Stance11410, 402, 683, 5)}},
        {25, {IdByte(H::Stance11410, 402, 683, 25)}},
        {6, {}},
        {9, {}},
        {-10, {IdByte(H::Stance10410, 402, 683, -10)}},
        {-5, {}},
        {-13, {}},
    };
    for (const Case& c : cases) {
        SkillStateBytes b = Quiet();
        b.stance = c.stance;
        stage->ReplaySkillStates(b);
        Expect(c.want, "stance " + std::to_string(c.stance));
    }
}

TEST_F(Replay, GuardByteOfTheFullRecordTakesTenToFifteen) {
    struct Case {
        int8_t guard;
        std::vector<Sent> want;
    } const cases[] = {
        {9, {}},
        {10, {IdByte(H::Guard10408, 400, 681, 10)}},
        {11, {IdByte(H::Guard10408, 400, 681, 11)}},
        {12, {IdByte(H::Guard11208, 400, 681, 12)}},
        {13, {IdByte(H::Guard11208, 400, 681, 13)}},
        {14, {IdByte(H::Guard11408, 400, 681, 14)}},
        {15, {IdByte(H::Guard11408, 400, 681, 15)}},
        {16, {}},
        {1, {}},
    };
    for (const Case& c : cases) {
        SkillStateBytes b = Quiet();
        b.guard = c.guard;
        stage->ReplaySkillStates(b);
        Expect(c.want, "guard " + std::to_string(c.guard));
    }
}

TEST_F(Replay, TheSightEntryHasItsOwnGuardAndStanceSets) {
    struct Case {
        int8_t guard, stance;
        std::vector<Sent> want;
    } const cases[] = {
        {1, 0, {IdByte(H::Guard10408, 400, 681, 1)}},
        {11, 0, {IdByte(H::Guard10408, 400, 681, 11)}},
        {2, 0, {IdByte(H::Guard11208, 400, 681, 2)}},
        {12, 0, {IdByte(H::Guard11208, 400, 681, 12)}},
        {4, 0, {IdByte(H::Guard11408, 400, 681, 4)}},
        {14, 0, {IdByte(H::Guard11408, 400, 681, 14)}},
        {3, 0, {}},
        {10, 0, {}},
        {13, 0, {}},
        {0, 1, {IdByte(H::Stance10410, 402, 683, 1)}},
        {0, 2, {IdByte(H::Stance10410, 402, 683, 2)}},
        {0, 4, {IdByte(H::Stance11410, 402, 683, 4)}},
        {0, 5, {IdByte(H::Stance11410, 402, 683, 5)}},
        {0, 3, {}},
        {0, 12, {}},
    };
    for (const Case& c : cases) {
        SkillStateBytes b;
        b.id = kId;
        b.guard = c.guard;
        b.stance = c.stance;
        stage->ReplaySightSkillStates(b);
        Expect(c.want, "sight guard " + std::to_string(c.guard) + " stance " + std::to_string(c.stance));
    }
}

TEST_F(Replay, EveryStateOfTheFullRecordInTableOrder) {
    SkillStateBytes b;
    b.id = kId;
    b.stateA = 90;
    b.stateB = 70000;
    b.guardAura = 3;
    b.aura = -2;
    b.stance = 4;
    b.guard = 12;
    b.toggleC = 1;
    b.toggleD = 1;
    b.toggleE = 5;
    b.toggleF = 6;
    b.toggleG = 7;
    b.toggleH = 8;
    b.toggleI = 9;
    b.charge = 2;
    b.chargeValue = 123456;
    b.level = 25;
    stage->ReplaySkillStates(b);
    Expect({M702(33203, 90), M367(90), M380(70000), IdByte(H::GuardAura959, 959, 1240, 3),
            IdByte(H::Aura842, 842, 1123, -2), IdByte(H::Stance11410, 402, 683, 4),
            IdByte(H::Guard11208, 400, 681, 12), IdByte(H::Toggle403, 403, 684, 1),
            IdByte(H::Toggle404, 404, 685, 1), IdByte(H::Toggle399, 399, 680, 5),
            IdByte(H::Toggle958, 958, 1239, 6), M478(31507, 7), M835(8), M478(32507, 9), M701(102, 123456),
            M702(14310, 5)},
           "full record");
}

TEST_F(Replay, TogglesCAndDOnlyAtOneTheOthersAboveZero) {
    SkillStateBytes b = Quiet();
    b.toggleC = 2;
    b.toggleD = -1;
    b.toggleE = -1;
    b.toggleF = 0;
    b.toggleG = -5;
    b.toggleH = 0;
    b.toggleI = -1;
    b.stateB = -4;
    stage->ReplaySkillStates(b);
    Expect({}, "no toggle on");
}

TEST_F(Replay, ChargeKindOfTheFullRecordAddsHundredAboveOne) {
    struct Case {
        int8_t charge;
        std::vector<Sent> want;
    } const cases[] = {
        {0, {}}, {1, {M701(1, -7)}}, {2, {M701(102, -7)}}, {3, {M701(103, -7)}}, {4, {}},
    };
    for (const Case& c : cases) {
        SkillStateBytes b = Quiet();
        b.charge = c.charge;
        b.chargeValue = -7;
        stage->ReplaySkillStates(b);
        Expect(c.want, "charge " + std::to_string(c.charge));
    }
}

TEST_F(Replay, TheSightEntryInItsOrderWithoutAurasChargeOrLevel) {
    SkillStateBytes b;
    b.id = kId;
    b.stateA = 81;
    b.stateB = 2;
    b.guard = 4;
    b.stance = 5;
    b.toggleC = 1;
    b.toggleD = 1;
    b.toggleE = 1;
    b.toggleF = 1;
    b.toggleG = 1;
    b.toggleH = 1;  // not replayed from a sight entry
    b.toggleI = 1;
    b.guardAura = 1;
    b.aura = 1;
    b.charge = 1;
    b.level = 5;
    stage->ReplaySightSkillStates(b);
    Expect({M702(33203, 81), M367(81), M380(2), IdByte(H::Guard11408, 400, 681, 4),
            IdByte(H::Stance11410, 402, 683, 5), IdByte(H::Toggle403, 403, 684, 1),
            IdByte(H::Toggle404, 404, 685, 1), IdByte(H::Toggle399, 399, 680, 1),
            IdByte(H::Toggle958, 958, 1239, 1), M478(31507, 1), M478(32507, 1)},
           "sight entry");
}

TEST_F(Replay, ThePetStateOfASightEntryReachesTheShadowHandler) {
    jObject_Player* p = stage->SpawnPlayer(art.sprite.get(), art.motion.get(), 1001, 0, 300.0, 200.0, 1);
    ASSERT_NE(p, nullptr);
    p->m_nServerId = kId;
    auto shadows = [&] {
        int n = 0;
        for (int i = 0; i < jProject::kShadows; ++i) {
            jObject_PlayerShadow* s = project->m_Shadows.Get(i);
            n += s && s->m_bActive && s->m_nServerId == kId ? 1 : 0;
        }
        return n;
    };
    SkillStateBytes b;
    b.id = kId;
    stage->ReplaySightSkillStates(b);
    EXPECT_EQ(shadows(), 0) << "no pet state, no message 391";
    b.petState = 3;
    stage->ReplaySightSkillStates(b);
    EXPECT_EQ(shadows(), 1) << "message 391 with the id and a positive state summons its shadow";
    stage->ReplaySkillStates(b);
    EXPECT_EQ(shadows(), 1) << "the full record has no message 391";
}

TEST_F(Replay, Message702KeepsTheStateOfSkill33203OnThePlayerItNames) {
    jObject_Player* p = stage->SpawnPlayer(art.sprite.get(), art.motion.get(), 1001, 0, 300.0, 200.0, 1);
    ASSERT_NE(p, nullptr);
    p->m_nServerId = kId;
    SkillStateBytes b = Quiet();
    b.level = 7;  // message 702 of another skill
    g_MyStage.ReplaySkillStates(b);
    EXPECT_EQ(p->m_nSkill33203State, 0);
    b.stateA = 100;
    g_MyStage.ReplaySkillStates(b);
    EXPECT_EQ(p->m_nSkill33203State, 100);
    b.id = kId + 1;
    b.stateA = 90;
    g_MyStage.ReplaySkillStates(b);
    EXPECT_EQ(p->m_nSkill33203State, 100) << "an id not in the stage changes nothing";
}

}  // namespace
