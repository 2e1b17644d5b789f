#include "support/SampleItemIcons.h"

#include <cstdlib>

#include "support/FixtureDir.h"
#include "support/MotionWriter.h"
#include "support/SamplePainter.h"
#include "support/SpriteWriter.h"

namespace fixture {

namespace {

// A blade from the lower left to the upper right with a dark hilt, or a flask: a round belly
// under a neck; the rest is clear. The pixels are A1R5G5B5, as the icon packs hold them: a
// colour packed as 5-6-5 would lose its opaque bit whenever its red is below half, and a dark
// blue flask would not show at all.
// The gift doll's icon is placed 40 pixels over the player's feet, about the chest of the
// sample's figures: its frame is twice as tall with the picture in its upper half, so that it
// floats over the player's head.
std::vector<uint8_t> IconPicture(const SampleItemIcon& icon) {
    constexpr int s = kSampleItemIconSide;
    constexpr uint16_t kClear = 0x0000;
    const uint16_t kHilt = Opaque1555(0x404040), kRim = Opaque1555(0x202020);
    const int h = icon.id == kSampleGiftIcon ? 2 * s : s;
    std::vector<uint16_t> px(static_cast<size_t>(s) * h, kClear);
    const uint16_t body = Opaque1555(icon.rgb);
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            uint16_t& p = px[static_cast<size_t>(y) * s + x];
            if (icon.blade) {
                const int off = x + y - (s - 1);  // 0 on the diagonal
                if (std::abs(off) <= 2 && x >= 8) p = std::abs(off) == 2 ? kRim : body;
                else if (std::abs(off) <= 2 && x >= 3) p = kHilt;
                else if (x >= 6 && x <= 10 && y >= 19 && y <= 23 && std::abs(x - y + 13) <= 6) p = kHilt;
            } else {
                const int dx = x - s / 2, dy = y - 20;
                const int d = dx * dx + dy * dy;
                if (d <= 100) p = d > 81 ? kRim : body;
                else if (x >= 13 && x <= 18 && y >= 3 && y < 11) p = x == 13 || x == 18 ? kRim : body;
            }
        }
    FrameRecord f;
    f.body = {{0, 0, s, h}};
    f.hasImage = true;
    f.image = Image16(1, s, h, px);
    return WriteSprite("icon", "sample", {f});
}

// An item's motion has two actions: 0 while it flies (dropped, or let fall by the gift doll)
// and 1 once it has landed; without the second a falling item could never land.
std::vector<uint8_t> IconMotionSampleItemIcons() {
    MotionRecord m;
    m.name = "icon";
    m.actions.push_back({0, "fly", {Frame(8, 0)}, -1});
    m.actions.push_back({1, "rest", {Frame(8, 0)}, -1});
    return WriteMotion(m);
}

bool WriteIconPack(const std::filesystem::path& root, const char* base, const std::vector<SampleItemIcon>& icons) {
    std::vector<PackEntryRecord> sprites, motions;
    for (const SampleItemIcon& icon : icons) {
        sprites.push_back({0, 0, {icon.id}, IconPicture(icon)});
        motions.push_back({0, 0, {icon.id}, IconMotionSampleItemIcons()});
    }
    try {
        WriteAll(root / "data" / "OBJ" / "Item" / (std::string(base) + ".csp"), WriteSpritePack(sprites));
        WriteAll(root / "data" / "OBJ" / "Item" / (std::string(base) + ".cmo"), WriteMotionPack(motions));
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace

const std::vector<SampleItemIcon>& SampleWeaponIcons() {
    static const std::vector<SampleItemIcon> icons = {
        {8100001, 0xC8D0D8, true}, {8100002, 0xE8C050, true}, {8010001, 0xA0A8B0, true}, {8010021, 0x80B0E0, true},
        // The cash shop's wooden sword, which the cash storage holds in its first slot.
        {8010002, 0xC08850, true}};
    return icons;
}

const std::vector<SampleItemIcon>& SampleSpendIcons() {
    static const std::vector<SampleItemIcon> icons = {
        {8810001, 0xE03030, false}, {8820001, 0x30A0E0, false}, {8800001, 0xE06060, false},
        // The enchantment's helpful items: the two wards and the charm.
        {8844028, 0xD0D0E0, false}, {8844029, 0xA0C0A0, false}, {8844101, 0xF0D040, false},
        // The gift doll's icon, which it leaves above the player.
        {kSampleGiftIcon, 0xE04890, false}};
    return icons;
}

bool WriteSampleItemIcons(const std::filesystem::path& root) {
    if (!WriteIconPack(root, "DP_weapon", SampleWeaponIcons()) || !WriteIconPack(root, "DP_spend", SampleSpendIcons()))
        return false;
    // The icon packs' shared motion index: every item, in the world or dropped by the gift doll,
    // moves by its first motion.
    try {
        WriteAll(root / "data" / "OBJ" / "Item" / "itemicon.cmo", WriteMotionPack({{0, 0, {1}, IconMotionSampleItemIcons()}}));
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace fixture
