// The pet's speech: the lines of an occasion and size band, the shared cooldowns per occasion,
// refused occasions and groups, and what the local pet's choosers pick.
#include "objects/PetFixture.h"
#include "platform/Crt.h"

using petfix::kKind;

namespace {

// Speech group 3 (kinds 9210031..9210039): five lines in both bands for every occasion, but
// occasion 5 only in band 1 and occasion 1 none at all.
fixture::PetSayGroup Group3() {
    // lines[occasion][band] holds how many lines there are; a count of 0 makes Say refuse that
    // occasion in that band.
    fixture::PetSayGroup g;
    g.group = 3;
    for (auto& o : g.lines) o[0] = o[1] = 5;
    g.lines[5][0] = 0;
    g.lines[1][0] = g.lines[1][1] = 0;
    g.lines[10][0] = g.lines[10][1] = 5;
    return g;
}

// The cooldowns are one global array shared by every pet, so tests that run many cases on it set
// it to zero first; otherwise an occasion armed by one case would be refused in the next.
class PetSay : public petfix::PetWorld {
protected:
    // The loader appends: the sayings are loaded once for the whole run.
    static void SetUpTestSuite() {
        // A static local is initialised once per process, so setting the suite up again, as a
        // repeated run does, does not append the group a second time.
        static const bool loaded = fixture::LoadPetSayGroups({Group3()});
        ASSERT_TRUE(loaded);
    }
};

}  // namespace

TEST_F(PetSay, TheSizeBandFollowsTheLevelExceptForClassTwo) {
    struct Case {
        // Levels 6 to 10 give band 1. Levels outside 1..10, such as 0 and 11, fall into band 0,
        // and behaviour 2 stays in band 0 even at level 7.
        int behaviour, level, band;
    } cases[] = {{1, 1, 0}, {1, 5, 0}, {1, 6, 1}, {1, 10, 1}, {1, 11, 0}, {1, 0, 0}, {3, 7, 1}, {2, 7, 0}, {2, 1, 0}};
    for (const Case& c : cases) {
        Place(kKind, c.level);
        pet->m_cBehaviour = static_cast<uint8_t>(c.behaviour);
        EXPECT_EQ(pet->GetSayBand(), c.band) << c.behaviour << " " << c.level;
    }
}

TEST_F(PetSay, EachOccasionArmsItsOwnCooldown) {
    // Frames per occasion 0..10; class 2 halves them (rounding down).
    const int cooldown[11] = {3600, 0, 0, 280, 600, 1200, 600, 880, 720, 1800, 1800};
    // The behaviour doubles as the divisor of the expected cooldown: occasion 3 arms 280 for class
    // 1 and 280 / 2 = 140 for class 2.
    for (int behaviour : {1, 2}) {
        for (int o = 0; o <= 10; ++o) {
            if (o == 1) continue;  // no lines
            // Level 7 puts class 1 in the large band, the one that has lines for occasion 5.
            Attached(kKind, 7);
            // Written after the attach, which sets the class from the pet's record.
            pet->m_cBehaviour = static_cast<uint8_t>(behaviour);
            if (o == 5 && behaviour == 2) continue;  // band 0 has none
            for (int& c : g_anPetSayCooldown) c = 0;
            pet->Say(o, 2, false);
            EXPECT_EQ(pet->m_nSayIndex, o);
            EXPECT_EQ(pet->m_nSayLine, 2);
            EXPECT_EQ(pet->m_nSayTime, 200);
            EXPECT_EQ(pet->m_bSynced, 1);
            for (int other = 0; other <= 10; ++other)
                EXPECT_EQ(g_anPetSayCooldown[other], other == o ? cooldown[o] / behaviour : 0) << o << " " << other;
        }
    }
}

TEST_F(PetSay, RefusedOccasionsGroupsAndBandsShowNothing) {
    struct Case {
        const char* what;
        // The data ends at group 3, and occasions run from 0 to 10. The extreme values make sure
        // that the range is checked before an index is computed from them.
        int occasion, group, level;
    } cases[] = {
        {"negative occasion", -1, 3, 1},
        {"occasion 11", 11, 3, 1},
        {"a very negative occasion", -2147483647, 3, 1},
        {"negative group", 0, -1, 1},
        {"group past the data", 0, 4, 1},
        {"group far past the data", 0, 1 << 30, 1},
        {"an empty group", 0, 0, 1},
        {"occasion without lines", 1, 3, 7},
        {"no lines in the small band", 5, 3, 1},
    };
    for (const Case& c : cases) {
        Attached(kKind, c.level);
        pet->m_nSayGroup.Set(c.group);
        // With all cooldowns at zero a refusal can come only from the case's own occasion, group
        // or band.
        for (int& cd : g_anPetSayCooldown) cd = 0;
        pet->Say(c.occasion, 0, false);
        EXPECT_EQ(pet->m_nSayIndex, -1) << c.what;
        EXPECT_EQ(pet->m_nSayTime, 0) << c.what;
        EXPECT_EQ(pet->m_bSynced, 0) << c.what;
        for (int cd : g_anPetSayCooldown) EXPECT_EQ(cd, 0) << c.what;
    }
    // The large band has occasion 5.
    Attached(kKind, 6);
    // Level 6 is the lowest of the large band, so the occasion refused at level 1 is spoken here.
    pet->Say(5, 0, false);
    EXPECT_EQ(pet->m_nSayIndex, 5);
}

