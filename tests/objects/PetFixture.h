#pragma once
// A pet of the world's first pet pool beside the local player of the small map fixture: a
// motion of 14 actions (two frames of 3 steps each), a 40 x 80 sprite, pet records of our own
// and the local player as owner, index 77 being the local player's.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "objects/MyPlayerFixture.h"
#include "objects/jObject_PET.h"
#include "stage/StagePlayerValues.h"
#include "stage/PetHold.h"
#include "stage/MyStage.h"
#include "support/MessageBoxProbe.h"
#include "support/PetRecords.h"
#include "support/ScopedTextTables.h"
#include "ui/handlers/growth/PetModes.h"
#include "world/jProject.h"

namespace petfix {

constexpr int kMe = 77;
constexpr int32_t kKind = 9210031;  // speech group 3

inline std::vector<objfix::ActionSpec> PetActions(int frames = 2, int16_t delay = 3) {
    std::vector<objfix::ActionSpec> a;
    for (int i = 0; i < 14; ++i) {
        objfix::ActionSpec s{"p" + std::to_string(i), {}};
        for (int f = 0; f < frames; ++f) s.frames.push_back(objfix::LayerFrame(delay, 0));
        a.push_back(s);
    }
    return a;
}

// A record whose every mode is open from level 1, ground move class, 100 hit points.
inline fixture::PetRow Row(int32_t id = kKind) {
    fixture::PetRow r;
    r.id = id;
    r.AllLevels('K', 100).AllLevels('U', 0x101);
    return r;
}

// On the plain map fixture or on the one with loopback peers (Base: mpfix::MyPlayerWorld or a
// class derived from it).
template <class Base>
class PetWorldOn : public Base {
protected:
    using Base::p;
    using Base::world;
    PetWorldOn()
        : petMotion(objfix::MakeMotion(PetActions())),
          petSprite(objfix::MakeSprite({objfix::Solid16(40, 80, 0x83E0)})) {
        p->m_nServerId = kMe;
        pet = world.project->GetPet(0);
        pet->Reset();
        fixture::ResetMessageBox();
        for (int& c : g_anPetSayCooldown) c = 0;
        g_nPetTick = 0;
        g_bPetModeLocked = 0;
        g_MyStage.m_nPetPackedTime = 0;
        g_nPvpMode = 0;
        g_MyStage.m_nPetStateWrites = 0;
        g_MyInfoState.m_aEquip[10] = _ITEM_INFO();  // no pet worn from an earlier test
        EXPECT_TRUE(fixture::LoadPetRows({Row()}));
    }
    ~PetWorldOn() override {
        g_MyInfoState.m_aEquip[10] = _ITEM_INFO();
        pet->Reset();
        fixture::LoadPetRows({});
        g_nPvpMode = 0;
        g_bPetModeLocked = 0;
    }
    // A pet of that kind, level and move class in use and shown at (x, y), not yet attached.
    jObject_PET* Place(int32_t kind = kKind, int level = 1, double x = 500, double y = mpfix::kStandY) {
        pet->Reset();
        pet->m_nKind = kind;
        pet->SetSprite(petSprite.get());
        pet->m_pMotion = petMotion.get();
        pet->m_bActive = pet->m_bShow = true;
        pet->m_byLayer = 1;
        pet->m_nServerId = kMe;
        pet->m_cLevel.Set(static_cast<uint8_t>(level));
        pet->ChangeAction(0);
        pet->SetPos(x, y);
        return pet;
    }
    // Placed and attached to the local player, fully faded in.
    jObject_PET* Attached(int32_t kind = kKind, int level = 1) {
        Place(kind, level);
        EXPECT_TRUE(pet->SetOwner(p.get(), true));
        pet->m_nFadeMode = 0;
        return pet;
    }
    void Steps(int n) {
        const RECT view{0, 0, 800, 600};
        for (int i = 0; i < n; ++i) pet->Process(view);
    }

    std::unique_ptr<jMotion> petMotion;
    std::unique_ptr<jSprite> petSprite;
    jObject_PET* pet = nullptr;
};

using PetWorld = PetWorldOn<mpfix::MyPlayerWorld>;

}  // namespace petfix
