// Job line 1's self casts: no damage and no search, only the checks whether the skill may be
// used here and now, then cast step 2 with one character effect. What the cast then does comes
// with the server's answer to the use. Each id is a row: its effect, its free check and the
// family of its own refusals.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "features/CItemProperty.h"
#include "game/MyInfoState.h"
#include "game/SkillExecution.h"
#include "features/fatewar/CFateWar.h"
#include "game/SkillRules.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"

// Named, so that its rows and helpers stay apart from the other families' in a unity build.
namespace job1casts {
namespace {

using R = SkillCaseResult;

// The refusals a row runs beside the recipe.
enum Rule : uint8_t {
    kPlain,          // S1, S2
    kHitPoints,      // 10104, 11108: theme 102 refuses (red), then the hit points must exceed row 0
    kTheme102,       // 13101, 14101: theme 102 refuses (red)
    kAnyCooldown,    // 13304, 14304: no cooldown check
    kAnyCooldown102, // 13301, 14301: no cooldown check; theme 102 refuses (red, 1015440)
    kWarBarred,      // 13404, 14404, 10409, 11409: theme 102 (yellow) and the FateWar refuse
    kShared,         // the shared body: S2 skipped for the developer grades
    kShared102,      // 10310, 11310: the shared body after theme 102 and the FateWar refuse
    kSharedProperty, // 10308, 11308, 13309, 14309: the shared body, the property inventory, reach row 1
    kGuard,          // 10207, 11209, 13211, 14211
};

struct CastRow {
    int32_t id;
    int16_t effect;
    bool lenient;
    Rule rule;
};

constexpr bool kLenient = true, kStrict = false;

// Sorted by id.
constexpr CastRow kRows[] = {
    {10104, 2204, kStrict, kHitPoints},    {10107, 2205, kStrict, kPlain},
    {10109, 2206, kStrict, kPlain},        {10110, 2207, kStrict, kPlain},
    {10205, 2208, kStrict, kPlain},        {10207, 2209, kStrict, kGuard},
    {10210, 2211, kStrict, kPlain},        {10308, 2212, kStrict, kSharedProperty},
    {10309, 2213, kStrict, kShared},       {10310, 2214, kStrict, kShared102},
    {10311, 2539, kStrict, kShared},       {10407, 2515, kStrict, kPlain},
    {10408, 2514, kStrict, kPlain},        {10409, 2516, kStrict, kWarBarred},
    {10410, 2517, kStrict, kPlain},        {10508, 1404, kStrict, kPlain},
    {10510, 1405, kStrict, kPlain},        {10605, 2642, kLenient, kPlain},
    {10608, 2643, kLenient, kPlain},       {11107, 2205, kStrict, kPlain},
    {11108, 2204, kStrict, kHitPoints},    {11109, 2206, kStrict, kPlain},
    {11110, 2207, kStrict, kPlain},        {11207, 2208, kStrict, kPlain},
    {11208, 2751, kStrict, kPlain},        {11209, 2209, kStrict, kGuard},
    {11210, 2211, kStrict, kPlain},        {11308, 2212, kStrict, kSharedProperty},
    {11309, 2213, kStrict, kShared},       {11310, 2214, kStrict, kShared102},
    {11311, 2539, kStrict, kShared},       {11407, 2515, kStrict, kPlain},
    {11408, 2751, kStrict, kPlain},        {11409, 2516, kStrict, kWarBarred},
    {11410, 2517, kStrict, kPlain},        {11508, 1404, kStrict, kPlain},
    {11510, 1405, kStrict, kPlain},        {13101, 2700, kStrict, kTheme102},
    {13104, 2701, kStrict, kPlain},        {13111, 2703, kStrict, kPlain},
    {13201, 2704, kStrict, kPlain},        {13204, 2705, kStrict, kPlain},
    {13208, 2720, kStrict, kPlain},        {13211, 2730, kStrict, kGuard},
    {13301, 2706, kStrict, kAnyCooldown102}, {13304, 2707, kStrict, kAnyCooldown},
    {13309, 2731, kStrict, kSharedProperty}, {13310, 2732, kStrict, kShared},
    {13401, 2708, kStrict, kPlain},        {13404, 2709, kStrict, kWarBarred},
    {13411, 2728, kStrict, kPlain},        {13501, 2710, kStrict, kPlain},
    {13504, 2711, kStrict, kPlain},        {13508, 2723, kStrict, kPlain},
    {13603, 2657, kLenient, kPlain},       {13607, 2658, kLenient, kPlain},
    {14101, 2700, kStrict, kTheme102},     {14104, 2701, kStrict, kPlain},
    {14111, 2703, kStrict, kPlain},        {14201, 2704, kStrict, kPlain},
    {14204, 2705, kStrict, kPlain},        {14211, 2730, kStrict, kGuard},
    {14301, 2706, kStrict, kAnyCooldown102}, {14304, 2707, kStrict, kAnyCooldown},
    {14309, 2731, kStrict, kSharedProperty}, {14310, 2732, kStrict, kShared},
    {14401, 2708, kStrict, kPlain},        {14404, 2709, kStrict, kWarBarred},
    {14411, 2728, kStrict, kPlain},        {14501, 2710, kStrict, kPlain},
    {14504, 2711, kStrict, kPlain},        {14508, 2723, kStrict, kPlain},
};

constexpr bool Sorted() {
    for (size_t i = 1; i < std::size(kRows); ++i)
        if (kRows[i].id <= kRows[i - 1].id) return false;
    return true;
}
static_assert(Sorted(), "the rows are sorted by id");

const CastRow* Find(int32_t id) {
    const CastRow* it = std::lower_bound(std::begin(kRows), std::end(kRows), id,
                                         [](const CastRow& r, int32_t v) { return r.id < v; });
    return it != std::end(kRows) && it->id == id ? it : nullptr;
}

struct Colour {
    uint8_t r, g, b;
};
constexpr Colour kGreen{0, 255, 0}, kRed{255, 0, 0}, kYellow{255, 255, 0};

void Notice(int text, Colour c, int life) { g_SystemMsg.AddMsg(GetStringText(text), c.r, c.g, c.b, life); }

// A notice that also clears a running cast step.
void ResetNotice(SkillCall& c, int text, Colour colour, int life) {
    c.me.m_nSpellState = 0;
    Notice(text, colour, life);
}

bool Developer() { return g_nAccountGrade >= 1; }

// Steps 3-5 of the recipe: cast step 2 (unless told not to), the effect, attack type 2.
R Finish(SkillCall& c, int16_t effect, int reach = 0, bool cast = true) {
    jObject_MyPlayer& me = c.me;
    if (cast) {
        me.m_nSpellState = 2;
        me.m_sSkillEffectKind = effect;
    }
    me.m_byRangeStep = static_cast<uint8_t>(reach);
    me.m_sSkillTargetEffectKind = 0;
    me.m_chSkillSpawnMode = 2;
    c.SetCurrent();
    return R::Done;
}

// Theme 102 (a yellow notice) or the FateWar here (a red one).
bool WarBarred() {
    if (g_nTheme == 102) {
        Notice(1074394, kYellow, 1600);
        return true;
    }
    if (g_FateWar.IsWarBattle()) {
        Notice(1015440, kRed, 1600);
        return true;
    }
    return false;
}

// The body 10308-10311, 11308-11311, 13309, 13310, 14309 and 14310 share.
R Shared(SkillCall& c, const CastRow& r) {
    if (!c.CooldownFree()) return R::Refused;
    if (r.rule == kShared102) {
        if (g_nTheme == 102 || g_FateWar.IsWarBattle()) {
            Notice(1015440, kRed, 1600);
            return R::Refused;
        }
    }
    if (!Developer() && !c.JobFits()) return R::Refused;
    if (!c.Free(false)) return R::Refused;
    c.me.m_nSpellState = 2;
    int reach = 0;
    if (r.rule == kSharedProperty) {
        if (g_pItemProperty && g_pItemProperty->m_bCombining) {
            ResetNotice(c, 1082015, kGreen, 1000);
            return R::Refused;
        }
        if (g_pItemProperty && g_pItemProperty->m_bExtracting) {
            ResetNotice(c, 1080044, kGreen, 1000);
            return R::Refused;
        }
        reach = WholeOf(c.Row(1));
    }
    return Finish(c, r.effect, reach);
}

// 10207 and its repeats: refused while their state runs, in stealth, with the protection on,
// on the barred maps, in player combat and with a pet state set.
R Guard(SkillCall& c, const CastRow& r) {
    if (!c.CooldownFree() || c.skill.nBuffTime > 0 || c.me.m_bStealth) return R::Refused;
    const bool jobFits = c.JobFits();
    if (!Developer() && !jobFits) return R::Refused;
    const _SKILL_INFO* protection = g_MyInfoState.FindSkill(1001);
    if (protection && protection->bValue3) {
        Notice(1090130, kGreen, 1000);
        return R::Refused;
    }
    const int t = g_nTheme, s = g_nStage;
    if (t == 23 && (s == 16 || s == 17)) {
        ResetNotice(c, 1090121, kGreen, 1000);
        return R::Refused;
    }
    if (t >= 1911 && t <= 1990) {
        ResetNotice(c, 1090072, kGreen, 1000);
        return R::Refused;
    }
    if (t == 35 && (s == 2 || s == 3)) {
        ResetNotice(c, 1074418, kGreen, 1000);
        return R::Refused;
    }
    if ((t == 10 || t == 110) && s >= 63 && s <= 68) {
        Notice(1100062, kGreen, 1000);
        return R::Refused;
    }
    if (c.stage.m_bDuel || c.stage.m_bPlayerCombat) {
        Notice(1065057, kGreen, 1000);
        return R::Refused;
    }
    if (g_nPetState != -1) {
        Notice(1030027, kGreen, 1000);
        return R::Refused;
    }
    if (!c.Free(false)) return R::Refused;
    // A developer grade of another job goes on without the cast step and the effect.
    return Finish(c, r.effect, 0, jobFits);
}

R Run(SkillCall& c, const CastRow& r) {
    switch (r.rule) {
    case kShared:
    case kShared102:
    case kSharedProperty: return Shared(c, r);
    case kGuard: return Guard(c, r);
    default: break;
    }
    const bool cooldownRuns = r.rule != kAnyCooldown && r.rule != kAnyCooldown102;
    if (cooldownRuns && !c.CooldownFree()) return R::Refused;
    if (r.rule == kAnyCooldown102 && g_nTheme == 102) {
        Notice(1015440, kRed, 1600);
        return R::Refused;
    }
    if (!c.JobFits()) return R::Refused;
    if (r.rule == kWarBarred && WarBarred()) return R::Refused;
    if ((r.rule == kHitPoints || r.rule == kTheme102) && g_nTheme == 102) {
        Notice(1074394, kRed, 1600);
        return R::Refused;
    }
    // The hit points must exceed row 0; a row of 500 refuses at 500.
    if (r.rule == kHitPoints && !(static_cast<double>(g_MyInfoState.m_nHP) > static_cast<double>(c.Row(0))))
        return R::Refused;
    if (!c.Free(r.lenient)) return R::Refused;
    return Finish(c, r.effect);
}

R CastCase(SkillCall& c) {
    const CastRow* r = Find(c.Id());
    return r ? Run(c, *r) : R::Refused;
}

}  // namespace
}  // namespace job1casts

SkillCase FindJob1CastCase(int32_t id) { return job1casts::Find(id) ? job1casts::CastCase : nullptr; }
