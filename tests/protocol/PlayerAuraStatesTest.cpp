// The skill states that show an aura, end to end: the loopback field server sends messages 367,
// 380 and 400 (plain and in the server wrapper) and the states, auras and icons land on the
// local player and on every slot of the other player they name. A new aura fades in, an ended
// one fades out and is released.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerStateFixture.h"
#include "support/BuffBarHolder.h"

namespace {

using namespace statefix;

// Each field is given as offset, width in bytes and value, with offsets counted from the start of
// the message, whose body begins at 12. The state is a signed byte, so values below 0 can be sent.
Bytes Aura367(int16_t index, int8_t state) { return Body(4, {{12, 2, index}, {14, 1, state}}); }
// The index takes two bytes and the skill starts at 16, so bytes 14 and 15 between them are not
// filled in.
Bytes Stance380(int16_t index, int32_t skill) { return Body(8, {{12, 2, index}, {16, 4, skill}}); }
// Unlike the two messages above, the index is four bytes wide here and the code is a single byte.
Bytes Code400(int32_t index, uint8_t code) { return Body(8, {{12, 4, index}, {16, 1, code}}); }

class PlayerAuraStates : public PlayerStateTest {
protected:
    // The icons of the local player are held in two places; a state that ends has to take its icon
    // out of both.
    fixture::BuffBarHolder buffs;
    fixture::BuffBarHolder states{32100};
};

}  // namespace

