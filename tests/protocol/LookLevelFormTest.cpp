// The look, level and form messages end to end through the loopback field server (plain and
// wrapped): the cash-shop rule of the look record (92), the level-up with its effects and the
// league arenas' team rule (93), the stance of the class skills (97) and the transformation's
// states and forms (99).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "PlayerStateFixture.h"
#include "core/MapNumbers.h"
#include "features/CPvpLeague.h"
#include "media/device/jSprite.h"
#include "media/misc/CSystemMsg.h"
#include "objects/PetSoundFixture.h"
#include "protocol/LookLevelForm.h"
#include "game/MyInfoState.h"
#include "support/BuffBarHolder.h"
#include "support/ScopedTextTables.h"

namespace {

using namespace statefix;

// Each triple gives a message offset, a width and a value. The body's 8 bytes cover message
// offsets 12 to 19. This message carries a 32-bit index, unlike the 16-bit one in 97 and 99.
Bytes Level93(int32_t index, uint8_t level) { return Body(8, {{12, 4, index}, {16, 1, level}}); }
Bytes Stance97(int16_t index, int16_t stance, int32_t skill) {
    return Body(8, {{12, 2, index}, {14, 2, stance}, {16, 4, skill}});
}
// The state selects what the message does and the form refines it, so the same form number has
// different results under different states.
Bytes Form99(int16_t index, int16_t state, uint8_t form) {
    return Body(8, {{12, 2, index}, {14, 2, state}, {16, 1, form}});
}

// Adds to the player state fixture what these messages touch beyond the players: sound and body
// files, one text for the system message, and two preview dolls.
class LookLevelForm : public PlayerStateTest {
protected:
    void SetUp() override {
        // The sound files come up before the base session and are stopped after it, so they are
        // there for as long as messages can be handled.
        sounds.Start({"anger_1"}, "sound/ETC/");
        PlayerStateTest::SetUp();
        strings.emplace(std::vector<std::pair<int32_t, std::string>>{{1010043, "Level up!"}},
                        std::vector<fixture::ChatBuffRow>{});
        ASSERT_TRUE(strings->Loaded());
        g_SystemMsg = CSystemMsg();
        // No form tested here writes -5, so a -5 found later proves that a message left the value
        // alone.
        g_anTransformValue[0] = g_anTransformValue[1] = -5;
        fixture::Dress(doll, art);
        // The globals point at members of this fixture, so TearDown has to clear them before the
        // fixture object is destroyed.
        g_pPreviewPlayer = &doll;
        g_pPreviewPlayer2 = &plainDoll;
    }
    // The stage, the league and the system messages are globals shared with later tests, so their
    // flags, countdowns and saved look go back to zero here.
    void TearDown() override {
        g_pPreviewPlayer = g_pPreviewPlayer2 = nullptr;
        g_MyInfoState.m_nBodyId = 0, g_MyInfoState.m_bGmStealthMark = false;
        g_MyInfoState.m_byVlmFlag = 0, g_MyInfoState.m_nPetCombineGate = 0;
        g_SystemMsg = CSystemMsg();
        g_nTheme = g_nStage = 0;
        g_PvpLeague.m_bActive = false;
        MyStage& s = g_MyStage;
        s.m_bLevelUp = s.m_bLevel194 = s.m_bHudRefresh = s.m_bAnger = 0;
        s.m_nLevel194Countdown = s.m_nLevelUpBanner = s.m_nAngerCountdown = 0;
        s.m_bCashShopMap = 0;
        std::memset(s.m_abySavedLook, 0, sizeof s.m_abySavedLook);
        strings.reset();
        PlayerStateTest::TearDown();
        sounds.Stop();
    }
    // Counts the lines in use that match text, colour and life exactly. A count rather than a yes
    // or no lets a test notice a line that was shown twice.
    int Lines(const std::u16string& text, int r, int g, int b, int life) const {
        int n = 0;
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (g_SystemMsg.m_abUsed[i] && g_SystemMsg.GetText(i) == text && g_SystemMsg.m_anRed[i] == r &&
                g_SystemMsg.m_anGreen[i] == g && g_SystemMsg.m_anBlue[i] == b && g_SystemMsg.GetLife(i) == life)
                ++n;
        return n;
    }
    // A form's body files in the working folder: a sprite of `frames` frames and a motion.
    void WriteBody(const std::string& sprite, const std::string& motion, int frames) {
        // The names come without their extensions. The files must be written before the message
        // that loads them, and the sprite's frame count is what lets a test tell one body from
        // another.
        fixture::MotionRecord rec;
        rec.name = "form";
        fixture::MotionActionRecord act;
        act.name = "a";
        act.frames.push_back(fixture::Frame(2, 0));
        rec.actions.push_back(act);
        sounds.cwd.Dir().Write(sprite + ".spr", fixture::SimpleSprite(frames));
        sounds.cwd.Dir().Write(motion + ".mot", fixture::WriteMotion(rec));
    }

