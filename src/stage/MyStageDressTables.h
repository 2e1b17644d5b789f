#pragma once
// The item-id ranges of the worn layers and the VLM grades by level, shared by the dressing
// operations. Every range list is sorted and inclusive.
#include <array>
#include <cstddef>
#include <cstdint>

namespace dress {

struct IdRange {
    int32_t first, last;
};

template <size_t N>
constexpr bool InRanges(int32_t id, const std::array<IdRange, N>& ranges) {
    for (const IdRange& r : ranges)
        if (id >= r.first && id <= r.last) return true;
    return false;
}

inline constexpr std::array<IdRange, 7> kWeapon = {{{7910000, 7929999},
                                                    {7930000, 7939999},
                                                    {7940000, 7949999},
                                                    {8010000, 8099999},
                                                    {9300000, 9399999},
                                                    {17930000, 17959999},
                                                    {18010000, 18089999}}};
inline constexpr std::array<IdRange, 2> kDress = {{{8110000, 8209999}, {18110000, 18209999}}};
inline constexpr std::array<IdRange, 1> kDress2 = {{{9510000, 9609999}}};
inline constexpr std::array<IdRange, 1> kMantle = {{{8410000, 8509999}}};
inline constexpr std::array<IdRange, 1> kHat = {{{8610000, 8689999}}};
inline constexpr std::array<IdRange, 1> kHair = {{{9010000, 9109999}}};
inline constexpr std::array<IdRange, 1> kEye = {{{9110000, 9209999}}};
inline constexpr std::array<IdRange, 1> kFace = {{{8710000, 8799999}}};
inline constexpr std::array<IdRange, 1> kFace2 = {{{9410000, 9509999}}};
inline constexpr std::array<IdRange, 1> kHairAcc = {{{7300001, 7399999}}};
inline constexpr std::array<IdRange, 1> kWeaponAcc = {{{7410000, 7419999}}};
// Mantles drawn turning.
inline constexpr std::array<IdRange, 6> kSpinning = {{{8493501, 8493506},
                                                      {8493521, 8493525},
                                                      {8494511, 8494511},
                                                      {8494831, 8494831},
                                                      {8497116, 8497116},
                                                      {8497145, 8497145}}};

// The hair layer's id: the hat inside its range, else the hair inside its range, else 0.
constexpr int32_t HairLayerItem(int32_t hair, int32_t hat) {
    return InRanges(hat, kHat) ? hat : InRanges(hair, kHair) ? hair : 0;
}

// The VLM layers in the order they are dressed, with the part code of each layer's pack and
// its index among the seven VLM parts of a player.
enum VlmPart : int { kVlmHair, kVlmEye, kVlmDress2, kVlmFace2, kVlmWeapon, kVlmMantle, kVlmHair2, kVlmParts };
struct VlmLayer {
    int16_t partCode;
    int16_t musaIndex;
};
inline constexpr std::array<VlmLayer, kVlmParts> kVlmLayers = {{
    {69, 3},  // hair
    {70, 1},  // eye
    {67, 0},  // second dress
    {71, 2},  // second face
    {66, 5},  // weapon
    {68, 4},  // mantle
    {72, 6},  // second hair
}};
// The VLM avatar's own weapon pack.
inline constexpr int kVlmAvatarWeaponCode = 74;

// The grades of one band of five VLM levels in dressing order (hair, eye, second dress, second
// face, weapon, mantle, second hair); 0 is none.
using VlmGrades = std::array<uint8_t, kVlmParts>;
inline constexpr int kVlmLevels = 200;
inline constexpr int kVlmBand = 5;
inline constexpr std::array<VlmGrades, kVlmLevels / kVlmBand> kVlmGrades = {{
    {1, 1, 1, 1, 1, 1, 0}, {2, 1, 1, 1, 1, 1, 0}, {2, 2, 1, 1, 1, 1, 0}, {2, 2, 2, 1, 1, 1, 0},  // 1-20
    {2, 2, 2, 2, 1, 1, 0}, {2, 2, 2, 2, 2, 1, 0}, {2, 2, 2, 2, 2, 2, 0}, {3, 2, 2, 2, 2, 2, 0},  // 21-40
    {3, 3, 2, 2, 2, 2, 0}, {3, 3, 3, 2, 2, 2, 0}, {3, 3, 3, 3, 2, 2, 0}, {3, 3, 3, 3, 3, 2, 0},  // 41-60
    {3, 3, 3, 3, 3, 3, 0}, {3, 3, 3, 3, 3, 3, 1}, {3, 4, 3, 3, 3, 3, 1}, {3, 4, 4, 3, 3, 3, 1},  // 61-80
    {3, 4, 4, 4, 3, 3, 1}, {3, 4, 4, 4, 4, 3, 1}, {3, 4, 4, 4, 4, 4, 1}, {3, 4, 4, 4, 4, 4, 2},  // 81-100
    {3, 5, 4, 4, 4, 4, 2}, {3, 5, 5, 4, 4, 4, 2}, {3, 5, 5, 5, 4, 4, 2}, {3, 5, 5, 5, 5, 4, 2},  // 101-120
    {3, 5, 5, 5, 5, 5, 2}, {3, 5, 5, 5, 5, 5, 3}, {3, 6, 5, 5, 5, 5, 3}, {3, 6, 6, 5, 5, 5, 3},  // 121-140
    {3, 6, 6, 6, 5, 5, 3}, {3, 6, 6, 6, 6, 5, 3}, {3, 6, 6, 6, 6, 6, 3}, {3, 6, 6, 6, 6, 6, 4},  // 141-160
    {3, 7, 6, 6, 6, 6, 4}, {3, 7, 7, 6, 6, 6, 4}, {3, 7, 7, 7, 6, 6, 4}, {3, 7, 7, 7, 7, 6, 4},  // 161-180
    {3, 7, 7, 7, 7, 7, 4}, {3, 8, 7, 7, 7, 7, 5}, {3, 8, 8, 8, 7, 7, 5}, {3, 8, 8, 8, 8, 8, 5},  // 181-200
}};

// The grades of a VLM level; null outside 1-200.
constexpr const VlmGrades* VlmGradesOf(int level) {
    return level >= 1 && level <= kVlmLevels ? &kVlmGrades[static_cast<size_t>((level - 1) / kVlmBand)] : nullptr;
}

}  // namespace dress
