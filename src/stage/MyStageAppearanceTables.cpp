// The tables of the player appearance rules.
#include <algorithm>
#include <iterator>

#include "stage/PlayerAppearanceRules.h"

namespace {

// Holds the fixed data behind the appearance rules and the lookups that read it. Tables keyed by
// id ranges share one binary search, so their rows must stay sorted and apart; tables keyed by a
// single number are scanned from the top. A miss comes back as null or 0, and the caller decides
// what that means. Two helpers work on data passed in: one blanks hidden parts in a worn-item
// array, the other limits an entry count to what a message can hold.
struct HatRange {
    int32_t first, last, hat;
};
// Sorted by first id; the sets do not overlap, so one search finds the hat.
constexpr HatRange kFusedPetHats[] = {
    {9210011, 9210013, 8610682}, {9210021, 9210023, 8610683}, {9210031, 9210033, 8610688},
    {9210041, 9210046, 8610684}, {9210051, 9210054, 8610686}, {9210061, 9210064, 8610690},
    {9210071, 9210076, 8610685}, {9210081, 9210084, 8610681}, {9210091, 9210099, 8610687},
    {9210101, 9210108, 8610689}, {9210111, 9210116, 8610725}, {9210911, 9210911, 8610687},
};

// Each row gives a kind, a sprite path and a motion path. Order does not matter here, but a kind
// without a row makes ApplyTransformModel fail, apart from 6, which it handles before looking
// here.
constexpr TransformModel kTransformModels[] = {
    {1, u"./Data/OBJ/Monster/M005801", u"./Data/OBJ/Monster/M005801_1"},
    {2, u"./Data/OBJ/Monster/M000201", u"./Data/OBJ/Monster/M000202"},
    {3, u"./Data/OBJ/Monster/M006801", u"./Data/OBJ/Monster/M006802"},
    {4, u"./Data/OBJ/Monster/M001501", u"./Data/OBJ/Monster/M000202"},
    {5, u"./Data/OBJ/PET/pet_204_1", u"./Data/OBJ/PET/pet_204_2"},
    {9, u"./Data/OBJ/Monster/M099601", u"./Data/OBJ/Monster/M099601_1"},
    {10, u"./Data/OBJ/Monster/M199501", u"./Data/OBJ/Monster/M199501"},
    {12, u"./Data/OBJ/Monster/M000702", u"./Data/OBJ/Monster/m000702_1"},
    {13, u"./Data/OBJ/Monster/M010501", u"./Data/OBJ/Monster/m010501_1"},
    {14, u"./Data/OBJ/Monster/M005002", u"./Data/OBJ/Monster/m005002_1"},
    {15, u"./Data/OBJ/Monster/M099602", u"./Data/OBJ/Monster/M099602"},
    {16, u"./Data/OBJ/Monster/M099603", u"./Data/OBJ/Monster/M099603"},
    {17, u"./Data/OBJ/Monster/M099604", u"./Data/OBJ/Monster/M099604"},
};

struct SoulRow {
    int32_t item;
    int kind;
};
// Ids match exactly and several may share an aura: 8843802 and 8843812 both give 145, while
// 8843805 gives none.
constexpr SoulRow kSoulAuras[] = {
    {8843801, 150}, {8843802, 145}, {8843803, 146}, {8843804, 147}, {8843812, 145}, {8843813, 146},
    {8843814, 147}, {8843901, 150}, {8843902, 144}, {8843903, 149}, {8843904, 148}, {8843912, 144},
    {8843913, 149}, {8843914, 148},
};

// The columns are kind, effect, the local player's second effect (0 for none) and scale.
constexpr StateEffectRow kStateEffects[] = {
    {1, 2107, 0, 1.0f},     {2, 2108, 0, 1.0f},     {3, 2106, 0, 1.0f},  {4, 2110, 2547, 1.0f},
    {5, 2109, 2546, 1.0f},  {8, 2910, 0, 1.0f},     {9, 2909, 0, 1.0f},  {11, 2911, 2545, 1.0f},
    {12, 2912, 0, 1.33f},   {16, 2112, 2548, 1.0f}, {17, 2111, 2549, 1.0f}, {19, 2913, 0, 1.0f},
    {25, 2615, 0, 1.0f},    {28, 2914, 0, 1.0f},    {35, 2915, 0, 1.0f}, {39, 2916, 0, 1.0f},
};

// Keep rows sorted by first id without overlaps, because FindRange searches by halves. The state
// kind and value at the end are used only where the extra-slot flag is false.
constexpr EffectItemRow kEffectItems[] = {
    {8899104, 8899109, 170, true, 0, 0}, {8899110, 8899115, 168, true, 0, 0},
    {8899120, 8899124, 169, true, 0, 0}, {8899502, 8899502, 173, false, 70, 800},
    {8899503, 8899503, 172, false, 71, 800}, {8899505, 8899505, 174, false, 72, 800},
    {8899506, 8899506, 171, false, 73, 800}, {8899507, 8899507, 2910, false, 8, 800},
    {8899508, 8899508, 2110, false, 4, 800}, {8899509, 8899509, 2106, false, 3, 200},
};

// The row of a sorted range table holding the id, or null.
template <typename Row, size_t N>
const Row* FindRange(const Row (&rows)[N], int32_t id) {
    // Finds the first row starting above the id; the row before it is the only candidate. Among
    // the hats, 9210022 steps back to 9210021-9210023 and matches, while 9210025 reaches the same
    // row but lies past its end.
    const Row* it = std::upper_bound(std::begin(rows), std::end(rows), id,
                                     [](int32_t v, const Row& r) { return v < r.first; });
    // An id below the first row has no earlier row, and stepping back from the beginning would
    // leave the array.
    if (it == std::begin(rows)) return nullptr;
    --it;
    return id <= it->last ? it : nullptr;
}

}  // namespace

