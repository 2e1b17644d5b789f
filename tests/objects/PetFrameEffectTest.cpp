// The frame events of the pets' motions, in the world's real effect pool: the attack effects
// (4001-4499) placed by the rows of the flying and of the ground family with the pet's target
// and fade step, the other pet effects (5001-5199) placed for one size only, the maps and holds
// that make none, the attack sound of the pet's kind, and the ground pets' run dust by theme
// and ground class.
#include <cmath>

#include "core/MapNumbers.h"
#include "objects/PetKinds.h"
#include "objects/PetMovementFixture.h"
#include "objects/PetSoundFixture.h"
#include "objects/jObject_Player.h"
#include "stage/EffectPacks.h"
#include "stage/MyStage.h"

using petmove::kMyIndex;
using petmove::kOtherIndex;

namespace {

constexpr int32_t kHawk = 9210021;  // flying
constexpr int32_t kWolf = 9210011;  // ground
constexpr int kFloorRow = 10;
// Works out as 10 * 32 + 16 - 1 = 335. The row and the 16 are the values the fixture's constructor
// gives to FloorRow, so a change to one needs the other.
constexpr double kFloorY = kFloorRow * 32 + 16 - 1;
constexpr double kX = 300.0, kFlyY = 300.0;

// What a created effect must show.
struct Expect {
    double x, y;
    bool aimed;  // the pet's target with the fade step, else no target
    // Compared only when aimed is true; the rows without a target carry a 0 that is never read.
    float fade;
    float scale = 1.0f;
};

// Each test writes an effect id into a frame of the fixture's motion, puts a pet on the last tick
// of that frame, runs one frame and looks at the live effects. The motion, the effect pool and the
// stage globals are shared by all pets of a test, so the helpers clear the pool before a shot and
// the frame event after it.
class PetFrameEffect : public petmove::PetWorld {
protected:
    // The motion is replaced once the base is built, as the ground table below needs frames up to
    // index 5.
    PetFrameEffect() : PetWorld(100, 20, fixture::FloorRow(100, kFloorRow, 16)) { motion = petmove::PetMotion(6); }
    void SetUp() override {
        PetWorld::SetUp();
        g_nTheme = g_nStage = 0;
        me.SetPos(kX + 50, kFloorY);
        me.SetDirection(1);
        // The stage's creators take each kind's pictures from its pack.
        packs.AddEffectRanges();
    }
    packfix::ScopedPacks packs;
    // These globals outlive the test. GoogleTest also calls TearDown after a failed ASSERT, so a
    // test that stops halfway does not pass its theme or pet lock on to the next one.
    void TearDown() override {
        g_nTheme = g_nStage = 0;
        g_nGroundClass = 0;
        g_bPetModeLocked = 0;
        PetWorld::TearDown();
    }
    // A pet beside its owner that shows frame `frame` of action 0 on its last tick, carrying
    // the effect id, aimed at monster 5; then one frame.
    jObject_PET* Fire(bool ground, int16_t id, int level, int8_t facing, int frame = 1, jObject* owner = nullptr) {
        // Without this, effects from an earlier table row would be counted by Made.
        FreeEffects();
        SetFrameEvent(0, frame, id);
        jObject_PET* p = MakePet(ground ? kWolf : kHawk, ground ? 1 : 2, owner ? owner : &me, kX,
                                 ground ? kFloorY : kFlyY, static_cast<uint8_t>(level));
        p->SetDirection(facing);
        // An arbitrary value that the flying table looks for again in the effect's m_nAttack,
        // which shows that the pet's attack value is handed over.
        p->m_nAttackValue.Set(321);
        p->m_cTargetKind = 2;
        p->m_nTargetId = 5;
        // The event fires on the last tick of a frame only, so the pet has to be put there before
        // Frame runs.
        ShowLastTick(p, 0, frame);
        Frame(p);
        // The event sits in the shared motion, not in the pet. Left in place, it could fire again
        // when a later row uses another frame of the same action.
        SetFrameEvent(0, frame, 0);
        return p;
    }
    // The one effect the frame made.
    jObject_Effect* Made() {
        // The EXPECT records a wrong count but does not stop, so null is returned for none and for
        // several alike. Callers must check the pointer before using it.
        const auto live = LiveEffects();
        EXPECT_EQ(live.size(), 1u);
        return live.size() == 1 ? live[0] : nullptr;
    }
};

// The target 2 and 5 are the kind and id that Fire gives the pet, so the two places must agree.
// Without a target the effect must show kind 0, id -1 and no fade, whatever the pet itself is
// aimed at.
void CheckPlaced(jObject_Effect& e, const Expect& x, const std::string& what) {
    EXPECT_DOUBLE_EQ(e.GetX(), x.x) << what;
    EXPECT_DOUBLE_EQ(e.GetY(), x.y) << what;
    EXPECT_FLOAT_EQ(e.GetScale(), x.scale) << what;
    if (x.aimed) {
        EXPECT_EQ(e.m_byTargetKind, 2) << what;
        EXPECT_EQ(e.m_nTargetId, 5) << what;
        EXPECT_EQ(e.m_bFade, 1) << what;
        EXPECT_FLOAT_EQ(e.m_fFadeStep, x.fade) << what;
    } else {
        EXPECT_EQ(e.m_byTargetKind, 0) << what;
        EXPECT_EQ(e.m_nTargetId, -1) << what;
        EXPECT_EQ(e.m_bFade, 0) << what;
    }
}

struct AttackCase {
    int16_t id;
    int level;
    int8_t facing;
    int frame;
    Expect expect;
    // Facings are 1 or -1, which leaves 0 free to mean "same as the pet". Only the rows where the
    // effect turns round set it.
    int8_t effectFacing = 0;  // 0: the pet's
};

}  // namespace