TEST_F(PetSay, ALineOutsideTheListIsChosenAtRandomAndTheNoCooldownFormArmsNothing) {
    Attached();
    for (int line : {-1, 5, 99}) {
        // Seeding twice with the same value lets the test draw the number that Say will draw: the
        // first one, modulo the five lines.
        plat::Srand(7);
        const int expected = plat::Rand() % 5;
        plat::Srand(7);
        pet->Say(9, line, true);
        EXPECT_EQ(pet->m_nSayLine, expected) << line;
        EXPECT_EQ(g_anPetSayCooldown[9], 0) << line;
        EXPECT_EQ(pet->m_bSynced, 0) << line;
    }
    // 4 is the last valid index of five lines and is kept; 5 above was the first to be replaced.
    pet->Say(9, 4, true);
    EXPECT_EQ(pet->m_nSayLine, 4);
}

TEST_F(PetSay, AnotherPlayersLineArmsTheSharedCooldownForTheLocalPet) {
    Attached();
    jObject_PET& other = *world.project->GetPet(7);
    other.Reset();
    other.m_nKind = kKind;
    other.m_nSayGroup.Set(3);
    // Class 1, so that the full 1800 is armed and not the halved 900.
    other.m_cBehaviour = 1;
    other.Say(9, 1, false);
    EXPECT_EQ(g_anPetSayCooldown[9], 1800);
    // The local pet walks in mode 1: occasion 9 is taken, and standing occasion 10 is free.
    pet->m_fSpeed = 3.0f;
    // The chooser counts the cooldowns down even when it finds nothing to say, hence 1799 after
    // this one call.
    pet->ChooseSay1();
    EXPECT_EQ(pet->m_nSayTime, 0);
    EXPECT_EQ(g_anPetSayCooldown[9], 1799);
    pet->m_fSpeed = 0.0f;
    pet->ChooseSay1();
    EXPECT_EQ(pet->m_nSayIndex, 10);
    other.Reset();
}

TEST_F(PetSay, TheChooserSpeaksOnlyWhileNoLineShows) {
    Attached();
    pet->m_fSpeed = 2.0f;
    pet->ChooseSay1();
    EXPECT_EQ(pet->m_nSayIndex, 9);
    EXPECT_EQ(g_anPetSayCooldown[9], 1800);
    // While the line shows nothing counts down and nothing new is said.
    pet->m_fSpeed = 0.0f;
    // Called directly, the chooser does not shorten m_nSayTime; the pet's frame does that. The
    // first line therefore still shows, and the cooldown stays at 1800.
    pet->ChooseSay1();
    EXPECT_EQ(pet->m_nSayIndex, 9);
    EXPECT_EQ(g_anPetSayCooldown[9], 1800);
    // Ends the line by hand, so the next call takes one tick off occasion 9 and speaks for the
    // standing pet.
    pet->m_nSayTime = 0;
    pet->ChooseSay1();
    EXPECT_EQ(pet->m_nSayIndex, 10);
    EXPECT_EQ(g_anPetSayCooldown[9], 1799);
}

