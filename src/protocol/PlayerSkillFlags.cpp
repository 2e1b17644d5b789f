// The skill states without an aura of their own: the kite form (message 383), the plain state
// bytes and flags (399, 403, 404), the aura pair of 10410 and 13411 (402), the toggle end and
// the counter skills' states (478), and the shadow copy's message (391) handed to the stage.
#include <type_traits>

#include "core/CLog.h"
#include "core/PlayerIndex.h"
#include "net/PacketRecords.h"
#include "protocol/PlayerStateEffects.h"
#include "protocol/PlayerStateSteps.h"

using namespace pstate;

namespace {

// --- 383 ---

template <typename P>
void StartKite(P& player, int kind) {
    // Uses the project and its map without a test, so OnKiteForm's MapLoaded check has to come
    // first.
    int sx = 0, sy = 0;
    player.GetScreenPos(g_pProject->GetMap()->GetViewRect(), &sx, &sy);
    if (!player.m_Kite.Init(sx, sy, player.GetDirection(), kind)) {
        // A kite without its pictures would fly as nothing: the player stays as it is.
        g_Log.Write("kite of kind %d for player %d has no pictures, not started", kind, player.m_nServerId);
        player.m_Kite.Release();
        player.m_byKiteFlag = 0;
        return;
    }
    player.m_Kite.UpdatePosition(sx, sy);
    player.m_Kite.m_bActive = true;
    player.m_byKiteFlag = 1;
    // The player takes its facing from the kite, -1 for left and 1 for right, so both look the
    // same way.
    player.SetDirection(player.m_Kite.m_bLeft ? -1 : 1);
    // Compiled in for the local player alone; another player's speed is left as it is.
    if constexpr (std::is_same_v<P, jObject_MyPlayer>) player.m_fSpeed = 0.0f;
    player.ChangeAction(14);
}

// Undoes StartKite: action 0 replaces the kite's action 14. Any state byte other than 1 ends up
// here.
template <typename P>
void StopKite(P& player) {
    player.m_Kite.Release();
    player.m_byKiteFlag = 0;
    player.ChangeAction(0);
}

template <typename P>
void ApplyKite383(P& player, bool on, int kind) {
    if (on)
        StartKite(player, kind);
    else
        StopKite(player);
}

// --- the plain states: the local player needs the skill learned, state 0 takes its icons ---

template <typename Store>
void PlainState(int32_t index, int32_t skill, int state, Store store) {
    // The store callback writes one field through the base both player types share, so one lambda
    // serves both. For the local player an unlearned skill drops the message before anything is
    // stored.
    if (index == g_nMyPlayerIndex) {
        jObject_MyPlayer* me = g_MyStage.m_pMyPlayer;
        if (!me || !g_MyInfoState.FindSkill(skill)) return;
        if (state == 0) RemoveIcons(skill);
        store(static_cast<PlayerSkillStateFields&>(*me));
        return;
    }
    // Other players get no skill check, as g_MyInfoState is consulted for the local player's
    // skills.
    ForEachSlot(index, [&](jObject_Player& p) { store(static_cast<PlayerSkillStateFields&>(p)); });
}

// --- 402 ---

// The aura of 13411 (codes 10-12, effect 2736) or of 10410 (the other codes, effect 2517) at
// the player, 45 above its feet; its flag is the stage's aura A or B of the player.
void ApplyAuraPair402(jObject& player, int32_t index, int code, uint8_t& flagA, uint8_t& flagB) {
    // Code 12 shows 2736 and sets flag A, and code 2 shows 2517 and sets flag B. Code 11 merely
    // clears A, and code 5 merely clears B.
    const bool pairA = code >= 10 && code <= 12;
    const bool show = pairA ? code == 12 : code == 2;
    uint8_t& flag = pairA ? flagA : flagB;
    if (!show) {
        flag = 0;
        return;
    }
    if (jObject_Effect* e = g_MyStage.CreateCharEffect(index, pairA ? 2736 : 2517, static_cast<int>(player.GetX()),
                                                       static_cast<int>(player.GetY()) - 45, 1, player.m_byLayer, 0,
                                                       1)) {
        // The first aura is pinned at full alpha with no fade step, while the second is switched
        // to its action 2.
        if (pairA) {
            e->m_bFade = 0;
            e->m_fFadeStep = 0.0f;
            e->m_fAlpha = 255.0f;
        } else {
            e->ChangeAction(2);
        }
    }
    // Set even when no effect could be created: the flag follows the message, not the picture.
    flag = 1;
}

// --- 478 ---

void EndToggle(jObject_MyPlayer& me, int32_t skill) {
    // Clearing m_nToggleSkill also means a repeated end message for the same skill no longer
    // matches in OnToggleEnd, so this reset isn't run twice.
    me.m_nToggleTimer = 0;
    me.m_anToggleCount[0] = me.m_anToggleCount[1] = 0;
    me.SetKnockBack(0);
    me.m_nToggleSkill = 0;
    me.m_bToggleEnded = 1;
    me.m_sSkillEffectKind = me.m_sSkillTargetEffectKind = 0;
    RemoveIcons(skill);
}

// Any other skill id passes through without changing a field.
void StoreCounterState(PlayerSkillStateFields& p, int32_t skill, uint8_t state) {
    if (skill == 31507) p.m_byState31507 = state;
    if (skill == 32507) p.m_byState32507 = state;
}

}  // namespace