    // The two dolls that show the local player (with and without its transformation).
    jObject_Player doll, plainDoll;
    petsound::PetSoundFiles sounds;
    // Optional because the tables are built in SetUp and must be released in TearDown before the
    // base class tears down.
    std::optional<fixture::ScopedTextTables> strings;
};

}  // namespace

TEST_F(LookLevelForm, ALevelUpTo194ShowsBothEffectsAndTheLocalMarks) {
    struct Case {
        uint8_t level;
        bool mark194;
        bool wrapped;
    } const cases[] = {{194, true, false}, {193, false, true}, {195, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        // Everything the 194 case leaves behind is cleared first, otherwise its effect and
        // countdown would still be found in the next cases.
        ClearPool();
        me.ClearAttachedEffects();
        g_SystemMsg = CSystemMsg();
        g_MyStage.m_bLevel194 = 0;
        g_MyStage.m_nLevel194Countdown = 0;
        MyInfoState& st = g_MyInfoState;
        // The maximum rises by both added fields: 1000 + 50 + 7 = 1057 for HP and 400 + 30 + 2 =
        // 432 for MP.
        st.m_nMaxHP = 1000, st.m_wTimer82Value = 50, st.m_nField75 = 7;
        st.m_nMaxMP = 400, st.m_wTimer83Value = 30, st.m_nTimer83Extra = 2;
        ASSERT_TRUE(Send(93, Level93(kMe, c.level), c.wrapped));
        EXPECT_EQ(st.m_nMaxHP, 1057);
        EXPECT_EQ(st.m_nMaxMP, 432);
        EXPECT_EQ(me.m_byLevel, c.level);
        EXPECT_EQ(PoolOfKind(178).size(), c.mark194 ? 1u : 0u);
        EXPECT_EQ(g_MyStage.m_bLevel194, c.mark194 ? 1 : 0);
        EXPECT_EQ(g_MyStage.m_nLevel194Countdown, c.mark194 ? 240 : 0);
        // Effect 2105 is looked up among those attached to the player, while effect 178 above is
        // looked for in the pool. ASSERT stops the test here because the pointer is dereferenced
        // next.
        jObject_Effect* up = Attached(me, 2105);
        ASSERT_NE(up, nullptr);
        EXPECT_EQ(up->m_bGrow, 1);
        EXPECT_FLOAT_EQ(up->m_fGrowStep, 0.01f);
        EXPECT_EQ(Lines(u"Level up!", 50, 255, 50, 1600), 1);
        EXPECT_EQ(g_MyStage.m_bLevelUp, 1);
        EXPECT_EQ(g_MyStage.m_nLevelUpBanner, 400);
        EXPECT_EQ(g_MyStage.m_bHudRefresh, 1);
    }
}

TEST_F(LookLevelForm, AnotherPlayersLevelUpOnLeagueArenasShowsOnlyForOurTeam) {
    struct Case {
        int theme, stage;
        bool league;
        int levelledSlot2, levelledSlot5;  // slot 2 is of our team, slot 5 not
    } const cases[] = {
        {1, 1, true, 1, 1}, {105, 11, false, 1, 1}, {105, 11, true, 1, 0}, {105, 20, true, 1, 0}, {105, 21, true, 1, 1},
    };
    g_MyInfoState.m_nMaxHP = 1000, g_MyInfoState.m_wTimer82Value = 50;
    // One message for kOther reaches both slot 2 and slot 5, so their teams alone decide the
    // difference between them. Slot 8 never reacts.
    me.m_nTeamId = 3;
    Slot(2).m_nTeamId = 3;
    Slot(5).m_nTeamId = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.theme) + "-" + std::to_string(c.stage) + (c.league ? " league" : ""));
        g_nTheme = c.theme, g_nStage = c.stage;
        g_PvpLeague.m_bActive = c.league;
        // Both slots go back to level 1 without effects, so a level of 60 or an effect must come
        // from this case's message.
        for (int slot : {2, 5}) {
            Slot(slot).m_byLevel = 1;
            Slot(slot).ClearAttachedEffects();
        }
        ASSERT_TRUE(Send(93, Level93(kOther, 60), c.stage == 11));
        EXPECT_EQ(Slot(2).m_byLevel, c.levelledSlot2 ? 60 : 1);
        EXPECT_EQ(Slot(5).m_byLevel, c.levelledSlot5 ? 60 : 1);
        EXPECT_EQ(Attached(Slot(2), 2105) != nullptr, c.levelledSlot2 == 1);
        EXPECT_EQ(Attached(Slot(5), 2105) != nullptr, c.levelledSlot5 == 1);
        EXPECT_EQ(Slot(8).m_byLevel, 0);
    }
    EXPECT_EQ(g_MyStage.m_bLevelUp, 0) << "another player's level-up sets no local flag";
    // The 50 set at the start would have raised this maximum had the level-up been taken for the
    // local player's.
    EXPECT_EQ(g_MyInfoState.m_nMaxHP, 1000);
    EXPECT_EQ(Lines(u"Level up!", 50, 255, 50, 1600), 0);
}

