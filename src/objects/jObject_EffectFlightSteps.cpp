// What the flying effects' bodies share: finding the target of a projectile, the two flight
// rules by target, turning to face, the burst sounds and the particle blocks they leave.
#include "media/sound/EffectSound.h"
#include "core/PlayerIndex.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_EffectFlights.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace flight {

namespace {

// Gives the flying effects their common steps: finding a target, moving toward it, facing it, and
// leaving sounds and particles. FindTarget turns the target kind and id into an object and a case
// number, and FlyByCase uses that case to choose how the flight ends. The lookup accepts active
// objects only, and its result is a borrowed pointer, so a caller repeats it on each update
// instead of keeping it. An id equal to the local player's is answered from the stage alone,
// without a search of the player table.
jObject* FindPlayer(MyStage& stage, int16_t id, bool* local) {
    *local = id == g_nMyPlayerIndex;
    if (*local) return stage.m_pMyPlayer && stage.m_pMyPlayer->m_bActive ? stage.m_pMyPlayer : nullptr;
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (p && p->m_bActive && p->m_nServerId == id) return p;
    }
    return nullptr;
}

jObject* FindMonster(int16_t id) {
    for (int i = 0; i < jProject::kMonsters; ++i) {
        jObject_Monster* m = g_pProject->GetMonster(i);
        if (m && m->m_bActive && m->m_nServerId == id) return m;
    }
    return nullptr;
}

}  // namespace

Target FindTarget(MyStage& stage, const jObject_Effect& e) {
    // Both searches read their slots through g_pProject, so without it even a local target counts
    // as not found.
    if (!g_pProject) return {};
    bool local = false;
    switch (e.m_byTargetKind) {
    case 1:
        // FindPlayer sets local inside the condition, before the case number is chosen from it.
        if (jObject* p = FindPlayer(stage, e.m_nTargetId, &local)) return {p, local ? 1 : 2};
        return {};
    case 2:
        if (jObject* m = FindMonster(e.m_nTargetId)) return {m, 3};
        return {};
    case 4:
        // Players are tried first, so a player wins over a monster with the same id. If the id is
        // the local player's and that player is not active, the search still goes on to the
        // monsters.
        if (jObject* p = FindPlayer(stage, e.m_nTargetId, &local)) return {p, local ? 4 : 5};
        if (jObject* m = FindMonster(e.m_nTargetId)) return {m, 6};
        return {};
    default: return {};
    }
}

// Both conditions are needed: kind 0 with another id is not untargeted, and FindTarget has no
// object for it either.
bool IsUntargeted(const jObject_Effect& e) { return e.m_byTargetKind == 0 && e.m_nTargetId == -1; }

bool EndsOnZeroMove(int targetCase) { return targetCase == 1 || targetCase == 4 || targetCase == 5; }

void FlyByCase(jObject_Effect& e, double x, double y, int max, int targetCase) {
    // Cases outside the list, 0 included, take the FlyToTarget rule.
    if (EndsOnZeroMove(targetCase))
        effstep::FlyToward(e, x, y, max);
    else
        effstep::FlyToTarget(e, x, y, max);
}

void TurnAndFace(jObject_Effect& e, float angle, float turn) {
    // Both ends belong to the left side. With a turn of 90, -30 becomes 60 facing left and 30
    // becomes -60 facing right.
    if (angle >= -180.0f && angle <= 0.0f) {
        e.SetAngle(angle + turn);
        e.SetDirection(-1);
    } else {
        e.SetAngle(angle - turn);
        e.SetDirection(1);
    }
}

void Listener(MyStage& stage, jObject_Effect& e, float* lx, float* ly) {
    // The cast gives both branches the type jObject, so the reference binds to the player or the
    // effect itself. The coordinates are cut to whole numbers below: 120.9 becomes 120.
    const jObject& at = stage.m_pMyPlayer ? static_cast<const jObject&>(*stage.m_pMyPlayer) : e;
    *lx = static_cast<float>(static_cast<int>(at.GetX()));
    *ly = static_cast<float>(static_cast<int>(at.GetY()));
}

void PlayOwnedSound(MyStage& stage, jObject_Effect& e, int slot, const char16_t* path) {
    if (e.m_nServerId == g_nMyPlayerIndex) {
        PlayEffectSound(slot, path, 0, 0);
        return;
    }
    float lx = 0, ly = 0;
    Listener(stage, e, &lx, &ly);
    PlayEffectSoundAt(slot, path, lx, ly, static_cast<float>(e.GetX()), static_cast<float>(e.GetY()), 0);
}

void AddEffectParticle(int kind, int effectId, int action, double x, double y, int count, float block,
                       jObject_Effect& e, float vx, float vy, float angle, float scale, bool noViewTest) {
    if (!g_pParticleManager) return;
    // One effect id selects both sprite and motion. The map layer is narrowed to eight bits, so a
    // layer of 256 would arrive as 0.
    g_pParticleManager->AddEffect(kind, GetEffectSprite(effectId), GetEffectMotion(effectId), action,
                                  static_cast<float>(x), static_cast<float>(y), count, block,
                                  static_cast<uint8_t>(e.GetMapLayer()), false, 0, vx, vy, angle, scale,
                                  e.GetDirection(), noViewTest);
}

}  // namespace flight
