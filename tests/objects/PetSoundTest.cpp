// The pet kinds' sounds through the real sound player (headless): the size picks the S or the L
// file, the local player hears only a pet near it, periodic sounds arm their timer, and kinds
// that share a slot number each play their own file.
#include "objects/PetKinds.h"
#include "objects/PetMovementFixture.h"
#include "objects/PetSoundFixture.h"

namespace {

const std::vector<const char*> kFiles = {"SJ_KRR01", "LJ_KRR01",  "LJ_Howling01",   "hawk_fly",
                                         "SB_KRR01", "SB_Howling01", "SK_KRR01", "salra_s_wait03",
                                         "LP_Howling01", "SP_KRR01", "Pet_Jump01", "SE_Die1"};

class PetSound : public ::testing::Test, protected petsound::PetSoundFiles {
protected:
    void SetUp() override {
        Start(kFiles);
        me.SetPos(1000, 1000);
        g_pMyPlayer = &me;
        pet.m_pMotion = motion.get();
        pet.SetPos(1000, 1000);
    }
    void TearDown() override {
        g_pMyPlayer = nullptr;
        Stop();
    }
    // The pet in an action, on a frame with the ticks left on it.
    void Put(int32_t kind, int level, int action, int frame, int delay) {
        pet.m_nKind = kind;
        pet.m_cLevel.Set(static_cast<uint8_t>(level));
        pet.ChangeAction(action);
        pet.SetFrame(frame);
        pet.SetFrameDelay(delay);
        for (int& t : pet.m_anActionTimer) t = 0;
    }
    std::unique_ptr<jMotion> motion = petmove::PetMotion();
    jObject_MyPlayer me;
    jObject_PET pet;
};

}  // namespace

TEST_F(PetSound, TheSizeOfThePetPicksTheSmallOrTheLargeFile) {
    struct Case {
        int level;
        int slot;
        const char* file;
    };
    for (const Case c : {Case{5, 76, "SJ_KRR01"}, Case{6, 82, "LJ_Howling01"}, Case{1, 76, "SJ_KRR01"},
                         Case{10, 82, "LJ_Howling01"}}) {
        sound->FreeSlot(c.slot);
        Put(9210051, c.level, 1, 0, 3);
        RunFlyingPetSounds(pet);
        EXPECT_EQ(Held(c.slot), c.file) << c.level;
        EXPECT_EQ(pet.GetActionTimer(), 200) << c.level;
    }
}

TEST_F(PetSound, APeriodicSoundWaitsForItsTimerAndFrameZero) {
    Put(9210051, 5, 1, 1, 3);
    RunFlyingPetSounds(pet);  // not frame 0
    EXPECT_EQ(Held(76), "");
    Put(9210051, 5, 1, 0, 3);
    pet.SetActionTimer(1);
    RunFlyingPetSounds(pet);  // the timer still runs
    EXPECT_EQ(Held(76), "");
    EXPECT_EQ(pet.GetActionTimer(), 1);
}

TEST_F(PetSound, ASizeWithoutAFileArmsItsTimerOnlyWhereTheTableSaysSo) {
    // A small J idles silently but sets its timer; a small P growls neither.
    Put(9210051, 5, 0, 0, 3);
    RunFlyingPetSounds(pet);
    EXPECT_EQ(pet.GetActionTimer(), 200);
    EXPECT_EQ(Held(81), "");
    Put(9210031, 5, 1, 0, 3);
    RunGroundPetSounds(pet);
    EXPECT_EQ(pet.GetActionTimer(), 0);
    EXPECT_EQ(Held(57), "");
    Put(9210031, 6, 1, 0, 3);
    RunGroundPetSounds(pet);
    EXPECT_EQ(Held(57), "LP_Howling01");
    EXPECT_EQ(pet.GetActionTimer(), 400);
}

