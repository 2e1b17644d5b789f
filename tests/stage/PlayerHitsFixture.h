#pragma once
// The effect stage with players to hit: the local player and remote players drawn with the
// effect art (one body and one attack box over the whole frame), the local pet, and the war,
// event and combat states of the player hits at their quiet values.
#include "EffectStageFixture.h"

#include "core/SafeState.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/fatewar/CFateWar.h"
#include "features/CWhisperOfMonster.h"
#include "features/minigame/CMiniGame.h"
#include "game/MyInfoState.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Player.h"
#include "protocol/FieldHandlers.h"
#include "stage/MyStageHitsGate.h"
#include "protocol/MessengerGuild.h"
#include "support/GuildWarNames.h"

namespace phfix {

using efffix::kMe;

class PlayerHits : public efffix::EffectStage {
protected:
    void SetUp() override {
        EffectStage::SetUp();
        Dress(me);
        me.SetDirection(1);
        g_MyInfoState.m_nHP = 100;
        PlayerCombat(true);
        QuietStates();
    }
    // Player combat runs on the arena, where attacks on players are allowed; off it the map is
    // an ordinary field that allows none.
    void PlayerCombat(bool on) {
        stage->m_bPlayerCombat = on;
        g_nTheme = on ? 10 : 1;
        g_nStage = on ? 63 : 1;
    }
    void TearDown() override {
        QuietStates();
        EffectStage::TearDown();
    }
    static void QuietStates() {
        g_MyInfoState.m_nGuildWarState = 0;
        g_nSafeState = 0;
        g_nMyTeamId = -1;
        g_MyInfoState.m_nEnemyGuildId = g_GuildValues.nGuildId = -1;
        fixture::SetGuildWarEnemies({});
        g_ChaosWar.m_nState = 0;
        g_ChaosServerWar.m_nState = 0;
        g_WhisperOfMonster.m_nPhase = 0;
        g_FateWar.m_nState = 0;
        g_MiniGame.Reset();
        g_bMyPlayerProtected = 0;
        g_MyInfoState.m_nEvasion = 0;
        g_MyInfoState.m_byLevel = 1;
        g_MyInfoState.m_nDefence = 0;
    }
    template <typename T>
    void Dress(T& o) {
        fixture::Dress(o, art);
    }
    // A remote player in use at (x, y), hostile unless told.
    jObject_Player* Remote(int slot, int id, double x, double y, bool hostile = true) {
        jObject_Player* p = project->GetPlayer(slot);
        p->Reset();
        Dress(*p);
        p->SetAction(0);
        p->SetFrame(0);
        p->m_nServerId = id;
        p->SetPos(x, y);
        p->m_bActive = p->m_bShow = true;
        p->m_bHostile = hostile;
        return p;
    }
    // The local pet (pet pool entry 0) in use at (x, y).
    jObject_PET* Pet(double x, double y) {
        jObject_PET* pet = project->GetPet(0);
        pet->Reset();
        Dress(*pet);
        pet->m_nServerId = kMe;
        pet->m_cMode.Set(3);
        pet->SetPos(x, y);
        pet->m_bActive = pet->m_bShow = true;
        return pet;
    }
    // A skill effect of another character on the local player, one hit left, skill 1.
    jObject_Effect* Shot(int kind, int owner = 40, double x = 1000, double y = 500) {
        jObject_Effect* e = Spawn(kind, x, y, owner);
        e->m_byHitCount = 1;
        e->m_nAttack = 100;
        e->m_nSkillId = 1;
        return e;
    }
    bool ListsPlayer(const jObject_Effect& e, int id) { return IsHitListed(e.m_anHitPlayerIds, id); }
    // The hit processing alone (no kind body), the effect standing where its step began.
    void Hits(jObject_Effect* e) { ProcessEffectHits(*stage, e, e->GetX()); }
};

}  // namespace phfix
