// The skill-state replay of the player records: each running state a record carries becomes the
// message the field server would send, handed to the handler of its skill, in the order of the
// replay table; the sight entry uses its own value sets and adds message 391. The tests read
// what the handlers left on the players.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_PlayerShadow.h"
#include "stage/PlayerAppearanceRules.h"

namespace {

constexpr int32_t kId = 0x00012345;  // id16 is 0x2345
constexpr int64_t kId16 = 0x2345;

// Bytes with no state: the stance 6 (remainder 6) replays nothing either.
SkillStateBytes Quiet() {
    SkillStateBytes b;
    b.id = kId;
    b.stance = 6;
    return b;
}

// What the handlers leave: messages 367 and 380 name the player by the low 16 bits of the id,
// the others by the whole id, so one player of each stands in sight. Every value starts at 7
// (the values at 77), so a field no message touched still reads so.
constexpr uint8_t kUntouched = 7;
constexpr int kValueUntouched = 77;
struct Seen {
    int aura = kUntouched;
    int stances = kUntouched;  // the four stance flags as bits, or kUntouched
    int hold[3] = {kUntouched, kUntouched, kUntouched};
    int armed[3] = {kUntouched, kUntouched, kUntouched};
    int value[3] = {kValueUntouched, kValueUntouched, kValueUntouched};
    int auraA = kUntouched, auraB = kUntouched;
    int f31402 = kUntouched, f32402 = kUntouched, s10110 = kUntouched, s31507 = kUntouched, s32507 = kUntouched;
    // 702: skill 33203's state and the gauge byte; skills 13310/14310 the first gauge and its skill.
    int s33203 = kValueUntouched, gaugeByte = kUntouched, gauge1 = kUntouched, gaugeSkill = kValueUntouched;
    // 959 and 842: the third and second aura flags; 958: the guard value; 835: the mark value.
    int aura3 = kUntouched, aura2 = kUntouched, guard = kValueUntouched, mark = kValueUntouched;
    // 701: the first flag with its value, the second flag with its value.
    int flag1 = kUntouched, value1 = kValueUntouched, aura2626 = kUntouched, value2 = kValueUntouched;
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
             << s.s10110 << " 31507 " << s.s31507 << " 32507 " << s.s32507 << " 33203 " << s.s33203 << " gauge "
             << s.gaugeByte << " gauge1 " << s.gauge1 << "/" << s.gaugeSkill << " aura3 " << s.aura3 << " aura2 "
             << s.aura2 << " guard " << s.guard << " mark " << s.mark << " flag1 " << s.flag1 << "/" << s.value1
             << " 2626 " << s.aura2626 << "/" << s.value2;
}

// The kinds the six player-state handlers attach (2624 gauge, 2677 and 2664 auras, 2626 the
// second flag's state), in the order the player's list got them.
std::vector<int> StateEffects(const jObject_Player& p) {
    std::vector<int> kinds;
    for (int i = 0; i < p.GetAttachedEffectCount(); ++i)
        if (const jObject_Effect* e = p.GetAttachedEffect(i))
            if (e->m_nKind == 2624 || e->m_nKind == 2677 || e->m_nKind == 2664 || e->m_nKind == 2626)
                kinds.push_back(e->m_nKind);
    return kinds;
}

class Replay : public stagefix::StageTest {
protected:
    static constexpr int32_t kMe = 7;
    void SetUp() override {
        StageTest::SetUp();
        whole = stage->SpawnPlayer(art.sprite.get(), art.motion.get(), 1001, 0, 300.0, 200.0, 1);
        low = stage->SpawnPlayer(art.sprite.get(), art.motion.get(), 1001, 0, 500.0, 200.0, 1);
        ASSERT_NE(whole, nullptr);
        ASSERT_NE(low, nullptr);
        whole->m_nServerId = kId;
        low->m_nServerId = kId16;
        // The handlers act on the client's stage once it has its local player.
        me.m_bActive = true;
        me.m_nServerId = kMe;
        g_nMyPlayerIndex = kMe;
        g_MyStage.m_pMyPlayer = &me;
        Prime();
    }
    void TearDown() override {
        g_MyStage.m_abPeerAuraA[Slot()] = g_MyStage.m_abPeerAuraB[Slot()] = 0;
        g_MyStage.m_pMyPlayer = nullptr;
        whole->ClearAttachedEffects();
        low->ClearAttachedEffects();
        me.ClearAttachedEffects();
        StageTest::TearDown();
    }
    int Slot() const { return static_cast<int>(whole - project->GetPlayer(0)); }
    void Prime() {
        low->m_chAuraState = kUntouched;
        low->m_bStance31105 = low->m_bStance32105 = low->m_bStance31606 = low->m_bStance32606 = kUntouched;
        for (int i = 0; i < 3; ++i) whole->m_abSkillHold[i] = kUntouched, whole->m_asProcValue[i] = kValueUntouched;
        whole->m_bProcArmed1 = whole->m_bProcArmed2 = whole->m_bProcArmed3 = kUntouched;
        g_MyStage.m_abPeerAuraA[Slot()] = g_MyStage.m_abPeerAuraB[Slot()] = kUntouched;
        whole->m_bFlag31402 = whole->m_bFlag32402 = whole->m_byState10110 = kUntouched;
        whole->m_byState31507 = whole->m_byState32507 = kUntouched;
        PlayerServerValues& v = whole->m_Server;
        whole->m_nSkill33203State = kValueUntouched;
        whole->m_byEffect2624Count = kUntouched;
        v.byGauge1 = kUntouched;
        v.nGaugeSkill = kValueUntouched;
        v.abAura[1] = v.abAura[2] = kUntouched;
        v.nGuard = kValueUntouched;
        whole->m_nMarkValue = kValueUntouched;
        v.byStateFlag1 = kUntouched;
        v.fStateValue1 = v.fStateValue2 = kValueUntouched;
        whole->m_bAura2626 = kUntouched;
        whole->ClearAttachedEffects();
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
        const PlayerServerValues& v = whole->m_Server;
        s.s33203 = whole->m_nSkill33203State, s.gaugeByte = whole->m_byEffect2624Count;
        s.gauge1 = v.byGauge1, s.gaugeSkill = v.nGaugeSkill;
        s.aura3 = v.abAura[2], s.aura2 = v.abAura[1], s.guard = v.nGuard, s.mark = whole->m_nMarkValue;
        s.flag1 = v.byStateFlag1, s.value1 = static_cast<int>(v.fStateValue1);
        s.aura2626 = whole->m_bAura2626, s.value2 = static_cast<int>(v.fStateValue2);
        return s;
    }
    void Expect(const Seen& seen, const std::string& what, const std::vector<int>& effects = {}) {
        EXPECT_EQ(Now(), seen) << what;
        EXPECT_EQ(StateEffects(*whole), effects) << what;
        Prime();
    }

