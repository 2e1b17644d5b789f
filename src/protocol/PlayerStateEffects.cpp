/*
 * Turns two decoded records into effects on a player: a state effect whose kind follows from a
 * skill id, and a one-shot effect of a fixed kind. Both handlers drop the record while no map is
 * loaded, then compare its index with the local player's. The local player is reached through the
 * stage's own object, another player through each in-use slot with that index.
 */
#include "protocol/PlayerStateEffects.h"

#include <cmath>

#include "core/PlayerIndex.h"
#include "net/PacketRecords.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "protocol/PlayerStateSteps.h"
#include "stage/MyStage.h"
#include "world/jMap.h"
#include "world/jProject.h"

using namespace pstate;

namespace {

// Halves round away from zero: 12.25 gives 12.3 and -12.25 gives -12.3.
double PlayerStateRoundTenth(double v) { return std::round(v * 10.0) / 10.0; }

// The state effect at the player: shown at once, twice the size, 30 above its feet.
void MakeStateEffect(jObject& player, int32_t index, int kind) {
    // Floored before the cast, so a coordinate of -0.5 gives -1 where a bare cast would give 0.
    jObject_Effect* e = g_MyStage.CreateCharEffect(index, kind, static_cast<int>(std::floor(player.GetX())),
                                                   static_cast<int>(std::floor(player.GetY())),
                                                   player.GetDirection(), player.m_byLayer, 0, 1);
    if (!e) return;
    e->m_bFade = 0;
    e->m_fFadeStep = 0.0f;
    e->SetScale(2.0f);
    e->SetPos(PlayerStateRoundTenth(player.GetX()), PlayerStateRoundTenth(player.GetY() - 30.0));
    e->m_nValue = 100;
}

void MakeOneShot(jObject& player, int32_t index) {
    if (jObject_Effect* e = g_MyStage.CreateCharEffect(index, 2516, static_cast<int>(std::floor(player.GetX())),
                                                       static_cast<int>(std::floor(player.GetY())),
                                                       player.GetDirection(), player.m_byLayer, 0, 1))
        e->ChangeAction(4);
}

}  // namespace

void OnSkillStateEffect(const PKT_SC_381& r) {
    if (!MapLoaded()) return;
    const int32_t index = r.Get<int16_t>(12);
    const int32_t skill = r.Get<int32_t>(20);
    if (skill <= 0) return;
    const int kind = skill == 32306 ? 2511 : skill == 31306 ? 2509 : 0;
    if (kind == 0) return;
    if (index == g_nMyPlayerIndex) {
        jObject_MyPlayer* me = g_MyStage.m_pMyPlayer;
        // A player whose skill state already carries this kind gets no second effect;
        // ApplyPlayerSkill writes the same field for other players.
        if (me && me->m_sSkillEffectKind != kind) MakeStateEffect(*me, index, kind);
        return;
    }
    ForEachSlot(index, [&](jObject_Player& p) {
        if (p.m_sSkillEffectKind != kind) MakeStateEffect(p, index, kind);
    });
}

void OnOneShotEffect(const PKT_SC_401& r) {
    if (!MapLoaded()) return;
    // The index is a 32-bit field here, where the 381 record holds it in 16 bits.
    const int32_t index = r.Get<int32_t>(12);
    if (index == g_nMyPlayerIndex) {
        if (jObject_MyPlayer* me = g_MyStage.m_pMyPlayer) MakeOneShot(*me, index);
        return;
    }
    ForEachSlot(index, [&](jObject_Player& p) { MakeOneShot(p, index); });
}
