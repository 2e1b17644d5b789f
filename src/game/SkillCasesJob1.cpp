// Job line 1's strikes and shots: one row of values per skill id (a skill and its repeats in
// the 11xxx, 13xxx and 14xxx blocks differ only in their row), read by one function. A strike
// rolls its damage before the free check, so a refused use still leaves it; a shot takes its
// projectile once the player is free and adds that projectile's flat bonus to the damage.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "game/SkillExecution.h"
#include "game/SkillRules.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"

// Named, so that its rows and helpers stay apart from the other families' in a unity build.
namespace job1 {
namespace {

using R = SkillCaseResult;

enum Roll : uint8_t { kNoDamage, kPhys, kMagic };
// The actions that refuse beside the free check.
enum Not : uint8_t { kAny, kNot2526, kNot12 };
// A reach or parameter read from value row k is written -k - 1; its whole part as a signed
// byte -20 - k; -100 is none.
constexpr int V(int k) { return -k - 1; }
constexpr int VByte(int k) { return -20 - k; }
constexpr int kNone = -100;
// The reach byte of the worn weapon, or the reach left as the last action had it.
constexpr int kWeapon = -200;
constexpr int kKeepReach = -201;
// The cast step 1 in place of an attack step.
constexpr int kCast1 = -1;
// The attack type left as it is.
constexpr uint8_t kKeepType = 255;

// A number of pixels: value row k x 50, the reach byte x 50, the weapon's reach, or the whole
// part of row k as a signed byte x 50; plus add.
enum AmountKind : uint8_t { kNo, kV50, kByte50, kWeaponPx, kSignedV50 };
struct Amount {
    AmountKind kind = kNo;
    int k = 0, add = 0;
};
constexpr Amount V50(int k) { return {kV50, k, 0}; }
constexpr Amount Byte50() { return {kByte50, 0, 0}; }
constexpr Amount WeaponPx() { return {kWeaponPx, 0, 0}; }

// The target searches: the box search with its two picks, the mixed one, nearest first, and
// the slot-by-slot ones over monsters only (two slots) or every target (four slots).
enum Form : uint8_t { kNoSearch, kStandard, kMixed, kNearest, kMonsterSlots, kTargetSlots };
struct Search {
    Form form = kNoSearch;
    Amount reach, reach2;  // reach2: the nearest-first search outside player combat
    int8_t pvpPick = 0, otherPick = 0;
    bool one = false;      // one target, not the skill's count
    int16_t below = 50, above = -70;
    bool sevenfold = false;  // in player combat, seven times the reach while the second weapon fits
};
constexpr Search Standard(Amount reach, int p = 1, int q = 2, bool one = false, int below = 50, int above = -70) {
    return {kStandard, reach, {}, static_cast<int8_t>(p), static_cast<int8_t>(q), one,
            static_cast<int16_t>(below), static_cast<int16_t>(above), false};
}
constexpr Search Mixed(Amount reach, bool one, int pick, int window = 0, bool sevenfold = false) {
    const int16_t below = window ? static_cast<int16_t>(window) : 50;
    const int16_t above = window ? static_cast<int16_t>(-window) : -70;
    return {kMixed, reach, {}, static_cast<int8_t>(pick), static_cast<int8_t>(pick), one, below, above, sevenfold};
}
constexpr Search Nearest(Amount r1, Amount r2) { return {kNearest, r1, r2, 0, 0, false, 100, -100, false}; }
constexpr Search Slots(Form f, Amount reach, int window, int pick) {
    return {f, reach, {}, static_cast<int8_t>(pick), static_cast<int8_t>(pick), false, static_cast<int16_t>(window),
            static_cast<int16_t>(-window), false};
}

// A per-level number written into a target entry: row 3 x 10 as a 16-bit number (entry 5), or
// the whole part of row k as a signed byte.
enum EntryKind : uint8_t { kNoEntry, kTenfold, kSignedRow };
struct Entry {
    EntryKind kind = kNoEntry;
    int8_t slot = 0, row = 0;
};
constexpr Entry Tenfold3() { return {kTenfold, 5, 3}; }
constexpr Entry SignedRow(int slot, int row) { return {kSignedRow, static_cast<int8_t>(slot), static_cast<int8_t>(row)}; }

// A shot's projectile: needed (none refuses) or taken softly (none still shoots); its bonus
// from the bullet table or by projectile kind; whether the kind goes to the player and shows
// as the second effect.
enum Ammo : uint8_t { kNoAmmo, kNeed, kSoft };
enum Bonus : uint8_t { kNoBonus, kTable, kByKind };
struct Shot {
    Ammo ammo = kNoAmmo;
    Bonus bonus = kNoBonus;
    bool showKind = false, storeKind = false;
};
constexpr Shot Bullet(bool showKind = true) { return {kNeed, kTable, showKind, false}; }
constexpr Shot Projectile(bool store, bool showKind) { return {kNeed, kByKind, showKind, store}; }

struct Job1Row {
    int32_t id;
    Roll roll;
    uint8_t damageRow;
    bool plusB;  // skill 33403's stance bonus joins the percentage
    bool strict;
    Not not_;
    int reach;
    int16_t effect1, effect2;
    int step;
    int param;
    uint8_t type;
    Search search;
    Entry entry;
    Shot shot;
};

constexpr bool kB = true, kStrict = true;
constexpr Search kNo_ = {};

// A strike without a search, on the physical roll: damage row 1, lenient, attack type 1.
constexpr Job1Row P(int32_t id, Not n, int reach, int16_t e1, int16_t e2, int step, int param = kNone,
                    bool plusB = false, Entry entry = {}) {
    return {id, kPhys, 1, plusB, false, n, reach, e1, e2, step, param, 1, kNo_, entry, {}};
}
constexpr Job1Row Strict(Job1Row r) {
    r.strict = true;
    return r;
}
constexpr Job1Row Searching(Job1Row r, Search s, Roll roll = kPhys) {
    r.search = s;
    r.roll = roll;
    return r;
}
constexpr Job1Row Shooting(int32_t id, int reach, int16_t e1, int16_t e2, int step, Search s, Shot shot,
                           int param = kNone) {
    return {id, kPhys, 1, false, false, kAny, reach, e1, e2, step, param, 1, s, {}, shot};
}

// Sorted by id.
constexpr Job1Row kRows[] = {
    P(10103, kNot2526, kWeapon, 1202, 0, 2),
    P(10105, kNot2526, V(2), 1203, 0, 3),
    P(10106, kNot2526, V(2), 1204, 0, 4, kNone, false, Tenfold3()),
    P(10108, kAny, V(2), 1206, 0, 1, V(3)),
    P(10111, kNot2526, 1, 1324, 0, 1),
    P(10112, kNot2526, 1, 1326, 0, 2),
    Shooting(10203, V(2), 1207, 0, 1, Standard(WeaponPx(), 2, 2, true), Bullet()),
    P(10206, kAny, kWeapon, 1214, 0, 2),
    Shooting(10209, V(2), 1216, 0, 1, Mixed(WeaponPx(), false, 0, 150, true), Bullet()),
    Searching(P(10303, kAny, V(2), 1210, 1211, 2, VByte(3)), Standard(V50(2)), kMagic),
    Searching(P(10304, kAny, V(2), 1212, 1213, 1, VByte(3)), Standard(V50(2)), kMagic),
    Searching(P(10305, kAny, V(2), 1217, 1218, 2), Mixed(V50(2), false, 0), kMagic),
    {10306, kMagic, 2, false, false, kAny, V(1), 1219, 0, kCast1, V(3), kKeepType, Standard(V50(1), 1, 0), {}, {}},
    Searching(P(10307, kAny, V(4), 1220, 1221, 1, V(3)), Standard(V50(4)), kMagic),
    {10312, kMagic, 1, false, true, kNot12, V(2), 1330, 1331, kCast1, kNone, 0, Mixed(V50(2), true, 2), {}, {}},
    P(10403, kAny, V(2), 1302, 0, 2),
    P(10404, kAny, V(2), 1301, 0, 1),
    P(10405, kAny, V(2), 1298, 0, 1, V(4)),
    Searching(P(10406, kAny, V(2), 1299, 1300, 2), Mixed(V50(2), false, 0)),
    P(10411, kAny, 1, 0, 1333, 13),
    Strict(P(10412, kAny, 1, 1334, 0, 3)),
    Shooting(10503, V(2), 1400, 0, 21, Standard(WeaponPx(), 4, 4, true), Projectile(true, true)),
    Shooting(10504, 1, 1407, 0, 22, kNo_, Projectile(false, false), V(3)),
    Shooting(10505, V(2), 1401, 0, 21, Standard(V50(2)), Projectile(true, true)),
    P(10506, kAny, V(2), 1408, 0, 7),
    Searching(P(10507, kAny, V(2), 1402, 1403, 1, V(3)), Standard(V50(2), 4, 4)),
    {10509, kNoDamage, 0, false, true, kAny, V(1), 1406, 0, 23, kNone, 1, kNo_, {}, {}},
    Shooting(10511, V(2), 1335, 0, 21, kNo_, Projectile(true, true), V(3)),
    Shooting(10512, V(2), 1337, 1338, 22, Standard(V50(2)), Projectile(false, false), V(3)),
    P(10603, kAny, V(2), 1823, 0, 3),
    P(10604, kAny, V(3), 1824, 0, 12, V(3)),
    P(10606, kAny, V(2), 1825, 0, 2),
    P(10607, kAny, 0, 1826, 0, 12, V(3)),
    P(10609, kAny, 0, 1827, 0, 7, V(3)),
    Searching(P(10610, kAny, V(2), 2644, 1828, 12, V(3)), Nearest(V50(2), Byte50())),
    P(11103, kNot2526, kWeapon, 1202, 0, 2),
    Shooting(11104, V(2), 1207, 0, 1, Standard(WeaponPx(), 2, 2, true), Bullet()),
    P(11105, kAny, V(2), 1206, 0, 1, V(3)),
    Shooting(11106, V(2), 1216, 0, 1, Mixed(WeaponPx(), false, 0, 150, true), Bullet()),
    P(11111, kNot2526, 1, 1326, 0, 2),
    P(11203, kAny, kWeapon, 1214, 0, 2),
    P(11204, kAny, V(2), 1301, 0, 1),
    Searching(P(11206, kAny, V(2), 1299, 1300, 2), Mixed(V50(2), false, 0)),
    Strict(P(11212, kAny, 1, 1334, 0, 3)),
    Searching(P(11303, kAny, V(2), 1210, 1211, 2, VByte(3)), Standard(V50(2)), kMagic),
    Searching(P(11304, kAny, V(2), 1212, 1213, 1, VByte(3)), Standard(V50(2)), kMagic),
    Searching(P(11305, kAny, V(2), 1217, 1218, 2), Mixed(V50(2), false, 0), kMagic),
    {11306, kMagic, 2, false, false, kAny, V(1), 1219, 0, kCast1, V(3), kKeepType, Standard(V50(1), 1, 0), {}, {}},
    Searching(P(11307, kAny, V(4), 1220, 1221, 1, V(3)), Standard(V50(4)), kMagic),
    {11312, kMagic, 1, false, true, kNot12, V(2), 1330, 1331, kCast1, kNone, 0, Mixed(V50(2), true, 2), {}, {}},
    P(11403, kAny, V(2), 1302, 0, 2, kNone, kB),
    P(11404, kNot2526, V(2), 1940, 0, 1, kNone, kB),
    P(11405, kAny, V(2), 1298, 0, 1, V(4), kB),
    Searching(P(11406, kAny, V(2), 0, 0, 2, kNone, kB), Nearest(Byte50(), Byte50())),
    P(11411, kAny, 1, 0, 1333, 13, kNone, kB),
    P(11412, kAny, V(2), 1944, 0, 2, kNone, kB),
    P(11503, kNot2526, V(2), 1203, 0, 3),
    Shooting(11504, 1, 1407, 0, 22, kNo_, Projectile(false, false), V(3)),
    P(11505, kNot2526, V(2), 1204, 0, 4, kNone, false, Tenfold3()),
    P(11506, kAny, V(2), 1408, 0, 7),
    Searching(P(11507, kAny, V(2), 1402, 1403, 1, V(3)), Standard(V50(2), 4, 4)),
    {11509, kNoDamage, 0, false, true, kAny, V(1), 1406, 0, 23, kNone, 1, kNo_, {}, {}},
    P(11511, kNot2526, 1, 1324, 0, 1),
    Shooting(11512, V(2), 1337, 1338, 22, Standard(V50(2)), Projectile(false, false), V(3)),
    P(13102, kNot2526, V(2), 1554, 0, 3),
    P(13103, kNot2526, kWeapon, 1556, 0, 2),
    P(13106, kNot2526, V(2), 1558, 0, 4, kNone, false, Tenfold3()),
    P(13107, kAny, V(2), 1560, 0, 1, V(3)),
    {13108, kPhys, 1, false, true, kAny, V(2), 2714, 0, 31, kNone, 1,
     Standard({kSignedV50, 2, 120}, 7, 7, true, 200, -200), SignedRow(4, 3), {}},
    P(13109, kNot2526, V(2), 1803, 0, 1),
    P(13110, kNot2526, V(2), 1805, 0, 2),
    P(13202, kAny, kWeapon, 1564, 0, 2),
    Shooting(13203, V(2), 1566, 0, 1, Slots(kTargetSlots, V50(2), 100, 5), {kSoft, kTable, false, false}),
    Shooting(13207, V(2), 2725, 0, 1, Slots(kMonsterSlots, WeaponPx(), 150, 6), Bullet()),
    Searching(P(13302, kAny, V(2), 1575, 1568, 2, VByte(3)), Standard(V50(2)), kMagic),
    Searching(P(13303, kAny, V(2), 1576, 1569, 1, VByte(3)), Standard(V50(2)), kMagic),
    Searching(P(13306, kAny, V(2), 1586, 1587, 1, V(3)), Standard(V50(2)), kMagic),
    Searching(P(13307, kAny, V(2), 1588, 1589, 2), Mixed(V50(2), false, 0), kMagic),
    Searching(P(13308, kAny, V(2), 1592, 1593, 1, V(3)), Standard(V50(2), 1, 0), kMagic),
    Searching(Strict(P(13311, kNot12, V(2), 1811, 1812, 6)), Mixed(V50(2), true, 2), kMagic),
    Searching(P(13402, kAny, V(2), 1577, 1570, 2), Standard(V50(2))),
    P(13403, kAny, V(2), 1571, 0, 1),
    P(13406, kAny, V(2), 1594, 0, 1, V(3)),
    Searching(P(13407, kAny, V(2), 1596, 1597, 2), Mixed(V50(2), false, 0)),
    {13408, kNoDamage, 0, false, true, kAny, kKeepReach, 2722, 0, 12, kNone, 1, kNo_, {}, {}},
    P(13409, kAny, 1, 0, 1814, 13),
    Strict(P(13410, kAny, 1, 1815, 0, 3)),
    Shooting(13502, V(2), 1578, 0, 21, Standard(WeaponPx(), 4, 4, true), Projectile(true, true)),
    Shooting(13503, 1, 1574, 0, 22, kNo_, Projectile(false, false), V(3)),
    Shooting(13506, V(2), 1598, 0, 21, Mixed(WeaponPx(), false, 0, 150), Projectile(true, true), V(3)),
    P(13507, kAny, V(2), 1801, 0, 7),
    Shooting(13509, V(2), 1817, 0, 21, kNo_, Projectile(true, true), V(3)),
    Shooting(13510, V(2), 1819, 1820, 22, Standard(V50(2)), Projectile(false, false), V(3)),
    {13511, kPhys, 3, false, true, kAny, V(1), 2733, 0, 23, V(4), 1, kNo_, SignedRow(0, 5), {}},
    P(13601, kAny, V(2), 1850, 0, 3),
    P(13602, kAny, V(3), 1851, 0, 12, V(3)),
    P(13605, kAny, V(2), 1852, 0, 2),
    P(13606, kAny, 0, 1853, 0, 12, V(3)),
    P(13608, kAny, 0, 1854, 0, 7, V(3)),
    Searching(P(13609, kAny, V(2), 2659, 1855, 12, V(3)), Nearest(V50(2), Byte50())),
    P(14102, kNot2526, kWeapon, 1556, 0, 2),
    Shooting(14103, V(2), 1566, 0, 1, Slots(kTargetSlots, V50(2), 100, 5), {kSoft, kTable, false, false}),
    P(14106, kAny, V(2), 1560, 0, 1, V(3)),
    Shooting(14107, V(2), 2725, 0, 1, Slots(kMonsterSlots, WeaponPx(), 150, 6), Bullet()),
    {14108, kPhys, 1, false, true, kAny, V(2), 2714, 0, 31, kNone, 1,
     Standard({kSignedV50, 2, 120}, 7, 7, true, 200, -200), SignedRow(4, 3), {}},
    P(14109, kNot2526, V(2), 1805, 0, 2),
    P(14202, kAny, kWeapon, 1564, 0, 2),
    P(14203, kAny, V(2), 1571, 0, 1),
    Searching(P(14207, kAny, V(2), 1596, 1597, 2), Mixed(V50(2), false, 0)),
    {14208, kNoDamage, 0, false, true, kAny, kKeepReach, 2722, 0, 12, kNone, 1, kNo_, {}, {}},
    Strict(P(14210, kAny, 1, 1815, 0, 3)),
    Searching(P(14302, kAny, V(2), 1575, 1568, 2, VByte(3)), Standard(V50(2)), kMagic),
    Searching(P(14303, kAny, V(2), 1576, 1569, 1, VByte(3)), Standard(V50(2)), kMagic),
    Searching(P(14306, kAny, V(2), 1586, 1587, 1, V(3)), Standard(V50(2)), kMagic),
    Searching(P(14307, kAny, V(2), 1588, 1589, 2), Mixed(V50(2), false, 0), kMagic),
    Searching(P(14308, kAny, V(2), 1592, 1593, 1, V(3)), Standard(V50(2), 1, 0), kMagic),
    Searching(Strict(P(14311, kNot12, V(2), 1811, 1812, 6)), Mixed(V50(2), true, 2), kMagic),
    Searching(P(14402, kAny, V(2), 1577, 1570, 2, kNone, kB), Standard(V50(2))),
    P(14403, kNot2526, V(2), 1945, 0, 1, kNone, kB),
    P(14406, kAny, V(2), 1594, 0, 1, V(3), kB),
    Searching(P(14407, kAny, V(2), 2681, 0, 1, kNone, kB), Standard(V50(2))),
    {14408, kNoDamage, 0, false, true, kAny, kKeepReach, 2722, 0, 12, kNone, 1, kNo_, {}, {}},
    P(14409, kAny, 1, 0, 1814, 13, kNone, kB),
    P(14410, kAny, V(2), 1950, 0, 2, kNone, kB),
    P(14502, kNot2526, V(2), 1554, 0, 3),
    Shooting(14503, 1, 1574, 0, 22, kNo_, Projectile(false, false), V(3)),
    P(14506, kNot2526, V(2), 1558, 0, 4, kNone, false, Tenfold3()),
    P(14507, kAny, V(2), 1801, 0, 7),
    P(14509, kNot2526, V(2), 1803, 0, 1),
    Shooting(14510, V(2), 1819, 1820, 22, Standard(V50(2)), Projectile(false, false), V(3)),
    {14511, kPhys, 3, false, true, kAny, V(1), 2733, 0, 23, V(4), 1, kNo_, SignedRow(0, 5), {}},
};

constexpr bool Sorted() {
    for (size_t i = 1; i < std::size(kRows); ++i)
        if (kRows[i].id <= kRows[i - 1].id) return false;
    return true;
}
static_assert(Sorted(), "the rows are sorted by id");

const Job1Row* Find(int32_t id) {
    const Job1Row* it = std::lower_bound(std::begin(kRows), std::end(kRows), id,
                                         [](const Job1Row& r, int32_t v) { return r.id < v; });
    return it != std::end(kRows) && it->id == id ? it : nullptr;
}

int8_t SignedByteOf(float v) { return static_cast<int8_t>(WholeOf(v)); }

float ValueOf(const SkillCall& c, int v) {
    if (v <= VByte(0)) return static_cast<float>(SignedByteOf(c.Row(-20 - v)));
    return v <= V(0) ? c.Row(-v - 1) : static_cast<float>(v);
}

int AmountOf(const SkillCall& c, const Amount& a) {
    switch (a.kind) {
    case kV50: return WholeOf(static_cast<double>(c.Row(a.k)) * 50.0);
    case kByte50: return c.me.m_byRangeStep * 50;
    case kWeaponPx: return g_MyInfoState.GetWeaponReach();
    case kSignedV50: return SignedByteOf(c.Row(a.k)) * 50 + a.add;
    case kNo: break;
    }
    return 0;
}

// A search that finds nothing leaves the strike to go on.
void SearchFor(SkillCall& c, const Search& s) {
    MyStage& st = c.stage;
    jObject_MyPlayer* me = &c.me;
    const int reach = AmountOf(c, s.reach);
    const int count = s.one ? 1 : c.data.byHitCount;
    switch (s.form) {
    case kNoSearch: return;
    case kNearest:
        // The nearest-first lists keep up to six whatever count they are given.
        if (st.IsPvPAllowed(nullptr)) {
            st.ListNearestMixed(me, reach, 1, s.below, s.above);
        } else {
            const int r2 = AmountOf(c, s.reach2);
            if (!st.ListNearestMonsters(me, r2, me->m_chSkillTargetCount, s.below, s.above))
                st.ListNearestPlayers(me, r2, me->m_chSkillTargetCount, s.below, s.above);
        }
        return;
    case kMonsterSlots:
        // Monsters only, whether or not player combat is allowed.
        for (int slot = 0; slot < 2; ++slot) st.FindNextMonsterTarget(me, reach, count, s.below, s.above, slot, s.pvpPick);
        return;
    case kTargetSlots:
        for (int slot = 0; slot < 4; ++slot) {
            if (st.IsPvPAllowed(nullptr)) st.FindNextPvPTarget(me, reach, count, s.below, s.above, slot, s.pvpPick);
            else if (!st.FindNextTarget(me, reach, count, s.below, s.above, slot, s.pvpPick))
                st.FindNextPlayerTarget(me, reach, count, s.below, s.above, slot, s.pvpPick);
        }
        return;
    case kStandard:
    case kMixed: break;
    }
    if (st.IsPvPAllowed(nullptr)) {
        if (s.form == kMixed) {
            const int wide = s.sevenfold && c.secondFits ? reach * 7 : reach;
            st.CollectMixedTargets(me, wide, count, s.below, s.above, s.pvpPick);
        } else {
            st.CollectSkillTargets(me, reach, count, s.below, s.above, s.pvpPick);
        }
        return;
    }
    if (!st.CollectMonsterTargets(me, reach, count, s.below, s.above, s.otherPick))
        st.CollectPlayerTargets(me, reach, count, s.below, s.above, s.otherPick);
}

// One projectile from the ammunition when the main weapon fits, else the second weapon's kind;
// 0 when neither fits.
int TakeProjectile(const SkillCall& c) {
    if (c.mainFits) return g_MyInfoState.UseAmmunition(1, 0);
    if (c.secondFits) return g_MyInfoState.GetProjectileKind(0);
    return 0;
}

R Run(SkillCall& c, const Job1Row& r) {
    if (!c.CooldownFree() || !c.JobFits()) return R::Refused;
    MyStage& st = c.stage;
    if (r.roll != kNoDamage) {
        float percent = c.Row(r.damageRow);
        if (r.plusB) percent += static_cast<float>(GetSkill33403Bonus());
        st.m_nSkillDamage = SkillCall::Scaled(r.roll == kMagic ? c.magic : c.phys, percent);
    }
    jObject_MyPlayer& me = c.me;
    const int a = me.GetAction();
    if (!c.Free(!r.strict) || (r.not_ == kNot2526 && (a == 25 || a == 26)) || (r.not_ == kNot12 && a == 12))
        return R::Refused;
    // A needed projectile is taken only once the player is free, so a refused use spends none.
    int kind = 0;
    if (r.shot.ammo == kNeed) {
        kind = TakeProjectile(c);
        if (kind <= 0) return R::Refused;
    }
    if (r.reach == kWeapon) me.m_byRangeStep = static_cast<uint8_t>(g_MyInfoState.GetWeaponReach() / 50);
    else if (r.reach != kKeepReach) me.m_byRangeStep = static_cast<uint8_t>(WholeOf(ValueOf(c, r.reach)));
    me.m_sSkillEffectKind = r.effect1;
    me.m_sSkillTargetEffectKind = r.effect2;
    if (r.type != kKeepType) me.m_chSkillSpawnMode = r.type;
    c.SetCurrent();
    if (r.shot.ammo == kSoft) kind = TakeProjectile(c);
    if (r.shot.ammo != kNoAmmo) {
        const int bonus = r.shot.bonus == kTable    ? BulletBonus(kind, false)
                          : r.shot.bonus == kByKind ? MyStage::GetProjectileBonus(kind)
                                                    : 0;
        // A rolled damage at the top of the int range keeps it rather than wrapping.
        st.m_nSkillDamage = WholeOf(static_cast<double>(st.m_nSkillDamage) + bonus);
        if (r.shot.storeKind) me.m_nProjectileKind = kind;
    }
    SearchFor(c, r.search);
    // The shown projectile is written after the search, which leaves the effects alone.
    if (r.shot.showKind) me.m_sSkillTargetEffectKind = static_cast<int16_t>(kind);
    // A per-level number for the action in place of a target id, after the search.
    if (r.entry.kind == kTenfold)
        me.m_asSkillTargetId[r.entry.slot] = static_cast<int16_t>(WholeOf(c.Row(r.entry.row) * 10.0));
    if (r.entry.kind == kSignedRow) me.m_asSkillTargetId[r.entry.slot] = SignedByteOf(c.Row(r.entry.row));
    if (r.roll != kNoDamage) me.SetAttackDamage(st.m_nSkillDamage);
    if (r.param != kNone) me.m_fSkillValue = ValueOf(c, r.param);
    if (r.step == kCast1) me.m_nSpellState = 1;
    else me.m_nMotionState = r.step;
    return R::Done;
}

R Job1Case(SkillCall& c) {
    const Job1Row* r = Find(c.Id());
    return r ? Run(c, *r) : R::Refused;
}

// 10204 shoots with a gun of 8040000-8049999 in the slot it uses and swings anything else; the
// damage is row 2 and the parameter row 1 either way.
R ShotOrSwing(SkillCall& c) {
    if (!c.CooldownFree() || !c.JobFits()) return R::Refused;
    const int slot = c.mainFits ? 0 : c.secondFits ? 21 : -1;
    const int32_t w = slot < 0 ? 0 : g_MyInfoState.m_aEquip[slot].nItemID;
    c.stage.m_nSkillDamage = SkillCall::Scaled(c.phys, c.Row(2));
    if (!c.Free(true)) return R::Refused;
    jObject_MyPlayer& me = c.me;
    const bool shot = w >= 8040000 && w <= 8049999;
    int kind = 0;
    if (shot) {
        kind = TakeProjectile(c);
        if (kind <= 0) return R::Refused;
    }
    me.m_byRangeStep = static_cast<uint8_t>(g_MyInfoState.GetWeaponReach() / 50);
    me.m_sSkillEffectKind = static_cast<int16_t>(shot ? 1209 : 1208);
    me.m_sSkillTargetEffectKind = 0;
    me.m_chSkillSpawnMode = 1;
    c.SetCurrent();
    me.m_fSkillValue = c.Row(1);
    if (shot) {
        c.stage.m_nSkillDamage = WholeOf(static_cast<double>(c.stage.m_nSkillDamage) + BulletBonus(kind, false));
        me.m_sSkillTargetEffectKind = static_cast<int16_t>(kind);
        c.SearchTargets(g_MyInfoState.GetWeaponReach(), 50, -70, 1, 2);
    }
    me.SetAttackDamage(c.stage.m_nSkillDamage);
    me.m_nMotionState = 1;
    return R::Done;
}

}  // namespace
}  // namespace job1

SkillCase FindJob1Case(int32_t id) {
    if (id == 10204) return job1::ShotOrSwing;
    return job1::Find(id) ? job1::Job1Case : nullptr;
}
