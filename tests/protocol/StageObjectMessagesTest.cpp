// A player's visible states end to end: the loopback field server sends the state flags
// (701), the skill gauge (702), the auras (779, 842, 959), the guard (958), the stance mark
// (835), the corrected position (1044), the display value (911), the shield (1851), the
// stage's timed state (717) and the match answer (718), and the players and the stage change.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "StageMessageFixture.h"
#include "SystemLines.h"
#include "data/M000011Tbl.h"
#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "media/misc/CSystemMsg.h"
#include "game/SkillRules.h"
#include "support/BuffBarHolder.h"
#include "support/LearnedSkills.h"
#include "support/ScopedTextTables.h"
#include "tables/StringTbl.h"

namespace {

using namespace statefix;

// Sends the state messages through the loopback server and reads the outcome from the local
// player, from another player's slot, or from the stage. Most tests send one message to each kind
// of player, since the two often follow different rules. Reset clears the server values, the
// stage's fields and the map numbers around each test, while attached effects and values outside
// m_Server are set up by the tests that depend on them.
class StageObjectMessages : public StageMessageTest {
protected:
    StageObjectMessages() : StageMessageTest({{1060006, "no match answer"}}) {}
    // The base calls this from SetUp and TearDown, not from its constructor, so the override is
    // reached. On both occasions the player slots exist: the player fixture is set up before the
    // first call and torn down after the second.
    void Reset() override {
        g_nAccountGrade = 0;
        g_MyStage.m_nTimedState = g_MyStage.m_nTimedCounter = 0;
        g_MyStage.m_dwTimedStart = 0;
        g_MyStage.m_nMatchState = 0;
        g_MyStage.m_byMatchAnswer = 0;
        g_nTheme = g_nStage = 0;
        me.m_Server = PlayerServerValues{};
        Slot(2).m_Server = Slot(5).m_Server = PlayerServerValues{};
    }
    // Each field is an offset, a size and a value. Offsets count from the start of the record,
    // whose body begins at 12, so a body of 8 covers bytes 12 to 19.
    static Bytes IdInt(int32_t id, int32_t value) { return Body(8, {{12, 4, id}, {16, 4, value}}); }
    static Bytes IdByte(int32_t id, uint8_t state) { return Body(8, {{12, 4, id}, {16, 1, state}}); }
    static Bytes IdTwo(int32_t id, int32_t a, int32_t b) { return Body(12, {{12, 4, id}, {16, 4, a}, {20, 4, b}}); }
    fixture::BuffBarHolder buffs;
    fixture::BuffBarHolder states{32100};
};

}  // namespace