// Position depends on the effect id, and for some ids also on level and facing. At level 1, 4003
// sits on the pet at x 300; at level 6 and facing left it moves 15 the way the pet looks, to 285.
// The 20 by 20 shift of 4045 and 4049 goes left and up in both rows, though one pet faces left and
// the other right.
TEST_F(PetFrameEffect, FlyingAttackEffectsArePlacedByTheirKindAndSize) {
    const double x = kX, y = kFlyY;
    const AttackCase cases[] = {
        {4003, 1, 1, 1, {x, y, true, -10}},
        {4003, 6, -1, 1, {x - 15, y, true, -10}},
        {4004, 5, 1, 1, {x, y - 35, true, -10}},
        {4004, 6, -1, 1, {x - 5, y - 35, true, -10}},
        {4014, 1, 1, 1, {x, y, true, -10}},
        {4017, 6, 1, 1, {x + 5, y, true, -10}},
        {4022, 1, -1, 1, {x, y, true, -10, 2.0f}},
        {4025, 7, 1, 1, {x, y, true, -10, 2.0f}},
        {4034, 1, 1, 1, {x, y, true, -10}},
        {4048, 1, 1, 1, {x, y, true, -10}},
        {4031, 1, 1, 1, {x, y, true, -1}},
        {4032, 1, 1, 1, {x, y, true, -2}},
        {4037, 1, 1, 1, {x, y, true, -5}},
        {4043, 1, 1, 1, {x, y, true, -5}},
        {4045, 1, -1, 1, {x - 20, y - 20, true, -5}},
        {4046, 6, 1, 1, {x - 20, y - 20, true, -5}},
        {4049, 1, 1, 1, {x - 20, y - 20, true, -10}},
        // The ground family's kinds, and any other, sit above the pet without target.
        {4001, 1, 1, 1, {x, y - 35, false, 0}},
        {4499, 6, -1, 1, {x, y - 35, false, 0}},
    };
    for (const AttackCase& c : cases) {
        const std::string what = std::to_string(c.id) + " level " + std::to_string(c.level);
        // The returned pet is not needed, because the table's positions are built from the
        // constants the pet is placed with.
        Fire(false, c.id, c.level, c.facing);
        jObject_Effect* e = Made();
        ASSERT_NE(e, nullptr) << what;
        EXPECT_EQ(e->m_nKind, c.id) << what;
        EXPECT_EQ(e->m_nServerId, kMyIndex) << what;
        EXPECT_EQ(e->m_nAttack, 321) << what;
        EXPECT_EQ(e->m_byOwnerType, 4) << what;
        EXPECT_EQ(e->m_byLevel, c.level) << what;
        EXPECT_EQ(e->m_bHitsMarked, 0) << what;
        EXPECT_EQ(e->GetDirection(), c.facing) << what;
        CheckPlaced(*e, c.expect, what);
        // An effect without a target must also stand still and carry 2000 in both parameters.
        // CheckPlaced does not look at these, so they are checked here.
        if (!c.expect.aimed) {
            EXPECT_EQ(e->m_fSpeed, 0.0f) << what;
            EXPECT_EQ(e->m_nParam1, 2000) << what;
            EXPECT_EQ(e->m_nParam2, 2000) << what;
        }
    }
}

