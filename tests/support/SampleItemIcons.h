#pragma once
// The item pictures of the sample folder: the icon packs the client reads for its inventory,
// storage, store and shop lists (data/OBJ/Item/DP_*, over their placeholders), one small
// picture for every item the sample's item file holds and its servers hand a player, each
// drawn as what it is (a ring as a ring, a potion as a flask, a hat as a hat) in a colour of
// its own.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace fixture {

// What a picture shows.
enum class SampleIconShape : uint8_t {
    Blade,
    Flask,
    Ring,
    Band,
    Coat,
    Hat,
    Cape,
    Belt,
    Sash,
    Amulet,
    Tassel,
    Pin,
    Face,
    Mask,
    Eye,
    Hair,
    Swatch,
    Paw,
    Collar,
    Lamp,
    Chest,
    GiftBox,
    Scroll,
    Key,
    Ticket,
    Coin,
    Rune,
    Gem,
    Stone,
    Orb,
    Dust,
    Jar,
    Pouch,
    Fang,
    Card,
    Arrows,
};

struct SampleItemIcon {
    int32_t id;
    uint32_t rgb;  // the picture's main colour (0xRRGGBB)
    SampleIconShape shape;
};
// Each pack's icons: the weapons, then the consumables (the two packs the first pictures came in).
const std::vector<SampleItemIcon>& SampleWeaponIcons();
const std::vector<SampleItemIcon>& SampleSpendIcons();
// The icon of an item in any pack of the sample; null when it has none.
const SampleItemIcon* FindSampleItemIcon(int32_t id);
constexpr int kSampleItemIconSide = 32;
// The first kSampleItemIconSide rows of an item's picture as its pack holds it, row by row, RGB
// (0 where it is clear); empty when the item has none.
std::vector<uint32_t> SampleItemIconRgb(int32_t id);
constexpr int32_t kSampleGiftIcon = 8890121;  // the gift doll's icon item

bool WriteSampleItemIcons(const std::filesystem::path& root);

}  // namespace fixture