TEST_F(StageObjectMessages, TheStateFlagsTakeTheirFloatsAnd102AttachesTheAura) {
    // States 0 and 1 write the first float; 2, 3, 102 and 103 write the second; 50 writes neither.
    // flag2 is compared with m_bAura2626, so 2 and 102 both raise that flag, but 102 alone
    // attaches effect 2626.
    const struct {
        uint8_t state;
        uint8_t flag1, flag2;
        float f1, f2;
        bool aura;
    } cases[] = {{1, 1, 0, 9.0f, 0.0f, false},   {0, 0, 0, 9.0f, 0.0f, false}, {2, 0, 1, 0.0f, 9.0f, false},
                 {3, 0, 0, 0.0f, 9.0f, false},   {102, 0, 1, 0.0f, 9.0f, true}, {103, 0, 0, 0.0f, 9.0f, false},
                 {50, 0, 0, 0.0f, 0.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // Cleared for each case, or the 9.0 and the effect of one state would still be there when
        // the next expects zero or none.
        Slot(2).m_Server = PlayerServerValues{};
        Slot(2).m_bAura2626 = 0;
        Slot(2).ClearAttachedEffects();
        // The value travels as the integer 9 and is read back from a float field as 9.0.
        ASSERT_TRUE(Send(701, Body(12, {{12, 4, kOther}, {16, 1, c.state}, {20, 4, 9}})));
        jObject_Player& p = Slot(2);
        EXPECT_EQ(p.m_Server.byStateFlag1, c.flag1);
        EXPECT_EQ(p.m_bAura2626, c.flag2);
        EXPECT_FLOAT_EQ(p.m_Server.fStateValue1, c.f1);
        EXPECT_FLOAT_EQ(p.m_Server.fStateValue2, c.f2);
        EXPECT_EQ(Attached(p, 2626) != nullptr, c.aura);
        EXPECT_EQ(Slot(5).m_Server.fStateValue2, 0.0f) << "the first slot of the index only";
    }
}

TEST_F(StageObjectMessages, AGaugeAbove80AttachesItsEffectOnEitherPlayer) {
    const struct {
        int32_t id, value;
        bool effect;
    } cases[] = {{kMe, 81, true}, {kMe, 80, false}, {kOther, 81, true}, {kOther, 80, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.value);
        // Without this the effect attached by value 81 would still be there when the case with 80
        // expects none.
        me.ClearAttachedEffects();
        Slot(2).ClearAttachedEffects();
        ASSERT_TRUE(Send(702, IdTwo(c.id, 33203, c.value)));
        if (c.id == kMe) {
            EXPECT_EQ(me.m_nSkill33203State, c.value) << "the charge value";
            EXPECT_EQ(Attached(me, 2624) != nullptr, c.effect);
        } else {
            EXPECT_EQ(Slot(2).m_byEffect2624Count, c.value);
            EXPECT_EQ(Slot(2).m_nSkill33203State, c.value);
            EXPECT_EQ(Attached(Slot(2), 2624) != nullptr, c.effect);
        }
    }
    // Id 0 clears the gauge; 14310 sets the first gauge and, on another player, its skill.
    ASSERT_TRUE(Send(702, IdTwo(kOther, 0, 5)));
    // The last case of the loop left 80 in this count, so the 0 comes from the message with id 0;
    // its value 5 is not stored.
    EXPECT_EQ(Slot(2).m_byEffect2624Count, 0);
    ASSERT_TRUE(Send(702, IdTwo(kOther, 14310, 7)));
    EXPECT_EQ(Slot(2).m_Server.byGauge1, 7);
    EXPECT_EQ(Slot(2).m_Server.nGaugeSkill, 14310);
    ASSERT_TRUE(Send(702, IdTwo(kMe, 13310, 6)));
    EXPECT_EQ(me.m_Server.byGauge1, 6);
}

TEST_F(StageObjectMessages, AGaugeSkillEndingTakesItsIconsOff) {
    buffs.Show({13201});
    states.Show({13201});
    // A value of 1 goes first, so the removal below is tied to the 0 and not to the mere arrival
    // of the message.
    ASSERT_TRUE(Send(702, IdTwo(kMe, 13201, 1)));
    EXPECT_TRUE(buffs.Shows(13201)) << "a value keeps the skill";
    ASSERT_TRUE(Send(702, IdTwo(kMe, 13201, 0)));
    EXPECT_FALSE(buffs.Shows(13201));
    EXPECT_FALSE(states.Shows(13201));
}

TEST_F(StageObjectMessages, TheAurasSetTheirFlagsAttachAndFadeTheirEffects) {
    // "which" is the index into abAura and "kind" the effect expected on the player. 779 and 842
    // have separate flags but the same effect kind, 2664.
    const struct {
        uint16_t id;
        int which, kind;
    } auras[] = {{779, 0, 2664}, {842, 1, 2664}, {959, 2, 2677}};
    for (const auto& a : auras) {
        SCOPED_TRACE(a.id);
        // Because 779 and 842 share a kind, the effect left by the first has to go before the
        // second can be seen to attach its own.
        Slot(2).ClearAttachedEffects();
        ASSERT_TRUE(Send(a.id, IdByte(kOther, 1)));
        EXPECT_EQ(Slot(2).m_Server.abAura[a.which], 1);
        jObject_Effect* e = Attached(Slot(2), a.kind);
        ASSERT_NE(e, nullptr);
        EXPECT_FLOAT_EQ(e->m_fFadeStep, 12.75f);
        // The pointer taken above is used again after this message: state 0 clears the flag at
        // once, but the effect lives on with a negative fade step.
        ASSERT_TRUE(Send(a.id, IdByte(kOther, 0), true));
        EXPECT_EQ(Slot(2).m_Server.abAura[a.which], 0);
        EXPECT_FLOAT_EQ(e->m_fFadeStep, -10.0f) << "it fades out";
        ASSERT_TRUE(Send(a.id, IdByte(kOther, 2)));
        EXPECT_EQ(Slot(2).m_Server.abAura[a.which], 0) << "another state changes nothing";
    }
}

TEST_F(StageObjectMessages, TheSecondAurasEndTakesOffTheFirstShownBuffOfItsList) {
    // 62101 is shown first, so losing 61601 proves that the order of the handler's list decides,
    // not the order in which the buffs appeared.
    buffs.Show({62101, 61601});
    ASSERT_TRUE(Send(842, IdByte(kMe, 1)));
    EXPECT_EQ(me.m_Server.abAura[1], 1) << "the local player's stance the skills read";
    ASSERT_TRUE(Send(842, IdByte(kMe, 0)));
    EXPECT_EQ(me.m_Server.abAura[1], 0);
    EXPECT_FALSE(buffs.Shows(61601)) << "61601 comes before 62101 in the list";
    EXPECT_TRUE(buffs.Shows(62101));
    // The end of 959 leaves 62101 alone, so taking off a buff belongs to 842's end and not to that
    // of every aura.
    ASSERT_TRUE(Send(959, IdByte(kMe, 0)));
    EXPECT_TRUE(buffs.Shows(62101));
}

TEST_F(StageObjectMessages, ThePositionIsCorrectedOnlyBeyond200Pixels) {
    // The player starts at x 300. 500 and 100 are exactly 200 away and leave him there; 501 and 99
    // are 201 away and move him.
    const struct {
        int16_t x;
        double expectedX;
    } cases[] = {{500, 300.0}, {501, 501.0}, {100, 300.0}, {99, 99.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        // Put back for each case, since a corrected one moves the player: after 501, the distance
        // to 100 would be 401 instead of 200.
        me.SetPos(300.0, 400.0);
        ASSERT_TRUE(Send(1044, Body(16, {{12, 4, kMe}, {16, 2, c.x}, {18, 2, 250}, {20, 4, 4}, {24, 4, -1}})));
        EXPECT_DOUBLE_EQ(me.GetX(), c.expectedX);
        // Direction and state are taken even when the position is left as it was.
        EXPECT_EQ(me.GetDirection(), -1);
        EXPECT_EQ(me.m_nState, 4);
    }
    // Both axes are far off this time, 298 in x and 250 in y, and both are corrected.
    Slot(2).SetPos(602.0, 500.0);
    ASSERT_TRUE(Send(1044, Body(16, {{12, 4, kOther}, {16, 2, 900}, {18, 2, 250}, {20, 4, 2}, {24, 4, 1}})));
    EXPECT_DOUBLE_EQ(Slot(2).GetX(), 900.0);
    EXPECT_DOUBLE_EQ(Slot(2).GetY(), 250.0);
}

TEST_F(StageObjectMessages, TheDisplayValueBelow6ReachesEveryVisibleSlot) {
    Slot(2).m_bShow = Slot(5).m_bShow = true;
    ASSERT_TRUE(Send(911, IdInt(kOther, 5)));
    // The message names kOther, yet slot 5 takes the value as well as slot 2, unlike the state
    // flags of 701, which reach the first slot alone.
    EXPECT_EQ(Slot(2).m_Server.nDisplay, 5);
    EXPECT_EQ(Slot(5).m_Server.nDisplay, 5);
    ASSERT_TRUE(Send(911, IdInt(kOther, 6)));
    EXPECT_EQ(Slot(2).m_Server.nDisplay, 5) << "6 is ignored";
    ASSERT_TRUE(Send(911, IdInt(kMe, 3)));
    EXPECT_EQ(me.m_Server.nDisplay, 3);
}

TEST_F(StageObjectMessages, TheGuardAndShieldValuesNeedTheLocalSkillAndZeroEndsThem) {
    // The same 12 goes to both players, so the local 0 that follows comes from the missing skill
    // and not from the value.
    ASSERT_TRUE(Send(958, IdInt(kOther, 12)));
    EXPECT_EQ(Slot(2).m_Server.nGuard, 12);
    ASSERT_TRUE(Send(958, IdInt(kMe, 12)));
    EXPECT_EQ(me.m_Server.nGuard, 0) << "the guard skill is not learned";
    ASSERT_TRUE(Send(1851, IdInt(kMe, 30)));
    EXPECT_EQ(me.m_Server.nShield, 30);
    buffs.Show({33403});
    // The 30 stored before makes the change to 0 visible, and the same message takes buff 33403
    // off the bar.
    ASSERT_TRUE(Send(1851, IdInt(kMe, 0)));
    EXPECT_EQ(me.m_Server.nShield, 0);
    EXPECT_FALSE(buffs.Shows(33403));
    ASSERT_TRUE(Send(1851, IdInt(kOther, 9)));
    EXPECT_EQ(Slot(2).m_Server.nShield, 0) << "the local player's only";
}

TEST_F(StageObjectMessages, TheShieldMessageSwitchesTheStanceBonusOfSkill33403) {
    // Row 2 of the learned stance skill gives the bonus, truncated, while 1851 keeps it on.
    SkillDataRec stance;
    stance.id = 33403;
    // The bonus is read from row index 2, so three rows are needed. All values of that row are
    // 20.9, which truncates to 20 where rounding would give 21.
    stance.effects.resize(3);
    for (float& v : stance.effects[2].values) v = 20.9f;
    const auto bytes = fixture::SkillDataFile({stance});
    ASSERT_TRUE(g_M000011Tbl.LoadBytes(bytes.data(), bytes.size()));
    fixture::LearnSkillAt(1, 0, 33403, 1);
    // Learning the skill gives nothing by itself; the bonus appears only once 1851 has switched it
    // on for the local player.
    EXPECT_EQ(GetSkill33403Bonus(), 0);
    ASSERT_TRUE(Send(1851, IdInt(kOther, 1)));
    EXPECT_EQ(GetSkill33403Bonus(), 0) << "another player's stance";
    ASSERT_TRUE(Send(1851, IdInt(kMe, 1)));
    EXPECT_EQ(GetSkill33403Bonus(), 20);
    ASSERT_TRUE(Send(1851, IdInt(kMe, 0)));
    EXPECT_EQ(GetSkill33403Bonus(), 0);
    // The table is global and Reset does not touch it, so the test empties it itself.
    g_M000011Tbl = M000011Tbl();
}

TEST_F(StageObjectMessages, TheStanceMarkOfAnotherPlayerIsSkill33506s) {
    // The neighbouring id 33505 goes first: the mark still reads 0 after it, so the 4 below is due
    // to 33506.
    ASSERT_TRUE(Send(835, IdTwo(kOther, 33505, 4)));
    EXPECT_EQ(Slot(2).m_nMarkValue, 0);
    ASSERT_TRUE(Send(835, IdTwo(kOther, 33506, 4)));
    EXPECT_EQ(Slot(2).m_nMarkValue, 4);
}

TEST_F(StageObjectMessages, TheTimedStateStartsOrTellsStaffOfTheRefusal) {
    ASSERT_TRUE(Send(717, Body(4, {{12, 4, 1}})));
    EXPECT_EQ(g_MyStage.m_nTimedState, 1);
    EXPECT_EQ(g_MyStage.m_nTimedCounter, 0);
    // Set back by hand so that the refusal arrives with no timed state running and must not start
    // one.
    g_MyStage.m_nTimedState = 0;
    ASSERT_TRUE(Send(717, Body(4, {{12, 4, 0}})));
    EXPECT_EQ(g_MyStage.m_nTimedState, 0);
    EXPECT_TRUE(sysline::MainLines().empty()) << "a player is not told";
    g_nAccountGrade = 3;
    ASSERT_TRUE(Send(717, Body(4, {{12, 4, 0}})));
    EXPECT_EQ(sysline::MainLines(), (std::vector<sysline::Line>{{u"[GM]ServerAck Fail!", 255, 255, 255, 1000}}));
}

TEST_F(StageObjectMessages, TheMatchAnswerIsTakenOnTheMatchMapsOnly) {
    g_MyStage.m_nMatchState = 2;
    g_nTheme = 10;
    g_nStage = 38;
    ASSERT_TRUE(Send(718, Body(4, {{12, 1, 3}})));
    EXPECT_EQ(g_MyStage.m_byMatchAnswer, 3);
    // One stage number further, with the theme and match state unchanged, the answer 4 is refused:
    // the earlier 3 stays, and text 1060006 from the constructor comes out as a system line.
    g_nStage = 39;
    g_nAccountGrade = 1;
    ASSERT_TRUE(Send(718, Body(4, {{12, 1, 4}})));
    EXPECT_EQ(g_MyStage.m_byMatchAnswer, 3);
    EXPECT_EQ(sysline::MainLines(), (std::vector<sysline::Line>{{u"no match answer", 255, 255, 255, 1000}}));
}