TEST_F(PlayerAuraStates, TheAuraFamilysStateChoosesItsKindAndFadesTheNewAuraIn) {
    // The states are tried at the edges of their ranges: 1 to 40 give kind 2501 and 41 to 80 give
    // 2503. From 81 on, and below 0, the state is stored but no aura is made.
    struct Case {
        int8_t state;
        int kind;  // 0: no aura
        bool wrapped;
    } const cases[] = {{1, 2501, false}, {40, 2501, true}, {41, 2503, false}, {80, 2503, true},
                       {81, 0, false},   {90, 0, true},    {-3, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        for (int slot : {2, 5}) {
            Slot(slot).ClearAttachedEffects();
            // The shown byte has to be cleared as well as the effects. While it is set, a new
            // state makes no aura, and the second case would already fail.
            Slot(slot).m_bAuraShown = 0;
        }
        ASSERT_TRUE(Send(367, Aura367(kOther, c.state), c.wrapped));
        // The other player sits in two slots, and the message has to reach both instead of
        // stopping at the first match.
        for (int slot : {2, 5}) {
            jObject_Player& p = Slot(slot);
            EXPECT_EQ(p.m_chAuraState, c.state) << "the state is stored with or without an aura";
            EXPECT_EQ(p.m_bAuraShown, c.kind ? 1 : 0);
            EXPECT_EQ(p.GetAttachedEffectCount(), c.kind ? 1 : 0);
            if (!c.kind) continue;
            jObject_Effect* e = Attached(p, c.kind);
            ASSERT_NE(e, nullptr);
            // The aura starts at alpha 10 and gains 30 with each update.
            EXPECT_FLOAT_EQ(e->m_fAlpha, 10.0f);
            EXPECT_EQ(e->m_bFade, 1);
            EXPECT_FLOAT_EQ(e->m_fFadeStep, 30.0f);
        }
        EXPECT_EQ(Slot(8).GetAttachedEffectCount(), 0) << "another index is left alone";
    }
}

TEST_F(PlayerAuraStates, TheAuraFamilysOffStateFadesBothKindsOutAndKeepsTheShownByte) {
    jObject_Player& p = Slot(2);
    // State 50 is in the upper range and makes kind 2503; together with the 2501 added next, both
    // kinds are attached when the state ends.
    ASSERT_TRUE(Send(367, Aura367(kOther, 50)));
    // A second kind in the list, as a state 1-40 left it.
    ASSERT_NE(g_MyStage.AddPlayerEffect(&p, nullptr, nullptr, 2501, 0), nullptr);
    ASSERT_TRUE(Send(367, Aura367(kOther, 0), true));
    EXPECT_EQ(p.m_chAuraState, 0);
    for (int kind : {2501, 2503}) {
        jObject_Effect* e = Attached(p, kind);
        ASSERT_NE(e, nullptr) << kind;
        EXPECT_EQ(e->m_bFade, 1) << kind;
        // A negative step fades out. The effect is still attached at this point, because only
        // later updates bring its alpha down.
        EXPECT_FLOAT_EQ(e->m_fFadeStep, -10.0f) << kind;
    }
    EXPECT_EQ(p.m_bAuraShown, 1);
    // With the shown byte still set a new state makes no aura.
    p.ClearAttachedEffects();
    // State 10 would make kind 2501 on a cleared player. The byte left at 1 prevents it, while the
    // state itself is still stored.
    ASSERT_TRUE(Send(367, Aura367(kOther, 10)));
    EXPECT_EQ(p.GetAttachedEffectCount(), 0);
    EXPECT_EQ(p.m_chAuraState, 10);
}

TEST_F(PlayerAuraStates, TheLocalPlayerNeedsTheFamilyLearnedAndLosesItsIconsWhenItEnds) {
    buffs.Show({32204});
    states.Show({32204});
    // For the local player the message counts only once the skill is learned; before that not even
    // the state byte changes.
    ASSERT_TRUE(Send(367, Aura367(kMe, 20)));
    EXPECT_EQ(me.m_chAuraState, 0) << "not learned: nothing";
    EXPECT_EQ(me.GetAttachedEffectCount(), 0);
    fixture::SkillAt(1, 3, 32204);
    ASSERT_TRUE(Send(367, Aura367(kMe, 20), true));
    EXPECT_EQ(me.m_chAuraState, 20);
    ASSERT_NE(Attached(me, 2501), nullptr);
    // Starting a state leaves the icon alone; only the 0 that follows takes it away.
    EXPECT_TRUE(buffs.Shows(32204));
    ASSERT_TRUE(Send(367, Aura367(kMe, 0)));
    EXPECT_FALSE(buffs.Shows(32204));
    EXPECT_FALSE(states.Shows(32204));
    EXPECT_FLOAT_EQ(Attached(me, 2501)->m_fFadeStep, -10.0f);
}

TEST_F(PlayerAuraStates, AStanceAuraIsMadeOnlyWhenNoIntroIsShownAndTheKindAllowsIt) {
    // The four skills 31105, 32105, 31606 and 32606 give the kinds 2508, 2510, 2647 and 2651. The
    // current kind can stop an aura: 2508 stops 32105 for another player but not for the local
    // one, 2507 stops it locally, and 2646 stops 31606. An intro of kind 2646 in the pool stops
    // the aura for either player. An unknown skill such as 12345 makes none.
    struct Case {
        bool local;
        int32_t skill;
        int16_t current;  // the player's state-effect kind
        bool introInPool;
        int kind;  // the aura made, 0 none
        bool wrapped;
    } const cases[] = {
        {false, 31105, 0, false, 2508, false}, {false, 32105, 0, false, 2510, true},
        {false, 31606, 0, false, 2647, false}, {false, 32606, 0, false, 2651, true},
        {false, 32105, 2508, false, 0, false}, {true, 32105, 2508, false, 2510, true},
        {true, 32105, 2507, false, 0, false},  {false, 31606, 2646, false, 0, true},
        {false, 31105, 2650, false, 2508, false}, {true, 31105, 0, true, 0, true},
        {false, 32606, 0, true, 0, false},    {false, 12345, 0, false, 0, true},
    };
    // One learned skill of the family is enough. The local cases send 31105 and 32105 although
    // only 31606 is recorded.
    fixture::SkillAt(1, 4, 31606);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.skill) + (c.local ? " local" : " other") + " kind " + std::to_string(c.current));
        ClearPool();
        const int index = c.local ? kMe : kOther;
        if (c.introInPool) PlaceInPool(index, 2646);
        me.ClearAttachedEffects();
        Slot(2).ClearAttachedEffects();
        Slot(5).ClearAttachedEffects();
        // The current kind is an input of each case, so it is set on the local player and on both
        // slots, whichever of them the case uses.
        me.m_sSkillEffectKind = Slot(2).m_sSkillEffectKind = Slot(5).m_sSkillEffectKind = c.current;
        ASSERT_TRUE(Send(380, Stance380(static_cast<int16_t>(index), c.skill), c.wrapped));
        auto check = [&](auto& p) {
            // Exactly the flag of the named skill is set and the other three are cleared, even in
            // the cases where no aura is made.
            EXPECT_EQ(p.m_bStance31105, c.skill == 31105 ? 1 : 0);
            EXPECT_EQ(p.m_bStance32105, c.skill == 32105 ? 1 : 0);
            EXPECT_EQ(p.m_bStance31606, c.skill == 31606 ? 1 : 0);
            EXPECT_EQ(p.m_bStance32606, c.skill == 32606 ? 1 : 0);
            EXPECT_EQ(p.GetAttachedEffectCount(), c.kind ? 1 : 0);
            if (!c.kind) return;
            jObject_Effect* e = Attached(p, c.kind);
            ASSERT_NE(e, nullptr);
            // Two of the kinds fade in from 0.1 in steps of 12.75, which is 255 / 20; the other
            // two appear at once with full alpha and no step. Only 2510 is drawn at double size.
            const bool fades = c.kind == 2508 || c.kind == 2510;
            EXPECT_FLOAT_EQ(e->m_fAlpha, fades ? 0.1f : 255.0f);
            EXPECT_EQ(e->m_bFade, fades ? 1 : 0);
            EXPECT_FLOAT_EQ(e->m_fFadeStep, fades ? 12.75f : 0.0f);
            EXPECT_FLOAT_EQ(e->GetScale(), c.kind == 2510 ? 2.0f : 1.0f);
        };
        if (c.local) {
            check(me);
        } else {
            check(Slot(2));
            check(Slot(5));
        }
    }
}