// Most sideways offsets follow the facing: 4001 lands at 365 for a pet facing right and at 235 for
// one facing left. The rows for 4018 to 4021 put the effect behind the pet instead, such as 4019
// at x + 70 while facing left. 4006 also depends on the frame: 65 ahead on frame 1, on the pet on
// frame 2, and turned round on frame 5, where a pet facing right gives an effect facing left at
// 300 - 35 = 265.
TEST_F(PetFrameEffect, GroundAttackEffectsArePlacedByTheirKindAndTheFrameShown) {
    const double x = kX, y = kFloorY;
    const AttackCase cases[] = {
        {4001, 1, 1, 1, {x + 65, y - 20, true, -10, 2.0f}},
        {4001, 6, -1, 1, {x - 65, y - 20, true, -10, 2.0f}},
        {4002, 1, 1, 1, {x, y, true, -10}},
        {4006, 1, -1, 1, {x - 65, y - 5, true, -10}},
        // On frame 5 it turns against the pet and is put 35 aside by its own new facing.
        {4006, 1, 1, 5, {x - 35, y - 5, true, -10}, -1},
        {4006, 6, -1, 5, {x + 35, y - 5, true, -10}, 1},
        {4006, 1, 1, 2, {x, y, true, -10}},
        {4007, 1, 1, 1, {x + 80, y - 25, true, -10}},
        {4008, 1, -1, 1, {x - 40, y - 55, true, -10}},
        {4009, 6, 1, 1, {x + 80, y - 55, true, -10}},
        {4012, 1, 1, 1, {x, y, true, -10}},
        {4018, 1, 1, 1, {x - 20, y + 8, true, -10, 1.5f}},
        {4019, 1, -1, 1, {x + 70, y + 12, true, -10, 1.5f}},
        {4020, 1, 1, 1, {x - 40, y + 6, true, -10, 1.5f}},
        {4021, 1, -1, 1, {x + 100, y + 15, true, -10, 1.5f}},
        {4027, 1, 1, 1, {x, y, true, -4.5f}},
        {4028, 1, 1, 1, {x, y - 10, true, -3}},
        {4040, 1, 1, 1, {x, y - 10, true, -10}},
        {4029, 1, 1, 1, {x, y, true, -3}},
        {4039, 1, 1, 1, {x, y, true, -3}},
        {4041, 1, 1, 1, {x, y, true, -3}},
        // The flying family's kinds sit above the pet without target.
        {4003, 1, 1, 1, {x, y - 35, false, 0}},
        {4030, 6, 1, 1, {x, y - 35, false, 0}},
        {4049, 1, -1, 1, {x, y - 35, false, 0}},
    };
    for (const AttackCase& c : cases) {
        const std::string what = std::to_string(c.id) + " frame " + std::to_string(c.frame);
        Fire(true, c.id, c.level, c.facing, c.frame);
        jObject_Effect* e = Made();
        ASSERT_NE(e, nullptr) << what;
        EXPECT_EQ(e->m_nKind, c.id) << what;
        EXPECT_EQ(e->m_byLevel, c.level) << what;
        EXPECT_EQ(e->m_bHitsMarked, 0) << what;
        // The rows for frame 5 name their own facing; the others expect the pet's.
        EXPECT_EQ(e->GetDirection(), c.effectFacing ? c.effectFacing : c.facing) << what;
        CheckPlaced(*e, c.expect, what);
    }
}

