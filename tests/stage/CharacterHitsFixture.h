#pragma once
// The effect stage with a local player and a local pet that effects can touch (both drawn with
// our effect art, so their boxes cover their images), the player's state at plain values and
// the switches of the hit rules at rest.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "EffectStageFixture.h"
#include "data/M000011Tbl.h"
#include "core/AccountGrade.h"
#include "features/minigame/CMiniGame.h"
#include "game/MyInfoState.h"
#include "game/MyInfoState.h"
#include "protocol/LoginState.h"
#include "objects/jObject_PET.h"
#include "protocol/FieldHandlers.h"
#include "stage/MyStageCharacterHits.h"
#include "support/LearnedSkills.h"

namespace chfix {

constexpr int kCaster = 500;
using efffix::kMe;

// The first seed (from 1) whose first draws of Rand() pass the tests in order.
inline uint32_t SeedWhere(const std::vector<std::function<bool(int)>>& draws) {
    for (uint32_t seed = 1; seed < 2000000; ++seed) {
        plat::Srand(seed);
        bool all = true;
        for (const auto& d : draws)
            if (!d(plat::Rand())) {
                all = false;
                break;
            }
        if (all) return seed;
    }
    ADD_FAILURE() << "no seed";
    return 1;
}
inline std::function<bool(int)> RollIs(int r) {
    return [r](int v) { return v % 100 + 1 == r; };
}
inline std::function<bool(int)> Any() {
    return [](int) { return true; };
}

class CharacterHits : public efffix::EffectStage {
protected:
    void SetUp() override {
        EffectStage::SetUp();
        me.SetSprite(art.sprite.get());
        me.m_pMotion = art.motion.get();
        me.ChangeAction(0);
        me.m_nShopKind = 0;
        me.SetDirection(1);
        g_MyInfoState.m_Combat = MyCombatValues();
        g_MyInfoState.m_nHP = g_MyInfoState.m_nMaxHP = 100;
        g_MyInfoState.m_nMaxHP = 1000;
        g_MyInfoState.m_nEvasion = 0;
        g_MyInfoState.m_byLevel = 10;
        g_MyInfoState.m_nDefence = 0;
        g_MyInfoState.m_AilmentResist.clear();
        fixture::SetLearnedSkills({});
        for (auto& slot : g_MyInfoState.m_aInven[3]) slot = _ITEM_INFO();
        g_MiniGame.Reset();
        g_bDevNoHit = 0;
        g_nAccountGrade = 0;
        g_bConditionRollOff = 0;
        g_nPvPDamageCut = 0;
        g_M000011Tbl = M000011Tbl();
        UsePet(0);
    }
    // The local player's pet in that pool slot: the own slot 0, or during a pet game match one
    // beyond it, where the game's pet is looked up like another player's.
    void UsePet(int slot) {
        pet = project->GetPet(slot);
        pet->SetSprite(art.sprite.get());
        pet->m_pMotion = art.motion.get();
        pet->SetAction(0);
        pet->m_cMode.Set(3);  // a guarding pet can be hit
        pet->m_nServerId = kMe;
        pet->m_nOwnerId = kMe;
        pet->m_pOwner = &me;  // the pet lookup goes by its owner
        pet->SetPos(200, 500);  // away from the player unless a test brings it
    }
    void TearDown() override {
        pet->Reset();
        g_MyInfoState.m_Combat = MyCombatValues();
        g_MyInfoState.m_nHP = g_MyInfoState.m_nMaxHP = 100;
        g_M000011Tbl = M000011Tbl();
        g_nAccountGrade = 0;
        g_bDevNoHit = 0;
        g_MiniGame.Reset();
        EffectStage::TearDown();
    }
    // A monster's attack effect of the kind at the player (or at x), cast by monster kCaster.
    jObject_Effect* Attack(int kind, int attack = 100, double x = 1000) {
        jObject_Effect* e = Spawn(kind, x, 500, kCaster);
        e->m_nAttack = attack;
        e->SetMapLayer(1);
        return e;
    }
    void ShowPet(double x = 1000) {
        pet->m_bActive = pet->m_bShow = true;
        pet->SetPos(x, 500);
    }
    // The player's hit state cleared to values no path leaves.
    void ClearHitState() {
        me.SetHitDamage(-99);
        me.m_nHitDamage = -99;
        me.m_nHitState = 0;
        me.m_nSentHitState = 7;
        me.SetPendingCondition(-99);
    }
    bool Hit(jObject_Effect* e, double x0 = 1000) { return HitCharactersByMonsterEffect(*stage, *e, x0); }

    jObject_PET* pet = nullptr;
};

}  // namespace chfix
