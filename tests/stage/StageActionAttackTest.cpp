// The attack key: the basic attack's damage and motion by weapon (the gun's ammunition bonus,
// the bow's attack kind), and the fishing rod, the gathering tools and tool 9300021 with their
// refusals, guards and requests at the loopback field server.
#include <gtest/gtest.h>

#include "features/CTutorial.h"
#include "objects/jObject_Monster.h"
#include "platform/Crt.h"
#include "support/StageActionFixture.h"
#include "world/jProject.h"

namespace {

using namespace stageaction;

// The last three rows are what the 9300021 refusals are built from: two formats with a %s and the
// name that fills it, so 1140108 with 1074123 reads "t1140108 Drill".
std::vector<std::pair<int32_t, std::string>> AttackTexts() {
    auto rows = ActionTexts({1120029, 1090111, 1020044, 1120031, 1120027, 1120025, 1061013, 1061023, 1120035,
                             1120030, 1090114, 1120032});
    rows.emplace_back(1140108, "t1140108 %s");
    rows.emplace_back(1073065, "t1073065 %s");
    rows.emplace_back(1074123, "Drill");
    return rows;
}

// Drives the attack key against one player and one stage. A test sets the weapon, map and player
// state, calls AttackKey, then reads the phase, the guards, the text lines or the sent requests.
// With the roll fixed at 100, any damage above 100 is a bonus.
class StageActionAttack : public StageActionTest {
protected:
    StageActionAttack() : StageActionTest(AttackTexts()) {}
    void SetUp() override {
        StageActionTest::SetUp();
        // The roll's bounds meet: every roll is 100.
        g_MyInfoState.m_lAttackMin = g_MyInfoState.m_lAttackMax = 100;
    }
    // The project holds a plain pointer to this fixture's own gate, so pointer and count are
    // cleared before the fixture goes away.
    void TearDown() override {
        project->m_pGateAreas = nullptr;
        project->m_nGateAreaCount = 0;
        StageActionTest::TearDown();
    }
    void Wield(int32_t weapon) { g_MyInfoState.m_aEquip[0].nItemID = weapon; }
    // Puts the extra keys and space down together, so one input update sees the whole combination.
    // Only the attack key handler is then run: the tool guards do not count down between calls
    // unless a test does it.
    void AttackKey(std::initializer_list<int> also = {}) {
        Hold({});
        std::vector<int> keys(also);
        keys.push_back(kSpace);
        // Lets go of the keys of an earlier call, so that a modifier such as Down cannot carry
        // over into this one.
        for (int k = 0; k < cInputLayer::kKeys; ++k) plat::input::SetKey(k, false);
        for (int k : keys) plat::input::SetKey(k, true);
        input->Update();
        stage->ProcessAttackKey(me);
    }
    // A portal whose centre is at (x, y).
    void PortalAt(int x, int y) {
        // The portal tests measure from the centre, so the box is laid evenly around it: (100, 50)
        // gives left 80, top 20, right 120, bottom 80.
        gate.rc = RECT{x - 20, y - 30, x + 20, y + 30};
        project->m_pGateAreas = &gate;
        project->m_nGateAreaCount = 1;
    }
    // Phase 1 marks a started attack. It stays set until something clears it, so a test that
    // attacks repeatedly puts the phase back to 0 before the next key.
    bool Attacked() const { return me.m_nActionPhase == 1; }
    GateArea gate;
};

// The expected damage is the fixed roll of 100 plus the ammunition's bonus: 1101 adds 2 and 1120
// adds 88. Kinds 1111 and 1112 deal 0 and travel as the attack kind instead, while 1130 deals 0
// and sets no attack kind.
TEST_F(StageActionAttack, TheGunAddsTheBonusOfItsAmmunitionKind) {
    Wield(8040005);
    struct Case {
        int kind, damage, attackKind;
        bool fixedMotion;
    } cases[] = {{1101, 102, 0, false}, {1105, 111, 0, false}, {1110, 130, 0, false}, {1113, 135, 0, false},
                 {1120, 188, 0, false}, {1111, 0, 1111, true},  {1112, 0, 1112, true},  {1130, 0, 0, false}};
    for (const Case& c : cases) {
        me.m_nActionPhase = 0;
        stage->m_KeyGame.nAmmoKind = c.kind;
        // Loaded again for each kind, so that no case depends on what an earlier shot left.
        stage->m_KeyGame.nAmmoCount = 10;
        AttackKey();
        ASSERT_TRUE(Attacked()) << c.kind;
        EXPECT_EQ(me.GetAttackDamage(), c.damage) << c.kind;
        EXPECT_EQ(me.m_sSkillTargetEffectKind, c.attackKind) << c.kind;
        const int motion = me.m_sSkillEffectKind;
        if (c.fixedMotion) { EXPECT_EQ(motion, 1032) << c.kind; }
        // Motion 1031 goes with action 1, 1032 with action 2.
        EXPECT_TRUE((motion == 1031 && me.GetAction() == 1) || (motion == 1032 && me.GetAction() == 2))
            << c.kind << " " << motion;
    }
}

// No ammunition is loaded here, so the gun has only what the fixture starts with.
TEST_F(StageActionAttack, AGunWithoutAmmunitionDoesNotAttack) {
    Wield(18040001);
    AttackKey();
    EXPECT_FALSE(Attacked());
}

// Bare hands and 8070001 both fall to the family at 1001. Only the two bow ids carry an attack
// kind, 1463.
TEST_F(StageActionAttack, TheWeaponChoosesTheMotionFamily) {
    struct Case {
        int32_t weapon;
        int first, attackKind;
    } cases[] = {{0, 1001, 0},        {8010001, 1001, 0}, {8030001, 1021, 0}, {18030011, 1021, 0},
                 {7940011, 1071, 0},  {17950000, 1071, 0}, {8050001, 1041, 1463}, {18059999, 1041, 1463},
                 {8070001, 1001, 0}};
    for (const Case& c : cases) {
        // The motion within a family is drawn at random, so several seeds are tried and any of the
        // three variants is accepted.
        for (uint32_t seed : {1u, 2u, 3u}) {
            plat::Srand(seed);
            Wield(c.weapon);
            me.m_nActionPhase = 0;
            AttackKey();
            ASSERT_TRUE(Attacked()) << c.weapon;
            // The offset in the family also fixes the action: motion 1042 in the family at 1041 is
            // variant 1 and must come with action 2.
            const int variant = me.m_sSkillEffectKind - c.first;
            EXPECT_TRUE(variant >= 0 && variant <= 2) << c.weapon << " " << me.m_sSkillEffectKind;
            EXPECT_EQ(me.GetAction(), variant + 1) << c.weapon;
            EXPECT_EQ(me.m_sSkillTargetEffectKind, c.attackKind) << c.weapon;
        }
    }
}

// One obstacle is set at a time and lifted before the next. The last press, with none left, must
// attack, which shows that the earlier refusals came from the obstacles.
TEST_F(StageActionAttack, TheAttackKeyIsHeldBackByDownCtrlTheSuppressFlagAndABusyPlayer) {
    Wield(8010001);
    AttackKey({kDown});
    EXPECT_FALSE(Attacked());
    AttackKey({kLeftCtrl});
    EXPECT_FALSE(Attacked());
    stage->m_bNpcTalkShown = 1;
    AttackKey();
    EXPECT_FALSE(Attacked());
    stage->m_bNpcTalkShown = 0;
    me.SetKnockBack(2);
    AttackKey();
    EXPECT_FALSE(Attacked());
    me.SetKnockBack(0);
    me.m_chCondition = 3;
    AttackKey();
    EXPECT_FALSE(Attacked());
    me.m_chCondition = 0;
    AttackKey();
    EXPECT_TRUE(Attacked());
    // No monster was placed, so the six target entries hold -1, the mark of an empty entry.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(me.m_asSkillTargetId[i], -1);
}

TEST_F(StageActionAttack, TheFishingRodSendsItsRequestThenWaitsOutItsGuard) {
    Connect(0x0E0F);
    Wield(8090012);
    g_nStage = 75;
    AttackKey();
    EXPECT_EQ(stage->m_nFishGuard, 200);
    AttackKey();  // the guard runs: nothing more
    // Exactly as many steps as the guard's start value, which brings it from 200 to 0 and lets the
    // next press through.
    for (int i = 0; i < 200; ++i) stage->CountDownToolGuards();
    AttackKey();
    const auto got = Received(2);
    ASSERT_EQ(got.size(), 2u);
    for (const auto& r : got) {
        ASSERT_EQ(r.size(), 12u);
        EXPECT_EQ(IdOf(r), 224);
        EXPECT_EQ(At<uint32_t>(r, 8), 0u);
    }
    EXPECT_FALSE(Attacked());
    // Three presses but two requests: the one made under the guard sent nothing.
    EXPECT_EQ(Sent(224).size(), 2u);
}

TEST_F(StageActionAttack, TheFishingRefusalsInOrder) {
    Wield(8090012);
    struct Case {
        const char* name;
        // The lambdas capture nothing, so they fit a plain function pointer and reach the stage
        // and player through the arguments.
        void (*set)(MyStage&, jObject_MyPlayer&);
        int text, life;
    } cases[] = {
        {"outside the fishing stages", [](MyStage&, jObject_MyPlayer&) { g_nStage = 70; }, 1120029, 1600},
        {"on the rope", [](MyStage& st, jObject_MyPlayer&) { st.m_KeyPlayer.bRope = 1; }, 1090111, 1600},
        {"condition 1", [](MyStage&, jObject_MyPlayer& me) { me.m_chCondition = 1; }, 1020044, 1600},
        {"moving", [](MyStage&, jObject_MyPlayer& me) { me.m_fSpeed = 3.0f; }, 1120031, 1600},
        {"status byte", [](MyStage& st, jObject_MyPlayer&) { st.m_KeyPlayer.byStatus = 1; }, 1120027, 1600},
        {"guild war 1", [](MyStage&, jObject_MyPlayer&) { g_MyInfoState.m_nGuildWarState = 1; }, 1061013, 1000},
        {"guild war 2", [](MyStage&, jObject_MyPlayer&) { g_MyInfoState.m_nGuildWarState = 2; }, 1061023, 1000},
    };
    for (const Case& c : cases) {
        // Rebuilds the fixture inside the test so that no case inherits the state of the one
        // before. The order keeps the calls paired with the framework's own SetUp and TearDown.
        TearDown();
        SetUp();
        Wield(8090012);
        // Set before the case's own change, because the first case replaces it with stage 70.
        g_nStage = 75;
        c.set(*stage, me);
        AttackKey();
        EXPECT_TRUE(HasLine(c.text, 255, 0, 0, c.life)) << c.name;
        EXPECT_TRUE(Sent(224).empty()) << c.name;
        EXPECT_EQ(stage->m_nFishGuard, 0) << c.name;
    }
}

// The limits are exclusive and differ by direction: refused below 180 sideways, below 100 with the
// portal under the player and below 200 with it above. Each pair of cases sits on both sides of
// one limit.
TEST_F(StageActionAttack, NoFishingNearAPortalOrBesideAnotherAngler) {
    Wield(8090012);
    g_nStage = 75;
    struct Case {
        int dx, dy;
        bool refused;
    } cases[] = {{179, 0, true}, {180, 0, false}, {0, 99, true}, {0, 100, false}, {0, -199, true}, {0, -200, false}};
    for (const Case& c : cases) {
        // The portal's centre lies dx to the left of the player and dy below it.
        PortalAt(static_cast<int>(me.GetX()) - c.dx, static_cast<int>(me.GetY()) + c.dy);
        ClearLines();
        // An allowed case starts the guard, and a running guard would swallow the next press
        // without a line.
        stage->m_nFishGuard = 0;
        g_FieldServer.m_Sent.clear();
        AttackKey();
        EXPECT_EQ(HasLine(1120029, 255, 0, 0, 1600), c.refused) << c.dx << " " << c.dy;
        EXPECT_EQ(Sent(224).size(), c.refused ? 0u : 1u) << c.dx << " " << c.dy;
    }
    // Takes the portal away, so the refusal that follows can come only from the other angler.
    project->m_nGateAreaCount = 0;
    jObject_Player* other = project->GetFreePlayer();
    ASSERT_NE(other, nullptr);
    other->m_bActive = true;
    other->m_chFishingState = 1;
    other->SetPos(me.GetX() + 90, me.GetY() - 82);
    ClearLines();
    stage->m_nFishGuard = 0;
    AttackKey();
    EXPECT_TRUE(HasLine(1120035, 255, 0, 0, 1600));
}

// Theme 19 is allowed from stage 71 in these cases and refused at 70, while theme 20 is allowed
// even at stage 1.
TEST_F(StageActionAttack, TheGatheringToolWorksOnTheHighThemesAndTheFishingStages) {
    Connect(0x1011);
    Wield(8090111);
    struct Case {
        int theme, stage;
        bool allowed;
    } cases[] = {{2, 1, false}, {19, 70, false}, {19, 71, true}, {20, 1, true}};
    for (const Case& c : cases) {
        g_nTheme = c.theme, g_nStage = c.stage;
        stage->m_nGatherGuard = 0;
        ClearLines();
        AttackKey();
        EXPECT_EQ(HasLine(1120030, 255, 0, 0, 1600), !c.allowed) << c.theme << " " << c.stage;
        EXPECT_EQ(stage->m_nGatherGuard, c.allowed ? 200 : 0) << c.theme << " " << c.stage;
    }
    // Two of the four cases were allowed, so two requests are due.
    const auto got = Received(2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(IdOf(got[0]), 305);
    EXPECT_EQ(got[0].size(), 12u);
    EXPECT_EQ(At<uint32_t>(got[0], 8), 0u);
    // The gathering refusals.
    me.m_fSpeed = 2.0f;
    // The last allowed case left the guard at 200; without this the press would end there and show
    // no refusal.
    stage->m_nGatherGuard = 0;
    AttackKey();
    EXPECT_TRUE(HasLine(1120032, 255, 0, 0, 1600));
    // The player stands still again, so that the rope alone causes the next refusal.
    me.m_fSpeed = 0.0f;
    stage->m_KeyPlayer.bRope = 1;
    AttackKey();
    EXPECT_TRUE(HasLine(1090114, 255, 0, 0, 1600));
}

// Left held with the attack key brings the first refusal and a portal on the player the second. In
// the vehicle the press sends nothing, and once these are cleared one request leaves.
TEST_F(StageActionAttack, TheToolNamesItselfInItsRefusalsAndSendsItsValue) {
    Connect(0x1213);
    Wield(9300021);
    AttackKey({kLeft});
    bool named = false;
    for (const Line& l : Lines()) named |= l.text == u"t1140108 Drill" && l.r == 255 && l.g == 0 && l.life == 1600;
    EXPECT_TRUE(named);
    PortalAt(static_cast<int>(me.GetX()), static_cast<int>(me.GetY()));
    ClearLines();
    AttackKey();
    ASSERT_FALSE(Lines().empty());
    EXPECT_EQ(Lines()[0].text, u"t1073065 Drill");
    project->m_nGateAreaCount = 0;
    stage->m_KeyPlayer.bVehicle = 1;
    AttackKey();
    EXPECT_TRUE(Sent(382).empty());
    stage->m_KeyPlayer.bVehicle = 0;
    AttackKey();
    const auto got = Received(1);
    ASSERT_EQ(got.size(), 1u);
    ASSERT_EQ(got[0].size(), 16u);
    EXPECT_EQ(IdOf(got[0]), 382);
    EXPECT_EQ(At<uint32_t>(got[0], 8), 0u);
    // The tool's request is four bytes longer than the rod's; the extra word holds 1.
    EXPECT_EQ(At<int32_t>(got[0], 12), 1);
    EXPECT_FALSE(Attacked());
}

// The first case arms the flag and each later one changes a single condition: the level, the jump
// state or the theme.
TEST_F(StageActionAttack, TheDoubleJumpSkillsArmTheAttackSuppressFlag) {
    Wield(8010001);
    int cap = 0;
    _SKILL_INFO* list = g_MyInfoState.SkillList(2, &cap);
    list[0].nSkillID = 21103;
    struct Case {
        int level, jumpState, theme;
        bool armed;
    } cases[] = {{5, 6, 2, true}, {10, 6, 2, false}, {5, 1, 2, false}, {5, 6, 103, false}};
    for (const Case& c : cases) {
        list[0].cLevel = static_cast<int8_t>(c.level);
        me.m_nRideState = c.jumpState;
        g_nTheme = c.theme, g_nStage = 12;
        // Cleared each round, since a flag left set would hold back the attack key and make the
        // next case look armed.
        stage->m_bNpcTalkShown = 0;
        AttackKey();
        EXPECT_EQ(stage->m_bNpcTalkShown != 0, c.armed) << c.level << " " << c.jumpState << " " << c.theme;
    }
    // Skill 40001 switched on arms it while the player's action is 5.
    list[0].nSkillID = 0;
    // The first entry was emptied just above, so only skill 40001 can arm the flag here.
    list[1].nSkillID = 40001, list[1].cLevel = 1, list[1].bValue3 = true;
    g_nTheme = 2;
    me.m_nRideState = 0;
    me.ChangeAction(5);
    stage->m_bNpcTalkShown = 0;
    AttackKey();
    EXPECT_NE(stage->m_bNpcTalkShown, 0);
}

}  // namespace

namespace {

// The target search needs the monster in front and within reach. The attack starts either way;
// without a monster in reach the first entry is -1.
TEST_F(StageActionAttack, TheBasicAttackTakesTheMonsterAheadAsItsTarget) {
    g_MyInfoState.m_nGuildWarState = 0;  // no player combat here: the monsters are searched
    ASSERT_FALSE(stage->IsPvPAllowed(nullptr));
    // Gives the melee reach its number: 20 + 100 = 120, so a monster 60 ahead is hit and one 121
    // ahead is missed by one.
    stage->m_KeyGame.byAttackSpeed = 100;
    stage->m_KeyGame.nAmmoKind = 1101, stage->m_KeyGame.nAmmoCount = 10;
    me.m_bActive = me.m_bShow = true;
    me.SetDirection(1);
    jObject_Monster* m = project->GetMonster(0);
    m->Reset();
    m->m_bActive = m->m_bShow = true;
    m->m_nServerId = 33;
    m->m_nKind = 1001001;
    m->m_fAlpha = 255.0f;
    struct Case {
        int32_t weapon;
        double ahead;
        int first;
    } cases[] = {
        {8010001, 60, 33},  {8040005, 60, 33},  // melee and gun
        {8010001, 121, -1},                     // past the attack speed's reach (20 + 100)
        {8010001, -60, -1},                     // behind the player
    };
    for (const Case& c : cases) {
        Wield(c.weapon);
        me.m_nActionPhase = 0;
        // Ends the motion of the last attack, so the next case starts from action 0.
        me.ChangeAction(0);
        m->SetPos(me.GetX() + c.ahead, me.GetY());
        AttackKey();
        ASSERT_TRUE(Attacked()) << c.weapon << " " << c.ahead;
        EXPECT_EQ(me.m_asSkillTargetId[0], c.first) << c.weapon << " " << c.ahead;
        for (int i = 1; i < 6; ++i) EXPECT_EQ(me.m_asSkillTargetId[i], -1) << i;
    }
    m->m_bActive = false;
}

// This attack goes through the quick slot keys, not the attack key. The box spans 20 to 26 ahead,
// so 24 is inside and 30 is beyond it.
TEST_F(StageActionAttack, ThePracticeAttackTakesTheMonsterRightAhead) {
    constexpr int kX = 0x2D;  // action 15
    g_MyInfoState.m_nGuildWarState = 0;
    g_nTheme = 0, g_nStage = 1;
    me.m_bActive = me.m_bShow = true;
    me.SetDirection(1);
    jObject_Monster* m = project->GetMonster(0);
    m->Reset();
    m->m_bActive = m->m_bShow = true;
    m->m_nServerId = 41;
    m->m_nKind = 1001001;
    m->m_fAlpha = 255.0f;
    // The practice box reaches 6 past its near edge (20 ahead of the player).
    for (auto [ahead, first] : {std::pair{24.0, 41}, std::pair{30.0, -1}}) {
        me.m_nActionPhase = 0;
        // Wipes the 41 stored by the first case, which would otherwise pass for a hit in the
        // second.
        for (int16_t& id : me.m_asSkillTargetId) id = -1;
        m->SetPos(me.GetX() + ahead, me.GetY());
        Press({kX});
        EXPECT_TRUE(stage->ProcessQuickSlotKeys(&me));
        EXPECT_EQ(me.m_nActionPhase, 1) << ahead;
        EXPECT_EQ(me.m_asSkillTargetId[0], first) << ahead;
        EXPECT_EQ(me.GetAttackDamage(), 100) << ahead;
    }
    m->m_bActive = false;
}

// The same lock is tried off the preview map, on it, and on it after release, so both the map and
// the flag are shown to be needed.
TEST_F(StageActionAttack, ThePreviewEventsAttackFreezeHoldsTheAttackOnThePreviewMap) {
    Wield(8010001);
    CTutorial preview;
    preview.m_abKeyLock[0] = 1;
    g_pTutorial = &preview;
    AttackKey();
    EXPECT_TRUE(Attacked());  // off the preview maps the flag does nothing
    me.m_nActionPhase = 0;
    me.ChangeAction(0);
    g_nTheme = 1, g_nStage = 94;
    AttackKey();
    EXPECT_FALSE(Attacked());
    preview.m_abKeyLock[0] = 0;
    AttackKey();
    EXPECT_TRUE(Attacked());
    // The global points to a local object, so it is cleared before that object goes out of scope.
    g_pTutorial = nullptr;
}

}  // namespace