TEST_F(LookLevelForm, ALevelUpWhileTheStageChangesIsIgnored) {
    g_MyStage.m_bChangingStage = 1;
    ASSERT_TRUE(Send(93, Level93(kMe, 40)));
    // The flag is cleared as soon as Send returns, so the test relies on the message having been
    // handled by then.
    g_MyStage.m_bChangingStage = 0;
    EXPECT_EQ(me.m_byLevel, 0);
    EXPECT_EQ(g_MyStage.m_bLevelUp, 0);
}

TEST_F(LookLevelForm, TheStanceIsTheLowByteAndStanceZeroEndsTheSkillAtHand) {
    struct Case {
        int32_t skill;
        bool learned, toggled;  // of the message's skill
        int16_t stance;
        bool skillEnds, baseEnds;  // whether the skill's and skill 1001's time runs out
    } const cases[] = {
        {10207, true, true, 0, true, false},    {13211, true, false, 0, false, true},
        {11209, false, false, 0, false, true},  {12345, true, true, 0, false, true},
        {14211, true, true, 3, false, false},   {10207, true, true, 0x0102, false, false},
        {1001, false, false, 0, false, true},   {13211, true, true, 0x00FF, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.skill) + " stance " + std::to_string(c.stance));
        // Skills learned in one case would otherwise still be there in the next, where the
        // message's skill may have to be unlearned.
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        // Skill 1001 is learned and running in every case, so each one can show whether it was the
        // skill that ended.
        _SKILL_INFO& base = fixture::SkillAt(1, 0, 1001, 1, true);
        base.nBuffTime = 300;
        g_MyInfoState.m_bProtected = true;
        // Null stands for a skill the player has not learned. In the 1001 case this leaves the
        // checks on `base` to cover the message's own skill.
        _SKILL_INFO* s = c.learned ? &fixture::SkillAt(1, 1, c.skill, 1, c.toggled) : nullptr;
        if (s) s->nBuffTime = 200;
        ASSERT_TRUE(Send(97, Stance97(kMe, c.stance, c.skill), c.learned));
        // The cast keeps the sign: 0x00FF becomes -1 and 0x0102 becomes 2.
        const auto low = static_cast<int8_t>(c.stance & 0xFF);
        EXPECT_EQ(me.m_cHideState, low);
        EXPECT_EQ(me.m_nLockState, low);
        if (s) {
            // Ending a skill only sets its remaining time to 0. Its toggle keeps the value it had
            // before the message.
            EXPECT_EQ(s->nBuffTime, c.skillEnds ? 0 : 200);
            EXPECT_EQ(s->bValue3, c.toggled) << "the toggle ends with the skill's next step";
        }
        EXPECT_EQ(base.nBuffTime, c.baseEnds ? 0 : 300);
        EXPECT_EQ(g_MyInfoState.m_bProtected, !c.baseEnds) << "only skill 1001 ends the protection";
    }
    // For another player the stance goes to m_byHidden of the matching slots, and the local
    // player's fields must not follow it.
    ASSERT_TRUE(Send(97, Stance97(kOther, 5, 0)));
    EXPECT_EQ(Slot(2).m_byHidden, 5);
    EXPECT_EQ(Slot(5).m_byHidden, 5);
    EXPECT_EQ(Slot(8).m_byHidden, 0);
    EXPECT_EQ(me.m_cHideState, -1) << "the last local stance, 0xFF, stays";
}

