/*
 * Puts test pictures where the client's drawing code looks them up: the global sprite pack list
 * and the item icon map. The constructor writes pack files into a scratch folder, loads them
 * through the client's own readers and installs them, while the icons are read straight from
 * memory. The destructor undoes this according to who made the pack list. The colour functions
 * feed both the pictures and a test's expected pixels.
 */
#include "support/SparkleArt.h"

#include <string>
#include <vector>

#include "media/device/MediaFile.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "platform/FileSystem.h"
#include "support/MotionWriter.h"
#include "support/ScopedCwd.h"

namespace fixture {

namespace {
constexpr int kEffectSlot = 47, kIconPackSparkleArt = 23;
constexpr int kEffects[] = {108, 109, 110, 126, 163};
constexpr int32_t kIcons[] = {9900001, 9900002, 9900003, 9900004};
const char* const kSprites = "data/OBJ/effect/hud.csp";
const char* const kMotions = "data/OBJ/effect/hud.cmo";
const char* const kIconMotionsSparkleArt = "data/OBJ/item/icons.cmo";

// Widens byte by byte, which suits the ASCII paths above but not other text.
std::u16string WideSparkleArt(const std::string& s) { return std::u16string(s.begin(), s.end()); }
}  // namespace

uint16_t SparkleArt::IconColour(int32_t itemId) {
    switch (itemId) {
        case 9900001: return 0xFC00;  // red
        case 9900002: return 0x83E0;  // green
        case 9900003: return 0x801F;  // blue
        default: return 0xFFE0;       // yellow
    }
}

uint16_t SparkleArt::EffectColour(int effect) {
    switch (effect) {
        case 108: return 0xFC1F;  // magenta
        case 109: return 0x83FF;  // cyan
        case 110: return 0xFE00;  // orange
        case 126: return 0xFFFF;  // white
        default: return 0xC3F0;   // pale green
    }
}

// Green grows to six bits by repeating its top bit: orange 0xFE00 has green 16, which becomes 33,
// so the result is 0xFC20.
uint16_t SparkleArt::Rgb565(uint16_t argb1555) {
    const int r = argb1555 >> 10 & 31, g = argb1555 >> 5 & 31, b = argb1555 & 31;
    return static_cast<uint16_t>(r << 11 | (g << 1 | g >> 4) << 5 | b);
}

SparkleArt::SparkleArt() {
    // Remembers who made the list, since the destructor may delete only its own.
    if (!g_pSpritePackList) {
        g_pSpritePackList = new jSpritePackList;
        m_ownList = true;
    }
    {
        ScopedCwd cwd{"sparkart"};
        std::vector<PackEntryRecord> sprites, motions;
        const auto motion = SimpleMotion({Frame(40, 0), Frame(40, 0)});
        for (int e : kEffects) {
            sprites.push_back({0, 0, {e}, SimpleSprite(1, EffectColour(e), 6, 6)});
            motions.push_back({0, 0, {e}, motion});
        }
        cwd.Dir().Write(kSprites, WriteSpritePack(sprites));
        cwd.Dir().Write(kMotions, WriteMotionPack(motions));
        cwd.Dir().Write(kIconMotionsSparkleArt, WriteMotionPack({{0, 0, {0}, motion}}));
        // The files were just written, so cached lookups are dropped before the loaders search for
        // them.
        plat::fs::InvalidateCache();
        jSpritePack effects;
        // The slot is set only when both pictures and motions loaded; otherwise it stays as it
        // was.
        if (effects.Load(WideSparkleArt(kSprites).c_str(), true) && effects.LoadMotions(WideSparkleArt(kMotions).c_str()))
            g_pSpritePackList->SetPack(effects, kEffectSlot);
        jSpritePack icons;
        if (icons.LoadMotions(WideSparkleArt(kIconMotionsSparkleArt).c_str())) g_pSpritePackList->SetPack(icons, kIconPackSparkleArt);
    }
    // Runs after the scratch folder's scope has ended, so that later lookups do not rely on what
    // was cached inside it.
    plat::fs::InvalidateCache();
    for (int32_t id : kIcons) {
        auto icon = std::make_unique<jSprite>();
        MediaFile file(SimpleSprite(1, IconColour(id), 20, 20), u"icon.spr");
        icon->Read(file, true);
        // The map gets a bare pointer while m_icons owns the sprite; moving the unique_ptr leaves
        // the sprite's address unchanged.
        g_mapItemIcon[id].pSprite = icon.get();
        m_icons[id] = std::move(icon);
    }
}

SparkleArt::~SparkleArt() {
    // Entries go before m_icons is destroyed, so the map never points at a freed sprite.
    for (int32_t id : kIcons) g_mapItemIcon.erase(id);
    if (m_ownList) {
        delete g_pSpritePackList;
        g_pSpritePackList = nullptr;
    } else if (g_pSpritePackList) {
        // A list made elsewhere stays, and its two slots are overwritten with empty packs.
        g_pSpritePackList->SetPack(jSpritePack{}, kEffectSlot);
        g_pSpritePackList->SetPack(jSpritePack{}, kIconPackSparkleArt);
    }
}

}  // namespace fixture