TEST_F(PetSay, TheFirstChooserPicksByState) {
    struct Case {
        const char* what;
        // Being hurt speaks at 50 of 100 HP but not at 20. Damage matters in modes 2 and 3, and
        // low HP in mode 3; in mode 1 both are passed over and the standing pet gets occasion 10.
        // A maximum of 0 must not be divided by.
        int mode, action, hp, maxHP, damage, death;
        bool hurt;
        float speed;
        int occasion;  // -1: none
    } cases[] = {
        {"hurt", 1, 0, 50, 100, 0, 0, true, 0.0f, 0},
        {"hurt at a fifth", 1, 0, 20, 100, 0, 0, true, 0.0f, 10},
        {"dying", 1, 0, 50, 100, 0, 1, false, 0.0f, 2},
        {"damaged guarding", 3, 0, 50, 100, 5, 0, false, 0.0f, 6},
        {"damaged in second follow", 2, 0, 50, 100, 5, 0, false, 0.0f, 7},
        {"damaged following", 1, 0, 50, 100, 5, 0, false, 0.0f, 10},
        {"low guarding", 3, 0, 30, 100, 0, 0, false, 0.0f, 3},
        {"low following", 1, 0, 30, 100, 0, 0, false, 0.0f, 10},
        {"attacking 6", 3, 6, 50, 100, 0, 0, false, 0.0f, 8},
        {"attacking 7", 3, 7, 50, 100, 0, 0, false, 0.0f, 8},
        {"guarding idle", 3, 0, 50, 100, 0, 0, false, 0.0f, -1},
        {"walking", 0, 0, 50, 100, 0, 0, false, 1.5f, 9},
        {"growling", 1, 1, 50, 100, 0, 0, false, 0.0f, 10},
        {"in action 3", 1, 3, 50, 100, 0, 0, false, 0.0f, -1},
        {"no maximum", 3, 0, 0, 0, 0, 0, false, 0.0f, -1},
    };
    for (const Case& c : cases) {
        Attached();
        for (int& cd : g_anPetSayCooldown) cd = 0;
        pet->m_cMode.Set(static_cast<uint8_t>(c.mode));
        // Follows the attach, which would otherwise leave every case in the same starting action.
        pet->ChangeAction(c.action);
        pet->m_nHP.Set(c.hp);
        pet->m_nMaxHP.Set(c.maxHP);
        pet->m_nDamage.Set(c.damage);
        pet->m_nDeathState.Set(c.death);
        pet->m_bHurtSay = c.hurt ? 1 : 0;
        pet->m_fSpeed = c.speed;
        pet->ChooseSay1();
        EXPECT_EQ(pet->m_nSayIndex, c.occasion) << c.what;
        // The mark is used up by the call whether or not a line came out, so an old hit cannot
        // speak later.
        EXPECT_EQ(pet->m_bHurtSay, 0) << c.what;
    }
    // The attack lines are fixed: 0 for action 6, 1 for action 7; a growl says line 3.
    for (auto [mode, action, line] : {std::tuple{3, 6, 0}, {3, 7, 1}, {1, 1, 3}, {1, 2, 4}}) {
        Attached();
        for (int& cd : g_anPetSayCooldown) cd = 0;
        pet->m_cMode.Set(static_cast<uint8_t>(mode));
        pet->ChangeAction(action);
        pet->m_nHP.Set(100);
        pet->ChooseSay1();
        // These indexes are not drawn at random, so no seed is needed; the highest, 4, still lies
        // within the five lines of the group.
        EXPECT_EQ(pet->m_nSayLine, line) << action;
    }
}

TEST_F(PetSay, TwoOccasionsOfTheSameCooldownDoNotBlockEachOther) {
    Attached();
    pet->m_cMode.Set(3);
    // Damage in mode 3 leads the chooser to occasion 6.
    pet->m_nDamage.Set(4);
    pet->ChooseSay1();
    EXPECT_EQ(pet->m_nSayIndex, 6);
    EXPECT_EQ(g_anPetSayCooldown[6], 600);
    // Occasion 4 has the same cooldown and is still free.
    pet->m_nSayTime = 0;
    // A cooldown is looked up by occasion and not by its length, so the 600 frames on occasion 6
    // do not hold this one back.
    pet->Say(4, 0, false);
    EXPECT_EQ(pet->m_nSayIndex, 4);
    EXPECT_EQ(g_anPetSayCooldown[4], 600);
    EXPECT_EQ(g_anPetSayCooldown[6], 600);
}

TEST_F(PetSay, TheSecondChooserReactsToItsOwnRestAndKnockBackActions) {
    fixture::PetRow r = petfix::Row();
    r.d = 2;
    ASSERT_TRUE(fixture::LoadPetRows({r}));
    struct Case {
        int action, lastIndex, occasion;
    } cases[] = {{12, -1, 2}, {12, 2, -1}, {11, -1, 6}, {11, 6, -1}, {0, -1, 10}};
    for (const Case& c : cases) {
        Attached();
        for (int& cd : g_anPetSayCooldown) cd = 0;
        pet->ChangeAction(c.action);
        // The cooldowns are zero here, so where nothing is said the cause is the last index:
        // action 12 does not repeat occasion 2, nor action 11 occasion 6. This keeps a lasting
        // action from saying its line over and over.
        pet->m_nSayIndex = c.lastIndex;
        pet->ChooseSay2();
        EXPECT_EQ(pet->m_nSayIndex, c.occasion == -1 ? c.lastIndex : c.occasion) << c.action << " " << c.lastIndex;
    }
    // Class 2 halves the cooldown.
    EXPECT_EQ(g_anPetSayCooldown[10], 900);
}

TEST_F(PetSay, TheLocalPetSpeaksThroughItsFrameUnlessCarried) {
    Attached();
    pet->m_cMoveClass = 0;
    pet->m_fSpeed = 1.0f;
    // A carried pet skips its chooser, though at speed 1 it would otherwise say occasion 9 in this
    // very step.
    pet->m_bCarry.Set(true);
    Steps(1);
    EXPECT_EQ(pet->m_nSayIndex, -1);
    pet->m_bCarry.Set(false);
    Steps(1);
    EXPECT_EQ(pet->m_nSayIndex, 9);
    // Still the full 200, since the frame shortens the line's time before it lets the chooser
    // speak; the first tick comes off in the next step.
    EXPECT_EQ(pet->m_nSayTime, 200);
    Steps(1);
    EXPECT_EQ(pet->m_nSayTime, 199);
}
