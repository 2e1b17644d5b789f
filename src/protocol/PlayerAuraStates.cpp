// The skill states that show an aura on the player: the aura family of 31204/32204/33203
// (message 367), the four stance auras (380) and the guard pairs with the reaction skills (400).
// A new aura fades in; an ended one fades out and is released when its alpha reaches 0.
#include <cmath>
#include <limits>
#include <type_traits>

#include "core/PlayerIndex.h"
#include "data/M000011Tbl.h"
#include "net/PacketRecords.h"
#include "protocol/PlayerStateEffects.h"
#include "protocol/PlayerStateSteps.h"

using namespace pstate;

namespace {

// --- 367 ---

int AuraKindOf367(int state) { return state >= 1 && state <= 40 ? 2501 : state >= 41 && state <= 80 ? 2503 : 0; }

template <typename P>
void ApplyAura367(P& player, int8_t state) {
    player.m_chAuraState = state;
    if (state == 0) {
        FadeOut(player, {2501, 2503});
        return;
    }
    const int kind = AuraKindOf367(state);
    if (kind == 0 || player.m_bAuraShown) return;
    if (ShowAura(player, kind, 10.0f, true, 30.0f)) player.m_bAuraShown = 1;
}

// --- 380 ---

// The stance flag of each skill: the flags live on both player objects under the same names.
template <typename P>
uint8_t* StanceFlag(P& p, int i) {
    uint8_t* flags[4] = {&p.m_bStance31105, &p.m_bStance32105, &p.m_bStance31606, &p.m_bStance32606};
    return flags[i];
}
constexpr int32_t kStanceSkills[4] = {31105, 32105, 31606, 32606};

template <typename P>
void ApplyStance380(P& player, int32_t index, int32_t skill, bool local) {
    // Whether the stage already shows one of the stance intros of this player.
    const bool shown = PoolHolds(index, {2507, 2510, 2646, 2650});
    if (skill < 1) {
        bool any = false;
        for (int i = 0; i < 4; ++i) any = any || *StanceFlag(player, i);
        if (!any) return;
        FadeOut(player, {2508, 2510, 2647, 2651});
        for (int i = 0; i < 4; ++i) *StanceFlag(player, i) = 0;
        return;
    }
    for (int i = 0; i < 4; ++i) *StanceFlag(player, i) = skill == kStanceSkills[i] ? 1 : 0;
    if (shown) return;
    const int current = player.m_sSkillEffectKind;
    if (local ? KindIn(current, {2507, 2510, 2646, 2650}) : KindIn(current, {2508, 2510, 2646})) return;
    switch (skill) {
    case 31105: ShowAura(player, 2508, 0.1f, true, 12.75f); break;
    case 32105: ShowAura(player, 2510, 0.1f, true, 12.75f, 2.0f); break;
    case 31606: ShowAura(player, 2647, 255.0f, false, 0.0f, 1.0f); break;
    case 32606: ShowAura(player, 2651, 255.0f, false, 0.0f, 1.0f); break;
    default: break;
    }
}

// --- 400 ---

// A code pair: off and on codes, the skill looked up, the aura kind (0: a reaction skill
// without an aura) and the hold or reaction slot 0-2.
struct GuardPair {
    int off, on;
    int32_t skill;
    int kind;
    int slot;
};
constexpr GuardPair kGuardPairs[] = {
    {0, 1, 10408, 2514, 0}, {2, 3, 11208, 2751, 1}, {4, 5, 11408, 2751, 2},
    {10, 11, 13408, 0, 0},  {12, 13, 14208, 0, 1},  {14, 15, 14408, 0, 2},
};

const GuardPair* PairOf400(int code) {
    for (const GuardPair& g : kGuardPairs)
        if (code == g.off || code == g.on) return &g;
    return nullptr;
}

template <typename P>
uint8_t& ReactionSwitch(P& p, int slot) {
    return slot == 0 ? p.m_bProcArmed1 : slot == 1 ? p.m_bProcArmed2 : p.m_bProcArmed3;
}

// The reaction skill's value at a level: its per-level value, held to the 16-bit cell.
int16_t ReactionValue(int32_t skill, int level) {
    const double v = std::trunc(static_cast<double>(SkillRowValue(skill, 1, level)));
    const double lo = std::numeric_limits<int16_t>::min(), hi = std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(v < lo ? lo : v > hi ? hi : v);
}

template <typename P>
void ApplyGuard400(P& player, int32_t index, const GuardPair& g, bool on, int level) {
    if (g.kind == 0) {
        ReactionSwitch(player, g.slot) = on ? 1 : 0;
        player.m_asProcValue[g.slot] = on ? ReactionValue(g.skill, level) : int16_t{1};
        return;
    }
    if (!on) {
        player.m_abSkillHold[g.slot] = 0;
        player.m_bAura2751 = player.m_abSkillHold[0] || player.m_abSkillHold[1] || player.m_abSkillHold[2];
        FadeOut(player, {g.kind});
        return;
    }
    const bool alive = PoolHolds(index, {g.kind});
    player.m_abSkillHold[g.slot] = 1;
    player.m_bAura2751 = 1;
    // A held guard keeps the local player where it stands.
    if constexpr (std::is_same_v<P, jObject_MyPlayer>) player.m_fSpeed = 0.0f;
    if (alive || player.m_sSkillEffectKind == g.kind) return;
    ShowAura(player, g.kind, 0.1f, true, 12.75f);
}

}  // namespace

