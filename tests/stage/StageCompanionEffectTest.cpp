// The effects of monsters, pets and Seances: the object each is made at, what it carries, and
// the companions' attack sounds inside the local player's hearing box.
#include <string>
#include <vector>

#include "CreatorsFixture.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Seance.h"

using creatorfix::Creators;
using efffix::kMe;

namespace {

class MonsterAttackEffects : public Creators {};

TEST_F(MonsterAttackEffects, TheFirstSlotWithTheIdActiveOrNot) {
    // Slots 4 and 7 both hold id 30. The lower slot wins although its monster is inactive, so the
    // effect must stand at 200 and not at 600.
    jObject_Monster* asleep = Monster(4, 30, 200, 300);
    asleep->m_bActive = false;
    asleep->m_byLayer = 2;
    Monster(7, 30, 600, 300);
    jObject_Effect* e = stage->CreateMonsterEffect(30, 3100, 77);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetX(), 200.0);
    EXPECT_EQ(e->GetY(), 300.0);
    EXPECT_EQ(e->m_nServerId, 30);
    // Layer 2 was set on the inactive monster alone, which confirms which of the two the effect
    // was made from.
    EXPECT_EQ(e->GetMapLayer(), 2);
    EXPECT_EQ(e->m_nAttack, 77);
    EXPECT_EQ(e->m_byOwnerType, 1);
    EXPECT_EQ(e->GetDirection(), asleep->GetDirection());
    EXPECT_EQ(stage->CreateMonsterEffect(31, 3100, 77), nullptr) << "no slot holds 31";
}

TEST_F(MonsterAttackEffects, OnlyTheMonsterKinds) {
    Monster(0, 30, 200, 300);
    // Two ranges are accepted, 3001 to 4000 and 6001 to 7000. The table takes both ends of each
    // and the neighbours just outside.
    for (auto [kind, made] : std::vector<std::pair<int, bool>>{
             {0, false}, {3000, false}, {3001, true}, {4000, true}, {4001, false}, {6000, false}, {6001, true},
             {7000, true}, {7001, false}}) {
        EXPECT_EQ(stage->CreateMonsterEffect(30, kind, 1) != nullptr, made) << kind;
        // Each round starts without the effect of the round before.
        FreeAll();
    }
}

TEST_F(MonsterAttackEffects, Kind3418StandsAtTheFixedPlaceAndTurnsTheMonster) {
    jObject_Monster* m = Monster(0, 30, 200, 300);
    // Starts turned the other way, so the +1 below can only come from the call. The effect also
    // ignores the monster's place (200, 300) and stands at (0, 1000).
    m->SetDirection(-1);
    jObject_Effect* e = stage->CreateMonsterEffect(30, 3418, 1);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(m->GetDirection(), 1);
    EXPECT_EQ(e->GetDirection(), 1);
    EXPECT_EQ(e->GetX(), 0.0);
    EXPECT_EQ(e->GetY(), 1000.0);
}

TEST_F(MonsterAttackEffects, Kind3424FacesTheFarHalfOfTheMap) {
    // The map is 2000 wide: from x 1000 on the monster faces +1.
    for (auto [x, facing] : std::vector<std::pair<double, int>>{{1000.0, 1}, {999.9, -1}, {1500.0, 1}, {10.0, -1}}) {
        jObject_Monster* m = Monster(0, 30, x, 300);
        // The monster first faces away from the expected side, so a call that failed to turn it
        // would be noticed. The limit belongs to the far half: 1000.0 gives +1 and 999.9 gives -1.
        m->SetDirection(static_cast<int8_t>(-facing));
        jObject_Effect* e = stage->CreateMonsterEffect(30, 3424, 1);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(m->GetDirection(), facing) << x;
        EXPECT_EQ(e->GetDirection(), facing) << x;
        EXPECT_EQ(e->GetX(), x);
        FreeAll();
    }
}

class PetAttackEffects : public Creators {
protected:
    // Puts a pet into the given slot with its owner, kind, action and place. The level is set
    // apart because Place does not take it; it chooses between the attack sounds.
    jObject_PET* Pet(int slot, jObject* owner, int kind, int level, int action, double x, double y) {
        jObject_PET* p = Place(project->m_Pets.Get(slot), owner, kind, action, x, y);
        p->m_cLevel.Set(static_cast<uint8_t>(level));
        return p;
    }
    // The pets refer to this player by pointer, so it is a member and lives as long as the test
    // body.
    jObject_Player owner;
};