// Indexed by worn slot as in ApplyHiddenParts, so the mantle at 3 is filled and the hat at 5 is 0.
// WornSet copies from it, so it must not be shorter than kWornItems.
const int32_t kBoyCostume[11] = {8092001, 8192001, 0, 8492001, 9092001, 0, 9192001, 8792001, 0, 0, -1};
const int32_t kGirlCostume[11] = {8092002, 8192002, 0, 8492002, 9092002, 0, 9192002, 8792001, 0, 0, -1};

// Zeroes slots in the caller's own array, so pass a copy if the full outfit is still needed. Slots
// 0, 1, 4 and 6 have no flag here and stay worn.
void ApplyHiddenParts(int32_t* worn, const PartShowFlags& show) {
    if (!worn) return;
    if (!show.hairAccessory) worn[9] = 0;
    if (!show.dress2) worn[2] = 0;
    if (!show.hat) worn[5] = 0;
    if (!show.mantle) worn[3] = 0;
    if (!show.face) worn[7] = 0;
    if (!show.face2) worn[8] = 0;
    if (!show.weaponAcc) worn[10] = 0;
}

int32_t FusedPetHat(int32_t petItem) {
    const HatRange* r = FindRange(kFusedPetHats, petItem);
    return r ? r->hat : 0;
}

// The pointer refers to the static table, so it stays valid and must not be deleted.
const TransformModel* FindTransformModel(int kind) {
    for (const TransformModel& m : kTransformModels)
        if (m.kind == kind) return &m;
    return nullptr;
}

int SoulAuraKind(int32_t soulItem) {
    for (const SoulRow& r : kSoulAuras)
        if (r.item == soulItem) return r.kind;
    return 0;
}

const StateEffectRow* FindStateEffect(int kind) {
    for (const StateEffectRow& r : kStateEffects)
        if (r.kind == kind) return &r;
    return nullptr;
}

const EffectItemRow* FindEffectItem(int32_t item) { return FindRange(kEffectItems, item); }

// Takes the smallest of the claimed count, the fixed limit and the whole entries received. If ten
// are claimed but the bytes hold three and a half, the result is at most 3, so a reader never runs
// past the message.
int PlayerStateEntryCount(int32_t count, int received) {
    if (count <= 0 || received < kPlayerStateEntryOffset) return 0;
    // The test above guarantees a difference of at least 0, and the division drops a partial last
    // entry.
    const int held = (received - kPlayerStateEntryOffset) / kPlayerStateEntrySize;
    return std::min({count, kPlayerStateEntries, held});
}
