// Job line 3's cases with a rule of their own: the self casts the developer grades may use
// whatever their job, the stealth casts and the places that refuse them, the strikes barred on
// some maps, and the strikes that first test the player's condition or stance (their rows then
// run as the plain and target strikes do).
#include <cstdint>

#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "data/M000011Tbl.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/CInfinityDungeon.h"
#include "features/CItemProperty.h"
#include "features/CTeamMatch.h"
#include "game/MyInfoState.h"
#include "game/SkillExecution.h"
#include "features/fatewar/CFateWar.h"
#include "game/SkillRules.h"
#include "protocol/MessengerGuild.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "world/jProject.h"

namespace {

using Job3RuleResult = SkillCaseResult;

struct Colour {
    uint8_t r, g, b;
};
constexpr Colour kGreen{0, 255, 0}, kRed{255, 0, 0};

void SkillCasesJob3RulesNotice(int text, Colour c, int life) { g_SystemMsg.AddMsg(GetStringText(text), c.r, c.g, c.b, life); }

// Completes both kinds of self cast, which pass range 0 and type 2. It doesn't touch the spell
// state; the caller has to set that itself.
void Finish(SkillCall& c, int range, int effect1, uint8_t type) {
    jObject_MyPlayer& me = c.me;
    me.m_byRangeStep = static_cast<uint8_t>(range);
    me.m_sSkillEffectKind = static_cast<int16_t>(effect1);
    me.m_sSkillTargetEffectKind = 0;
    me.m_chSkillSpawnMode = type;
    c.SetCurrent();
}

// Steps 1-4 of the self casts: the developer grades skip both permission checks.
bool SelfCastMayGoOn(const SkillCall& c) {
    const bool developer = g_nAccountGrade >= 1;
    if (!developer && !c.JobBFits(true)) return false;
    if (!c.CooldownFree()) return false;
    if (!developer && !c.JobFits()) return false;
    // Applies to the developer grades as well, as does the cooldown above; only the two job tests
    // are waived for them.
    return c.Free(false);
}

// The skills differ only in their effect number. An id outside the switch is refused before the
// player is changed, so a new self cast needs a case here as well as its entry in kRuleRows.
Job3RuleResult SharedSelfCast(SkillCall& c) {
    if (!SelfCastMayGoOn(c)) return Job3RuleResult::Refused;
    int effect1 = 0;
    switch (c.Id()) {
    case 31102: effect1 = 2215; break;
    case 31202: effect1 = 2216; break;
    case 32102: effect1 = 2217; break;
    case 32202: effect1 = 2218; break;
    case 31206: effect1 = 2513; break;
    case 32206: effect1 = 2512; break;
    default: return Job3RuleResult::Refused;
    }
    c.me.m_nSpellState = 2;
    Finish(c, 0, effect1, 2);
    return Job3RuleResult::Done;
}

// The first place where stealth is refused, with its notice; text 0 when none holds.
struct StealthRefusal {
    // A refusal built from a text alone keeps the green colour and the life of 1000; text 0 means
    // that stealth may go on.
    int text = 0;
    Colour colour = kGreen;
    int life = 1000;
};

// The first matching place wins, so the order of the tests decides which notice appears. The
// function only reports; Stealth shows the notice and undoes the cast state.
StealthRefusal StealthRefusedHere(const SkillCall& c) {
    const bool first = c.Id() == 31304;
    const int t = g_nTheme, s = g_nStage;
    // Gives 31304 the first text and 32304 the second where the two skills word the same refusal
    // differently.
    const auto pick = [first](int a, int b) { return StealthRefusal{first ? a : b}; };
    if (t == 23 && (s == 16 || s == 17)) return pick(1090121, 1090121);
    if (t >= 1911 && t <= 1990) return pick(1090072, 1090072);
    if (t == 35 && (s == 2 || s == 3)) return pick(1074418, 1074418);
    if (t == 66 && s == 6) return pick(1090007, 1090006);
    if ((t == 10 || t == 110) && s >= 63 && s <= 68) return pick(1100064, 1100063);
    const bool combat = c.stage.m_bPlayerCombat;
    // 31304 names theme 102 first, 32304 the player combat: both flags set, they differ.
    if (first && (t == 102 || combat)) return {1065060};
    // With player combat and theme 102 both set, 32304 stops here with 1065058, while 31304 has
    // already returned 1065060.
    if (!first && combat) return {1065058};
    if (!first && t == 102) return {1065060};
    if (g_nPetState != -1) return pick(1030027, 1030027);
    if (g_nStateValueA == 2) return pick(1061029, 1061026);
    if (CTeamMatch::IsMatchMap(0)) return pick(1063027, 1063024);
    // On a war map 31304 is refused whatever the war's state, but 32304 only while that state is
    // 1.
    if (first ? CChaosWar::IsWarMap(t, s) : g_ChaosWar.GetState() == 1 && CChaosWar::IsWarMap(t, s))
        return pick(1065197, 1065197);
    // Here the state alone is enough to refuse 32304 on any map, while 31304 is judged by map and
    // lobby only.
    if (first ? CChaosServerWar::IsWarMap(t, s) || CChaosServerWar::IsWarLobby(t, s)
              : g_ChaosServerWar.GetState() == 1 || CChaosServerWar::IsWarMap(t, s))
        return pick(1065207, 1065207);
    if (CInfinityDungeon::IsDungeonMap(t, s)) return {1074285, first ? kGreen : kRed, 1600};
    if (g_nCastleWarState >= 2) return pick(1060034, 1060032);
    // The pointer can be null, so it is tested before either flag is read.
    if (g_pItemProperty && g_pItemProperty->m_bCombining) return pick(1082015, 1082015);
    if (g_pItemProperty && g_pItemProperty->m_bExtracting) return pick(1080046, 1080045);
    // Stands last so that the narrower texts above win: theme 1950 gives 1090072, not this one.
    // 32304 has no such limit.
    if (first && t >= 1000) return {1010139};
    return {};
}

Job3RuleResult Stealth(SkillCall& c) {
    if (!SelfCastMayGoOn(c)) return Job3RuleResult::Refused;
    jObject_MyPlayer& me = c.me;
    // Set before the place test, so the refusal below must put it back to 0; otherwise the player
    // would stay in the cast state without a cast.
    me.m_nSpellState = 2;
    if (const StealthRefusal no = StealthRefusedHere(c); no.text) {
        SkillCasesJob3RulesNotice(no.text, no.colour, no.life);
        me.m_nSpellState = 0;
        return Job3RuleResult::Refused;
    }
    me.SetStealthChance(c.Row(1));
    // A failed roll still plays the cast and starts the cooldown; only the stealth stays off.
    const int roll = plat::Rand() % 100 + 1;
    // The roll runs from 1 to 100, so a chance of 30 succeeds on 1-30, 0 always fails and 100
    // always succeeds. The chance is read back through the getter, so SetStealthChance has to come
    // first.
    me.SetStealth(me.GetStealthChance() >= static_cast<float>(roll) ? 1 : 0);
    Finish(c, 0, c.Id() == 31304 ? 2505 : 2506, 2);
    return Job3RuleResult::Done;
}

// The order decides who sees the notice: a skill still cooling down is refused silently, but on a
// barred map the notice appears even when the job would not fit.
Job3RuleResult MapBarredStrike(SkillCall& c) {
    if (!c.CooldownFree()) return Job3RuleResult::Refused;
    if (g_nTheme == 102 || g_FateWar.IsWarBattle()) {
        SkillCasesJob3RulesNotice(1015440, kRed, 1600);
        return Job3RuleResult::Refused;
    }
    if (!c.JobBFits(false)) return Job3RuleResult::Refused;
    // The damage reaches only the developer line: these strikes set no reach and hand the
    // action none.
    c.stage.m_nSkillDamage = SkillCall::Scaled(c.magic, c.Row(1));
    if (!c.Free(true)) return Job3RuleResult::Refused;
    jObject_MyPlayer& me = c.me;
    me.m_sSkillEffectKind = static_cast<int16_t>(c.Id() == 31306 ? 2509 : 2511);
    me.m_sSkillTargetEffectKind = 0;
    me.m_chSkillSpawnMode = 1;
    // Id, level and target count are written one by one here, not through SetCurrent as in Finish.
    // The range byte keeps its earlier value.
    me.m_nSkillID = c.Id();
    me.m_chSkillLevel = static_cast<int8_t>(c.Level());
    me.m_nMotionState = 6;
    me.m_chSkillTargetCount = c.data.byHitCount;
    return Job3RuleResult::Done;
}

// The three conditions are tested before the row runs, so a refusal changes nothing.
Job3RuleResult ConditionTestedStrike(SkillCall& c) {
    const int cond = c.me.m_chCondition;
    if (cond == 1 || cond == 5 || cond == 39) return Job3RuleResult::Refused;
    return Job3TargetStrike(c);
}

Job3RuleResult StandingStrike(SkillCall& c) {
    const int a = c.me.GetAction();
    // Any vertical speed refuses, rising or falling, and the action must be 0 or 9. Both are
    // tested before the plain strike can change the player.
    if (c.me.m_fVerticalSpeed != 0.0f || (a != 0 && a != 9)) return Job3RuleResult::Refused;
    return Job3PlainStrike(c);
}

struct RuleRow {
    int32_t id;
    SkillCase run;
};
constexpr RuleRow kRuleRows[] = {
    {31102, SharedSelfCast}, {31202, SharedSelfCast},        {31206, SharedSelfCast},  {31304, Stealth},
    {31306, MapBarredStrike}, {31401, ConditionTestedStrike}, {31506, StandingStrike},  {32102, SharedSelfCast},
    {32202, SharedSelfCast}, {32206, SharedSelfCast},        {32304, Stealth},         {32306, MapBarredStrike},
    {32506, StandingStrike},
};

}  // namespace

// A plain scan, so the rows need no order, but an id listed twice would use its first row. Null
// means that the id has no rule here.
SkillCase FindJob3RuleCase(int32_t id) {
    for (const RuleRow& r : kRuleRows)
        if (r.id == id) return r.run;
    return nullptr;
}

// Switches off the player's own effects of four kinds and leaves those of other owners alone. It
// goes through every slot without stopping at a match, because several can be active at once.
void ClearOwnCompanionEffects() {
    if (!g_pProject) return;
    for (int i = 0; i < jProject::kEffects; ++i) {
        jObject_Effect* e = g_pProject->GetEffect(i);
        if (!e || !e->m_bActive || e->m_nServerId != g_nMyPlayerIndex) continue;
        const int32_t k = e->m_nKind;
        // The kinds are listed singly because 1792 lies between them and must stay active; a range
        // test from 1791 to 1795 would switch it off too.
        if (k == 1791 || k == 1793 || k == 1794 || k == 1795) e->m_bActive = false;
    }
}