// A target counts only with both a kind and an id, so the leftover kind must not reach the effect.
// The fade flag still has to be 1, since 4003 belongs to the flying family. CheckPlaced ties no
// target to no fade, so the fields are compared one by one.
TEST_F(PetFrameEffect, APetWithoutTargetAimsItsEffectsAtNothing) {
    FreeEffects();
    SetFrameEvent(0, 1, 4003);
    jObject_PET* p = MakePet(kHawk, 2, &me, kX, kFlyY);
    p->m_cTargetKind = 2;  // a kind left from before, without an id
    ShowLastTick(p, 0, 1);
    Frame(p);
    jObject_Effect* e = Made();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->m_byTargetKind, 0);
    EXPECT_EQ(e->m_nTargetId, -1);
    EXPECT_EQ(e->m_bFade, 1);
}

// An id that does not fit the pet's family or size still creates an effect, which is why Made must
// find one in every row. It just stays at (0, 0) without target or fade. The sizes part between
// levels 5 and 6: 5002 is placed at level 5, while 5001 is not at level 6 and 5003 is.
TEST_F(PetFrameEffect, OtherPetEffectsArePlacedOnThePetForTheirSizeOnly) {
    struct Case {
        bool ground;
        int16_t id;
        int level;
        bool placed;
        float fade;
    };
    const Case cases[] = {
        {false, 5001, 1, true, -10},  {false, 5002, 5, true, -10},  {false, 5001, 6, false, 0},
        {false, 5003, 6, true, -10},  {false, 5004, 1, false, 0},   {false, 5008, 1, true, -1},
        {false, 5009, 1, true, -3},   {false, 5010, 1, true, -2},   {false, 5011, 6, true, -2},
        {false, 5012, 6, true, -3},   {false, 5013, 6, true, -2},   {false, 5013, 1, false, 0},
        {false, 5005, 1, false, 0},   {false, 5199, 6, false, 0},   {true, 5006, 1, true, -6},
        {true, 5014, 5, true, -6},    {true, 5017, 1, true, -6},    {true, 5006, 6, false, 0},
        {true, 5007, 6, true, -4.5f}, {true, 5018, 6, true, -4.5f}, {true, 5021, 10, true, -4.5f},
        {true, 5007, 1, false, 0},    {true, 5001, 1, false, 0},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.id) + " level " + std::to_string(c.level);
        // Facing left makes the direction check count, because an effect whose direction was never
        // set would show 0.
        jObject_PET* p = Fire(c.ground, c.id, c.level, -1);
        jObject_Effect* e = Made();
        ASSERT_NE(e, nullptr) << what;
        EXPECT_EQ(e->m_nKind, c.id) << what;
        EXPECT_EQ(e->GetDirection(), -1) << what;
        EXPECT_EQ(e->GetMapLayer(), p->m_byLayer) << what;
        // Only the ground family gives it the owner's index.
        EXPECT_EQ(e->m_nServerId, c.ground ? kMyIndex : -1) << what;
        // The horizontal position is read from the pet after its frame, while the height is the
        // one it was placed at.
        if (c.placed)
            CheckPlaced(*e, {p->GetX(), c.ground ? kFloorY : kFlyY, true, c.fade}, what);
        else
            CheckPlaced(*e, {0.0, 0.0, false, 0}, what);
    }
}

