#include "support/SolidSprite.h"

#include <map>
#include <mutex>
#include <tuple>

#include "media/device/MediaFile.h"
#include "media/device/jSprite.h"
#include "support/SpriteWriter.h"

namespace fixture {
namespace {
uint16_t To555SolidSprite(uint32_t rgb) {
    return static_cast<uint16_t>(0x8000 | (((rgb >> 19) & 0x1F) << 10) | (((rgb >> 11) & 0x1F) << 5) |
                                 ((rgb >> 3) & 0x1F));
}
}  // namespace

uint16_t Rgb565(uint32_t rgb) {
    // As a 5-bit green of a sprite reaches the 6-bit back buffer: its top bit repeated below.
    const uint32_t g5 = (rgb >> 11) & 0x1F;
    return static_cast<uint16_t>((((rgb >> 19) & 0x1F) << 11) | (((g5 << 1) | (g5 >> 4)) << 5) | ((rgb >> 3) & 0x1F));
}

namespace {
// The files written so far, by their frames: the fuzz targets that fill dialog sprites on every
// input asked for the same few files again and again, and writing a screen-sized picture pixel
// by pixel took half of each input. Emptied when it holds more than kSolidSpriteCacheBytes.
using SolidSpriteKey = std::vector<std::tuple<int, int, uint32_t>>;
constexpr size_t kSolidSpriteCacheBytes = size_t{64} << 20;
std::mutex g_solidSpriteCacheLock;
std::map<SolidSpriteKey, std::vector<uint8_t>> g_solidSpriteCache;
size_t g_solidSpriteCacheSize = 0;

std::vector<uint8_t> WriteSolidSpriteFile(const std::vector<SolidFrame>& frames) {
    std::vector<FrameRecord> list;
    for (const SolidFrame& f : frames) {
        FrameRecord r;
        r.hasImage = true;
        r.image = Image16(1, f.w, f.h, std::vector<uint16_t>(static_cast<size_t>(f.w * f.h), To555SolidSprite(f.rgb)));
        list.push_back(r);
    }
    return WriteSprite("solid", "solid", list);
}
}  // namespace

std::vector<uint8_t> SolidSpriteFile(const std::vector<SolidFrame>& frames) {
    SolidSpriteKey key;
    for (const SolidFrame& f : frames) key.emplace_back(f.w, f.h, f.rgb);
    const std::lock_guard<std::mutex> hold(g_solidSpriteCacheLock);
    if (auto it = g_solidSpriteCache.find(key); it != g_solidSpriteCache.end()) return it->second;
    std::vector<uint8_t> file = WriteSolidSpriteFile(frames);
    if (g_solidSpriteCacheSize + file.size() > kSolidSpriteCacheBytes) {
        g_solidSpriteCache.clear();
        g_solidSpriteCacheSize = 0;
    }
    g_solidSpriteCacheSize += file.size();
    g_solidSpriteCache.emplace(std::move(key), file);
    return file;
}

bool FillSolidSprite(jSprite& sprite, const std::vector<SolidFrame>& frames) {
    MediaFile file(SolidSpriteFile(frames), u"solid.spr");
    sprite.Clear();
    if (!sprite.Read(file, true)) return false;
    sprite.m_bLoaded = true;
    return true;
}

std::unique_ptr<jSprite> MakeSolidSprite(const std::vector<SolidFrame>& frames) {
    auto s = std::make_unique<jSprite>();
    if (!FillSolidSprite(*s, frames)) return nullptr;
    return s;
}

}  // namespace fixture
