// The skill-state replay of the player records: each running state a record carries becomes the
// message the field server would send, byte for byte, handed to the handler of its skill, in
// the order of the replay table; the sight entry uses its own value sets and adds message 391.
// The handlers that still log show the bytes; the others show what they left on the players.
#include <gtest/gtest.h>

#include <ostream>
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

// The messages the replay hands to the handlers that still log, as the table lays them out.
Sent M702(int32_t skill, int8_t v) {
    return {H::Level702, SkillStateMessage(702, 24, 987, {{12, 4, kId}, {16, 4, skill}, {20, 1, v}})};
}
Sent IdByte(H h, uint16_t id, uint16_t check, int8_t v) {
    return {h, SkillStateMessage(id, 20, check, {{12, 4, kId}, {16, 1, v}})};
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

// What the real handlers leave: messages 367 and 380 name the player by the low 16 bits of the
// id, the others by the whole id, so one player of each stands in sight. Every value starts at
// 7 (the values at 77), so a field no message touched still reads so.
constexpr uint8_t kUntouched = 7;
struct Seen {
    int aura = kUntouched;
    int stances = kUntouched;  // the four stance flags as bits, or kUntouched
    int hold[3] = {kUntouched, kUntouched, kUntouched};
    int armed[3] = {kUntouched, kUntouched, kUntouched};
    int value[3] = {77, 77, 77};
    int auraA = kUntouched, auraB = kUntouched;
    int f31402 = kUntouched, f32402 = kUntouched, s10110 = kUntouched, s31507 = kUntouched, s32507 = kUntouched;
    bool operator==(const Seen&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Seen& s) {
    o << "aura " << s.aura << " stances " << s.stances << " hold";
    for (int v : s.hold) o << ' ' << v;
    o << " armed";
    for (int v : s.armed) o << ' ' << v;
    o << " value";
    for (int v : s.value) o << ' ' << v;
    return o << " A " << s.auraA << " B " << s.auraB << " 31402 " << s.f31402 << " 32402 " << s.f32402 << " 10110 "
             << s.s10110 << " 31507 " << s.s31507 << " 32507 " << s.s32507;
}

class Replay : public stagefix::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        g_ReplayedSkillStates.clear();
        whole = stage->SpawnPlayer(art.sprite.get(), art.motion.get(), 1001, 0, 300.0, 200.0, 1);
        low = stage->SpawnPlayer(art.sprite.get(), art.motion.get(), 1001, 0, 500.0, 200.0, 1);
        ASSERT_NE(whole, nullptr);
        ASSERT_NE(low, nullptr);
        whole->m_nServerId = kId;
        low->m_nServerId = kId16;
        Prime();
    }
    void TearDown() override {
        g_ReplayedSkillStates.clear();
        g_MyStage.m_abPeerAuraA[Slot()] = g_MyStage.m_abPeerAuraB[Slot()] = 0;
        StageTest::TearDown();
    }
    int Slot() const { return static_cast<int>(whole - project->GetPlayer(0)); }
    void Prime() {
        low->m_chAuraState = kUntouched;
        low->m_bStance31105 = low->m_bStance32105 = low->m_bStance31606 = low->m_bStance32606 = kUntouched;
        for (int i = 0; i < 3; ++i) whole->m_abSkillHold[i] = kUntouched, whole->m_asProcValue[i] = 77;
        whole->m_bProcArmed1 = whole->m_bProcArmed2 = whole->m_bProcArmed3 = kUntouched;
        g_MyStage.m_abPeerAuraA[Slot()] = g_MyStage.m_abPeerAuraB[Slot()] = kUntouched;
        whole->m_bFlag31402 = whole->m_bFlag32402 = whole->m_byState10110 = kUntouched;
        whole->m_byState31507 = whole->m_byState32507 = kUntouched;
    }
    Seen Now() const {
        Seen s;
        s.aura = low->m_chAuraState;
        const uint8_t f[4] = {low->m_bStance31105, low->m_bStance32105, low->m_bStance31606, low->m_bStance32606};
        s.stances = f[0] == kUntouched ? kUntouched : f[0] | f[1] << 1 | f[2] << 2 | f[3] << 3;
        const uint8_t armed[3] = {whole->m_bProcArmed1, whole->m_bProcArmed2, whole->m_bProcArmed3};
        for (int i = 0; i < 3; ++i) {
            s.hold[i] = whole->m_abSkillHold[i];
            s.armed[i] = armed[i];
            s.value[i] = whole->m_asProcValue[i];
        }
        s.auraA = g_MyStage.m_abPeerAuraA[Slot()];
        s.auraB = g_MyStage.m_abPeerAuraB[Slot()];
        s.f31402 = whole->m_bFlag31402, s.f32402 = whole->m_bFlag32402, s.s10110 = whole->m_byState10110;
        s.s31507 = whole->m_byState31507, s.s32507 = whole->m_byState32507;
        return s;
    }
    void Expect(const std::vector<Sent>& want, const Seen& seen, const std::string& what) {
        EXPECT_EQ(Now(), seen) << what;
        Prime();
        ASSERT_EQ(g_ReplayedSkillStates.size(), want.size()) << what;
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(g_ReplayedSkillStates[i].handler, want[i].handler) << what << " #" << i;
            EXPECT_EQ(g_ReplayedSkillStates[i].bytes, want[i].bytes) << what << " #" << i;
        }
        g_ReplayedSkillStates.clear();
    }

    jObject_Player* whole = nullptr;
    jObject_Player* low = nullptr;
};