// Each condition is switched on alone and taken back before the next, so an empty pool has a
// single cause. The whole sequence runs for both families, as each has its own placing rows.
TEST_F(PetFrameEffect, NoEffectOnTheme101OffTheLastTickOrWhileThePetsAreHeld) {
    for (bool ground : {false, true}) {
        g_nTheme = 101;
        Fire(ground, 4010, 1, 1);
        EXPECT_TRUE(LiveEffects().empty()) << ground;
        Fire(ground, 5006, 1, 1);
        EXPECT_TRUE(LiveEffects().empty()) << ground;
        g_nTheme = 0;
        // Two ticks left on the frame: no event.
        FreeEffects();
        // Not cleared by hand afterwards: the next Fire writes the same id into the same frame and
        // clears it.
        SetFrameEvent(0, 1, 4010);
        jObject_PET* p = MakePet(ground ? kWolf : kHawk, ground ? 1 : 2, &me, kX, ground ? kFloorY : kFlyY);
        ShowLastTick(p, 0, 1);
        // Has to follow ShowLastTick, as it replaces the last-tick delay with one tick more.
        p->SetFrameDelay(2);
        Frame(p);
        EXPECT_TRUE(LiveEffects().empty()) << ground;
        // Held pets make none, except on theme 77.
        g_bPetModeLocked = 1;
        Fire(ground, 4010, 1, 1);
        EXPECT_TRUE(LiveEffects().empty()) << ground;
        // The lock is still on, so the one effect below comes from the theme's exception and not
        // from a released lock.
        g_nTheme = 77;
        Fire(ground, 4010, 1, 1);
        EXPECT_EQ(LiveEffects().size(), 1u) << ground;
        g_nTheme = 0;
        // Released before the range checks; otherwise the lock would empty the pool and the ids
        // 4500 and 5200 would prove nothing. The second family also starts unlocked this way.
        g_bPetModeLocked = 0;
        // Ids outside both ranges make nothing.
        Fire(ground, 4500, 1, 1);
        EXPECT_TRUE(LiveEffects().empty()) << ground;
        Fire(ground, 5200, 1, 1);
        EXPECT_TRUE(LiveEffects().empty()) << ground;
    }
}

// The effect's server id must come from the pet's owner, not from the local player. The exception
// is the flying family's 5001, which keeps -1 for a remote owner just as it does for the local
// one.
TEST_F(PetFrameEffect, ARemotePlayersPetMakesItsEffectsForItsOwner) {
    jObject_Player* other = world.project->GetPlayer(3);
    other->m_bActive = other->m_bShow = true;
    other->m_nServerId = kOtherIndex;
    other->SetPos(kX + 40, kFlyY);
    for (bool ground : {false, true}) {
        // The remote owner moves down to the floor so that it stands level with the ground pet.
        if (ground) other->SetPos(kX + 40, kFloorY);
        Fire(ground, ground ? 4010 : 4003, 1, 1, 1, other);
        jObject_Effect* e = Made();
        ASSERT_NE(e, nullptr) << ground;
        EXPECT_EQ(e->m_nServerId, kOtherIndex) << ground;
        Fire(ground, ground ? 5006 : 5001, 1, 1, 1, other);
        e = Made();
        ASSERT_NE(e, nullptr) << ground;
        EXPECT_EQ(e->m_nServerId, ground ? kOtherIndex : -1) << ground;
    }
}

TEST_F(PetFrameEffect, AFullEffectPoolMakesNothing) {
    // Marking every entry as in use leaves no free one to hand out. Fire cannot be used in this
    // test, since it frees the effects first.
    for (jObject_Effect& e : world.project->m_Effects) e.m_bActive = true;
    SetFrameEvent(0, 1, 4003);
    jObject_PET* p = MakePet(kHawk, 2, &me, kX, kFlyY);
    ShowLastTick(p, 0, 1);
    Frame(p);  // nothing to place, nothing broken
    // Overwrites the attack id in the same frame, so the second round goes through the other
    // creator with the pool still full.
    SetFrameEvent(0, 1, 5001);
    ShowLastTick(p, 0, 1);
    Frame(p);
    // Kind 0 in every entry shows that no effect in use was taken over and rewritten.
    for (jObject_Effect& e : world.project->m_Effects) EXPECT_EQ(e.m_nKind, 0);
}