    jObject_MyPlayer me;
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
// Message 702 of skill 33203: its state and the gauge byte.
Seen With33203(Seen s, int v) {
    s.s33203 = v;
    s.gaugeByte = v;
    return s;
}
// Message 702 of skill 13310 or 14310: the first gauge and the skill.
Seen Gauge(int skill, int v) {
    Seen s;
    s.gauge1 = v;
    s.gaugeSkill = skill;
    return s;
}

TEST_F(Replay, StateByteASplitsAt80And120) {
    struct Case {
        int8_t a;
        Seen seen;
        std::vector<int> effects;
    } const cases[] = {
        {0, {}, {}},
        {1, Aura(1), {}},
        {80, Aura(80), {}},
        {81, With33203(Aura(81), 81), {2624}},  // a gauge above 80 shows its effect
        {120, With33203(Aura(120), 120), {2624}},
        {121, Aura(121), {}},
        {127, Aura(127), {}},
        {-1, {}, {}},
    };
    for (const Case& c : cases) {
        SkillStateBytes b = Quiet();
        b.stateA = c.a;
        stage->ReplaySkillStates(b);
        Expect(c.seen, "full, state A " + std::to_string(c.a), c.effects);
        stage->ReplaySightSkillStates(b);
        Expect(c.seen, "sight, state A " + std::to_string(c.a), c.effects);
    }
}

TEST_F(Replay, LevelByteSelectsTheSkillAndItsState) {
    struct Case {
        int8_t level;
        Seen seen;
    } const cases[] = {
        {0, {}}, {1, Gauge(13310, 1)}, {20, Gauge(13310, 20)}, {21, Gauge(14310, 1)},
        {40, Gauge(14310, 20)}, {41, {}}, {-3, {}},
    };
    for (const Case& c : cases) {
        SkillStateBytes b = Quiet();
        b.level = c.level;
        stage->ReplaySkillStates(b);
        Expect(c.seen, "level " + std::to_string(c.level));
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
        Expect(c.seen, "stance " + std::to_string(c.stance));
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
        Expect(c.seen, "guard " + std::to_string(c.guard));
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
        Expect(c.seen, "sight guard " + std::to_string(c.guard) + " stance " + std::to_string(c.stance));
    }
}

TEST_F(Replay, EveryStateOfTheFullRecordInTableOrder) {
    SkillStateBytes b;
    b.id = kId;
    b.stateA = 90;
    b.stateB = 70000;
    b.guardAura = 1;
    b.aura = 1;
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
    Seen seen = With33203(Armed(1, 0), 90);
    seen.aura = 90;
    seen.stances = 0;  // skill 70000 is none of the four
    seen.auraB = 0;    // stance 4: the job-14 form clears aura B
    seen.aura3 = seen.aura2 = 1;
    seen.f31402 = seen.f32402 = 1;
    seen.s10110 = 5;
    seen.guard = 6;
    seen.s31507 = 7;
    seen.mark = 8;
    seen.s32507 = 9;
    seen.aura2626 = 1;  // charge 2 of the full record is kind 102: the flag with its effect
    seen.value2 = 123456;
    seen.gauge1 = 5;
    seen.gaugeSkill = 14310;
    // 702 (33203) first, then 959, 842 and 701, as the table runs.
    Expect(seen, "full record", {2624, 2677, 2664, 2626});
}

// The two aura bytes replay when not 0; their handlers take only 0 and 1, so a 0 that were
// replayed would clear the flag and any other value leaves it.
TEST_F(Replay, TheAuraBytesReplayWhenNotZero) {
    struct Case {
        int8_t guardAura, aura;
        int aura3, aura2;
        std::vector<int> effects;
    } const cases[] = {
        {0, 0, kUntouched, kUntouched, {}},
        {1, 0, 1, kUntouched, {2677}},
        {0, 1, kUntouched, 1, {2664}},
        {3, -2, kUntouched, kUntouched, {}},
    };
    for (const Case& c : cases) {
        SkillStateBytes b = Quiet();
        b.guardAura = c.guardAura;
        b.aura = c.aura;
        stage->ReplaySkillStates(b);
        Seen seen;
        seen.aura3 = c.aura3;
        seen.aura2 = c.aura2;
        Expect(seen, "auras " + std::to_string(c.guardAura) + " " + std::to_string(c.aura), c.effects);
    }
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
    Seen first;
    first.flag1 = 1;
    first.value1 = -7;
    Seen on;  // kind 102: the second flag on, with its effect
    on.aura2626 = 1;
    on.value2 = -7;
    Seen off = on;  // kind 103: the second flag off
    off.aura2626 = 0;
    struct Case {
        int8_t charge;
        Seen seen;
        std::vector<int> effects;
    } const cases[] = {
        {0, {}, {}}, {1, first, {}}, {2, on, {2626}}, {3, off, {}}, {4, {}, {}},
    };
    for (const Case& c : cases) {
        SkillStateBytes b = Quiet();
        b.charge = c.charge;
        b.chargeValue = -7;
        stage->ReplaySkillStates(b);
        Expect(c.seen, "charge " + std::to_string(c.charge), c.effects);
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
    Seen seen = With33203(Hold(2, 0), 81);
    seen.aura = 81;
    seen.stances = 0;  // skill 2 is none of the four
    seen.auraB = 1;    // stance 5: the job-14 form shows aura B
    seen.f31402 = seen.f32402 = 1;
    seen.s10110 = 1;
    seen.guard = 1;
    seen.s31507 = seen.s32507 = 1;
    Expect(seen, "sight entry", {2624});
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
    struct Case {
        const char* who;
        PlayerRecordFields* fields;
        int32_t id;
    } const cases[] = {{"another player", whole, kId}, {"the local player", &me, kMe}};
    for (const Case& c : cases) {
        c.fields->m_nSkill33203State = 0;
        SkillStateBytes b = Quiet();
        b.id = c.id;
        b.level = 7;  // message 702 of another skill
        stage->ReplaySkillStates(b);
        EXPECT_EQ(c.fields->m_nSkill33203State, 0) << c.who;
        b.stateA = 100;
        stage->ReplaySkillStates(b);
        EXPECT_EQ(c.fields->m_nSkill33203State, 100) << c.who;
        b.id = kId + 1;
        b.stateA = 90;
        stage->ReplaySkillStates(b);
        EXPECT_EQ(c.fields->m_nSkill33203State, 100) << c.who << ": an id not in the stage changes nothing";
    }
    // Without the client's local player no handler acts.
    g_MyStage.m_pMyPlayer = nullptr;
    whole->m_nSkill33203State = 0;
    SkillStateBytes b = Quiet();
    b.stateA = 100;
    stage->ReplaySkillStates(b);
    EXPECT_EQ(whole->m_nSkill33203State, 0);
}

}  // namespace
