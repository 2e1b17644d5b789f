#pragma once
// The strike that the last groups of job line 3 and job lines 5 and 6 share, as one row of
// values per skill id, and the stance step of those lines. The rows live with their families;
// one function runs a strike row, one the stance step.
#include <cstdint>

#include "game/SkillExecution.h"

namespace strikerow {

// Whose job the skill asks for: the job, or the second, third or fourth job code.
enum class Test : uint8_t { kJob, kB, kC, kD };
// The jump test of the free check: none may run, any but kind 2, not looked at, none above 0.
enum class Jump : uint8_t { kStrict, kLenient, kNone, kAtMost0 };
// The roll and its percentage (value row 1): physical, physical with skill 33403's stance bonus,
// magic; none computes no damage and hands the action none.
enum class Roll : uint8_t { kNone, kP, kPS, kM };
// A shot's projectile and what it adds: nothing, the projectile bonus by kind, the ammunition
// table's bonus (with the mode-1 calls, which let the unlimited ammunition stand in).
enum class Shot : uint8_t { kNone, kPlain, kKindBonus, kTable, kTable1 };
// The target searches after the set-up.
enum class Search : uint8_t {
    kNone,
    kStandard,     // combined pick 1, else monsters then players pick 2; value row 2 x 50
    kPick1,        // pick 1 in both branches
    kPick0,        // combined pick 1, else pick 0
    kPick2Byte,    // pick 2 in both branches over the reach byte x 50
    kNearest,      // nearest first over the reach byte x 50; combined over value row 2 x 50
    kNearestWide,  // the same with the monster search over the reach byte x 100
    kNearestRow2,  // combined pick 1, else nearest first, all over value row 2 x 50
    kMixed1,       // the mixed collector, one target, pick 2
    kDash,         // one target, pick 3, over (whole value row 2) x 50 + 120, band 200
    kDash220,      // one target, pick 3, over 220 pixels, band 100
};
// What target entry 0 holds before the set-up: untouched, (whole value row 2) x 50, or 100.
enum class Preset : uint8_t { kNone, kRow2x50, k100 };

// A reach or parameter of value row k is written V(k); a reach may also be a constant >= 0 or
// value row 2 x 50 in pixels; a parameter may be none.
constexpr int V(int k) { return -k - 1; }
constexpr int kNoParam = -100;
constexpr int kPixels2 = -101;
// The cast step 2 in place of an attack step.
constexpr int kCast2 = -2;

struct Row {
    int32_t id;
    Test test;
    Jump jump;
    Roll roll;
    Shot shot;
    int reach;
    int param;
    int16_t effect1, effect2;
    int step;
    Search search = Search::kNone;
    bool not2526 = false;   // refused while the current action is 25 or 26
    bool not8 = false;      // refused while the current action is 8
    bool property = false;  // the property-inventory check after the job test
    Preset preset = Preset::kNone;
    bool moveSpeed = false;  // the horizontal move speed becomes value row 3
};

// The row's additions to its strike.
constexpr Row Not2526(Row r) {
    r.not2526 = true;
    return r;
}
constexpr Row Not8(Row r) {
    r.not8 = true;
    return r;
}
constexpr Row WithShot(Row r, Shot s) {
    r.shot = s;
    return r;
}
constexpr Row Property(Row r) {
    r.property = true;
    return r;
}
constexpr Row Presetting(Row r, Preset p) {
    r.preset = p;
    return r;
}

template <size_t N>
constexpr bool SortedById(const Row (&rows)[N]) {
    for (size_t i = 1; i < N; ++i)
        if (rows[i].id <= rows[i - 1].id) return false;
    return true;
}

// The row of the id among sorted rows, or null.
const Row* FindRow(const Row* first, const Row* last, int32_t id);

// Runs a strike row: cooldown, job test, free check, damage, projectile, set-up, targets.
SkillCaseResult RunStrike(SkillCall& c, const Row& r);
// A stance: the cooldown, the permission the caller judged, the strict free check, then the
// stance step: cast step 2, no reach, the first effect, attack type 2.
SkillCaseResult Stance(SkillCall& c, bool permitted, int16_t effect);
// The place (1-5) of an id LBXPP of job line L: block B 1-3, group X 1-6 (1-5 in block 3),
// place PP; 0 for an id outside the line's groups.
int PlaceInLine(int32_t id, int line);
// The free check of a strike row's jump rule and actions.
bool StrikeFree(const SkillCall& c, Jump jump, bool not2526, bool not8);
// The job tests of the third and fourth job codes.
bool JobCFits(const SkillCall& c);
bool JobDFits(const SkillCall& c);

}  // namespace strikerow