TEST_F(PetAttackEffects, MadeAtThePetOfTheOwner) {
    owner.m_nServerId = 41;
    jObject_PET* idle = Pet(2, &owner, 9210011, 3, 0, 100, 100);
    // Unlike the monster lookup, the pet lookup skips inactive entries: slot 2 has the same owner
    // and comes first, yet the effect must stand at the pet in slot 5.
    idle->m_bActive = false;
    Pet(5, &owner, 9210011, 3, 0, 250, 320);
    jObject_Effect* e = stage->CreatePetAttackEffect(41, 4003, 66);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetX(), 250.0);
    EXPECT_EQ(e->GetY(), 320.0);
    EXPECT_EQ(e->GetDirection(), -1);
    EXPECT_EQ(e->GetMapLayer(), 2);
    // The effect carries the server id of the owner, which is also the id the pet was looked up
    // by.
    EXPECT_EQ(e->m_nServerId, 41);
    EXPECT_EQ(e->m_nAttack, 66);
    EXPECT_EQ(e->m_byOwnerType, 4);
    // Three limits: no pet belongs to owner 42, and the kinds 4000 and 4501 lie just outside the
    // accepted range, whose upper end 4500 still works.
    EXPECT_EQ(stage->CreatePetAttackEffect(42, 4003, 66), nullptr);
    EXPECT_EQ(stage->CreatePetAttackEffect(41, 4000, 66), nullptr);
    EXPECT_EQ(stage->CreatePetAttackEffect(41, 4501, 66), nullptr);
    EXPECT_NE(stage->CreatePetAttackEffect(41, 4500, 66), nullptr);
}

TEST_F(PetAttackEffects, TheSoundByKindSizeAndAction) {
    // Action 6 takes the plain attack sound and action 7 the second one, while the level picks the
    // size: kind 9210011 uses slot 23 at level 5 and slot 28 at level 6. Some kinds have a sound
    // for one size only, such as 9210105, which is silent from level 6. Another action or an
    // unlisted kind is silent too.
    struct Case {
        int kind, level, action, slot;  // slot 0: silent
        const char* file;
    } const cases[] = {
        {9210011, 5, 6, 23, "sound/PET_Effect/SW_Attack01.wav"},
        {9210011, 6, 6, 28, "sound/PET_Effect/LW_Attack01.wav"},
        {9210013, 5, 7, 24, "sound/PET_Effect/SW_AttackS01.wav"},
        {9210013, 9, 7, 29, "sound/PET_Effect/LW_AttackS01.wav"},
        {9210031, 6, 6, 0, nullptr},
        {9210033, 6, 7, 55, "sound/PET_Effect/LP_AttackS01.wav"},
        {9210032, 5, 6, 49, "sound/PET_Effect/SP_Attack01.wav"},
        {9210105, 5, 6, 831, "sound/PET_Effect/SHT_Attack01.wav"},
        {9210105, 6, 6, 0, nullptr},
        {9210105, 6, 7, 0, nullptr},
        {9210104, 6, 6, 836, "sound/PET_Effect/LHT_Attack01.wav"},
        {9210106, 6, 7, 837, "sound/PET_Effect/LHT_AttackS01.wav"},
        {9210911, 5, 7, 822, "sound/PET_Effect/SD_Attack02.wav"},
        {9212031, 5, 6, 0, nullptr},
        {9212031, 6, 7, 837, "sound/PET_Effect/LHT_AttackS01.wav"},
        {9210136, 6, 6, 866, "sound/PET_Effect/LFEL_Attack1.wav"},
        {9210011, 5, 5, 0, nullptr},
        {9210014, 5, 6, 0, nullptr},
    };
    std::vector<std::string> files;
    for (const Case& c : cases)
        if (c.file) files.push_back(c.file);
    // The files named by the cases are set up once, before the loop needs any of them.
    SoundFiles(files);
    owner.m_nServerId = 41;
    for (const Case& c : cases) {
        // Every slot the table uses is emptied first, so a sound left by the case before cannot
        // pass for this one.
        Silence({23, 24, 28, 29, 49, 55, 822, 831, 836, 837, 866});
        Pet(0, &owner, c.kind, c.level, c.action, 370, 300);
        // The effect is made in the silent cases as well. A missing sound never makes the call
        // fail.
        ASSERT_NE(stage->CreatePetAttackEffect(41, 4003, 1), nullptr);
        if (c.slot == 0) {
            EXPECT_TRUE(Playing().empty()) << c.kind << " " << c.level << " " << c.action;
        } else {
            EXPECT_TRUE(Holds(c.slot)) << c.kind << " " << c.level << " " << c.action;
            // Exactly one sound plays, at the volume that 90 converts to.
            EXPECT_EQ(Playing(), (std::vector<float>{CMSound::ConvertVolume(90)})) << c.kind;
        }
        FreeAll();
    }
}