TEST_F(PlayerAuraStates, TheStanceOffStateFadesTheFourAurasOnlyWhileAFlagIsSet) {
    jObject_Player& p = Slot(2);
    for (int kind : {2508, 2510, 2647, 2651, 2501}) g_MyStage.AddPlayerEffect(&p, nullptr, nullptr, kind, 0);
    // With none of the four flags set there is nothing to end, so auras that are attached all the
    // same are left as they are.
    ASSERT_TRUE(Send(380, Stance380(kOther, 0)));
    for (int kind : {2508, 2510, 2647, 2651}) EXPECT_EQ(Attached(p, kind)->m_bFade, 0) << "no flag set: " << kind;
    p.m_bStance31606 = 1;
    // A negative skill ends the stance just as 0 does. One set flag is enough to fade all four
    // kinds, not only the one that belongs to the flag.
    ASSERT_TRUE(Send(380, Stance380(kOther, -4), true));
    for (int kind : {2508, 2510, 2647, 2651}) {
        EXPECT_EQ(Attached(p, kind)->m_bFade, 1) << kind;
        EXPECT_FLOAT_EQ(Attached(p, kind)->m_fFadeStep, -10.0f) << kind;
    }
    EXPECT_EQ(Attached(p, 2501)->m_bFade, 0) << "another family's aura stays";
    EXPECT_EQ(p.m_bStance31606, 0);
}

TEST_F(PlayerAuraStates, TheLocalStanceNeedsARecordAndSkillZeroTakesTheFoundSkillsIcons) {
    buffs.Show({32606});
    // Without any learned skill of the family the message is dropped before the flags are touched.
    ASSERT_TRUE(Send(380, Stance380(kMe, 31105)));
    EXPECT_EQ(me.m_bStance31105, 0) << "no record: nothing";
    fixture::SkillAt(1, 2, 32606);
    me.m_bStance32606 = 1;
    // Skill 0 does not say which stance ends, so the icon to remove comes from the learned skill
    // that was found, here 32606.
    ASSERT_TRUE(Send(380, Stance380(kMe, 0)));
    EXPECT_FALSE(buffs.Shows(32606));
    EXPECT_EQ(me.m_bStance32606, 0);
}

TEST_F(PlayerAuraStates, TheGuardPairsHoldAndShowTheirAuraOnceAndTheOffCodeFadesIt) {
    // Odd codes switch on and the even code just below switches off: 1 and 0 use hold slot 0, 3
    // and 2 use slot 1, 5 and 4 use slot 2. Slots 1 and 2 share the aura kind 2751.
    struct Case {
        uint8_t code;
        int kind;
        int slot;
        bool on;
    } const cases[] = {{1, 2514, 0, true}, {0, 2514, 0, false}, {3, 2751, 1, true},
                       {2, 2751, 1, false}, {5, 2751, 2, true}, {4, 2751, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        // An aura of the same kind still alive in the pool would keep a new one from being made,
        // so the pool is emptied between cases.
        ClearPool();
        for (int slot : {2, 5}) Slot(slot).ClearAttachedEffects();
        // An off code can only fade what is attached, so its aura is put there first.
        if (!c.on)
            for (int slot : {2, 5}) g_MyStage.AddPlayerEffect(&Slot(slot), nullptr, nullptr, c.kind, 0);
        ASSERT_TRUE(Send(400, Code400(kOther, c.code), c.code % 2 == 0));
        for (int slot : {2, 5}) {
            jObject_Player& p = Slot(slot);
            EXPECT_EQ(p.m_abSkillHold[c.slot], c.on ? 1 : 0);
            // The byte m_bAura2751 follows the codes of all three pairs, including the first one,
            // whose aura is kind 2514.
            EXPECT_EQ(p.m_bAura2751, c.on ? 1 : 0);
            jObject_Effect* e = Attached(p, c.kind);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->m_bFade, 1);
            EXPECT_FLOAT_EQ(e->m_fFadeStep, c.on ? 12.75f : -10.0f);
            if (c.on) {
                EXPECT_FLOAT_EQ(e->m_fAlpha, 0.1f);
            }
        }
    }
}

