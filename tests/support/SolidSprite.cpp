#include "support/SolidSprite.h"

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

std::vector<uint8_t> SolidSpriteFile(const std::vector<SolidFrame>& frames) {
    std::vector<FrameRecord> list;
    for (const SolidFrame& f : frames) {
        FrameRecord r;
        r.hasImage = true;
        r.image = Image16(1, f.w, f.h, std::vector<uint16_t>(static_cast<size_t>(f.w * f.h), To555SolidSprite(f.rgb)));
        list.push_back(r);
    }
    return WriteSprite("solid", "solid", list);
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
