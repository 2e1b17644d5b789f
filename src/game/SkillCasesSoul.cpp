// The soul skills: the seven steps of the eight soul groups (2011-2047, 3011-3047) follow one
// procedure and differ only in the rows they read, their two effects and their search. A soul
// skill makes neither the job nor the property-inventory check and rolls its damage afresh:
// the greater of a physical and a magic roll decides the kind (a tie takes the magic one), a
// second roll of that kind is the damage, and the soul's extra strike is rolled from it before
// the free check, so a refused use keeps both.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "game/MyInfoState.h"
#include "game/SkillExecution.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"

// Named, so that its rows and helpers stay apart from the other families' in a unity build.
namespace soulskills {
namespace {

using R = SkillCaseResult;

// The parameter: none, a value row itself, or the row's whole part taken as a signed byte.
enum Param : uint8_t { kNoParam, kRow, kRowByte };
// The search: none, the box search (row x 50 pixels, or the row itself in pixels), the box
// search with the mixed list in player combat, or one target in each of slots 0-2.
enum Search : uint8_t { kNone, kBox, kBoxPixels, kBoxMixed, kThreeSlots };

struct SoulRow {
    int32_t id;
    uint8_t magicRow, reachRow;
    Param param;
    uint8_t paramRow;
    int16_t effect2;
    Search search;
    uint8_t searchRow;
    int16_t below, above;
    int8_t pvpPick, otherPick;
};

// The group's cast effect, the same for its seven steps.
int16_t GroupEffect(int32_t id) {
    switch (id / 10) {
    case 201: return 1600;
    case 202: return 1630;
    case 203: return 1668;
    case 204: return 1650;
    case 301: return 1620;
    case 302: return 1640;
    case 303: return 1660;
    case 304: return 1677;
    default: return 0;
    }
}

constexpr SoulRow None(int32_t id, int m, int r, int16_t e2, Param p = kNoParam, int pr = 0) {
    return {id, static_cast<uint8_t>(m), static_cast<uint8_t>(r), p, static_cast<uint8_t>(pr), e2, kNone, 0, 0, 0, 0, 0};
}
constexpr SoulRow Box(SoulRow r, Search s, int row, int below, int above, int p, int o) {
    r.search = s;
    r.searchRow = static_cast<uint8_t>(row);
    r.below = static_cast<int16_t>(below);
    r.above = static_cast<int16_t>(above);
    r.pvpPick = static_cast<int8_t>(p);
    r.otherPick = static_cast<int8_t>(o);
    return r;
}
// The usual box: band +50/-70.
constexpr SoulRow Box(SoulRow r, int row, int p, int o) { return Box(r, kBox, row, 50, -70, p, o); }

// Sorted by id.
constexpr SoulRow kRows[] = {
    Box(None(2011, 5, 3, 1601, kRowByte, 2), 3, 1, 2),
    None(2012, 3, 2, 1602),
    Box(None(2013, 4, 2, 1606), kThreeSlots, 2, 100, -100, 5, 5),
    Box(None(2014, 4, 2, 1603), 2, 1, 2),
    Box(None(2015, 5, 3, 1604, kRowByte, 2), 3, 1, 2),
    None(2016, 3, 2, 1605),
    Box(None(2017, 4, 2, 1609), kThreeSlots, 2, 100, -100, 5, 5),
    Box(None(2021, 2, 3, 1631), 3, 1, 1),
    None(2022, 2, 4, 1632, kRow, 3),
    Box(None(2023, 2, 3, 1633), kBox, 3, 150, -50, 1, 1),
    Box(None(2024, 2, 4, 1634, kRow, 3), 4, 1, 1),
    Box(None(2025, 2, 3, 1635), 3, 1, 1),
    None(2026, 2, 4, 1636, kRow, 3),
    Box(None(2027, 2, 3, 1637), kBox, 3, 150, -50, 1, 1),
    None(2031, 2, 4, 1669, kRowByte, 3),
    None(2032, 2, 3, 1670),
    Box(None(2033, 2, 4, 1671, kRowByte, 3), 4, 1, 1),
    None(2034, 2, 4, 1672, kRowByte, 3),
    Box(None(2035, 2, 4, 1673, kRowByte, 3), kBoxPixels, 4, 50, -70, 1, 1),
    None(2036, 2, 3, 1674),
    Box(None(2037, 2, 4, 1675, kRowByte, 3), 4, 1, 1),
    None(2041, 2, 4, 1651, kRowByte, 3),
    None(2042, 2, 3, 1652),
    Box(None(2043, 2, 4, 1653, kRowByte, 3), 4, 1, 1),
    Box(None(2044, 2, 4, 1654, kRowByte, 3), 4, 1, 1),
    None(2045, 2, 4, 1655, kRowByte, 3),
    Box(None(2046, 2, 3, 1656), 3, 1, 1),
    Box(None(2047, 2, 4, 1658, kRowByte, 3), 4, 5, 5),
    Box(None(3011, 5, 3, 1621, kRowByte, 2), 3, 1, 2),
    None(3012, 3, 2, 1622),
    Box(None(3013, 4, 2, 1623), kBox, 2, 150, -50, 1, 1),
    None(3014, 3, 2, 1624),
    Box(None(3015, 5, 3, 1625, kRowByte, 2), 3, 1, 2),
    None(3016, 3, 2, 1626),
    Box(None(3017, 4, 2, 1627), kBox, 2, 150, -50, 1, 1),
    Box(None(3021, 2, 4, 1641, kRowByte, 3), 4, 1, 2),
    None(3022, 2, 4, 1642, kRow, 3),
    None(3023, 2, 4, 1643, kRow, 3),
    Box(None(3024, 2, 4, 1644, kRowByte, 3), kBoxMixed, 4, 50, -70, 0, 0),
    Box(None(3025, 2, 4, 1645, kRowByte, 3), 4, 1, 2),
    None(3026, 2, 4, 1646, kRow, 3),
    None(3027, 2, 4, 1647, kRow, 3),
    Box(None(3031, 2, 4, 1661, kRowByte, 3), 4, 1, 1),
    Box(None(3032, 2, 3, 1662), 3, 1, 1),
    Box(None(3033, 2, 4, 1663, kRowByte, 3), 4, 1, 1),
    Box(None(3034, 2, 4, 1664, kRowByte, 3), 4, 1, 1),
    Box(None(3035, 2, 4, 1665, kRowByte, 3), 4, 1, 1),
    Box(None(3036, 2, 3, 1666), 3, 1, 1),
    Box(None(3037, 2, 4, 1667, kRowByte, 3), 4, 1, 1),
    Box(None(3041, 2, 4, 1678, kRowByte, 3), 4, 1, 1),
    None(3042, 2, 3, 1679),
    Box(None(3043, 2, 4, 1680, kRowByte, 3), kBoxPixels, 4, 50, -70, 1, 1),
    Box(None(3044, 2, 4, 1681, kRowByte, 3), 4, 1, 1),
    Box(None(3045, 2, 4, 1682, kRowByte, 3), 4, 1, 1),
    None(3046, 2, 3, 1684),
    Box(None(3047, 2, 4, 1685, kRowByte, 3), 4, 1, 1),
};
static_assert(std::size(kRows) == 56, "seven steps of eight groups");

constexpr bool Sorted() {
    for (size_t i = 1; i < std::size(kRows); ++i)
        if (kRows[i].id <= kRows[i - 1].id) return false;
    return true;
}
static_assert(Sorted(), "the rows are sorted by id");

const SoulRow* Find(int32_t id) {
    const SoulRow* it = std::lower_bound(std::begin(kRows), std::end(kRows), id,
                                         [](const SoulRow& r, int32_t v) { return r.id < v; });
    return it != std::end(kRows) && it->id == id ? it : nullptr;
}

// One target per slot 0-2: every kind in player combat, else monsters and, for a slot that
// found none, players. What they find does not change the outcome.
void SearchThreeSlots(SkillCall& c, int reach, const SoulRow& r) {
    MyStage& st = c.stage;
    jObject_MyPlayer* me = &c.me;
    const int count = c.data.byHitCount;
    for (int slot = 0; slot < 3; ++slot) {
        if (st.IsPvPAllowed(nullptr)) st.FindNextPvPTarget(me, reach, count, r.below, r.above, slot, r.pvpPick);
        else if (!st.FindNextTarget(me, reach, count, r.below, r.above, slot, r.otherPick))
            st.FindNextPlayerTarget(me, reach, count, r.below, r.above, slot, r.otherPick);
    }
}

void Search(SkillCall& c, const SoulRow& r) {
    if (r.search == kNone) return;
    const float v = c.Row(r.searchRow);
    const int reach = r.search == kBoxPixels ? WholeOf(v) : WholeOf(static_cast<double>(v) * 50.0);
    if (r.search == kThreeSlots) return SearchThreeSlots(c, reach, r);
    MyStage& st = c.stage;
    jObject_MyPlayer* me = &c.me;
    const int count = c.data.byHitCount;
    if (st.IsPvPAllowed(nullptr)) {
        if (r.search == kBoxMixed) st.CollectMixedTargets(me, reach, count, r.below, r.above, r.pvpPick);
        else st.CollectSkillTargets(me, reach, count, r.below, r.above, r.pvpPick);
        return;
    }
    if (!st.CollectMonsterTargets(me, reach, count, r.below, r.above, r.otherPick))
        st.CollectPlayerTargets(me, reach, count, r.below, r.above, r.otherPick);
}

R Run(SkillCall& c, const SoulRow& r) {
    if (!c.CooldownFree()) return R::Refused;
    MyInfoState& st = g_MyInfoState;
    const int a = st.RollAttackDamage(false), b = st.RollSkillDamage(false);
    const bool physical = a > b;
    const int second = physical ? st.RollAttackDamage(false) : st.RollSkillDamage(false);
    const int damage = SkillCall::Scaled(second, c.Row(physical ? 1 : r.magicRow));
    c.stage.m_nSkillDamage = damage;
    st.RollSoulBonus(damage);
    if (!c.Free(true)) return R::Refused;
    jObject_MyPlayer& me = c.me;
    me.m_byRangeStep = static_cast<uint8_t>(WholeOf(c.Row(r.reachRow)));
    me.m_sSkillEffectKind = GroupEffect(r.id);
    me.m_sSkillTargetEffectKind = r.effect2;
    me.m_chSkillSpawnMode = 1;
    c.SetCurrent();
    if (r.param == kRow) me.m_fSkillValue = c.Row(r.paramRow);
    if (r.param == kRowByte) me.m_fSkillValue = static_cast<int8_t>(WholeOf(c.Row(r.paramRow)));
    Search(c, r);
    me.m_nSpellState = 1;
    me.SetAttackDamage(c.stage.m_nSkillDamage);
    return R::Done;
}

R SoulCase(SkillCall& c) {
    const SoulRow* r = Find(c.Id());
    return r ? Run(c, *r) : R::Refused;
}

}  // namespace
}  // namespace soulskills

SkillCase FindSoulCase(int32_t id) { return soulskills::Find(id) ? soulskills::SoulCase : nullptr; }