TEST_F(LookLevelForm, FormFiveChangesTheBodyButNotTheValuesAndFormSixOnlyTheStance) {
    // Form 5 loads the pet body with 3 frames and form 1 the monster body with 2, so the frame
    // count tells which files were used.
    WriteBody("Data/OBJ/PET/pet_204_1", "Data/OBJ/PET/pet_204_2", 3);
    WriteBody("Data/OBJ/Monster/M005801", "Data/OBJ/Monster/M005801_1", 2);
    jSprite* avatar = me.m_pSprite.Get();
    // Form 6 runs first, while the avatar's body is still in place, so an unchanged sprite pointer
    // shows that it sets stance 2 and nothing of the look.
    ASSERT_TRUE(Send(99, Form99(kMe, 3, 6)));
    EXPECT_EQ(me.m_cHideState, 2);
    EXPECT_EQ(me.m_nLockState, 2);
    EXPECT_EQ(me.m_pSprite.Get(), avatar);
    EXPECT_EQ(g_anTransformValue[0], -5);
    ASSERT_TRUE(Send(99, Form99(kMe, 3, 5), true));
    // This has to be a new sprite before the checks below mean anything, and the test stops here
    // if it is not.
    ASSERT_NE(me.m_pSprite.Get(), avatar);
    EXPECT_EQ(me.m_pSprite.Get()->GetFrameCount(), 3);
    EXPECT_EQ(me.m_pSprite.Get(), g_MyStage.GetTransformBodySprite(5));
    EXPECT_EQ(me.m_pMotion, g_MyStage.GetTransformBodyMotion(5));
    EXPECT_EQ(me.GetAction(), 0);
    // The form is recorded in two pairs of fields, the special and the transform ones, and both
    // must carry state 3 and form 5.
    EXPECT_EQ(me.m_cSpecialMode, 3);
    EXPECT_EQ(me.m_cSpecialKind, 5);
    EXPECT_EQ(me.m_byTransformMode, 3);
    EXPECT_EQ(me.m_byTransformKind, 5);
    EXPECT_EQ(me.m_AvatarCostume.m_pSprite, g_MyStage.GetTransformBodySprite(5)) << "the transformation layer";
    EXPECT_EQ(doll.m_pSprite.Get(), g_MyStage.GetTransformBodySprite(5)) << "the doll shows the form";
    EXPECT_EQ(doll.m_pMotion, g_MyStage.GetTransformBodyMotion(5));
    EXPECT_EQ(doll.m_byTransformMode, 3);
    EXPECT_EQ(plainDoll.m_byTransformKind, 5);
    EXPECT_EQ(g_anTransformValue[0], -5) << "form 5 keeps the values";
    EXPECT_EQ(g_anTransformValue[1], -5);
    // Form 1 replaces the body of form 5 directly, with no return to the avatar in between, and
    // unlike form 5 it does write the two values.
    ASSERT_TRUE(Send(99, Form99(kMe, 3, 1)));
    EXPECT_EQ(me.m_pSprite.Get()->GetFrameCount(), 2);
    EXPECT_EQ(g_anTransformValue[0], 71);
    EXPECT_EQ(g_anTransformValue[1], 236);
    // Another player takes the form's body too, the values stay the local player's.
    g_anTransformValue[0] = -5;
    ASSERT_TRUE(Send(99, Form99(kOther, 3, 5), true));
    EXPECT_EQ(Slot(2).m_pSprite.Get(), g_MyStage.GetTransformBodySprite(5));
    EXPECT_EQ(Slot(5).m_pSprite.Get(), g_MyStage.GetTransformBodySprite(5));
    EXPECT_EQ(Slot(2).m_byTransformMode, 3);
    EXPECT_EQ(Slot(2).m_byTransformKind, 5);
    EXPECT_EQ(Slot(8).m_byTransformMode, 0);
    ASSERT_TRUE(Send(99, Form99(kOther, 3, 6)));
    EXPECT_EQ(Slot(5).m_byHidden, 2) << "form 6 hides another player too";
    EXPECT_EQ(g_anTransformValue[0], -5);
}

