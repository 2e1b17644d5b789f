// The local player's own effect that hits a server monster brings in the helpers: the shadow
// (shadow slot 0, while it has an owner) takes the monster as its target, and the local pet
// (pet slot 0) on guard without a target takes it as its own. An effect the shadow cast leaves
// the shadow alone; another player's effect or a client-side monster brings in neither.
#include "EffectStageFixture.h"

using efffix::kMe;

namespace {
class OwnHitJoiners : public efffix::EffectStage {
protected:
    // One hit of an effect of the owner on a monster of the id; both go out of use after.
    void HitOnce(int owner, int monsterId, uint8_t ownerKind, const char* what) {
        jObject_Monster* m = Monster(3, monsterId, 520, 500);
        jObject_Effect* e = Spawn(999, 500, 500, owner);
        ASSERT_NE(e, nullptr) << what;
        e->m_byHitCount = 1;
        e->m_byOwnerKind = ownerKind;
        stage->ProcessEffect(e);
        EXPECT_EQ(e->m_byHitCount, 0) << what << ": the effect touched the monster";
        e->m_bActive = false;
        m->m_bActive = false;
    }
};
}  // namespace

TEST_F(OwnHitJoiners, AnOwnEffectsHitOnAServerMonsterRetargetsTheShadow) {
    struct Case {
        const char* what;
        int owner;
        uint8_t ownerKind;  // set: the shadow cast the effect
        bool shadowOwned;
        int monsterId;
        bool retargets;
    };
    const Case cases[] = {
        {"own effect, server monster", kMe, 0, true, 21, true},
        {"own effect, monster 0", kMe, 0, true, 0, true},
        {"the shadow's own effect", kMe, 1, true, 21, false},
        {"a shadow without an owner", kMe, 0, false, 21, false},
        {"another player's effect", kMe + 1, 0, true, 21, false},
        {"a client-side monster", kMe, 0, true, -1, false},
    };
    jObject_PlayerShadow* shadow = project->m_Shadows.Get(0);
    for (const Case& c : cases) {
        shadow->m_pOwner = c.shadowOwned ? static_cast<jObject*>(&me) : nullptr;
        shadow->m_nTargetMonsterId = -1;
        shadow->m_nTargetPlayerId = 905;
        HitOnce(c.owner, c.monsterId, c.ownerKind, c.what);
        EXPECT_EQ(shadow->m_nTargetMonsterId, c.retargets ? c.monsterId : -1) << c.what;
        EXPECT_EQ(shadow->m_nTargetPlayerId, c.retargets ? -1 : 905) << c.what;
    }
    shadow->m_pOwner = nullptr;
}

TEST_F(OwnHitJoiners, AnOwnEffectsHitOnAServerMonsterGivesTheGuardingPetItsTarget) {
    struct Case {
        const char* what;
        int owner;
        int monsterId;
        int mode;
        bool active;
        bool ownerIsMe;
        uint8_t kindBefore;  // the pet's target kind before the hit
        bool joins;
    };
    const Case cases[] = {
        {"on guard, no target", kMe, 21, 3, true, true, 0, true},
        {"following", kMe, 21, 1, true, true, 0, false},
        {"collecting items", kMe, 21, 0, true, true, 0, false},
        {"already on a player", kMe, 21, 3, true, true, 1, false},
        {"out of use", kMe, 21, 3, false, true, 0, false},
        {"another player's pet", kMe, 21, 3, true, false, 0, false},
        {"another player's effect", kMe + 1, 21, 3, true, true, 0, false},
        {"a client-side monster", kMe, -1, 3, true, true, 0, false},
    };
    jObject_Player other;
    other.m_nServerId = kMe + 40;
    jObject_PET* pet = project->GetPet(0);
    for (const Case& c : cases) {
        pet->m_pOwner = c.ownerIsMe ? static_cast<jObject*>(&me) : static_cast<jObject*>(&other);
        pet->m_cMode.Set(static_cast<uint8_t>(c.mode));
        pet->m_bActive = c.active;
        pet->m_cTargetKind = c.kindBefore;
        pet->m_nTargetId = c.kindBefore ? 3 : -1;
        HitOnce(c.owner, c.monsterId, 0, c.what);
        EXPECT_EQ(pet->m_cTargetKind, c.joins ? 2 : c.kindBefore) << c.what;
        EXPECT_EQ(pet->m_nTargetId, c.joins ? c.monsterId : (c.kindBefore ? 3 : -1)) << c.what;
    }
    pet->m_pOwner = nullptr;
    pet->m_bActive = false;
}
