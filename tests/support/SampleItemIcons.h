#pragma once
// The item pictures of the sample folder: the icon packs the client reads for its inventory and
// store lists (data/OBJ/Item/DP_weapon and DP_spend, over their placeholders), with a picture
// for the pedlar's wares and the sample character's own weapons and potions.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace fixture {

struct SampleItemIcon {
    int32_t id;
    uint32_t rgb;  // the picture's main colour (0xRRGGBB)
    bool blade;    // a blade across the cell, else a round flask
};
// Each pack's icons: the weapons, then the consumables.
const std::vector<SampleItemIcon>& SampleWeaponIcons();
const std::vector<SampleItemIcon>& SampleSpendIcons();
constexpr int kSampleItemIconSide = 32;
constexpr int32_t kSampleGiftIcon = 8890121;  // the gift doll's icon item

bool WriteSampleItemIcons(const std::filesystem::path& root);

}  // namespace fixture
