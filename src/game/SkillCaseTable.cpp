// Which case carries out which skill id: rows of id ranges, sorted, searched by one function.
// The families whose ids carry a row of values each (job line 3's strikes and casts) are asked
// first. Ids without a row (the gaps, 0, negative ids, the families still to come) have no case.
#include <algorithm>
#include <iterator>

#include "core/IdRanges.h"
#include "game/SkillExecution.h"

namespace {

struct SkillCaseRow {
    int32_t first, last;
    SkillCase run;
};

constexpr SkillCaseRow kSkillCaseTableRows[] = {
    {1, 1, ActiveBarSwitch},
    {3, 3, ToggleSkill},
    {4, 4, BasicAttack47},
    {6, 6, ChargeRelease},
    {7, 7, BasicAttack47},
    {8, 10, ChargeRelease},
    {103, 103, ToggleSkill},
    {105, 106, AltFormStrike},
    {108, 108, ToggleSkill},
    {111, 112, StateMotion},
    {113, 113, GaugeRequest113},
    {114, 114, ActiveBarSwitch},
    {115, 115, StateMotion},
    {1001, 1001, Protection1001},
    {1002, 1003, BasicMeleeOrRanged},
    {10211, 10212, BasicMeleeOrRanged},
    {11112, 11112, BasicMeleeOrRanged},
    {11211, 11211, BasicMeleeOrRanged},
    {13209, 13210, BasicMeleeOrRanged},
    {14110, 14110, BasicMeleeOrRanged},
    {14209, 14209, BasicMeleeOrRanged},
};

static_assert(IdRangesSortedApart(kSkillCaseTableRows), "the rows are sorted and do not overlap");

}  // namespace

SkillCase FindSkillCase(int32_t id) {
    if (SkillCase rule = FindJob3RuleCase(id)) return rule;
    if (SkillCase job2 = FindJob2Case(id)) return job2;
    if (SkillCase job1 = FindJob1Case(id)) return job1;
    if (SkillCase cast = FindJob1CastCase(id)) return cast;
    if (SkillCase late = FindJob3LastCase(id)) return late;
    if (SkillCase job4 = FindJob4Case(id)) return job4;
    if (SkillCase job5 = FindJob5Case(id)) return job5;
    if (SkillCase job6 = FindJob6Case(id)) return job6;
    if (SkillCase soul = FindSoulCase(id)) return soul;
    if (IsJob3PlainStrike(id)) return Job3PlainStrike;
    if (IsJob3SelfCast(id)) return Job3SelfCast;
    if (IsJob3TargetStrike(id)) return Job3TargetStrike;
    const SkillCaseRow* row = FindIdRange(kSkillCaseTableRows, id);
    return row ? row->run : nullptr;
}
