// Other players' attack, skill and spell datagrams end to end: the target from two fields, the
// attack state and motion, the stealth skills, a Seance's skill with the items of 91005, the
// spell's motion, and the dead who take no message.
#include <limits>

#include "PeerWorldFixture.h"
#include "media/jSpritePack.h"
#include "objects/jObject_Item.h"

namespace {

using efffix::kMe;
using peerworld::kPeer;

class PeerAttacks : public peerworld::PeerWorld {};

// Builds the attack message's fields for the tests below. Only the two targets differ between
// calls, so the numbers looked for on the player stay the same whichever targets were sent.
fixture::AttackFields Targets(int16_t first, int16_t second) {
    fixture::AttackFields a;
    a.first = first;
    a.second = second;
    a.step = 2;
    a.effect = 1400;
    a.effect2 = 1401;
    a.damage = 77;
    a.reach = 3;
    a.count = 9;  // more than the six targets a list holds
    a.attrA = 4;
    a.attrB = 2;
    return a;
}

TEST_F(PeerAttacks, AnAttackTakesItsTargetFromTwoFields) {
    jObject_Player* p = Remote(0, kPeer);
    // Planted so that the first case has a target to keep, 42, and a leftover in slot 3 that has
    // to be cleared.
    p->m_chSkillTargetKind = 1;
    p->m_asSkillTargetId[0] = 42;
    p->m_asSkillTargetId[3] = 5;
    p->m_nSpellState = 2;
    p->m_nHitState = 1;
    p->SetStealth(1);
    struct Case {
        int16_t first, second;
        int8_t mode;
        int16_t target;
    } const cases[] = {{-1, -1, 1, 42}, {0, 0, 0, -1}, {-1, 7, 2, 7}, {12, 7, 1, 12}, {-1, -1, 1, 12}};
    // The cases share one player, so their order matters. With -1 in both fields the target
    // already held stays: 42 in the first case, and in the last the 12 left by the case before. A
    // pair of 0 and 0 empties the target, 7 in the second field gives mode 2, and with 12 and 7
    // the first field wins with mode 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first * 100 + c.second);
        FromPeer(fixture::PlayerAttack(43, kPeer, Targets(c.first, c.second)));
        EXPECT_EQ(p->m_chSkillTargetKind, c.mode);
        EXPECT_EQ(p->m_asSkillTargetId[0], c.target);
        // Slot 3 is emptied even when slot 0 keeps its old target.
        EXPECT_EQ(p->m_asSkillTargetId[3], -1);
    }
    EXPECT_EQ(p->GetAction(), 10);
    EXPECT_EQ(p->m_nMotionState, 2);
    EXPECT_EQ(p->m_nSkillAttackValue, 77);
    EXPECT_EQ(p->m_sSkillEffectKind, 1400);
    EXPECT_EQ(p->m_sSkillTargetEffectKind, 1401);
    EXPECT_EQ(p->m_byRangeStep, 3);
    EXPECT_EQ(p->m_chSkillTargetCount, 6);
    EXPECT_EQ(p->m_chElementKind, 4);
    EXPECT_EQ(p->m_chElementLevel, 2);
    // The attack ends the spell, hit and stealth states that were set before the loop.
    EXPECT_EQ(p->m_nSpellState, 0);
    EXPECT_EQ(p->m_nHitState, 0);
    EXPECT_FALSE(p->IsStealth());
}

