// Job line 6 (ids 6BX0P: block B 1-3, group X 1-6, 1-5 in block 3): the stances of place 1 and
// one strike row per group of place 3; places 2, 4 and 5 have no case.
#include <cstdint>
#include <iterator>

#include "game/SkillExecution.h"
#include "game/SkillStrikeRows.h"
#include "objects/jObject_MyPlayer.h"

namespace job6 {
namespace {

using namespace strikerow;
using R = SkillCaseResult;
using J = Jump;

constexpr Test D = Test::kD;
constexpr Roll P = Roll::kP, M = Roll::kM;

// A strike of the fourth job code, lenient, its reach value row 2 (or the row given).
constexpr Row Strike(int32_t id, Roll roll, int param, int16_t e1, int16_t e2, int step, int reach = V(2)) {
    return {id, D, J::kLenient, roll, Shot::kNone, reach, param, e1, e2, step};
}

// Sorted by id.
constexpr Row kRows[] = {
    Strike(61103, P, V(4), 2672, 1888, 2),
    Strike(61203, P, V(3), 1891, 0, 2),
    Strike(61303, M, V(3), 1892, 0, 2),
    Strike(61403, P, V(3), 1895, 0, 12),
    Strike(61503, P, V(3), 1896, 0, 12),
    Strike(61603, P, V(2), 1897, 0, 3, V(3)),
    Strike(62103, P, V(3), 2673, 1898, 12),
    Strike(62203, P, V(3), 1907, 0, 2),
    Strike(62303, M, V(3), 1908, 0, kCast2),
    Strike(62403, P, V(3), 1909, 0, 12),
    Strike(62503, P, V(3), 1910, 0, 12),
    Strike(62603, P, V(2), 2674, 1911, 3, V(3)),
    {63103, Test::kB, J::kLenient, P, Shot::kNone, V(2), V(3), 1939, 0, 2, Search::kNone, true},
    Strike(63203, P, V(3), 1912, 0, 1),
    Strike(63303, M, V(3), 1913, 0, 1),
    {63403, D, J::kLenient, Roll::kPS, Shot::kNone, V(2), V(3), 2690, 0, 2, Search::kStandard},
    Strike(63503, P, V(3), 1914, 0, 12),
};
static_assert(SortedById(kRows), "the rows are sorted by id");

R Place1Stance(SkillCall& c) { return Stance(c, JobDFits(c) && !c.me.m_Server.abAura[0], 2671); }

R StrikeCase(SkillCall& c) {
    const Row* r = FindRow(std::begin(kRows), std::end(kRows), c.Id());
    return r ? RunStrike(c, *r) : R::Refused;
}

}  // namespace
}  // namespace job6

SkillCase FindJob6Case(int32_t id) {
    switch (strikerow::PlaceInLine(id, 6)) {
    case 1: return job6::Place1Stance;
    case 3: return job6::StrikeCase;
    default: return nullptr;
    }
}