Seen Aura(int a) {
    Seen s;
    s.aura = a;
    return s;
}
Seen Stance(int a, int b) {
    Seen s;
    s.auraA = a, s.auraB = b;
    return s;
}

TEST_F(Replay, StateByteASplitsAt80And120) {
    struct Case {
        int8_t a;
        std::vector<Sent> want;
        Seen seen;
    } const cases[] = {
        {0, {}, {}},
        {1, {}, Aura(1)},
        {80, {}, Aura(80)},
        {81, {M702(33203, 81)}, Aura(81)},
        {120, {M702(33203, 120)}, Aura(120)},
        {121, {}, Aura(121)},
        {127, {}, Aura(127)},
        {-1, {}, {}},
    };
    for (const Case& c : cases) {
        SkillStateBytes b = Quiet();
        b.stateA = c.a;
        stage->ReplaySkillStates(b);
        Expect(c.want, c.seen, "full, state A " + std::to_string(c.a));
        stage->ReplaySightSkillStates(b);
        Expect(c.want, c.seen, "sight, state A " + std::to_string(c.a));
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
        Expect(c.want, {}, "level " + std::to_string(c.level));
    }
}

// Remainders 0-2 go to the aura pair of 10410/13411 (code 2 shows aura B, 12 aura A, the other
// codes clear their flag), 3-5 to the job-14 form (a code ending in 5 shows aura B).
TEST_F(Replay, StanceByTheSignedRemainderOfTen) {
    struct Case {
        int8_t stance;
        Seen seen;
    } const cases[] = {
        {0, Stance(kUntouched, 0)}, {2, Stance(kUntouched, 1)}, {12, Stance(1, kUntouched)},
        {3, Stance(kUntouched, 0)}, {5, Stance(kUntouched, 1)}, {25, Stance(kUntouched, 1)},
        {6, {}},                    {9, {}},                    {-10, Stance(kUntouched, 0)},
        {-5, {}},                   {-13, {}},
    };
    for (const Case& c : cases) {
        SkillStateBytes b = Quiet();
        b.stance = c.stance;
        stage->ReplaySkillStates(b);
        Expect({}, c.seen, "stance " + std::to_string(c.stance));
    }
}

Seen Armed(int slot, int armed) {
    Seen s;
    s.armed[slot] = armed;
    s.value[slot] = armed ? 0 : 1;  // a level-0 player has no value
    return s;
}
Seen Hold(int slot, int hold) {
    Seen s;
    s.hold[slot] = hold;
    return s;
}

TEST_F(Replay, GuardByteOfTheFullRecordTakesTenToFifteen) {
    struct Case {
        int8_t guard;
        Seen seen;
    } const cases[] = {
        {9, {}},           {10, Armed(0, 0)}, {11, Armed(0, 1)}, {12, Armed(1, 0)}, {13, Armed(1, 1)},
        {14, Armed(2, 0)}, {15, Armed(2, 1)}, {16, {}},          {1, {}},
    };
    for (const Case& c : cases) {
        SkillStateBytes b = Quiet();
        b.guard = c.guard;
        stage->ReplaySkillStates(b);
        Expect({}, c.seen, "guard " + std::to_string(c.guard));
    }
}

TEST_F(Replay, TheSightEntryHasItsOwnGuardAndStanceSets) {
    struct Case {
        int8_t guard, stance;
        Seen seen;
    } const cases[] = {
        {1, 0, Hold(0, 1)},   {11, 0, Armed(0, 1)}, {2, 0, Hold(1, 0)},   {12, 0, Armed(1, 0)},
        {4, 0, Hold(2, 0)},   {14, 0, Armed(2, 0)}, {3, 0, {}},           {10, 0, {}},
        {13, 0, {}},          {0, 1, Stance(kUntouched, 0)}, {0, 2, Stance(kUntouched, 1)},
        {0, 4, Stance(kUntouched, 0)}, {0, 5, Stance(kUntouched, 1)}, {0, 3, {}}, {0, 12, {}},
    };
    for (const Case& c : cases) {
        SkillStateBytes b;
        b.id = kId;
        b.guard = c.guard;
        b.stance = c.stance;
        stage->ReplaySightSkillStates(b);
        Expect({}, c.seen, "sight guard " + std::to_string(c.guard) + " stance " + std::to_string(c.stance));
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
    Seen seen = Armed(1, 0);
    seen.aura = 90;
    seen.stances = 0;  // skill 70000 is none of the four
    seen.auraB = 0;    // stance 4: the job-14 form clears aura B
    seen.f31402 = seen.f32402 = 1;
    seen.s10110 = 5;
    seen.s31507 = 7;
    seen.s32507 = 9;
    Expect({M702(33203, 90), IdByte(H::GuardAura959, 959, 1240, 3), IdByte(H::Aura842, 842, 1123, -2),
            IdByte(H::Toggle958, 958, 1239, 6), M835(8), M701(102, 123456), M702(14310, 5)},
           seen, "full record");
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
    Expect({}, {}, "no toggle on");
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
        Expect(c.want, {}, "charge " + std::to_string(c.charge));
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
    Seen seen = Hold(2, 0);
    seen.aura = 81;
    seen.stances = 0;  // skill 2 is none of the four
    seen.auraB = 1;    // stance 5: the job-14 form shows aura B
    seen.f31402 = seen.f32402 = 1;
    seen.s10110 = 1;
    seen.s31507 = seen.s32507 = 1;
    Expect({M702(33203, 81), IdByte(H::Toggle958, 958, 1239, 1)}, seen, "sight entry");
}

TEST_F(Replay, ThePetStateOfASightEntryReachesTheShadowHandler) {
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
    jObject_Player* p = whole;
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