// The stage's creators refuse what is not theirs.
TEST_F(PetFrameEffect, TheCreatorsNeedThePetOfTheOwnerAndTheirRange) {
    jObject_PET* p = MakePet(kHawk, 2, &me, kX, kFlyY);
    // Together with 4500 further down, these calls fix the creator's range as 4001 to 4500
    // inclusive. That is one id more than the frame events let through, as 4500 makes nothing when
    // it comes from a frame.
    EXPECT_EQ(g_MyStage.CreatePetAttackEffect(kMyIndex, 0, 1), nullptr);
    EXPECT_EQ(g_MyStage.CreatePetAttackEffect(kMyIndex, 4000, 1), nullptr);
    EXPECT_EQ(g_MyStage.CreatePetAttackEffect(kMyIndex, 4501, 1), nullptr);
    EXPECT_EQ(g_MyStage.CreatePetAttackEffect(kOtherIndex, 4003, 1), nullptr) << "no pet of that owner";
    // The third argument ends up as the effect's attack value, and the position is taken from the
    // owner's pet.
    jObject_Effect* e = g_MyStage.CreatePetAttackEffect(kMyIndex, 4500, 9);
    ASSERT_NE(e, nullptr);
    EXPECT_DOUBLE_EQ(e->GetX(), kX);
    EXPECT_DOUBLE_EQ(e->GetY(), kFlyY);
    EXPECT_EQ(e->m_nAttack, 9);
    p->m_bActive = false;
    EXPECT_EQ(g_MyStage.CreatePetAttackEffect(kMyIndex, 4003, 1), nullptr) << "the pet is not in use";
    EXPECT_EQ(g_MyStage.CreatePetOtherEffect(5000), nullptr);
    EXPECT_EQ(g_MyStage.CreatePetOtherEffect(5201), nullptr);
    // This creator takes no owner and works although the pet was just put out of use. Its effect
    // starts at (0, 0) with direction 0, so the caller has to place and turn it; an unplaced
    // effect of the table above keeps that position.
    jObject_Effect* o = g_MyStage.CreatePetOtherEffect(5200);
    ASSERT_NE(o, nullptr);
    EXPECT_DOUBLE_EQ(o->GetX(), 0.0);
    EXPECT_EQ(o->GetDirection(), 0);
}

// Ground classes 1 and 2 give 2223 and classes 3 and 4 give 2233, whatever the theme. Any other
// class falls back to the theme: theme 9 gives 2230 with class 0, but 2223 with class 1.
TEST(PetDust, TheEffectGoesByGroundClassThenByTheme) {
    struct Case {
        int theme, groundClass, effect;
    };
    const Case cases[] = {
        {9, 0, 2230}, {8, 0, 2222}, {2, 0, 2220}, {4, 0, 2220}, {5, 0, 2221}, {1, 0, 2201}, {0, 0, 2201},
        {77, 0, 2201}, {9, 1, 2223}, {8, 2, 2223}, {0, 1, 2223}, {9, 3, 2233}, {5, 4, 2233}, {1, 3, 2233},
        {9, 5, 2230}, {2, -1, 2220},  // a class the stage does not know goes by the theme
    };
    for (const Case& c : cases) EXPECT_EQ(PetDustEffect(c.theme, c.groundClass), c.effect) << c.theme << "/" << c.groundClass;
}