TEST_F(PeerAttacks, TheDeadTakeNoAttack) {
    jObject_Player* p = Remote(0, kPeer);
    // Action 20 is what makes the player count as dead here. The qualified call runs the base
    // class's SetAction, not an override in the player class.
    p->jObject::SetAction(20);
    FromPeer(fixture::PlayerAttack(43, kPeer, Targets(3, -1)));
    EXPECT_EQ(p->GetAction(), 20);
    EXPECT_EQ(p->m_nMotionState, 0);
    me.jObject_MyPlayer::SetAction(20);
    FromServer(fixture::PlayerAttack(43, kMe, Targets(3, -1)));
    EXPECT_EQ(me.GetAction(), 20);
    EXPECT_EQ(me.m_nMotionState, 0);
    // Alive, the relayed own attack starts action 10 with the damage through its setter.
    me.jObject_MyPlayer::SetAction(0);
    // The same datagram as the one refused above. Only the action has changed, from 20 to 0, so
    // the refusal came from the action.
    FromServer(fixture::PlayerAttack(43, kMe, Targets(3, -1)));
    EXPECT_EQ(me.GetAction(), 10);
    EXPECT_EQ(me.GetAttackDamage(), 77);
}

TEST_F(PeerAttacks, TheStealthSkillsSwitchStealthAndSetTheirTimer) {
    jObject_Player* p = Remote(0, kPeer);
    fixture::SkillFields s;
    s.skill = 31304;
    s.type = 2;
    s.step = 1;
    // A param of -1 switches stealth on with a timer of 200, and 0 switches it off with a timer of
    // 20. The -1 is not kept as the skill value, which reads 0.
    s.param = -1.0f;
    FromPeer(fixture::PlayerSkill(49, kPeer, s));
    EXPECT_TRUE(p->IsStealth());
    EXPECT_EQ(p->m_nStealthTimer, 200);
    EXPECT_EQ(p->m_fSkillValue, 0.0f);
    EXPECT_EQ(p->GetAction(), 18);
    s.param = 0.0f;
    FromPeer(fixture::PlayerSkill(49, kPeer, s));
    EXPECT_FALSE(p->IsStealth());
    EXPECT_EQ(p->m_nStealthTimer, 20);
}

TEST_F(PeerAttacks, ASeanceSkillMovesTheSeanceAndSkill91005DropsItemsOverLiveMonsters) {
    SkillDataRec rec;
    rec.id = 91005;
    SkillData({rec});
    jObject_Player* p = Remote(0, kPeer);
    jObject_Seance* seance = SeanceOf(p, 6820001);
    jObject_Monster* live = Monster(0, 3, 400, 400);
    jObject_Monster* faded = Monster(1, 4, 600, 400);
    // Still active, but no longer at full alpha, which is enough for the skill to pass it over.
    faded->m_fAlpha = 200.0f;
    g_mapItemIcon[9900004].pSprite = art.sprite.get();
    packs.AddRange(23, 9900001, 9909998);  // the items' motion pack
    fixture::SkillFields s;
    s.skill = 91005;
    s.type = 1;
    s.step = 2;
    // Sends the skill to the player's Seance: the place and the damage of 55 land there, and the
    // player's own skill id stays 0.
    s.seance = 1;
    s.x = 380;
    s.y = 390;
    s.damage = 55;
    // Id 3 appears twice and counts twice, id 4 is the faded monster, and -1 fills the unused
    // places.
    const int8_t ids[10] = {3, 3, 4, -1, -1, -1, -1, -1, -1, -1};
    std::copy(std::begin(ids), std::end(ids), s.monsters);
    FromPeer(fixture::PlayerSkill(49, kPeer, s));
    EXPECT_EQ(seance->GetX(), 380.0);
    EXPECT_EQ(seance->m_nSkillID, 91005);
    EXPECT_EQ(seance->m_nEffectValue.Get(), 55);
    EXPECT_EQ(seance->m_nOrder.Get(), 2);
    EXPECT_EQ(seance->GetAction(), 2);
    EXPECT_EQ(p->m_nSkillID, 0) << "the player's own state is not the Seance's";
    int items = 0;
    for (jObject_Item& item : project->m_Items) {
        if (!item.m_bActive) continue;
        ++items;
        EXPECT_EQ(item.m_nKind, 9900004);
        EXPECT_EQ(item.m_nOwnerId, kPeer);
        // 30 above the monster's 400.
        EXPECT_EQ(item.GetY(), 370.0);
        EXPECT_FLOAT_EQ(item.GetScale(), 0.05f);
    }
    EXPECT_EQ(items, 2) << "two ids name the live monster, the faded one gets none";
    EXPECT_EQ(live->GetY(), 400.0);
    // The map is global and holds a pointer into this fixture's art, so the entry has to go before
    // the fixture does.
    g_mapItemIcon.erase(9900004);
}