// The index is 16-bit here, unlike the 32-bit one in the other messages handled below; the on byte
// is at 14 and the kind at 16.
void OnKiteForm(const PKT_SC_383& r) {
    if (!MapLoaded()) return;
    const int32_t index = r.Get<int16_t>(12);
    const bool on = r.Get<uint8_t>(14) == 1;
    const int kind = r.Get<int16_t>(16);
    if (index == g_nMyPlayerIndex) {
        if (jObject_MyPlayer* me = g_MyStage.m_pMyPlayer) ApplyKite383(*me, on, kind);
        return;
    }
    ForEachSlot(index, [&](jObject_Player& p) { ApplyKite383(p, on, kind); });
}

// Keeps the state byte as received, where 403 and 404 reduce theirs to a flag.
void OnSkillState10110(const PKT_MSG_399& r) {
    if (!MapLoaded()) return;
    const uint8_t state = r.Get<uint8_t>(16);
    PlainState(r.Get<int32_t>(12), 10110, state, [&](PlayerSkillStateFields& p) { p.m_byState10110 = state; });
}

// Just state 1 raises the flag. A state of 2 lowers it but leaves the icons, since PlainState
// removes those at 0.
void OnSkillFlag31402(const PKT_MSG_403& r) {
    if (!MapLoaded()) return;
    const uint8_t state = r.Get<uint8_t>(16);
    PlainState(r.Get<int32_t>(12), 31402, state, [&](PlayerSkillStateFields& p) { p.m_bFlag31402 = state == 1; });
}

void OnSkillFlag32402(const PKT_MSG_404& r) {
    if (!MapLoaded()) return;
    const uint8_t state = r.Get<uint8_t>(16);
    PlainState(r.Get<int32_t>(12), 32402, state, [&](PlayerSkillStateFields& p) { p.m_bFlag32402 = state == 1; });
}

void OnAuraPair(const PKT_MSG_402& r) {
    if (!MapLoaded()) return;
    const int32_t index = r.Get<int32_t>(12);
    // Read as signed, so a byte of 255 becomes -1, falls to the 10410 pair and clears flag B.
    const int code = r.Get<int8_t>(16);
    const bool pairA = code >= 10 && code <= 12;
    MyStage& stage = g_MyStage;
    if (index == g_nMyPlayerIndex) {
        jObject_MyPlayer* me = stage.m_pMyPlayer;
        if (!me) return;
        // The job-14 line has its own form of these auras.
        if (me->m_byJob == 14) return stage.ApplyAuraToggle(r.Data());
        const int32_t skill = pairA ? 13411 : 10410;
        if (!g_MyInfoState.FindSkill(skill)) return;
        // The icons go at the pair's lowest code, 10 or 0. Codes 11 and 1 hide the aura but keep
        // them.
        if (code == (pairA ? 10 : 0)) RemoveIcons(skill);
        ApplyAuraPair402(*me, index, code, stage.m_bMyAuraA, stage.m_bMyAuraB);
        return;
    }
    // The slot number indexes both the project's players and the stage's aura flags, so the loop
    // must stay within both sizes.
    for (int i = 0; i < jProject::kPlayers && i < MyStage::kPeerAuraSlots; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (!p || !p->m_bActive || p->m_nServerId != index) continue;
        // For another player of job 14 just the 10410 codes take the other form; codes 10 to 12
        // continue below. The local player's branch hands over all codes.
        if (p->m_byJob == 14 && !pairA) return stage.ApplyAuraToggle(r.Data());
        ApplyAuraPair402(*p, index, code, stage.m_abPeerAuraA[i], stage.m_abPeerAuraB[i]);
    }
}

void OnToggleEnd(const PKT_MSG_478& r) {
    if (!MapLoaded()) return;
    const int32_t index = r.Get<int32_t>(12);
    const int32_t skill = r.Get<int32_t>(16);
    const uint8_t state = r.Get<uint8_t>(20);
    if (index == g_nMyPlayerIndex) {
        jObject_MyPlayer* me = g_MyStage.m_pMyPlayer;
        if (!me || !g_MyInfoState.FindSkill(skill)) return;
        // Ends the toggle just when the named skill is the one running. The counter state is
        // stored either way, so state 0 for 31507 also clears m_byState31507.
        if (state == 0 && me->m_nToggleSkill == skill) EndToggle(*me, skill);
        StoreCounterState(*me, skill, state);
        return;
    }
    ForEachSlot(index, [&](jObject_Player& p) { StoreCounterState(p, skill, state); });
}

// No map test is needed here, as OnPlayerShadow checks project, map and length itself.
void OnShadowState(const PKT_MSG_391& r) { g_MyStage.OnPlayerShadow(r.Data(), static_cast<int>(PKT_MSG_391::kSize)); }