namespace {

// Adds sound files and a listening local player to the effect fixture. The attack sound comes with
// the attack effect, so each case still has to make a real effect through a frame event.
class PetAttackSound : public PetFrameEffect, protected petsound::PetSoundFiles {
protected:
    void SetUp() override {
        PetFrameEffect::SetUp();
        Start({"SE_Attack01", "SE_AttackS01", "LE_Attack01", "LE_AttackS01", "LP_AttackS01", "SHT_Attack01",
               "LHT_Attack01"});
        g_MyStage.m_pMyPlayer = &me;  // the stage's local player hears its companions
    }
    // Undoes SetUp in reverse. The stage's pointer goes first, because it refers to the fixture's
    // own player, which does not outlive the test.
    void TearDown() override {
        g_MyStage.m_pMyPlayer = nullptr;
        Stop();
        PetFrameEffect::TearDown();
    }
    // The pet in an attack action whose frame 1 makes a 4003 effect.
    void Attack(int32_t kind, int level, int action) {
        // Works like Fire, but puts the event on the chosen action, since the action takes part in
        // picking the sound.
        FreeEffects();
        SetFrameEvent(action, 1, 4003);
        jObject_PET* p = MakePet(kind, 2, &me, kX, kFlyY, static_cast<uint8_t>(level));
        ShowLastTick(p, action, 1);
        Frame(p);
        SetFrameEvent(action, 1, 0);
        // Makes sure that an empty sound slot means a silent effect and not a missing one.
        EXPECT_EQ(LiveEffects().size(), 1u) << kind;
    }
};

}  // namespace

TEST_F(PetAttackSound, TheKindSizeAndActionPickTheFile) {
    struct Case {
        int32_t kind;
        int level, action, slot;
        const char* file;  // "" nothing
    };
    // For the first kind, action 7 uses the slot after action 6, and level 6 lies five slots above
    // level 5: 33 and 34 become 38 and 39. The same step of five leads from 831 to 836. An empty
    // name means the slot must stay empty, as for action 0, or for 9212031 below level 6.
    const Case cases[] = {
        {kHawk, 5, 6, 33, "SE_Attack01"},       {kHawk, 5, 7, 34, "SE_AttackS01"},
        {kHawk, 6, 6, 38, "LE_Attack01"},       {kHawk, 6, 7, 39, "LE_AttackS01"},
        {kHawk, 5, 0, 33, ""},                  {9210033, 6, 7, 55, "LP_AttackS01"},
        {9210105, 1, 6, 831, "SHT_Attack01"},   {9210105, 6, 6, 836, ""},
        {9210104, 6, 6, 836, "LHT_Attack01"},   {9212031, 5, 6, 831, ""},
        {9212031, 6, 6, 836, "LHT_Attack01"},
    };
    for (const Case& c : cases) {
        // Slots keep their file between rows. Without this, the first row's file in slot 33 would
        // fail the later row that expects the same slot to be empty.
        for (int slot : {33, 34, 38, 39, 55, 831, 836}) sound->FreeSlot(slot);
        Attack(c.kind, c.level, c.action);
        EXPECT_EQ(Held(c.slot), c.file) << c.kind << " level " << c.level << " action " << c.action;
    }
}

TEST_F(PetAttackSound, OnlyNearTheLocalPlayerAndInTheView) {
    // The player stands at the pet's height, so only the horizontal distance counts. The limit is
    // exclusive: 500 is silent and 499 is heard.
    me.SetPos(kX + 500, kFlyY);
    Attack(kHawk, 5, 6);
    EXPECT_EQ(Held(33), "") << "500 aside";
    me.SetPos(kX + 499, kFlyY);
    Attack(kHawk, 5, 6);
    EXPECT_EQ(Held(33), "SE_Attack01") << "499 aside";
    // The 499 case filled this slot, so it must be emptied for the last check to mean anything.
    sound->FreeSlot(33);
    // The camera far away: the effect is out of the view.
    world.map.SetCameraPos(3000.0f, 0.0f);
    // Brings the player back to 50 pixels from the pet, well within hearing, which leaves the
    // camera as the only reason for silence.
    me.SetPos(kX + 50, kFlyY);
    Attack(kHawk, 5, 6);
    EXPECT_EQ(Held(33), "");
}