void OnAuraState(const PKT_MSG_367& r) {
    if (!MapLoaded()) return;
    const int32_t index = r.Get<int16_t>(12);
    const int8_t state = r.Get<int8_t>(14);
    if (index == g_nMyPlayerIndex) {
        jObject_MyPlayer* me = g_MyStage.m_pMyPlayer;
        if (!me) return;
        const _SKILL_INFO* s = FirstLearned({31204, 32204, 33203});
        if (!s) return;
        if (state == 0) RemoveIcons(s->nSkillID);
        ApplyAura367(*me, state);
        return;
    }
    ForEachSlot(index, [&](jObject_Player& p) { ApplyAura367(p, state); });
}

void OnStanceAura(const PKT_MSG_380& r) {
    if (!MapLoaded()) return;
    const int32_t index = r.Get<int16_t>(12);
    const int32_t skill = r.Get<int32_t>(16);
    if (index == g_nMyPlayerIndex) {
        jObject_MyPlayer* me = g_MyStage.m_pMyPlayer;
        if (!me) return;
        const _SKILL_INFO* s = FirstLearned({31105, 32105, 31606, 32606});
        if (!s) return;
        if (skill == 0) RemoveIcons(s->nSkillID);
        ApplyStance380(*me, index, skill, true);
        return;
    }
    ForEachSlot(index, [&](jObject_Player& p) { ApplyStance380(p, index, skill, false); });
}

void OnGuardState(const PKT_MSG_400& r) {
    if (!MapLoaded()) return;
    const int32_t index = r.Get<int32_t>(12);
    const int code = r.Get<uint8_t>(16);
    const GuardPair* g = PairOf400(code);
    if (!g) return;
    const bool on = code == g->on;
    if (index == g_nMyPlayerIndex) {
        jObject_MyPlayer* me = g_MyStage.m_pMyPlayer;
        if (!me) return;
        const _SKILL_INFO* s = g_MyInfoState.FindSkill(g->skill);
        if (!s) return;
        if (code == 0 || code == 10) RemoveIcons(g->skill);
        ApplyGuard400(*me, index, *g, on, s->cLevel);
        return;
    }
    ForEachSlot(index, [&](jObject_Player& p) { ApplyGuard400(p, index, *g, on, p.m_abyProcLevel[g->slot]); });
}