TEST_F(PeerAttacks, ASeanceSkillWithoutASeanceOnlyClearsTheHit) {
    jObject_Player* p = Remote(0, kPeer);
    // The hit state and damage are there to be cleared; action 1, set below, shows that the skill
    // itself starts nothing.
    p->m_nHitState = 2;
    p->m_nPendingDamage = 30;
    p->jObject::SetAction(1);
    fixture::SkillFields s;
    s.skill = 500;
    s.seance = 1;
    FromPeer(fixture::PlayerSkill(49, kPeer, s));
    EXPECT_EQ(p->m_nHitState, 0);
    EXPECT_EQ(p->m_nPendingDamage, 0);
    EXPECT_EQ(p->GetAction(), 1);
    EXPECT_EQ(p->m_nSkillID, 0);
}

TEST_F(PeerAttacks, ASpellsCastStepPicksItsPose) {
    constexpr uint32_t kUnstamped = 0xFFFFFFFFu;
    jObject_Player* p = Remote(0, kPeer);
    struct Case {
        int16_t step;
        int jumpKind;
        float rise, speed;
        int action;
    } const cases[] = {
        {1, 0, 0.0f, 0.0f, 17}, {2, 0, 0.0f, 0.0f, 18}, {3, 0, 0.0f, 0.0f, 19},
        {0, 0, 0.0f, 0.0f, 0},  {0, 6, 3.0f, 0.0f, 3},  {0, 6, -3.0f, 0.0f, 0}, {0, 0, 0.0f, 4.0f, 1},
    };
    // Steps 1 to 3 give actions 17 to 19 whatever the movement. Step 0 falls back to the movement:
    // jump state 6 with a rise of 3 gives action 3, the same jump with -3 gives 0, and a speed of
    // 4 on the ground gives 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step * 10 + c.jumpKind);
        // No case expects action 9, so a message that left the action alone would fail.
        p->jObject::SetAction(9);
        p->m_nJumpState = c.jumpKind;
        // The rise goes in through SetSpeed and is separate from m_fSpeed, which is set directly
        // below.
        p->SetSpeed(c.rise);
        p->m_fSpeed = c.speed;
        p->m_dwStanceTime = kUnstamped;
        p->m_nCastPoseTimer = 0;
        fixture::SpellFields s;
        s.step = c.step;
        s.skill = 2011;  // a listed-target soul spell
        s.targetMode = 2;
        s.targets[0] = 8;
        s.effect = 1270;
        s.value1 = 3;
        s.value2 = 4;
        FromPeer(fixture::PlayerSpell(46, kPeer, s));
        EXPECT_EQ(p->GetAction(), c.action);
        EXPECT_EQ(p->m_nSpellState, c.step);
        EXPECT_EQ(p->m_chSkillTargetKind, 2);
        EXPECT_EQ(p->m_asSkillTargetId[0], 8);
        EXPECT_EQ(p->m_nSkillCountdown, 20);
        EXPECT_EQ(p->m_chSkillTargetCount, 1) << "no skill record: one target";
        EXPECT_EQ(p->m_nSpellValueA, 3);
        EXPECT_EQ(p->m_nSpellValueB, 4);
        EXPECT_EQ(p->m_nCastPoseTimer, c.step == 1 ? 14 : 0);
        EXPECT_EQ(p->m_dwStanceTime != kUnstamped, c.action == 0) << "standing idle stamps the time";
    }
}

}  // namespace