TEST_F(LookLevelForm, AFormWhoseBodyCannotBeLoadedLeavesTheLook) {
    jSprite* avatar = me.m_pSprite.Get();
    // No body files are written for form 13. The failed load keeps the old sprite instead of
    // clearing it and leaves the values alone, yet state 3 is still recorded.
    ASSERT_TRUE(Send(99, Form99(kMe, 3, 13)));
    EXPECT_EQ(me.m_pSprite.Get(), avatar);
    EXPECT_EQ(g_anTransformValue[0], -5);
    EXPECT_EQ(me.m_cSpecialMode, 3);
}

TEST_F(LookLevelForm, AngerShowsItsEffectAndSoundAndLeavesTheBody) {
    jSprite* avatar = me.m_pSprite.Get();
    // The flag is set beforehand so that its 0 below must come from the message, which also starts
    // the countdown at 40.
    g_MyStage.m_bAnger = 1;
    ASSERT_TRUE(Send(99, Form99(kMe, 1, 5)));
    jObject_Effect* e = Attached(me, 2114);
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(e->m_fGrowStep, 0.01f);
    EXPECT_EQ(sounds.Held(460), "anger_1");
    // Form 5 changes the body under state 3 but not under state 1, where it is only recorded.
    EXPECT_EQ(me.m_pSprite.Get(), avatar);
    EXPECT_EQ(g_MyStage.m_bAnger, 0);
    EXPECT_EQ(g_MyStage.m_nAngerCountdown, 40);
    EXPECT_EQ(me.m_cSpecialMode, 1);
    EXPECT_EQ(me.m_cSpecialKind, 5);
    ASSERT_TRUE(Send(99, Form99(kOther, 1, 0), true));
    EXPECT_EQ(Slot(2).m_byTransformMode, 1);
    EXPECT_NE(Attached(Slot(2), 2114), nullptr);
    EXPECT_NE(Attached(Slot(5), 2114), nullptr);
}

TEST_F(LookLevelForm, TheHostLookGrowsItsEffectOverThePlayerAndAttachesTheSecond) {
    ASSERT_TRUE(Send(99, Form99(kMe, 6, 1)));
    jObject_Effect* e = Attached(me, 2519);
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(e->m_fGrowStep, 0.1f);
    EXPECT_NE(Attached(me, 175), nullptr);
    // Form 1 of state 6 does not start gathering by itself.
    EXPECT_EQ(me.m_bGathering, 0);
    ASSERT_TRUE(Send(99, Form99(kOther, 6, 1), true));
    EXPECT_NE(Attached(Slot(2), 2519), nullptr);
    EXPECT_NE(Attached(Slot(2), 175), nullptr);
    EXPECT_EQ(Attached(Slot(2), 2114), nullptr) << "not the anger look";
}