TEST_F(PetAttackEffects, HeardInsideTheHearingBoxOnly) {
    SoundFiles({"sound/PET_Effect/SW_Attack01.wav"});
    owner.m_nServerId = 41;
    // The pet is heard when it is less than 500 away in x and less than 200 away in y. Both must
    // hold: (499, 199) is heard and (499, 200) is not.
    struct Case {
        int dx, dy;
        bool heard;
    } const cases[] = {{499, 0, true},  {-499, 0, true},  {500, 0, false}, {-500, 0, false},
                       {0, 199, true},  {0, -199, true},  {0, 200, false}, {0, -200, false},
                       {499, 199, true}, {499, 200, false}};
    // Both sides of the box inside the 1024 x 768 view.
    me.SetPos(512, 384);
    for (const Case& c : cases) {
        Silence({23});
        Pet(0, &owner, 9210011, 1, 6, 512 + c.dx, 384 + c.dy);
        ASSERT_NE(stage->CreatePetAttackEffect(41, 4003, 1), nullptr);
        EXPECT_EQ(!Playing().empty(), c.heard) << c.dx << "," << c.dy;
        FreeAll();
    }
    // Without a local player, or out of the view, the pet is silent.
    Silence({23});
    // No hearing box can be placed without the player. The effect must still be made, only without
    // a sound.
    stage->m_pMyPlayer = nullptr;
    Pet(0, &owner, 9210011, 1, 6, 310, 300);
    EXPECT_NE(stage->CreatePetAttackEffect(41, 4003, 1), nullptr);
    EXPECT_TRUE(Playing().empty());
    stage->m_pMyPlayer = &me;
    // The pet is 10 away from the player and so well inside the hearing box, but x 1810 lies
    // beyond the 1024-wide view, and that alone silences it.
    me.SetPos(1800, 300);
    Pet(0, &owner, 9210011, 1, 6, 1810, 300);
    EXPECT_NE(stage->CreatePetAttackEffect(41, 4003, 1), nullptr);
    EXPECT_TRUE(Playing().empty());
}

TEST_F(PetAttackEffects, TheOtherEffectsStartAtTheOriginUnturned) {
    // The accepted kinds run from 5001 to 5200. The call takes no owner, so there is no place or
    // direction to copy and the effect stays at (0, 0) with direction 0.
    for (auto [kind, made] : std::vector<std::pair<int, bool>>{{0, false}, {5000, false}, {5001, true}, {5200, true},
                                                                {5201, false}}) {
        jObject_Effect* e = stage->CreatePetOtherEffect(kind);
        EXPECT_EQ(e != nullptr, made) << kind;
        // A refused kind has no effect to look at or to free.
        if (!e) continue;
        EXPECT_EQ(e->GetX(), 0.0);
        EXPECT_EQ(e->GetY(), 0.0);
        EXPECT_EQ(e->GetDirection(), 0);
        FreeAll();
    }
}

class SeanceAttackEffects : public Creators {
protected:
    // Puts a Seance into the given slot with its owner, kind, action and place, for the lookup by
    // the owner's server id.
    jObject_Seance* Seance(int slot, jObject* owner, int kind, int action, double x, double y) {
        return Place(project->m_Seances.Get(slot), owner, kind, action, x, y);
    }
    jObject_Player owner;
};

TEST_F(SeanceAttackEffects, MadeAtTheSeanceWithTheOwnersValuesAndName) {
    owner.m_nServerId = 41;
    owner.m_szName.Set(u"Ondra");
    // The fractions show that the place is rounded and not cut off: 250.04 becomes 250 and 319.96
    // becomes 320, where cutting would give 319.
    jObject_Seance* s = Seance(3, &owner, 6810002, 0, 250.04, 319.96);
    // Each value is different, so two fields swapped on the way into the effect would be noticed.
    s->m_nOwnerValue1 = 11;
    s->m_anLookValue[0] = 12;
    s->m_anLookValue[1] = 13;
    s->m_nOwnerValue2 = 14;
    s->m_abyLookValue[0] = 15;
    s->m_abyLookValue[1] = 16;
    // 0xFE is 254 as an unsigned byte but -2 as a signed one, and the effect's wider field must
    // receive -2.
    s->m_abyLookValue[2] = 0xFE;
    jObject_Effect* e = stage->CreateSeanceAttackEffect(41, 8999, 88);
    ASSERT_NE(e, nullptr);
    EXPECT_NEAR(e->GetX(), 250.0, 1e-4);
    EXPECT_NEAR(e->GetY(), 320.0, 1e-4);
    EXPECT_EQ(e->GetDirection(), -1);
    EXPECT_EQ(e->GetMapLayer(), 2);
    EXPECT_EQ(e->m_nServerId, 41);
    EXPECT_EQ(e->m_nAttack, 88);
    EXPECT_EQ(e->m_byOwnerType, 5);
    EXPECT_EQ(e->m_nCasterGuildId, 11);
    EXPECT_EQ(e->m_nCasterPartyId, 12);
    EXPECT_EQ(e->m_nCasterTeamId, 13);
    EXPECT_EQ(e->m_byCasterWarSide, 14);
    EXPECT_EQ(e->m_byCasterSnapA, 15);
    EXPECT_EQ(e->m_byCasterSnapB, 16);
    EXPECT_EQ(e->m_nCasterMatchMode, -2) << "the signed byte is widened";
    // The name was set on the owner, not on the Seance, so the effect must take it from there.
    EXPECT_EQ(std::u16string(e->m_szName.c_str()), u"Ondra");
}