TEST_F(PlayerAuraStates, AGuardAuraAliveInThePoolOrAsTheStateKindIsNotMadeAgain) {
    // The pool alone holds the aura; nothing is attached to the slots. Its owner's index is enough
    // for the handler to treat the aura as present.
    PlaceInPool(kOther, 2751);
    ASSERT_TRUE(Send(400, Code400(kOther, 5)));
    EXPECT_EQ(Attached(Slot(2), 2751), nullptr);
    EXPECT_EQ(Slot(2).m_abSkillHold[2], 1) << "the flag is set all the same";
    ClearPool();
    // Only slot 5 gets this current kind, so the next message makes the aura for slot 2 and not
    // for slot 5: each slot is judged by its own state.
    Slot(5).m_sSkillEffectKind = 2514;
    ASSERT_TRUE(Send(400, Code400(kOther, 1), true));
    EXPECT_NE(Attached(Slot(2), 2514), nullptr);
    EXPECT_EQ(Attached(Slot(5), 2514), nullptr);
}

TEST_F(PlayerAuraStates, TheLocalGuardStopsThePlayerAndNeedsThePairsSkill) {
    buffs.Show({10408, 11208});
    // A speed other than 0 is needed to see the stop. It must survive the first message, which is
    // dropped because the skill is not learned.
    me.m_fSpeed = 6.0f;
    ASSERT_TRUE(Send(400, Code400(kMe, 1)));
    EXPECT_EQ(me.m_abSkillHold[0], 0) << "10408 not learned";
    EXPECT_FLOAT_EQ(me.m_fSpeed, 6.0f);
    fixture::SkillAt(1, 0, 10408);
    fixture::SkillAt(1, 1, 11208);
    // The same message again, now with the skill learned: it sets the hold, stops the player and
    // makes the aura.
    ASSERT_TRUE(Send(400, Code400(kMe, 1)));
    EXPECT_EQ(me.m_abSkillHold[0], 1);
    EXPECT_FLOAT_EQ(me.m_fSpeed, 0.0f);
    EXPECT_NE(Attached(me, 2514), nullptr);
    // Only code 0 of these pairs takes the icons away.
    ASSERT_TRUE(Send(400, Code400(kMe, 2), true));
    EXPECT_TRUE(buffs.Shows(11208));
    ASSERT_TRUE(Send(400, Code400(kMe, 0)));
    EXPECT_FALSE(buffs.Shows(10408));
    EXPECT_EQ(me.m_abSkillHold[0], 0);
}