TEST_F(LookLevelForm, TheGatheringLookStartsGatheringAndItsEndsStopIt) {
    struct Case {
        uint8_t form;
        uint8_t gathering;
    };
    // The order matters, as each case builds on the one before. Form 2 starts gathering, form 1
    // leaves it running and form 3 stops it. The second form 2 starts it again so that form 4 has
    // something to stop.
    const Case cases[] = {{2, 1}, {1, 1}, {3, 0}, {2, 1}, {4, 0}};
    for (const Case& c : cases) {
        // Zeroed each time, so the 65 after form 2 must have been set by this case's message.
        me.m_nGatheringCount = 0;
        ASSERT_TRUE(Send(99, Form99(kMe, 6, c.form), true));
        EXPECT_EQ(me.m_bGathering, c.gathering) << int(c.form);
        if (c.form == 2) EXPECT_EQ(me.m_nGatheringCount, 65);
    }
    me.m_bGathering = 0;
}

TEST_F(LookLevelForm, OtherStatesTakeTheAvatarsBodyAgainAndClearTheStance) {
    WriteBody("Data/OBJ/PET/pet_204_1", "Data/OBJ/PET/pet_204_2", 3);
    // The player first takes form 5, because the return to the avatar's body and the removal of
    // the icons can only be seen when a form ends.
    ASSERT_TRUE(Send(99, Form99(kMe, 3, 5)));
    // All four fields get values other than 0, so that the zeros checked below are the message's
    // doing.
    me.m_cHideState = 4, me.m_nLockState = 4;
    me.m_nActionHold = 9, me.m_cPoseHold = 3;
    fixture::BuffBarHolder buffs;
    // Two of these items belong to the ended form and lose their icons. 8890439 must stay, which
    // shows that the bar is not simply emptied.
    buffs.Show({8849032, 8890435, 8890439});
    ASSERT_TRUE(buffs.Shows(8890435));
    ASSERT_TRUE(Send(99, Form99(kMe, 0, 0), true));
    EXPECT_FALSE(buffs.Shows(8849032)) << "a form of state 3 ended: its items' icons go";
    EXPECT_FALSE(buffs.Shows(8890435));
    EXPECT_TRUE(buffs.Shows(8890439));
    EXPECT_NE(me.m_pSprite.Get(), g_MyStage.GetTransformBodySprite(5)) << "the avatar's body (none here) again";
    EXPECT_NE(doll.m_pSprite.Get(), g_MyStage.GetTransformBodySprite(5));
    EXPECT_EQ(me.m_cHideState, 0);
    EXPECT_EQ(me.m_nLockState, 0);
    EXPECT_EQ(me.m_nActionHold, 0);
    EXPECT_EQ(me.m_cPoseHold, 0);
    EXPECT_EQ(me.m_cSpecialMode, 0);
    EXPECT_EQ(me.m_byTransformMode, 0);
}

TEST_F(LookLevelForm, TheLookRecordInTheCashShopMapHidesTheLastCostumeAndIsSaved) {
    // The stage keeps the look an earlier run saved.
    std::fill(std::begin(g_MyStage.m_abySavedLook), std::end(g_MyStage.m_abySavedLook), uint8_t{0});
    g_MyStage.m_bCashShopMap = 0;
    // The record as a peer sends it: every visibility byte 1.
    Bytes body(180, 0);
    const int32_t index = kMe;
    std::memcpy(&body[0], &index, 4);
    // The visibility bytes are named by message offset, so 153 to 157 become 141 to 145 in the
    // body.
    for (int o = 153; o <= 157; ++o) body[static_cast<size_t>(o - 12)] = 1;
    ASSERT_TRUE(Send(92, body));
    EXPECT_EQ(g_MyStage.m_abySavedLook[12], 0) << "outside the cash-shop map nothing is saved";
    // The same record is sent again with only the map flag changed, so the saved look must be due
    // to the flag.
    g_MyStage.m_bCashShopMap = 1;
    ASSERT_TRUE(Send(92, body, true));
    // The saved copy is indexed by message offset, so the player's index is at 12 and not at 0.
    EXPECT_EQ(g_MyStage.m_abySavedLook[12], kMe);
    EXPECT_EQ(g_MyStage.m_abySavedLook[156], 1);
    EXPECT_EQ(g_MyStage.m_abySavedLook[157], 0) << "the last visibility byte is cleared first";
    g_MyStage.m_bCashShopMap = 0;
}