TEST_F(SeanceAttackEffects, OnlyTheSeanceKindsOfAnActiveOwnedSeance) {
    owner.m_nServerId = 41;
    jObject_Seance* s = Seance(0, &owner, 6810002, 0, 250, 300);
    EXPECT_EQ(stage->CreateSeanceAttackEffect(41, 7999, 1), nullptr);
    EXPECT_EQ(stage->CreateSeanceAttackEffect(41, 9000, 1), nullptr);
    EXPECT_EQ(stage->CreateSeanceAttackEffect(41, 0, 1), nullptr);
    EXPECT_NE(stage->CreateSeanceAttackEffect(41, 8500, 1), nullptr);
    EXPECT_EQ(stage->CreateSeanceAttackEffect(42, 8500, 1), nullptr);
    // As with pets and unlike monsters, an inactive Seance is not found.
    s->m_bActive = false;
    EXPECT_EQ(stage->CreateSeanceAttackEffect(41, 8500, 1), nullptr);
    // Made active again, so the missing owner is the only reason left for the refusal that
    // follows.
    s->m_bActive = true;
    s->m_pOwner = nullptr;
    EXPECT_EQ(stage->CreateSeanceAttackEffect(41, 8500, 1), nullptr);
}

TEST_F(SeanceAttackEffects, TheSoundByKindAndAction) {
    // Here the kind and the action choose the sound, with no level involved. 6820004 has one for
    // action 2 and one for action 3, 6810001 for action 2 only, and action 1 or the kind 6810009
    // gives none.
    struct Case {
        int kind, action, slot;
        const char* file;
    } const cases[] = {
        {6810001, 2, 2300, "sound/Sean_Effect/GE_Attack_01.wav"}, {6810001, 3, 0, nullptr},
        {6810002, 3, 2302, "sound/Sean_Effect/GE_Attack_03.wav"}, {6820004, 2, 2314, "sound/Sean_Effect/GE_Attack_05.wav"},
        {6820004, 3, 2315, "sound/Sean_Effect/GE_Attack_06.wav"}, {6830002, 3, 2324, "sound/Sean_Effect/GE_Attack_23.wav"},
        {6810002, 1, 0, nullptr},                                 {6810009, 2, 0, nullptr},
    };
    std::vector<std::string> files;
    for (const Case& c : cases)
        if (c.file) files.push_back(c.file);
    SoundFiles(files);
    owner.m_nServerId = 41;
    for (const Case& c : cases) {
        // Emptied before each case, so Holds can only find what this call loaded.
        Silence({2300, 2302, 2314, 2315, 2324});
        Seance(0, &owner, c.kind, c.action, 370, 300);
        ASSERT_NE(stage->CreateSeanceAttackEffect(41, 8500, 1), nullptr);
        if (c.slot == 0) {
            EXPECT_TRUE(Playing().empty()) << c.kind << " " << c.action;
        } else {
            EXPECT_TRUE(Holds(c.slot)) << c.kind << " " << c.action;
            EXPECT_EQ(Playing().size(), 1u) << c.kind << " " << c.action;
        }
        FreeAll();
    }
    // Outside the hearing box: silent.
    Silence({2300});
    // Kind and action are those of the first row, which is heard at (370, 300), so only the place
    // can silence it.
    Seance(0, &owner, 6810001, 2, 300, 500);
    EXPECT_NE(stage->CreateSeanceAttackEffect(41, 8500, 1), nullptr);
    EXPECT_TRUE(Playing().empty());
}

}  // namespace
