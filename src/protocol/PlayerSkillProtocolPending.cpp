// TODO(protocol): replaced by the world-sync applier of other players' skill messages.
#include "protocol/PlayerSkillProtocolPending.h"

#include <algorithm>
#include <cmath>

#include "core/CLog.h"
#include "core/PlayerIndex.h"
#include "objects/jObject_PlayerShadow.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

// What a skill message may carry: a skill and effect kinds of 0 or more, a level the signed
// byte gives of 0 or more (the per-level rows read 0 beyond 40), a target kind of the list's
// kinds, at most one hit per target slot, and a finite value.
const char* Refusal(const PlayerSkillMessage& m) {
    if (m.nSkillId < 0) return "skill id";
    if (m.chLevel < 0) return "level";
    if (m.sEffectKind < 0 || m.sTargetEffectKind < 0) return "effect kind";
    if (m.chTargetKind != 0 && m.chTargetKind != 1 && m.chTargetKind != 2 && m.chTargetKind != 4) return "target kind";
    if (m.chTargetCount < 0 || m.chTargetCount > 6) return "target count";
    if (!std::isfinite(m.fValue)) return "value";
    return nullptr;
}

// Target kinds 1 (a player) and 4 (a player or a monster) may name the local player.
bool TargetsLocalPlayer(const PlayerSkillMessage& m) {
    if (m.chTargetKind != 1 && m.chTargetKind != 4) return false;
    return std::find(std::begin(m.asTargetId), std::end(m.asTargetId), g_nMyPlayerIndex) != std::end(m.asTargetId);
}

}  // namespace

bool MyStage::ApplyPlayerSkill(jObject_Player* p, const PlayerSkillMessage& m) {
    if (!p) return false;
    if (const char* what = Refusal(m)) {
        g_Log.Write("player %d: skill message %d refused, bad %s", p->m_nServerId, m.nSkillId, what);
        return false;
    }
    p->m_nSkillID = m.nSkillId;
    p->m_chSkillSpawnMode = m.chSpawnMode;
    // A skill message carries no attack kind: no target effect is launched from an earlier
    // attack's flag.
    p->m_bLaunchTargetEffect = 0;
    p->m_chSkillLevel = m.chLevel;
    p->m_nSkillAttackValue = m.nAttackValue;
    p->m_nMotionState = m.nMotionState;
    p->m_chSkillTargetKind = m.chTargetKind;
    std::copy(std::begin(m.asTargetId), std::end(m.asTargetId), p->m_asSkillTargetId);
    p->m_sSkillEffectKind = m.sEffectKind;
    p->m_sSkillTargetEffectKind = m.sTargetEffectKind;
    p->m_chSkillTargetCount = static_cast<uint8_t>(m.chTargetCount);
    p->m_fSkillValue = m.fValue;
    p->m_byRangeStep = m.byRangeStep;
    p->m_sSkillAux = m.sAux;
    p->m_nSpawnCount = 0;  // a new start of 33111 makes its three effects again
    if (m.nSkillId == 10111 || m.nSkillId == 11511) p->m_nSkillCountdown = 20;
    if (m.nSkillId == 32411) p->m_nSkillRepeat = 1;
    p->ChangeAction(10);
    // The local player's shadow answers whoever attacks its owner.
    if (g_pProject && g_nMyPlayerIndex >= 0 && TargetsLocalPlayer(m))
        if (jObject_PlayerShadow* shadow = g_pProject->m_Shadows.Get(0); shadow && shadow->m_bActive)
            shadow->SetTargetPlayer(p->m_nServerId);
    return true;
}
