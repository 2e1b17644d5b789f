// Job line 5 (ids 5BX0P: block B 1-3, group X 1-6, 1-5 in block 3, place P): the toggles of
// place 1, the stances of place 4 and one strike row per listed id of the other places.
#include <cstdint>
#include <iterator>

#include "game/SkillExecution.h"
#include "game/SkillStrikeRows.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject_MyPlayer.h"
#include "tables/StringTbl.h"

namespace job5 {
namespace {

using namespace strikerow;
using R = SkillCaseResult;
using J = Jump;
using S = Search;

constexpr Test kJob = Test::kJob, B = Test::kB, C = Test::kC;
constexpr Roll P = Roll::kP, M = Roll::kM, PS = Roll::kPS;

// A strike whose reach is value row 2 (or the row given).
constexpr Row Strike(int32_t id, Test t, Jump j, Roll roll, int param, int16_t e1, int16_t e2, int step,
                     Search s = Search::kNone, int reach = V(2)) {
    // The reach comes last so that most rows can omit it and take value row 2. 51603 passes V(3)
    // to read value row 3 instead, and 53405 passes a plain 1, which is stored as the range
    // itself.
    return {id, t, j, roll, Shot::kNone, reach, param, e1, e2, step, s};
}
constexpr int kNo = kNoParam;

// Sorted by id.
constexpr Row kRows[] = {
    Not2526(Strike(51102, C, J::kLenient, P, V(3), 2588, 1710, 2, S::kNearest)),
    Strike(51103, C, J::kLenient, P, V(3), 1744, 0, 7, S::kNearest),
    Strike(51105, kJob, J::kNone, P, V(3), 0, 1856, 1, S::kNearest),
    WithShot(Strike(51202, C, J::kLenient, P, kNo, 2590, 1720, 2, S::kStandard), Shot::kTable1),
    Presetting(Strike(51203, C, J::kStrict, P, V(3), 1747, 0, 18, S::kDash220), Preset::k100),
    Strike(51205, kJob, J::kNone, P, V(3), 1858, 0, 1, S::kNearest),
    Strike(51302, C, J::kLenient, M, V(5), 2596, 0, 6, S::kNearestRow2),
    Strike(51303, C, J::kLenient, M, V(4), 2622, 1748, 2, S::kNearest),
    Strike(51305, kJob, J::kNone, M, V(3), 0, 1861, 1, S::kNearest),
    Strike(51402, C, J::kLenient, P, kNo, 2591, 1724, 2, S::kStandard),
    Not8(Strike(51403, C, J::kStrict, P, V(3), 0, 0, 16, S::kNearest)),
    Strike(51405, kJob, J::kNone, P, V(3), 1863, 0, 40, S::kNearest),
    WithShot(Strike(51502, C, J::kLenient, P, kNo, 2593, 1727, 21, S::kNearest), Shot::kPlain),
    WithShot(Strike(51503, C, J::kLenient, P, V(4), 1745, 1746, 22, S::kNearest), Shot::kPlain),
    Strike(51505, kJob, J::kNone, P, V(3), 2661, 1866, 1, S::kNearest),
    Strike(51602, kJob, J::kLenient, P, V(3), 2653, 0, 1),
    Strike(51603, kJob, J::kLenient, P, V(2), 0, 2654, 1, S::kNone, V(3)),
    Strike(51605, kJob, J::kNone, P, V(3), 0, 1868, 1, S::kNearestWide),
    Not2526(Strike(52102, C, J::kLenient, P, kNo, 2589, 1715, 2)),
    Not2526(Strike(52103, C, J::kLenient, P, V(3), 1750, 0, 7, S::kNearest)),
    Strike(52105, kJob, J::kNone, P, V(3), 0, 1857, 1),
    WithShot(Strike(52202, C, J::kLenient, P, kNo, 2598, 1721, 2, S::kStandard), Shot::kTable1),
    Strike(52203, C, J::kLenient, P, V(3), 1739, 0, 1, S::kNearest),
    Strike(52205, kJob, J::kNone, P, V(3), 0, 1860, 1, S::kNearest),
    Strike(52302, C, J::kLenient, M, V(5), 2597, 0, 6, S::kNearestRow2),
    Strike(52303, C, J::kLenient, M, V(4), 2620, 1737, 1, S::kNearest),
    Strike(52305, kJob, J::kNone, M, V(3), 0, 1862, 1, S::kNearest),
    Strike(52402, C, J::kLenient, P, kNo, 2592, 1725, 1, S::kStandard),
    Not8(Strike(52403, C, J::kStrict, P, V(3), 1751, 0, 12, S::kNearest)),
    Strike(52405, kJob, J::kNone, P, V(3), 0, 1865, 1, S::kNearest),
    WithShot(Strike(52502, C, J::kLenient, P, kNo, 2594, 1732, 21, S::kNearest), Shot::kPlain),
    WithShot(Strike(52503, C, J::kLenient, P, V(3), 1742, 0, 22, S::kNearest), Shot::kPlain),
    Strike(52505, kJob, J::kNone, P, V(3), 2662, 1867, 1, S::kNearestWide),
    Strike(52602, kJob, J::kLenient, P, V(3), 2655, 0, 1),
    // The reach byte is value row 3; the search in player combat still reaches value row 2 x 50.
    Strike(52603, kJob, J::kNone, P, V(2), 2656, 1849, 1, S::kNearest, V(3)),
    Strike(52605, kJob, J::kNone, P, V(3), 0, 1869, 1, S::kNearestWide),
    Not2526(Strike(53102, B, J::kLenient, P, kNo, 1931, 0, 1)),
    WithShot(Strike(53103, B, J::kLenient, P, V(3), 2680, 0, 2, S::kMixed1), Shot::kTable),
    Not2526(Strike(53105, B, J::kLenient, P, V(2), 1933, 0, 2, S::kNone, V(3))),
    Property(Strike(53202, C, J::kAtMost0, P, V(3), 1771, 0, 1)),
    Property(Strike(53203, C, J::kAtMost0, P, V(3), 1773, 0, 1)),
    Strike(53205, kJob, J::kNone, P, V(3), 0, 1870, 1, S::kNearestWide),
    Strike(53302, C, J::kLenient, M, V(5), 2758, 1797, kCast2, S::kNearest),
    Strike(53303, C, J::kLenient, M, V(5), 1798, 0, kCast2, S::kNearest),
    Strike(53305, kJob, J::kNone, M, V(3), 2663, 1871, 1),
    Strike(53402, C, J::kLenient, PS, kNo, 0, 0, 31, S::kPick0),
    Not2526(Strike(53403, C, J::kLenient, PS, V(4), 2688, 0, 1)),
    Strike(53405, C, J::kLenient, PS, kNo, 2689, 0, 12, S::kNone, 1),
    WithShot(Strike(53502, kJob, J::kNone, P, V(4), 2670, 0, 12), Shot::kKindBonus),
    Strike(53503, kJob, J::kLenient, P, V(3), 1886, 0, 2),
    Strike(53505, B, J::kLenient, P, V(4), 2669, 0, 31, S::kPick0),
};
// A row put in out of order stops the build here; at run time FindRow's binary search could miss
// it and the skill would have no case. Rows for places 1 and 4 would never be used, since
// FindJob5Case answers those places before it looks at the table.
static_assert(SortedById(kRows), "the rows are sorted by id");

void Notice(int text, int red, int green, int blue, int life) {
    g_SystemMsg.AddMsg(GetStringText(text), red, green, blue, life);
}

// Serves every place 1 id of the line, so block and group are read back from the id to choose the
// texts and the last argument. The mode test comes first, and a refusal there shows its notice
// without reaching RunToggle.
R Toggle(SkillCall& c) {
    const bool block3 = c.Id() / 1000 == 53;
    // In mode kind 1 no toggle of the line starts.
    if (c.me.m_cSpecialMode == 1) {
        Notice(block3 ? 1015437 : 1015436, 255, 50, 50, 1000);
        return R::Refused;
    }
    const int group = c.Id() / 100 % 10;
    // Only block 3 can pass 2, and its group 2 is the exception: 53301 passes 2, while 53201 and
    // all of blocks 1 and 2 pass 1.
    const bool row2 = block3 && (group == 1 || group == 3 || group == 4 || group == 5);
    return RunToggle(c, block3 ? 1015439 : 1015438, row2 ? 2 : 1);
}

// One stance serves every block and group with the same effect. Besides the job it requires aura
// entry 1 to be off, and both are settled before Stance looks at the cooldown and the player's
// state.
R Place4Stance(SkillCall& c) { return Stance(c, c.JobFits() && !c.me.m_Server.abAura[1], 2660); }

R StrikeCase(SkillCall& c) {
    const Row* r = FindRow(std::begin(kRows), std::end(kRows), c.Id());
    // FindJob5Case hands out this function only for ids that have a row, so the refusal covers a
    // call made with any other id.
    return r ? RunStrike(c, *r) : R::Refused;
}

}  // namespace
}  // namespace job5

SkillCase FindJob5Case(int32_t id) {
    // Places 1 and 4 need no row: any valid block and group will do, so 51101 gives the toggle and
    // 53504 the stance. 53601 gives 0 and then null, as block 3 has no group 6.
    switch (strikerow::PlaceInLine(id, 5)) {
    case 0: return nullptr;
    case 1: return job5::Toggle;
    case 4: return job5::Place4Stance;
    default: break;
    }
    // Places 2, 3 and 5 count only when their id is in the table. The row found here is not kept;
    // StrikeCase looks it up again from the call's id.
    return strikerow::FindRow(std::begin(job5::kRows), std::end(job5::kRows), id) ? job5::StrikeCase : nullptr;
}