TEST_F(PlayerAuraStates, TheReactionCodesSwitchAndStoreTheLevelsValue) {
    // Row 1 of each reaction skill gives 100 + 10 x level; 14408 has no row 1.
    std::vector<SkillDataRec> recs;
    for (int32_t id : {13408, 14208, 14408}) {
        SkillDataRec r;
        r.id = id;
        // Row 1 is the second row, so a skill with a single row has none. This is how 14408 ends
        // up with value 0 although it is learned at level 5.
        r.effects.resize(id == 14408 ? 1 : 2);
        for (auto& row : r.effects)
            for (int l = 0; l < kSkillLevels; ++l) row.values[l] = 100.0f + 10.0f * static_cast<float>(l + 1);
        recs.push_back(r);
    }
    const auto bytes = fixture::SkillDataFile(recs);
    // The table is global and is replaced by a fresh one before loading, so no rows from an
    // earlier load can answer.
    g_M000011Tbl = M000011Tbl();
    ASSERT_TRUE(g_M000011Tbl.LoadBytes(bytes.data(), bytes.size()));
    // The local player's value depends on the learned level: level 3 gives 100 + 30 = 130 and
    // level 40 gives 500.
    fixture::SkillAt(1, 0, 13408, 3);
    fixture::SkillAt(1, 1, 14208, 40);
    fixture::SkillAt(1, 2, 14408, 5);
    // Other players have no skill records here; their level is read from m_abyProcLevel. Level 7
    // gives 170 in slot 2, and level 0 gives 0 in slot 5.
    Slot(2).m_abyProcLevel[1] = 7;
    Slot(5).m_abyProcLevel[1] = 0;
    // Codes 11, 13 and 15 arm the slots 0, 1 and 2, and the even code below each disarms it.
    // Disarming stores the value 1 and not 0, for the local player as well as in both slots of the
    // other.
    struct Case {
        int index;
        uint8_t code;
        int slot;
        uint8_t armed;
        int16_t value2, value5;  // local: value2 is the local player's
    } const cases[] = {
        {kMe, 11, 0, 1, 130, 0},   {kMe, 13, 1, 1, 500, 0}, {kMe, 15, 2, 1, 0, 0}, {kMe, 10, 0, 0, 1, 0},
        {kOther, 13, 1, 1, 170, 0}, {kOther, 12, 1, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " code " + std::to_string(c.code));
        ASSERT_TRUE(Send(400, Code400(c.index, c.code), c.code % 2 == 1));
        if (c.index == kMe) {
            // The three flags are separate members, so they are copied into an array that the
            // case's slot can index.
            const uint8_t armed[3] = {me.m_bProcArmed1, me.m_bProcArmed2, me.m_bProcArmed3};
            EXPECT_EQ(armed[c.slot], c.armed);
            EXPECT_EQ(me.m_asProcValue[c.slot], c.value2);
        } else {
            EXPECT_EQ(Slot(2).m_bProcArmed2, c.armed);
            EXPECT_EQ(Slot(2).m_asProcValue[1], c.value2);
            EXPECT_EQ(Slot(5).m_asProcValue[1], c.value5) << "level 0 has no value";
        }
    }
    EXPECT_EQ(me.GetAttachedEffectCount(), 0) << "the reaction skills show no aura";
}

TEST_F(PlayerAuraStates, GuardCodesOutsideThePairsAreIgnored) {
    // 6 and 9 are the ends of the gap between the guard codes 0 to 5 and the reaction codes from
    // 10 on; 16 and 255 lie above the last reaction code 15.
    for (uint8_t code : {6, 9, 16, 255}) {
        ASSERT_TRUE(Send(400, Code400(kOther, code), code == 9));
        EXPECT_EQ(Slot(2).m_bAura2751, 0) << static_cast<int>(code);
        EXPECT_EQ(Slot(2).GetAttachedEffectCount(), 0) << static_cast<int>(code);
        EXPECT_EQ(Slot(2).m_bProcArmed1 + Slot(2).m_bProcArmed2 + Slot(2).m_bProcArmed3, 0);
    }
}

// The fade rule on an aura the messages made: the step is added at every update; above 255 the
// alpha is held at 255 and the fade ends; at 0 or below the effect is released.
TEST_F(PlayerAuraStates, AnAuraFadesInToFullAndOutUntilItIsReleased) {
    ASSERT_TRUE(Send(367, Aura367(kOther, 5)));
    jObject_Effect* e = Attached(Slot(2), 2501);
    ASSERT_NE(e, nullptr);
    // From alpha 10 the first update gives 40 and the eighth 250. The ninth would reach 280 and is
    // held at 255, and the tenth stays there because the fade has ended.
    const float in[] = {40.0f, 70.0f, 100.0f, 130.0f, 160.0f, 190.0f, 220.0f, 250.0f, 255.0f, 255.0f};
    for (float want : in) {
        e->Update();
        EXPECT_FLOAT_EQ(e->m_fAlpha, want);
    }
    EXPECT_EQ(e->m_bFade, 0) << "full: the fade ends";
    // The aura is at full alpha with its fade over, so the end of the state has to switch the fade
    // on again as well as turn the step to -10.
    ASSERT_TRUE(Send(367, Aura367(kOther, 0)));
    // 25 updates bring the alpha from 255 down to 5, and the effect must stay active throughout,
    // the last step included.
    for (int i = 0; i < 25; ++i) {
        e->Update();
        ASSERT_TRUE(e->m_bActive) << i;
        EXPECT_FLOAT_EQ(e->m_fAlpha, 245.0f - 10.0f * static_cast<float>(i));
    }
    // The 26th update takes the alpha from 5 to -5, which is below 0, and the effect is released.
    e->Update();
    EXPECT_FALSE(e->m_bActive) << "alpha 0 releases it";
}
