// Job line 3's plain strikes and self casts: one row of values per skill, read by one function
// per family. The strikes hand their damage to the action, which finds its own hits; the self
// casts play an action or a cast without damage.
#include <algorithm>
#include <iterator>

#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "game/SkillExecution.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"

namespace {

using R = SkillCaseResult;

enum Check : uint8_t { kJob, kJobB, kJobBFaction };
// The jump test of the free check, and the actions that refuse beside it.
enum Jump : uint8_t { kLenient, kStill, kNoJumpTest };
enum Not : uint8_t { kAny, kNot2526, kNot8 };
// A reach or parameter read from value row k is written -k - 1; -100 is none.
constexpr int V(int k) { return -k - 1; }
constexpr int kNone = -100;
// An attack step, or the cast step 2.
constexpr int kCast2 = -2;
// The first effect kind left as it is.
constexpr int kKeep = -1;

struct Job3Row {
    int32_t id;
    Check check;
    uint8_t damageRow;  // the physical roll with this row; 0 for no damage
    Jump jump;
    Not not_;
    int reach;
    int effect1, effect2;
    int step;
    int param;
    uint8_t type;
};

// The plain strikes.
constexpr Job3Row kStrikes[] = {
    {31101, kJobB, 1, kLenient, kNot2526, V(2), 1236, 0, 2, V(2), 1},
    {31103, kJobB, 1, kLenient, kNot2526, V(2), 1258, 0, 11, kNone, 1},
    {31104, kJobB, 1, kStill, kNot2526, 1, 1280, 0, 12, V(3), 1},
    {31107, kJobB, 1, kLenient, kNot2526, V(2), 1231, 0, 1, V(4), 1},
    {31108, kJobB, 1, kLenient, kNot2526, 1, 1262, 0, 7, kNone, 1},
    {31201, kJobB, 1, kLenient, kAny, V(2), 1240, 1239, 7, kNone, 1},
    {31210, kJob, 1, kLenient, kAny, V(2), 0, 0, 29, V(3), 1},
    {31403, kJobB, 1, kLenient, kAny, 1, 1305, 1305, 2, V(3), 1},
    {31404, kJobB, 1, kLenient, kAny, V(2), 1304, 0, 3, V(3), 1},
    {31405, kJobB, 1, kStill, kAny, V(2), 1310, 0, 6, V(3), 1},
    {31406, kJobB, 1, kLenient, kAny, 1, 1306, 0, 2, V(4), 1},
    {31407, kJobB, 1, kLenient, kAny, V(2), 1307, 1307, 2, kNone, 1},
    {31409, kJobB, 1, kLenient, kAny, V(2), 1308, 1308, 7, kNone, 1},
    {31411, kJob, 1, kLenient, kAny, V(2), 2578, 1500, 2, V(4), 1},
    {31601, kJob, 1, kLenient, kAny, 0, 1829, 0, 3, V(3), 1},
    {31602, kJob, 1, kNoJumpTest, kAny, 0, 1831, 0, 12, V(3), 1},
    {31603, kJob, 1, kStill, kAny, 0, 1832, 0, 26, V(3), 1},
    {31605, kJob, 1, kNoJumpTest, kAny, 0, 1834, 0, 12, V(3), 1},
    {32101, kJobB, 2, kLenient, kNot2526, V(3), 1244, 1243, 3, V(4), 1},
    {32103, kJobB, 1, kLenient, kNot2526, V(2), 1259, 0, 7, kNone, 1},
    {32104, kJobB, 1, kStill, kNot2526, 1, 1281, 0, 12, V(3), 1},
    {32107, kJobB, 2, kLenient, kNot2526, V(3), 1242, 1241, 2, V(4), 1},
    {32108, kJobB, 1, kLenient, kNot2526, 1, 1260, 0, 9, kNone, 1},
    {32109, kJob, 1, kLenient, kNot2526, V(2), 1295, 0, 3, V(3), 1},
    {32210, kJob, 1, kLenient, kAny, V(2), 0, 0, 29, V(3), 1},
    {32403, kJobB, 1, kStill, kAny, 1, 1318, 0, 7, V(3), 1},
    {32404, kJobB, 1, kLenient, kAny, V(2), 1314, 0, 3, V(3), 1},
    {32405, kJobB, 1, kStill, kAny, V(2), 1313, 0, 6, V(3), 1},
    {32408, kJobB, 1, kStill, kNot8, V(2), 0, 0, 16, kNone, 1},
    {32409, kJobB, 1, kLenient, kAny, V(2), 1311, 1311, 7, kNone, 1},
    {32411, kJob, 1, kLenient, kAny, V(2), 0, 0, 2, V(4), 1},
    {32601, kJob, 1, kLenient, kAny, 0, 1838, 0, 13, V(3), 1},
    {32602, kJob, 1, kLenient, kAny, 0, 1839, 0, 12, V(3), 1},
    {32603, kJob, 1, kStill, kAny, 0, 1840, 0, 26, V(3), 1},
    {32605, kJob, 1, kLenient, kAny, 0, 1842, 0, 12, V(4), 1},
    {33101, kJobB, 1, kLenient, kNot2526, V(2), 1915, 0, 1, V(3), 1},
    {33103, kJobB, 1, kLenient, kNot2526, V(2), 1918, 0, 29, kNone, 1},
    {33106, kJobB, 1, kLenient, kNot2526, V(3), 1923, 0, 12, V(2), 1},
    {33108, kJobB, 1, kLenient, kNot2526, V(2), 1924, 0, 2, V(3), 1},
    {33110, kJobB, 1, kLenient, kNot2526, V(2), 1926, 0, 2, V(2), 1},
};

// The self casts; 33107's damage reaches only the developer line.
constexpr Job3Row kSelfCasts[] = {
    {31105, kJobB, 0, kLenient, kAny, 0, 2507, 0, kCast2, kNone, 2},
    {31204, kJobB, 0, kLenient, kAny, 0, kKeep, 0, kCast2, kNone, 0},
    {31402, kJobB, 0, kStill, kAny, 1, 2518, 0, 12, kNone, 1},
    {31503, kJob, 0, kStill, kAny, 0, 1424, 0, 12, kNone, 1},
    {31507, kJob, 0, kStill, kAny, 0, 1429, 0, 6, kNone, 1},
    {31606, kJob, 0, kStill, kAny, 0, 2646, 0, kCast2, V(1), 2},
    {32105, kJobB, 0, kLenient, kAny, 0, 2510, 0, kCast2, kNone, 2},
    {32204, kJobB, 0, kLenient, kAny, 0, kKeep, 0, kCast2, kNone, 0},
    {32402, kJobB, 0, kStill, kAny, 1, 2519, 0, 12, kNone, 1},
    {32503, kJob, 0, kStill, kAny, 0, 2532, 0, 12, kNone, 1},
    {32507, kJob, 0, kStill, kAny, 0, 2535, 0, 6, kNone, 1},
    {32606, kJob, 0, kStill, kAny, 0, 2650, 0, kCast2, V(1), 2},
    {33107, kJobB, 1, kLenient, kNot2526, 0, 2676, 0, kCast2, kNone, 2},
    {33203, kJobB, 0, kLenient, kAny, 0, 2623, 0, kCast2, kNone, 2},
    {33206, kJobB, 0, kLenient, kAny, 0, 2625, 0, kCast2, kNone, 2},
    {33303, kJobB, 0, kStill, kAny, 0, 2630, 0, kCast2, kNone, 2},
};

template <size_t N>
constexpr bool SortedById(const Job3Row (&rows)[N]) {
    for (size_t i = 1; i < N; ++i)
        if (rows[i].id <= rows[i - 1].id) return false;
    return true;
}
static_assert(SortedById(kStrikes) && SortedById(kSelfCasts), "the rows are sorted by id");

template <size_t N>
const Job3Row* Find(const Job3Row (&rows)[N], int32_t id) {
    const Job3Row* it = std::lower_bound(std::begin(rows), std::end(rows), id,
                                         [](const Job3Row& r, int32_t v) { return r.id < v; });
    return it != std::end(rows) && it->id == id ? it : nullptr;
}

bool Permitted(const SkillCall& c, Check check) {
    const MyInfoState& st = g_MyInfoState;
    if (check == kJob) return c.JobFits();
    if (st.m_cJob2 != c.data.v3) return false;
    return check != kJobBFaction || st.m_cFaction + 1 == c.data.v2;
}

bool FreeFor(const SkillCall& c, const Job3Row& r) {
    jObject_MyPlayer& me = c.me;
    if (me.m_nMotionState != 0 || me.m_nSpellState != 0 || me.m_nHitState != 0 || me.GetKnockBack() != 0) return false;
    if (r.jump == kLenient && me.m_nRideState == 2) return false;
    if (r.jump == kStill && me.m_nRideState != 0) return false;
    const int a = me.GetAction();
    if (r.not_ == kNot2526 && (a == 25 || a == 26)) return false;
    if (r.not_ == kNot8 && a == 8) return false;
    return true;
}

float RowOrConst(const SkillCall& c, int v) { return v <= V(0) ? c.Row(-v - 1) : static_cast<float>(v); }

R Run(SkillCall& c, const Job3Row& r, bool damages) {
    if (!c.CooldownFree() || !Permitted(c, r.check)) return R::Refused;
    if (r.damageRow) c.stage.m_nSkillDamage = SkillCall::Scaled(c.phys, c.Row(r.damageRow));
    if (!FreeFor(c, r)) return R::Refused;
    jObject_MyPlayer& me = c.me;
    if (r.step == kCast2) me.m_nSpellState = 2;
    me.m_byRangeStep = static_cast<uint8_t>(WholeOf(RowOrConst(c, r.reach)));
    if (r.effect1 != kKeep) me.m_sSkillEffectKind = static_cast<int16_t>(r.effect1);
    me.m_sSkillTargetEffectKind = static_cast<int16_t>(r.effect2);
    me.m_chSkillSpawnMode = r.type;
    me.m_chSkillTargetCount = c.data.byHitCount;
    me.m_nSkillID = c.Id();
    me.m_chSkillLevel = static_cast<int8_t>(c.Level());
    if (damages) me.SetAttackDamage(c.stage.m_nSkillDamage);
    if (r.param != kNone) me.m_fSkillValue = RowOrConst(c, r.param);
    if (r.id == 32411) me.m_nSkillRepeat = 1;
    if (r.step > 0) me.m_nMotionState = r.step;
    return R::Done;
}

}  // namespace

bool IsJob3PlainStrike(int32_t id) { return Find(kStrikes, id) != nullptr; }
bool IsJob3SelfCast(int32_t id) { return Find(kSelfCasts, id) != nullptr; }

R Job3PlainStrike(SkillCall& c) {
    const Job3Row* r = Find(kStrikes, c.Id());
    return r ? Run(c, *r, true) : R::Refused;
}

R Job3SelfCast(SkillCall& c) {
    const Job3Row* r = Find(kSelfCasts, c.Id());
    return r ? Run(c, *r, false) : R::Refused;
}