TEST_F(PetSound, ThePetMustBeNearTheLocalPlayer) {
    struct Case {
        int32_t kind;
        int action, frame, delay;
        double dx, dy;
        int slot;
        bool heard;
    };
    const Case cases[] = {
        {9210051, 1, 0, 3, 499, 0, 76, true},    {9210051, 1, 0, 3, 500, 0, 76, false},
        {9210051, 1, 0, 3, -500, 0, 76, false},  {9210051, 1, 0, 3, 0, 199, 76, true},
        {9210051, 1, 0, 3, 0, -200, 76, false},  {9210051, 1, 0, 3, 0, 200, 76, false},
        {9210021, 4, 0, 1, 0, -220, 60, true},   {9210021, 10, 0, 1, 0, 249, 60, true},
        {9210021, 4, 0, 1, 0, -250, 60, false},  {9210021, 4, 1, 1, 0, 0, 60, false},
    };
    for (const Case& c : cases) {
        sound->FreeSlot(c.slot);
        pet.SetPos(1000 + c.dx, 1000 + c.dy);
        Put(c.kind, 5, c.action, c.frame, c.delay);
        RunFlyingPetSounds(pet);
        EXPECT_EQ(!Held(c.slot).empty(), c.heard) << c.kind << " at " << c.dx << ", " << c.dy;
        // Out of hearing nothing happens at all, the timer included.
        if (!c.heard && c.action == 1) {
            EXPECT_EQ(pet.GetActionTimer(), 0);
        }
    }
}

TEST_F(PetSound, TheLastTwoBPetsHaveNoHowl) {
    for (int32_t kind : {9210074, 9210075, 9210076}) {
        sound->FreeSlot(802);
        sound->FreeSlot(803);
        Put(kind, 5, 1, 0, 3);
        RunFlyingPetSounds(pet);
        EXPECT_EQ(Held(802), "SB_KRR01") << kind;
        Put(kind, 5, 2, 0, 3);
        RunFlyingPetSounds(pet);
        EXPECT_EQ(Held(803), kind == 9210074 ? "SB_Howling01" : "") << kind;
    }
}

TEST_F(PetSound, KindsSharingASlotEachPlayTheirOwnFile) {
    // A K pet growls on the last step of frame 2, a salra pet howls on frame 3: both in 813.
    Put(9210081, 3, 1, 2, 1);
    RunGroundPetSounds(pet);
    EXPECT_EQ(Held(813), "SK_KRR01");
    Put(9210111, 3, 2, 3, 1);
    RunGroundPetSounds(pet);
    EXPECT_EQ(Held(813), "salra_s_wait03");
    Put(9210081, 3, 1, 2, 1);
    RunGroundPetSounds(pet);
    EXPECT_EQ(Held(813), "SK_KRR01");
}

TEST_F(PetSound, EntrySoundsPlayOnTheFirstStepOfTheAction) {
    // The first step of frame 0 is the one with the frame's three ticks less one left.
    Put(9210021, 2, 8, 0, 3);
    RunFlyingPetSounds(pet);
    EXPECT_EQ(Held(37), "");
    Put(9210021, 2, 8, 0, 2);
    RunFlyingPetSounds(pet);
    EXPECT_EQ(Held(37), "SE_Die1");
    // The jump sound of a ground pet needs its rider and the jump kind.
    pet.m_nJumpKind = 1;
    Put(9210011, 2, 9, 0, 2);
    RunGroundPetSounds(pet);
    EXPECT_EQ(Held(62), "");
    pet.m_bCarry.Set(true);
    RunGroundPetSounds(pet);
    EXPECT_EQ(Held(62), "Pet_Jump01");
}

TEST(PetKinds, EachFamilyKnowsOnlyItsOwnIds) {
    struct Case {
        int32_t id;
        PetKind flying, ground;
    };
    const Case cases[] = {
        {9210021, PetKind::E, PetKind::None},    {9210023, PetKind::E, PetKind::None},
        {9210024, PetKind::None, PetKind::None}, {9210099, PetKind::D, PetKind::None},
        {9210911, PetKind::D, PetKind::None},    {9210108, PetKind::HT, PetKind::None},
        {9212031, PetKind::M01, PetKind::None},  {9212032, PetKind::None, PetKind::None},
        {9210011, PetKind::None, PetKind::W},    {9210013, PetKind::None, PetKind::W},
        {9210014, PetKind::None, PetKind::None}, {9210116, PetKind::None, PetKind::Salra},
        {9210081, PetKind::None, PetKind::K},    {9212024, PetKind::None, PetKind::M02},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindFlyingPetKind(c.id), c.flying) << c.id;
        EXPECT_EQ(FindGroundPetKind(c.id), c.ground) << c.id;
    }
}
