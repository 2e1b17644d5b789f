// The last two groups of job line 3 (33402-33411, 33501-33512) and the strike and stance step
// that job lines 5 and 6 take from them: one row of values per skill id, run by one function.
// The ids between the groups (33412-33500, 33510) have no row.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "game/SkillExecution.h"
#include "game/SkillRules.h"
#include "game/SkillStrikeRows.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"

namespace strikerow {
namespace {

using R = SkillCaseResult;

// Clamping first keeps an oversized value at the end of the 16-bit range instead of wrapping to
// the other sign: 40000 becomes 32767, where a bare cast would give -25536.
int16_t Entry16(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

// Row tables hold a value row's number as a negative code that this undoes: -4 reads row 3, since
// 4 - 1 = 3. There is no branch for plain numbers, so the caller must first rule out kNoParam.
float ParamOf(const SkillCall& c, int v) { return c.Row(-v - 1); }

// A reach comes in three forms: the pixel marker, a negative code for a value row, or a plain
// number that is returned unchanged. The marker is tested first so that it is never decoded as a
// row. RunStrike stores the result in one unsigned byte, so it has to stay within 0-255; in the
// pixel form a value row 2 of 4 gives 200.
int ReachByteOf(const SkillCall& c, int reach) {
    if (reach == kPixels2) return WholeOf(static_cast<double>(c.Row(2)) * 50.0);
    if (reach < 0) return WholeOf(c.Row(-reach - 1));
    return reach;
}

bool TestFits(const SkillCall& c, Test t) {
    switch (t) {
    case Test::kJob: return c.JobFits();
    case Test::kB: return c.JobBFits(false);
    case Test::kC: return JobCFits(c);
    case Test::kD: return JobDFits(c);
    }
    // A test without a case above refuses, so a new Test value stays barred until it is handled
    // here.
    return false;
}

// One projectile: from the ammunition when the main weapon fits, else the second weapon's kind.
int TakeProjectile(const SkillCall& c, int mode) {
    if (c.mainFits) return g_MyInfoState.UseAmmunition(1, mode);
    if (c.secondFits) return g_MyInfoState.GetProjectileKind(mode);
    // Neither weapon fits. RunStrike takes any kind of 0 or less as no projectile and refuses the
    // shot.
    return 0;
}

// Searches that find nothing leave the strike to go on.
void SearchFor(SkillCall& c, Search s) {
    MyStage& st = c.stage;
    jObject_MyPlayer* me = &c.me;
    const int row2 = WholeOf(static_cast<double>(c.Row(2)) * 50.0);
    // Reads the range byte that RunStrike has just written, so the byte must be set before the
    // search. A step of 3 searches 150 wide.
    const int byte50 = me->m_byRangeStep * 50;
    const int count = c.data.byHitCount;
    const int most = me->m_chSkillTargetCount;
    const bool pvp = st.IsPvPAllowed(nullptr);
    // The box search: the combined collector in player combat, else monsters, then players.
    const auto box = [&](int reach, int n, int below, int above, int pvpPick, int otherPick) {
        // Outside player combat, players are searched only when the monster search reports
        // nothing. The two paths can carry different pick values, which is why the box takes both.
        if (pvp) {
            st.CollectSkillTargets(me, reach, n, below, above, pvpPick);
        } else if (!st.CollectMonsterTargets(me, reach, n, below, above, otherPick)) {
            st.CollectPlayerTargets(me, reach, n, below, above, otherPick);
        }
    };
    switch (s) {
    case Search::kNone: return;
    case Search::kStandard: return box(row2, count, 50, -70, 1, 2);
    case Search::kPick1: return box(row2, count, 50, -70, 1, 1);
    case Search::kPick0: return box(row2, count, 50, -70, 1, 0);
    case Search::kPick2Byte: return box(byte50, count, 50, -70, 2, 2);
    // Value row 2 is made whole before it is scaled, then 120 is added: a row of 3 reaches 3 x 50
    // + 120 = 270. One target is asked for, in a taller band than the standard search uses.
    case Search::kDash: return box(WholeOf(static_cast<double>(WholeOf(c.Row(2))) * 50.0 + 120.0), 1, 200, -200, 3, 3);
    case Search::kDash220: return box(220, 1, 100, -100, 3, 3);
    case Search::kMixed1:
        if (pvp) {
            st.CollectMixedTargets(me, row2, 1, 50, -70, 2);
        } else if (!st.CollectMonsterTargets(me, row2, 1, 50, -70, 2)) {
            st.CollectPlayerTargets(me, row2, 1, 50, -70, 2);
        }
        return;
    case Search::kNearestRow2:
        if (pvp) {
            st.CollectSkillTargets(me, row2, count, 50, -70, 1);
        } else if (!st.ListNearestMonsters(me, row2, count, 100, -100)) {
            st.ListNearestPlayers(me, row2, count, 100, -100);
        }
        return;
    // The two nearest searches differ only in the monster reach outside player combat. With a
    // range step of 3 the wide one looks 300 far for monsters and the other 150, while both fall
    // back to players within 150. In player combat both use value row 2 and ask for one target.
    case Search::kNearest:
    case Search::kNearestWide:
        // The nearest-first lists keep up to six whatever count they are given.
        if (pvp) {
            st.ListNearestMixed(me, row2, 1, 100, -100);
        } else if (!st.ListNearestMonsters(me, s == Search::kNearestWide ? me->m_byRangeStep * 100 : byte50, most,
                                           100, -100)) {
            st.ListNearestPlayers(me, byte50, most, 100, -100);
        }
        return;
    }
}

}  // namespace

// A binary search over the half-open range, so the rows must be sorted by id. lower_bound stops at
// the first id that is not smaller: a search for 33403 stops at 33404, and only the equality test
// turns that into null.
const Row* FindRow(const Row* first, const Row* last, int32_t id) {
    const Row* it = std::lower_bound(first, last, id, [](const Row& r, int32_t v) { return r.id < v; });
    return it != last && it->id == id ? it : nullptr;
}

int PlaceInLine(int32_t id, int line) {
    if (id < line * 10000 + 1000 || id > line * 10000 + 3999) return 0;
    const int block = id / 1000 % 10, group = id / 100 % 10, place = id % 100;
    if (group < 1 || group > (block == 3 ? 5 : 6) || place < 1 || place > 5) return 0;
    return place;
}

bool JobCFits(const SkillCall& c) { return g_MyInfoState.m_cField04 == c.data.v10; }

// The fourth job code is held in a byte of the record: both sides compare as signed bytes.
bool JobDFits(const SkillCall& c) { return g_MyInfoState.m_cField05 == static_cast<int8_t>(c.data.b11); }

// The shared gate of strikes and stances, which changes nothing itself. Motion, spell and hit
// state must all be 0, so a strike or stance that has set one of them blocks the next until it is
// cleared.
bool StrikeFree(const SkillCall& c, Jump jump, bool not2526, bool not8) {
    const jObject_MyPlayer& me = c.me;
    if (me.m_nMotionState != 0 || me.m_nSpellState != 0 || me.m_nHitState != 0) return false;
    if (c.me.GetKnockBack() != 0) return false;
    // The jump rules differ in what they let through: kStrict accepts only 0, kLenient everything
    // but 2, kAtMost0 also negative values, and kNone skips the test. A state of 1 passes kLenient
    // and fails kStrict.
    const int jumpKind = me.m_nRideState;
    if (jump == Jump::kStrict && jumpKind != 0) return false;
    if (jump == Jump::kLenient && jumpKind == 2) return false;
    if (jump == Jump::kAtMost0 && jumpKind > 0) return false;
    const int a = c.me.GetAction();
    if (not2526 && (a == 25 || a == 26)) return false;
    return !(not8 && a == 8);
}

// Runs one row in a fixed order: tests, damage roll, projectile, player fields, search. The
// player's fields are written only after the last possible refusal, so a refused strike leaves
// them as they were.
R RunStrike(SkillCall& c, const Row& r) {
    if (!c.CooldownFree() || !TestFits(c, r.test)) return R::Refused;
    if (r.property && !c.PropertyInventoryFree()) return R::Refused;
    if (!StrikeFree(c, r.jump, r.not2526, r.not8)) return R::Refused;
    MyStage& st = c.stage;
    if (r.roll != Roll::kNone) {
        // Value row 1 is the percentage, and kPS rows add the 33403 bonus before scaling: a row of
        // 150 with a bonus of 20 scales by 170.
        float percent = c.Row(1);
        if (r.roll == Roll::kPS) percent += static_cast<float>(GetSkill33403Bonus());
        st.m_nSkillDamage = SkillCall::Scaled(r.roll == Roll::kM ? c.magic : c.phys, percent);
    }
    // A shot without a projectile is refused before anything is written, so a use that fires
    // nothing is not booked.
    if (r.shot != Shot::kNone) {
        // Comes after the job, cooldown and motion tests, so a strike that those refuse never
        // reaches UseAmmunition.
        const int kind = TakeProjectile(c, r.shot == Shot::kTable1 ? 1 : 0);
        if (kind <= 0) return R::Refused;
        int bonus = 0;
        if (r.shot == Shot::kKindBonus) bonus = MyStage::GetProjectileBonus(kind);
        if (r.shot == Shot::kTable || r.shot == Shot::kTable1) bonus = BulletBonus(kind, true);
        // A rolled damage at the top of the int range keeps it rather than wrapping.
        st.m_nSkillDamage = WholeOf(static_cast<double>(st.m_nSkillDamage) + bonus);
    }
    jObject_MyPlayer& me = c.me;
    if (r.preset == Preset::kRow2x50) me.m_asSkillTargetId[0] = Entry16(WholeOf(static_cast<double>(WholeOf(c.Row(2))) * 50.0));
    if (r.preset == Preset::k100) me.m_asSkillTargetId[0] = 100;
    // Has to precede SearchFor, which multiplies this byte by 50 or 100 for several of its
    // searches.
    me.m_byRangeStep = static_cast<uint8_t>(ReachByteOf(c, r.reach));
    me.m_sSkillEffectKind = r.effect1;
    me.m_sSkillTargetEffectKind = r.effect2;
    me.m_chSkillSpawnMode = 1;
    c.SetCurrent();
    // A row without a roll has left the stage's damage from an earlier use in place, so that
    // number must not be handed to the player.
    if (r.roll != Roll::kNone) me.SetAttackDamage(st.m_nSkillDamage);
    if (r.param != kNoParam) me.m_fSkillValue = ParamOf(c, r.param);
    if (r.moveSpeed) me.m_fSpeed = c.Row(3);
    // kCast2 marks a cast and goes to the spell state; any other step goes to the motion state.
    // StrikeFree tests both.
    if (r.step == kCast2) me.m_nSpellState = 2;
    else me.m_nMotionState = r.step;
    SearchFor(c, r.search);
    return R::Done;
}

// A stance has no roll, target or projectile: it takes the cast state with range 0 and spawn mode
// 2, where strikes use 1. The caller works out the permission, since job lines test different
// things for it.
R Stance(SkillCall& c, bool permitted, int16_t effect) {
    if (!c.CooldownFree() || !permitted || !StrikeFree(c, Jump::kStrict, false, false)) return R::Refused;
    jObject_MyPlayer& me = c.me;
    me.m_nSpellState = 2;
    me.m_byRangeStep = 0;
    me.m_sSkillEffectKind = effect;
    me.m_sSkillTargetEffectKind = 0;
    me.m_chSkillSpawnMode = 2;
    c.SetCurrent();
    return R::Done;
}

}  // namespace strikerow

namespace job3last {
namespace {

using namespace strikerow;
using R = SkillCaseResult;
using J = Jump;
using S = Search;

// A strike of these groups: value row 2 the reach.
constexpr Row Strike(int32_t id, Test t, Jump j, Roll roll, int param, int16_t e1, int16_t e2, int step,
                     Search s = Search::kNone) {
    // Fields after the search keep Row's defaults; the wrappers around Strike in the table then
    // change single fields of the copy.
    return {id, t, j, roll, Shot::kNone, V(2), param, e1, e2, step, s};
}
constexpr Row Shooting(Row r) {
    r.shot = Shot::kKindBonus;
    return r;
}
// With no roll, RunStrike neither scales nor hands over damage, and the plain 0 is stored as the
// range. The value parameter survives, so 33506 still passes on its value row 2.
constexpr Row NoDamage(Row r) {
    r.roll = Roll::kNone;
    r.reach = 0;
    return r;
}
// 33410's reach is value row 2 x 50 in pixels, and its row 3 the move speed.
constexpr Row Running(Row r) {
    r.reach = kPixels2;
    r.moveSpeed = true;
    return r;
}

constexpr Test B = Test::kB, kJob = Test::kJob;
constexpr Roll PS = Roll::kPS, P = Roll::kP;

// The strikes, sorted by id; 33403 and 33406 are the stances.
constexpr Row kRows[] = {
    Presetting(Strike(33402, B, J::kLenient, PS, V(4), 2683, 1952, 3, S::kDash), Preset::kRow2x50),
    Strike(33404, B, J::kLenient, PS, kNoParam, 1953, 0, 2),
    Not2526(Strike(33405, B, J::kLenient, PS, kNoParam, 2685, 1954, 1)),
    Strike(33407, B, J::kLenient, PS, V(3), 0, 1955, 6, S::kNearest),
    Strike(33408, B, J::kLenient, PS, kNoParam, 0, 0, 2, S::kPick2Byte),
    Strike(33409, B, J::kLenient, PS, V(3), 0, 0, 12),
    Running(Not2526(Strike(33410, B, J::kLenient, PS, kNoParam, 0, 1958, 29))),
    Strike(33411, B, J::kLenient, PS, kNoParam, 2687, 0, 2, S::kStandard),
    Shooting(Strike(33501, kJob, J::kStrict, P, V(3), 1872, 0, 3)),
    Strike(33502, kJob, J::kLenient, P, V(3), 1873, 0, 2),
    Strike(33503, kJob, J::kLenient, P, V(3), 1874, 0, 7),
    Shooting(Strike(33504, kJob, J::kLenient, P, V(4), 2665, 0, 2, S::kPick1)),
    Strike(33505, kJob, J::kStrict, P, V(3), 1876, 0, 29),
    NoDamage(Strike(33506, kJob, J::kStrict, P, V(2), 2666, 0, 12)),
    Presetting(Shooting(Strike(33507, kJob, J::kStrict, P, V(3), 1878, 0, 18)), Preset::k100),
    Strike(33508, kJob, J::kLenient, P, kNoParam, 1881, 0, 3),
    NoDamage(Strike(33509, kJob, J::kStrict, P, kNoParam, 2667, 0, 12)),
    Shooting(Strike(33511, kJob, J::kNone, P, V(4), 2668, 1882, 22, S::kPick1)),
    Strike(33512, kJob, J::kLenient, P, V(3), 1883, 0, 2),
};
static_assert(SortedById(kRows), "the rows are sorted by id");

R StrikeCase(SkillCall& c) {
    const Row* r = FindRow(std::begin(kRows), std::end(kRows), c.Id());
    return r ? RunStrike(c, *r) : R::Refused;
}

R StanceCase(SkillCall& c) { return Stance(c, c.JobBFits(false), c.Id() == 33403 ? 2684 : 2686); }

}  // namespace
}  // namespace job3last

// The stances must be picked out by id first, because they have no row and the search below would
// give null for them.
SkillCase FindJob3LastCase(int32_t id) {
    if (id == 33403 || id == 33406) return job3last::StanceCase;
    return strikerow::FindRow(std::begin(job3last::kRows), std::end(job3last::kRows), id) ? job3last::StrikeCase
                                                                                          : nullptr;
}
