// Job line 3's cases: one row of values per skill, read by one function per family. The plain
// strikes hand their damage to the action, which finds its own hits; the self casts play an
// action or a cast without damage; the target strikes and the shots choose their targets when
// the skill starts, and the shots first take a projectile.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "game/SkillExecution.h"
#include "game/SkillRules.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"

namespace {

using Job3Result = SkillCaseResult;

// Permitted reads these: kJob asks JobFits, kJobB compares the second job, kJobBFaction compares
// the faction as well, and kNoCheck lets every player through.
enum Job3Check : uint8_t { kJob, kJobB, kJobBFaction, kNoCheck };
// The jump test of the free check, and the actions that refuse beside it.
enum Jump : uint8_t { kLenient, kStill, kNoJumpTest };
// FreeFor compares these with GetAction. kAny only drops this one test: the motion, spell, hit and
// knock-back tests still hold for such a row.
enum Not : uint8_t { kAny, kNot2526, kNot8, kNot12 };
// A reach or parameter read from value row k is written -k - 1; -100 is none.
constexpr int V(int k) { return -k - 1; }
// RowOrConst would take -100 for value row 99, so Run has to compare a parameter with kNone before
// it reads it.
constexpr int kNone = -100;
// An attack step, or the cast step 2 or 1.
constexpr int kCast2 = -2;
// Both cast steps are negative so that they fail Run's "step > 0" test: a cast sets m_nSpellState
// to 2 or 1 and leaves m_nMotionState as it was.
constexpr int kCast1 = -3;
// The attack type left as it is.
constexpr uint8_t kKeepType = 255;
// The first effect kind left as it is.
constexpr int kKeep = -1;
// The reach of the worn weapon in steps of 50 pixels; such a row checks the player is free
// before it rolls its damage.
constexpr int kWeaponReach = -200;

// The tables fill this struct by position, so a field added or moved here shifts the meaning of
// each row below.
struct Job3Row {
    int32_t id;
    Job3Check check;
    // Since 0 stands for no damage, value row 0 can never serve as the percentage. Run then skips
    // the roll and, for a strike, passes 0 to SetAttackDamage, as with 31302.
    uint8_t damageRow;  // the physical roll with this row; 0 for no damage
    Jump jump;
    Not not_;
    // Either V(k), a plain number of steps or kWeaponReach. V(2) is -3 and reads value row 2,
    // while the 1 of 31104 is one step whatever the skill's data says.
    int reach;
    // Only effect1 honours kKeep. A 0 in either field is written like any other kind, so it
    // replaces what the previous skill left there.
    int effect1, effect2;
    int step;
    // With kNone the player's m_fSkillValue is not touched and still holds the value of an earlier
    // skill.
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
    {31110, kJob, 1, kLenient, kNot2526, kWeaponReach, 1482, 0, 7, kNone, 1},
    {31111, kJob, 1, kLenient, kNot2526, kWeaponReach, 0, 0, 1, kNone, 1},
    {31201, kJobB, 1, kLenient, kAny, V(2), 1240, 1239, 7, kNone, 1},
    {31210, kJob, 1, kLenient, kAny, V(2), 0, 0, 29, V(3), 1},
    {31403, kJobB, 1, kLenient, kAny, 1, 1305, 1305, 2, V(3), 1},
    {31404, kJobB, 1, kLenient, kAny, V(2), 1304, 0, 3, V(3), 1},
    {31405, kJobB, 1, kStill, kAny, V(2), 1310, 0, 6, V(3), 1},
    {31406, kJobB, 1, kLenient, kAny, 1, 1306, 0, 2, V(4), 1},
    {31407, kJobB, 1, kLenient, kAny, V(2), 1307, 1307, 2, kNone, 1},
    {31409, kJobB, 1, kLenient, kAny, V(2), 1308, 1308, 7, kNone, 1},
    {31411, kJob, 1, kLenient, kAny, V(2), 2578, 1500, 2, V(4), 1},
    {31506, kJob, 1, kStill, kAny, V(4), 0, 0, 25, V(3), 1},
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
    {32110, kJob, 1, kLenient, kNot2526, kWeaponReach, 1484, 0, 7, kNone, 1},
    {32111, kJob, 1, kLenient, kNot2526, kWeaponReach, 0, 0, 1, kNone, 1},
    {32210, kJob, 1, kLenient, kAny, V(2), 0, 0, 29, V(3), 1},
    {32403, kJobB, 1, kStill, kAny, 1, 1318, 0, 7, V(3), 1},
    {32404, kJobB, 1, kLenient, kAny, V(2), 1314, 0, 3, V(3), 1},
    {32405, kJobB, 1, kStill, kAny, V(2), 1313, 0, 6, V(3), 1},
    {32408, kJobB, 1, kStill, kNot8, V(2), 0, 0, 16, kNone, 1},
    {32409, kJobB, 1, kLenient, kAny, V(2), 1311, 1311, 7, kNone, 1},
    {32411, kJob, 1, kLenient, kAny, V(2), 0, 0, 2, V(4), 1},
    {32506, kJob, 1, kStill, kAny, V(4), 0, 0, 25, V(3), 1},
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


// What a target strike or shot adds to its row: which roll, the target search, the preset
// target slot 0, the projectile it takes and how its parameter is stored.
enum Shape : uint8_t { kNoSearch, kA0, kA2, kM2, kM0, kC, kS22, kX11, kN, kS11 };
// The two value kinds differ in where the fraction goes: a row value of 2.5 makes 125 pixels with
// kV50, but 2 x 50 = 100 with kTruncV50.
enum AmountKind : uint8_t { kNo, kPx, kV50, kTruncV50, kByte50, kWeaponPx };
// A number of pixels: k itself (kPx), V(k) x 50, trunc(V(k)) x 50, the reach byte x 50, or the
// worn weapon's reach; plus add.
struct Amount {
    // An Amount written as {} is therefore kNo: as a reach it counts 0 pixels, and as slot0 it
    // tells Run to leave target slot 0 alone.
    AmountKind kind = kNo;
    // For kPx the add is ignored; the other kinds add it after the multiplication by 50.
    int k = 0, add = 0;
};
// kMax takes byHitCount from the skill's data. The nearest-first search in player combat looks for
// one target whichever of the two is set.
enum Count : uint8_t { kOne, kMax };
// kAmmo0 and kAmmo1 become the mode 0 or 1 passed on when the projectile is taken. kAmmo1 also
// lets BulletBonus count kind 50.
enum Ammo : uint8_t { kNoAmmo, kAmmo0, kAmmo1 };
// The flat bonus a shot adds after its percentage: by bullet kind, or by projectile kind.
enum Bonus : uint8_t { kNoBonus, kBulletBonus, kProjectileBonus };

// The builders below fill the first fields by position and leave the defaulted flags off unless
// they name them, so a new flag belongs at the end with a default.
struct Job3Extra {
    bool magic;
    Shape shape;
    Amount reach;
    Count count;
    // Handed to the searches in this order, with above as a negative number: 50 and -70 for an
    // area strike.
    int16_t below, above;
    Amount slot0;
    Ammo ammo;
    // The parameter is squeezed through a signed byte before it is stored, so a row value of 200
    // would arrive as -56.
    bool paramByte;
    bool fixedSpeed;
    Bonus bonus = kNoBonus;
    bool storeKind = false;    // the projectile kind goes to the player
    bool effect2Kind = false;  // the second effect shows the projectile itself
    bool stanceBonus = false;  // skill 33403's bonus joins the percentage
    bool clearOwn = false;     // the player's earlier companion effects go out of use
    bool freeFirst = false;    // the free check comes before the damage
};

// The row keeps the same type as in the plain tables, so the one Run carries out all three tables
// and only the extra part differs.
struct Job3SearchRow {
    Job3Row row;
    Job3Extra x;
};

// The add of 0 is a filler here, because AmountOf returns the pixels of this kind without it.
constexpr Amount Px(int n) { return {kPx, n, 0}; }
constexpr Amount V50(int k) { return {kV50, k, 0}; }
// TruncV50(2, 120) with 3.7 in value row 2 gives 3 x 50 + 120 = 270 pixels. The charges search
// that far but preset slot 0 without the 120, here 150.
constexpr Amount TruncV50(int k, int add = 0) { return {kTruncV50, k, add}; }
// The reach byte is the one Run has just written from the row's own reach field. For 31211, whose
// reach is V(2), a row value of 4 gives 200 pixels.
constexpr Amount Byte50(int add = 0) { return {kByte50, 0, add}; }
constexpr Amount WeaponPx() { return {kWeaponPx, 0, 0}; }

// Names for the magic flag, so that a table row shows its roll instead of a bare true or false.
constexpr bool kM = true, kP = false;
// An area or mixed strike: window 50 and -70.
constexpr Job3Extra Strike(bool magic, Shape s, Amount reach, Count n, bool paramByte = false) {
    // The {} leaves target slot 0 alone, and kNoAmmo means that such a strike neither takes a
    // projectile nor can be refused for want of one.
    return {magic, s, reach, n, 50, -70, {}, kNoAmmo, paramByte, false};
}
// A charge: the physical roll, one target, slot 0 preset.
constexpr Job3Extra Charge(Shape s, Amount reach, int16_t window, Amount slot0, bool fixedSpeed = false) {
    // Negating an int16_t yields an int, which a braced initialiser will not narrow by itself;
    // hence the cast. A window of 200 becomes 200 and -200.
    return {kP, s, reach, kOne, window, static_cast<int16_t>(-window), slot0, kNoAmmo, false, fixedSpeed};
}
// A nearest-first strike: as many targets as the skill may hit, window 100 and -100.
constexpr Job3Extra Nearest(bool magic, Amount reach) { return {magic, kN, reach, kMax, 100, -100, {}, kNoAmmo, false, false}; }
// A bullet shot: the physical roll and a projectile taken first.
constexpr Job3Extra Shot(Shape s, Amount reach, Count n, int16_t window, Ammo ammo = kAmmo0, bool fixedSpeed = false) {
    // Only a window of 50 gets the uneven -70; 100 and 150 are mirrored to -100 and -150. A Charge
    // mirrors its window whatever the size.
    return {kP, s, reach, n, window, static_cast<int16_t>(window == 50 ? -70 : -window), {}, ammo, false, fixedSpeed,
            kBulletBonus};
}
// A projectile shot: the physical roll and one projectile taken first; the nearest-first search
// looks 100 above and below, the others 50 below and 70 above.
constexpr bool kStore = true, kShowKind = true;
// store and showKind are independent: 32504 only shows its projectile, 31501 only stores it, and
// 32508 does both.
constexpr Job3Extra Projectile(Shape s, Amount reach, Bonus bonus, bool store = false, bool showKind = false) {
    const int16_t below = s == kN ? 100 : 50, above = s == kN ? -100 : -70;
    // The count is fixed at kMax and the mode at kAmmo0, so a shot that needs another count or
    // mode cannot be built with this helper.
    return {kP, s, reach, kMax, below, above, {}, kAmmo0, false, false, bonus, store, showKind};
}
constexpr bool kByte = true;
// A strike without a search that sets the fixed speed once it is carried out.
constexpr Job3Extra FixedSpeed() { return {kP, kNoSearch, {}, kOne, 0, 0, {}, kNoAmmo, false, true}; }
// Takes its argument by value and returns the changed copy, so it can wrap the result of any
// builder inside the constexpr table; the two helpers below work the same way.
constexpr Job3Extra WithStanceBonus(Job3Extra x) {
    x.stanceBonus = true;
    return x;
}
constexpr Job3Extra ClearingOwn(Job3Extra x) {
    x.clearOwn = true;
    return x;
}
// With this flag a player who is not free is refused before the roll, and the stage keeps its
// earlier damage value.
constexpr Job3Extra FreeFirst(Job3Extra x) {
    x.freeFirst = true;
    return x;
}

// The area, mixed, charge and nearest-first strikes, the bullet shots and the projectile shots,
// sorted by id.
constexpr Job3SearchRow kSearchRows[] = {
    {{10208, kJob, 1, kLenient, kAny, V(2), 1215, 0, 5, kNone, 1}, Charge(kC, TruncV50(2, 120), 200, TruncV50(2))},
    {{11205, kJob, 1, kLenient, kAny, V(2), 1215, 0, 5, kNone, 1}, Charge(kC, TruncV50(2, 120), 200, TruncV50(2))},
    {{13206, kJob, 1, kLenient, kAny, V(2), 1584, 0, 5, kNone, 1}, Charge(kC, TruncV50(2, 120), 200, TruncV50(2))},
    {{14206, kJob, 1, kLenient, kAny, V(2), 1584, 0, 5, kNone, 1}, Charge(kC, TruncV50(2, 120), 200, TruncV50(2))},
    {{31106, kJob, 1, kLenient, kNot2526, V(3), 1290, 0, 11, kNone, 1}, Strike(kP, kM2, V50(3), kOne)},
    {{31109, kJob, 1, kLenient, kNot2526, V(2), 0, 1293, 4, kNone, 1}, Strike(kP, kM2, V50(2), kOne)},
    {{31203, kJobB, 1, kStill, kNot8, V(2), 1264, 0, 11, kNone, 1}, Charge(kNoSearch, {}, 100, Px(100))},
    {{31205, kJob, 1, kLenient, kAny, V(2), 1282, 0, 5, kNone, 1}, Charge(kC, TruncV50(2, 120), 200, TruncV50(2))},
    {{31207, kJobB, 1, kLenient, kAny, V(2), 1235, 0, 2, V(3), 1}, Shot(kNoSearch, {}, kMax, 50)},
    {{31208, kNoCheck, 1, kLenient, kAny, V(2), 1267, 1268, 1, kNone, 1}, Shot(kX11, Byte50(), kOne, 150, kAmmo1)},
    {{31209, kJob, 1, kLenient, kAny, V(2), 1284, 1283, 1, kNone, 1}, Shot(kS22, WeaponPx(), kOne, 50)},
    {{31211, kJob, 1, kLenient, kAny, V(2), 2570, 1492, 1, V(3), 1}, Shot(kS22, Byte50(), kMax, 100)},
    {{31301, kJobB, 1, kLenient, kAny, V(2), 1233, 1232, 2, kNone, 1}, Strike(kM, kA0, V50(2), kMax)},
    {{31302, kJobBFaction, 0, kLenient, kAny, V(1), 1254, 1255, kCast1, V(2), kKeepType}, Strike(kM, kA0, V50(1), kMax)},
    {{31303, kJobB, 1, kLenient, kAny, V(2), 1269, 0, 6, V(4), 1}, Strike(kM, kM2, V50(2), kMax)},
    {{31305, kJobBFaction, 1, kLenient, kAny, V(2), 1276, 1275, kCast1, kNone, 1}, Strike(kM, kA2, V50(2), kMax)},
    {{31307, kJob, 1, kLenient, kNot12, V(2), 1287, 1288, kCast1, V(3), 0}, Strike(kM, kM2, V50(2), kOne)},
    {{31308, kJobB, 1, kLenient, kAny, V(2), 1238, 1237, 6, V(3), 1}, Strike(kM, kA0, V50(2), kMax)},
    {{31309, kJobBFaction, 1, kLenient, kAny, V(2), 1272, 1273, 3, V(3), 1}, Strike(kM, kM0, V50(2), kMax)},
    {{31310, kJob, 1, kLenient, kNot12, 1, 1289, 0, kCast1, V(3), 0}, Strike(kM, kM2, V50(2), kMax)},
    {{31311, kJob, 1, kLenient, kAny, V(2), 2572, 0, kCast2, V(3), 0}, Nearest(kM, V50(2))},
    {{31312, kJob, 1, kLenient, kAny, V(2), 2574, 0, kCast2, V(3), 1}, FreeFirst(Strike(kM, kNoSearch, {}, kOne))},
    {{31401, kJobB, 1, kStill, kAny, 1, 1309, 0, 15, kNone, 1}, FixedSpeed()},
    {{31408, kJobB, 1, kLenient, kAny, V(2), 1303, 1303, 1, kNone, 1}, Strike(kP, kM2, V50(2), kOne)},
    {{31410, kJob, 1, kLenient, kAny, V(2), 0, 0, 1, kNone, 1}, Charge(kC, Byte50(120), 200, {})},
    {{31501, kJob, 1, kLenient, kAny, V(2), 1420, 1421, 21, V(3), 1}, Projectile(kA2, V50(2), kProjectileBonus, kStore)},
    {{31502, kJob, 1, kLenient, kAny, V(2), 1422, 0, 24, V(4), 1}, Projectile(kNoSearch, {}, kProjectileBonus)},
    {{31504, kJob, 1, kLenient, kAny, V(2), 1425, 1426, 21, kNone, 1}, Projectile(kA2, V50(2), kProjectileBonus, kStore)},
    {{31505, kNoCheck, 1, kLenient, kAny, 1, 1427, 0, 22, V(2), 1}, Projectile(kNoSearch, {}, kProjectileBonus)},
    {{31508, kNoCheck, 1, kLenient, kAny, 1, 1431, 0, 21, kNone, 1}, Projectile(kNoSearch, {}, kNoBonus)},
    {{31509, kNoCheck, 1, kLenient, kAny, 1, 1432, 0, 22, V(2), 1}, Projectile(kNoSearch, {}, kProjectileBonus)},
    {{31510, kJob, 1, kLenient, kAny, V(2), 2582, 2583, 21, V(3), 1}, Projectile(kN, Byte50(), kNoBonus)},
    {{31511, kJob, 1, kLenient, kAny, V(2), 2586, 0, 22, V(3), 1}, Projectile(kNoSearch, {}, kProjectileBonus)},
    {{31604, kJob, 1, kLenient, kAny, V(2), 1837, 0, 35, V(3), 1}, Nearest(kP, Byte50())},
    {{31607, kJob, 1, kLenient, kAny, V(2), 2648, 0, 3, V(3), 1}, Nearest(kP, Byte50())},
    {{31608, kJob, 1, kNoJumpTest, kAny, V(2), 2649, 1836, 12, V(3), 1}, Nearest(kP, Byte50())},
    {{32106, kJob, 1, kLenient, kNot2526, V(3), 1294, 0, 11, kNone, 1}, Strike(kP, kM2, V50(3), kOne)},
    {{32201, kJobB, 1, kLenient, kAny, V(2), 0, 0, 8, kNone, 1}, Charge(kC, Px(220), 100, Px(100), true)},
    {{32203, kJobB, 1, kLenient, kAny, V(2), 1263, 0, 3, kNone, 1}, Charge(kNoSearch, {}, 100, Px(100))},
    {{32205, kJobB, 1, kLenient, kAny, V(2), 1285, 0, 7, kNone, 1}, Charge(kNoSearch, {}, 100, Px(100))},
    {{32207, kJobB, 1, kLenient, kAny, V(2), 1252, 1253, 7, kNone, 1}, Shot(kNoSearch, {}, kMax, 50)},
    {{32208, kNoCheck, 1, kLenient, kAny, V(2), 1265, 1266, 1, kNone, 1}, Shot(kX11, Byte50(), kOne, 150, kAmmo1)},
    {{32209, kJob, 1, kLenient, kAny, V(2), 0, 1286, 1, kNone, 1}, Shot(kS22, WeaponPx(), kOne, 50)},
    {{32211, kJob, 1, kLenient, kAny, V(2), 2571, 1493, 1, V(3), 1}, Shot(kS22, Byte50(), kMax, 100)},
    {{32301, kJobB, 1, kLenient, kAny, V(2), 1249, 1247, 1, kNone, 1}, Strike(kM, kA0, V50(2), kMax)},
    {{32302, kJobBFaction, 0, kLenient, kAny, V(1), 1256, 1257, kCast1, V(2), kKeepType}, Strike(kM, kA0, V50(1), kMax)},
    {{32303, kJobBFaction, 1, kLenient, kAny, V(2), 1270, 1271, kCast1, V(3), 0}, Strike(kM, kM2, V50(2), kMax)},
    {{32305, kJobBFaction, 1, kStill, kAny, V(2), 1277, 1279, 6, kNone, 1}, Strike(kM, kA0, V50(2), kMax)},
    {{32307, kJob, 1, kLenient, kNot12, V(2), 1297, 0, kCast1, V(3), 0}, Strike(kM, kM2, V50(2), kOne)},
    {{32308, kJobB, 1, kLenient, kAny, V(2), 1251, 0, 1, V(4), 1}, Strike(kM, kA2, V50(2), kMax)},
    {{32309, kJobBFaction, 1, kLenient, kAny, V(2), 1274, 0, kCast1, V(3), 0}, Strike(kM, kM2, V50(2), kMax)},
    {{32310, kJob, 1, kLenient, kNot12, V(2), 1296, 0, kCast1, V(3), 0}, Strike(kM, kM2, V50(2), kOne)},
    {{32311, kJob, 1, kLenient, kAny, V(2), 2573, 0, kCast2, V(3), 0}, Nearest(kM, V50(2))},
    {{32312, kJob, 1, kLenient, kAny, V(2), 2575, 0, kCast2, V(3), 1}, FreeFirst(Strike(kM, kNoSearch, {}, kOne))},
    {{32401, kJobB, 1, kStill, kAny, V(2), 1317, 0, 13, kNone, 1}, Charge(kC, TruncV50(2, 120), 200, TruncV50(2))},
    {{32406, kJobB, 1, kLenient, kAny, 1, 1315, 0, 17, kNone, 1}, FixedSpeed()},
    {{32407, kJobB, 1, kLenient, kAny, V(3), 1316, 0, 18, kNone, 1}, Charge(kC, TruncV50(3, 120), 200, TruncV50(3))},
    {{32410, kJob, 1, kLenient, kAny, V(2), 0, 0, 1, kNone, 1}, Charge(kC, Byte50(120), 200, {})},
    {{32501, kJob, 1, kLenient, kAny, V(2), 2530, 1450, 21, V(3), 1}, Projectile(kA2, V50(2), kProjectileBonus, kStore)},
    {{32502, kJob, 1, kLenient, kAny, V(2), 2531, 1451, 22, kNone, 1}, Projectile(kA2, V50(2), kProjectileBonus)},
    {{32504, kJob, 1, kLenient, kAny, V(2), 2533, 0, 21, V(3), 1},
     Projectile(kA2, V50(2), kProjectileBonus, false, kShowKind)},
    {{32505, kJob, 1, kLenient, kAny, V(2), 2534, 1453, 22, V(3), 1}, Projectile(kA2, V50(2), kProjectileBonus)},
    {{32508, kJob, 1, kLenient, kAny, V(2), 2536, 0, 21, V(3), 1},
     Projectile(kS11, V50(2), kProjectileBonus, kStore, kShowKind)},
    {{32509, kNoCheck, 1, kLenient, kAny, 1, 1456, 0, 26, V(2), 1}, Projectile(kNoSearch, {}, kProjectileBonus)},
    {{32510, kJob, 1, kLenient, kAny, V(2), 2584, 2585, 21, V(3), 1}, Projectile(kN, Byte50(), kNoBonus)},
    {{32511, kJob, 1, kLenient, kAny, V(2), 2587, 0, 22, V(3), 1}, Projectile(kNoSearch, {}, kProjectileBonus)},
    {{32604, kJob, 1, kLenient, kAny, V(2), 1841, 0, 36, V(3), 1}, Nearest(kP, Byte50())},
    {{32607, kJob, 1, kLenient, kAny, V(2), 1843, 0, 35, V(3), 1}, Nearest(kP, Byte50())},
    {{32608, kJob, 1, kNoJumpTest, kAny, V(2), 2652, 1845, 12, V(3), 1}, Nearest(kP, Byte50())},
    {{33102, kJobB, 1, kLenient, kAny, V(2), 2675, 1916, 7, kNone, 1}, Shot(kA0, V50(2), kMax, 50)},
    {{33104, kJobB, 1, kLenient, kNot2526, V(2), 0, 0, 18, kNone, 1}, Charge(kC, V50(2), 100, Px(80))},
    {{33105, kJobB, 1, kLenient, kAny, 12, 1922, 0, 23, V(3), 1}, Shot(kNoSearch, {}, kMax, 50, kAmmo0, true)},
    {{33109, kJobB, 1, kLenient, kAny, V(2), 0, 1925, 2, V(3), 1}, Shot(kS22, Byte50(), kMax, 100)},
    {{33111, kJobB, 1, kLenient, kAny, V(2), 0, 1928, 1, V(3), 1}, Shot(kM2, V50(2), kOne, 50)},
    {{33201, kJobB, 1, kLenient, kAny, V(2), 1339, 0, 7, V(3), 1}, Strike(kP, kA0, V50(2), kMax)},
    {{33202, kJobB, 1, kLenient, kAny, V(2), 1340, 1341, 1, kNone, 1}, Strike(kP, kA0, V50(2), kMax)},
    {{33204, kJob, 1, kLenient, kAny, V(2), 1753, 0, 5, kNone, 1}, Charge(kC, TruncV50(2, 120), 200, TruncV50(2))},
    {{33205, kJobB, 1, kLenient, kAny, V(2), 0, 0, 1, kNone, 1}, Strike(kP, kM2, V50(2), kOne)},
    {{33207, kJobB, 1, kLenient, kAny, V(2), 1758, 1759, 1, kNone, 1}, Strike(kP, kM2, V50(2), kOne)},
    {{33208, kJobB, 1, kLenient, kAny, V(2), 0, 0, 5, kNone, 1}, Strike(kP, kA0, V50(2), kMax)},
    {{33209, kJobB, 1, kLenient, kAny, V(2), 1765, 0, 13, kNone, 1}, Strike(kP, kA0, V50(2), kMax)},
    {{33210, kJobB, 1, kLenient, kAny, V(2), 1766, 0, 1, kNone, 1}, Strike(kP, kA0, V50(2), kMax)},
    {{33211, kJobB, 1, kLenient, kAny, V(2), 0, 0, 1, kNone, 1}, Strike(kP, kM2, V50(2), kOne)},
    {{33301, kJobB, 1, kLenient, kAny, V(2), 2636, 1776, kCast2, V(5), 1}, Strike(kM, kA2, V50(2), kMax)},
    {{33302, kJobB, 1, kLenient, kAny, V(2), 2629, 1778, 3, kNone, 1}, Strike(kM, kA2, V50(2), kMax)},
    {{33304, kJobB, 1, kStill, kAny, V(2), 2637, 1786, 11, kNone, 1}, Strike(kM, kA2, V50(2), kMax)},
    {{33305, kJobB, 1, kStill, kAny, V(2), 2631, 1780, 6, V(5), 1}, Strike(kM, kA2, V50(2), kMax, kByte)},
    {{33306, kJobB, 1, kLenient, kAny, V(2), 2634, 1784, 1, V(5), 1}, Strike(kM, kA2, V50(2), kMax, kByte)},
    {{33307, kJobB, 1, kStill, kAny, V(2), 2638, 0, 1, kNone, 1}, Strike(kM, kA2, V50(2), kMax)},
    {{33308, kJobB, 1, kLenient, kAny, V(2), 1785, 0, 6, V(5), 1}, Strike(kM, kA2, V50(2), kMax, kByte)},
    {{33309, kJobB, 1, kLenient, kAny, V(3), 2632, 1781, kCast2, V(6), 1}, Strike(kM, kA2, V50(3), kMax, kByte)},
    {{33310, kJobB, 2, kLenient, kAny, V(4), 2639, 1791, kCast2, V(5), 1},
     ClearingOwn(Strike(kM, kA2, V50(3), kMax, kByte))},
    {{33311, kJobB, 1, kLenient, kAny, V(2), 2641, 1796, 1, V(5), 1}, Strike(kM, kA2, V50(2), kMax, kByte)},
    {{33312, kJobB, 1, kLenient, kAny, V(2), 1788, 0, 6, V(5), 1}, Strike(kM, kA2, V50(2), kMax, kByte)},
    {{33401, kJobB, 1, kLenient, kAny, V(2), 2682, 0, 2, kNone, 1}, WithStanceBonus(Strike(kP, kA2, V50(2), kMax))},
};

// Lets the sort check and the lookup serve both row types, the flat Job3Row and the Job3SearchRow
// that holds one.
template <typename Row>
constexpr int32_t IdOf(const Row& r) {
    // The test is made at compile time on the template's type, and the branch not chosen is never
    // instantiated. With a plain if, r.id would fail to compile for a Job3SearchRow.
    if constexpr (requires { r.row; }) return r.row.id;
    else return r.id;
}

template <typename Row, size_t N>
constexpr bool SortedById(const Row (&rows)[N]) {
    // Starts at 1 because each row is compared with the one before it. The <= also rejects an id
    // listed twice in one table.
    for (size_t i = 1; i < N; ++i)
        if (IdOf(rows[i]) <= IdOf(rows[i - 1])) return false;
    return true;
}
// Find's binary search depends on this order, so a misplaced row stops the build instead of making
// a skill impossible to find. Each table is checked by itself; an id present in two tables would
// pass.
static_assert(SortedById(kStrikes) && SortedById(kSelfCasts) && SortedById(kSearchRows), "the rows are sorted by id");

// The pointer returned leads into a constant table, so it stays valid for the whole run and nobody
// has to free it.
template <typename Row, size_t N>
const Row* Find(const Row (&rows)[N], int32_t id) {
    // Stops at the first row whose id is not below the wanted one, which need not be a match:
    // looking for 31102 in kStrikes stops at 31103.
    const Row* it = std::lower_bound(std::begin(rows), std::end(rows), id,
                                     [](const Row& r, int32_t v) { return IdOf(r) < v; });
    // The end test must come first, since an id above the last row leaves nothing to dereference.
    return it != std::end(rows) && IdOf(*it) == id ? it : nullptr;
}

bool Permitted(const SkillCall& c, Job3Check check) {
    if (check == kNoCheck) return true;
    if (check == kJob) return c.JobFits();
    // Only the two kJobB kinds get this far, and the comparison becomes the faction argument.
    return c.JobBFits(check == kJobBFaction);
}

// Only reads the player's state and changes nothing, which lets Run place the call before or after
// the damage roll as the row asks.
bool FreeFor(const SkillCall& c, const Job3Row& r) {
    jObject_MyPlayer& me = c.me;
    if (me.m_nMotionState != 0 || me.m_nSpellState != 0 || me.m_nHitState != 0 || me.GetKnockBack() != 0) return false;
    // A lenient row refuses ride state 2 alone, while a still row on the next line refuses every
    // state but 0. A kNoJumpTest row passes both lines.
    if (r.jump == kLenient && me.m_nRideState == 2) return false;
    if (r.jump == kStill && me.m_nRideState != 0) return false;
    const int a = me.GetAction();
    if (r.not_ == kNot2526 && (a == 25 || a == 26)) return false;
    if (r.not_ == kNot8 && a == 8) return false;
    if (r.not_ == kNot12 && a == 12) return false;
    return true;
}

// V(0) is -1, so every number from -1 down names a value row: -3 gives -(-3) - 1 = 2. Constants
// must therefore be 0 or more, and kNone has to be sorted out by the caller.
float RowOrConst(const SkillCall& c, int v) { return v <= V(0) ? c.Row(-v - 1) : static_cast<float>(v); }

// Holds a distance at the edge of the 16-bit range: 40000 is stored as 32767, where a bare cast
// would turn it into -25536.
int16_t Slot16(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

int AmountOf(const SkillCall& c, const Amount& a) {
    switch (a.kind) {
    case kPx: return a.k;
    // The fraction of the row value takes part in the product, and the conversion to a whole
    // number happens once, at the end.
    case kV50: return WholeOf(static_cast<double>(c.Row(a.k)) * 50.0 + a.add);
    // Here the row value is made whole before the product, so the result moves in steps of 50: 2.5
    // with an add of 120 gives 220, not 245.
    case kTruncV50: return WholeOf(static_cast<double>(WholeOf(c.Row(a.k))) * 50.0 + a.add);
    // Depends on m_byRangeStep being written already; called earlier in Run, it would use the
    // reach of the previous skill.
    case kByte50: return c.me.m_byRangeStep * 50 + a.add;
    case kWeaponPx: return g_MyInfoState.GetWeaponReach() + a.add;
    case kNo: break;
    }
    return 0;
}

// The pick of the player-combat search and of the monsters-then-players search per shape;
// M2 and M0 and the 31208 shape ask the mixed collector in player combat.
struct ShapeRule {
    // Matters in player combat only: it chooses CollectMixedTargets over CollectSkillTargets.
    // Outside it the monsters are asked first in either case.
    bool mixed;
    int8_t pvpPick, otherPick;
};
// Indexed by the Shape value, so the entries must keep the order of that enum. The entries for
// kNoSearch and kN are never read, but they keep the later ones in place.
constexpr ShapeRule kShapeRules[] = {
    {false, 0, 0},  // no search
    {false, 1, 0},  // A0
    {false, 1, 2},  // A2
    {true, 2, 2},   // M2
    {true, 2, 0},   // M0
    {false, 3, 3},  // C
    {false, 2, 2},  // the shots' pick-2 search
    {true, 1, 1},   // the 31208 shape
    {false, 0, 0},  // N
    {false, 1, 1},  // the pick-1 search of 32508
};

// Fills the player's target list; a search that finds nothing leaves the strike to go on.
void SearchFor(SkillCall& c, const Job3Extra& x) {
    // The target list is not cleared on this path; a preset slot 0 stays as Run wrote it.
    if (x.shape == kNoSearch) return;
    MyStage& st = c.stage;
    jObject_MyPlayer* me = &c.me;
    const int reach = AmountOf(c, x.reach);
    const int count = x.count == kMax ? c.data.byHitCount : 1;
    const bool pvp = st.IsPvPAllowed(nullptr);
    if (x.shape == kN) {
        if (pvp) {
            // Player combat overrides the row: the reach comes from value row 2 and the count is
            // 1. With 6 in that row, 31604 looks 300 pixels far for a single target.
            st.ListNearestMixed(me, AmountOf(c, TruncV50(2)), 1, x.below, x.above);
        } else if (!st.ListNearestMonsters(me, reach, count, x.below, x.above)) {
            // Players are looked for only when the monster search reports nothing, so the two
            // kinds are not mixed here.
            st.ListNearestPlayers(me, reach, count, x.below, x.above);
        }
        return;
    }
    const ShapeRule& r = kShapeRules[x.shape];
    if (pvp) {
        if (r.mixed) st.CollectMixedTargets(me, reach, count, x.below, x.above, r.pvpPick);
        else st.CollectSkillTargets(me, reach, count, x.below, x.above, r.pvpPick);
        return;
    }
    // Both searches get the same reach, count, window and pick, and the second runs only if the
    // first comes back empty.
    if (!st.CollectMonsterTargets(me, reach, count, x.below, x.above, r.otherPick))
        st.CollectPlayerTargets(me, reach, count, x.below, x.above, r.otherPick);
}

// One projectile from the ammunition when the main weapon fits, else the second weapon's kind.
int TakeProjectile(const SkillCall& c, int mode) {
    // The main weapon goes first: when both weapons fit, the second one is not consulted.
    if (c.mainFits) return g_MyInfoState.UseAmmunition(1, mode);
    if (c.secondFits) return g_MyInfoState.GetProjectileKind(mode);
    // Run refuses any kind of 0 or less, so a player with neither weapon fitting cannot fire.
    return 0;
}

// All refusals come before the first write to the player, so a refused skill leaves the player's
// skill fields as they were. The stage's m_nSkillDamage may have been rolled anew by then. x is
// null for the plain strikes and self casts, so each use of it is guarded.
Job3Result Run(SkillCall& c, const Job3Row& r, bool damages, const Job3Extra* x = nullptr) {
    if (!c.CooldownFree() || !Permitted(c, r.check)) return Job3Result::Refused;
    const bool weaponReach = r.reach == kWeaponReach;
    // These rows test the player before the roll, the others after it; each row is tested exactly
    // once.
    const bool freeFirst = weaponReach || (x && x->freeFirst);
    if (freeFirst && !FreeFor(c, r)) return Job3Result::Refused;
    if (r.damageRow) {
        float percent = c.Row(r.damageRow);
        // The stance bonus joins the percentage before the scaling: a row value of 150 and a bonus
        // of 20 scale the roll by 170. The projectile bonuses further down are flat and come after
        // it.
        if (x && x->stanceBonus) percent += static_cast<float>(GetSkill33403Bonus());
        c.stage.m_nSkillDamage = SkillCall::Scaled(x && x->magic ? c.magic : c.phys, percent);
    }
    // The projectile is taken only once the player is free, so a refused shot spends none.
    if (!freeFirst && !FreeFor(c, r)) return Job3Result::Refused;
    const Ammo ammo = x ? x->ammo : kNoAmmo;
    int kind = 0;
    if (ammo != kNoAmmo) {
        kind = TakeProjectile(c, ammo == kAmmo1 ? 1 : 0);
        // Nothing has been written to the player yet, so a shot without a projectile starts
        // neither an action nor a cast.
        if (kind <= 0) return Job3Result::Refused;
    }
    jObject_MyPlayer& me = c.me;
    if (r.step == kCast2) me.m_nSpellState = 2;
    if (r.step == kCast1) me.m_nSpellState = 1;
    // The weapon's reach is in pixels and the integer division drops the rest: 170 gives 3 steps.
    // The field is one byte, so 300 steps would become 44. It must be set before SearchFor, whose
    // kByte50 reach reads it.
    me.m_byRangeStep = static_cast<uint8_t>(weaponReach ? g_MyInfoState.GetWeaponReach() / 50
                                                      : WholeOf(RowOrConst(c, r.reach)));
    if (r.effect1 != kKeep) me.m_sSkillEffectKind = static_cast<int16_t>(r.effect1);
    // For 32504 and 32508 the kind just taken replaces the row's 0, so a projectile of kind 1121
    // is shown with effect 1121.
    me.m_sSkillTargetEffectKind = static_cast<int16_t>(x && x->effect2Kind ? kind : r.effect2);
    if (r.type != kKeepType) me.m_chSkillSpawnMode = r.type;
    c.SetCurrent();
    // A rolled damage at the top of the int range keeps it rather than wrapping.
    int bonus = 0;
    // ammo decides whether kind 50 earns its bonus, so only the kAmmo1 shots, 31208 and 32208, can
    // get it.
    if (x && x->bonus == kBulletBonus) bonus = BulletBonus(kind, ammo == kAmmo1);
    if (x && x->bonus == kProjectileBonus) bonus = MyStage::GetProjectileBonus(kind);
    c.stage.m_nSkillDamage = WholeOf(static_cast<double>(c.stage.m_nSkillDamage) + bonus);
    // Other projectile shots leave m_nProjectileKind alone, so it may still name the projectile of
    // an earlier skill.
    if (x && x->storeKind) me.m_nProjectileKind = kind;
    if (x) {
        // What goes into slot 0 here is a distance and not a target id: 100 for 31203, 80 for
        // 33104. It is written ahead of the search, so whatever the search lists comes after it.
        if (x->slot0.kind != kNo) me.m_asSkillTargetId[0] = Slot16(AmountOf(c, x->slot0));
        SearchFor(c, *x);
        // The new use's own effects do not exist yet: only earlier uses' effects go.
        if (x->clearOwn) ClearOwnCompanionEffects();
    }
    // A row without damage hands the action none.
    if (damages) me.SetAttackDamage(r.damageRow ? c.stage.m_nSkillDamage : 0);
    // Tested on the raw field, because RowOrConst has no notion of "none".
    if (r.param != kNone) {
        const float v = RowOrConst(c, r.param);
        me.m_fSkillValue = x && x->paramByte ? static_cast<float>(static_cast<int8_t>(WholeOf(v))) : v;
    }
    if (r.id == 32411) me.m_nSkillRepeat = 1;
    // The shots 33111's action has fired count from here.
    if (r.id == 33111) me.m_nSpawnCount = 0;
    // Cast rows carry a negative step and skip this; their spell state was set above.
    if (r.step > 0) me.m_nMotionState = r.step;
    // The fixed speed is set only once nothing can refuse the skill any more.
    if (x && x->fixedSpeed) c.stage.m_bFixedSpeed = true;
    return Job3Result::Done;
}

}  // namespace

// Compares the player's second job with v3 of the skill's data. v2 is looked at only when the
// faction counts too.
bool SkillCall::JobBFits(bool faction) const {
    const MyInfoState& st = g_MyInfoState;
    if (st.m_cJob2 != data.v3) return false;
    // The data counts factions from 1 and the player's field from 0: a player with m_cFaction 0
    // fits a skill whose v2 is 1.
    return !faction || st.m_cFaction + 1 == data.v2;
}

bool IsJob3PlainStrike(int32_t id) { return Find(kStrikes, id) != nullptr; }
bool IsJob3SelfCast(int32_t id) { return Find(kSelfCasts, id) != nullptr; }

// Looks the row up itself, so an id from outside the table is refused and never dereferences null,
// even if the caller did not ask IsJob3PlainStrike first.
Job3Result Job3PlainStrike(SkillCall& c) {
    const Job3Row* r = Find(kStrikes, c.Id());
    return r ? Run(c, *r, true) : Job3Result::Refused;
}

Job3Result Job3SelfCast(SkillCall& c) {
    const Job3Row* r = Find(kSelfCasts, c.Id());
    // The false keeps SetAttackDamage from being called at all, whereas a strike without damage
    // calls it with 0.
    return r ? Run(c, *r, false) : Job3Result::Refused;
}

bool IsJob3TargetStrike(int32_t id) { return Find(kSearchRows, id) != nullptr; }

Job3Result Job3TargetStrike(SkillCall& c) {
    const Job3SearchRow* r = Find(kSearchRows, c.Id());
    // The extra part is passed by address into the constant table, and it is what turns on the
    // search, the projectile and the bonuses in Run.
    return r ? Run(c, r->row, true, &r->x) : Job3Result::Refused;
}

int MyStage::GetProjectileBonus(int kind) {
    struct KindBonus {
        int16_t kind;
        int8_t bonus;
    };
    // The kinds come in two runs, 1121 to 1134 and 1151 to 1155, so each entry carries its kind
    // instead of relying on its position.
    static constexpr KindBonus kBonus[] = {
        {1121, 1},  {1122, 2},  {1123, 4},  {1124, 7},  {1125, 10}, {1126, 14}, {1127, 18},
        {1128, 23}, {1129, 28}, {1130, 34}, {1131, 40}, {1132, 47}, {1133, 54}, {1134, 60},
        {1151, 5},  {1152, 12}, {1153, 20}, {1154, 33}, {1155, 60},
    };
    for (const KindBonus& b : kBonus)
        if (b.kind == kind) return b.bonus;
    // A kind that is not listed, such as 1140 from the gap between the runs, adds nothing; it does
    // not refuse the shot.
    return 0;
}

// unlimitedCounts affects kind 50 alone; the kinds 1101 to 1120 earn their bonus either way.
int BulletBonus(int kind, bool unlimitedCounts) {
    // The position is the kind less 1101, so the two zeros hold the places of 1111 and 1112.
    // Removing them would give 1113 the wrong bonus instead of its 35.
    static constexpr int8_t kBonus[] = {2, 4, 6, 8, 11, 14, 17, 21, 25, 30, 0, 0, 35, 41, 47, 54, 61, 69, 78, 88};
    // The range matches the table's 20 entries, so the index runs from 0 to 19: kind 1101 adds 2
    // and kind 1120 adds 88.
    if (kind >= 1101 && kind <= 1120) return kBonus[kind - 1101];
    return unlimitedCounts && kind == 50 ? 50 : 0;
}
