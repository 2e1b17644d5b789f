#pragma once
// Motions and sprites from our writers for the world object tests.
#include <memory>
#include <string>
#include <vector>

#include "platform/ByteReader.h"
#include "media/device/MediaFile.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "support/MotionWriter.h"
#include "support/SpriteWriter.h"

namespace objfix {

struct ActionSpec {
    std::string name;
    std::vector<jMotionFrame> frames;
};

inline std::unique_ptr<jMotion> MakeMotion(const std::vector<ActionSpec>& actions) {
    fixture::MotionRecord rec;
    rec.name = "obj";
    for (const auto& a : actions) rec.actions.push_back({0, a.name, a.frames, -1});
    const auto bytes = fixture::WriteMotion(rec);
    vd::ByteReader r(bytes);
    auto m = std::make_unique<jMotion>();
    m->Read(r);
    return m;
}

// One frame per image; with load the images get textures on the current device.
inline std::unique_ptr<jSprite> MakeSprite(const std::vector<fixture::ImageRecord>& images, bool load = false) {
    std::vector<fixture::FrameRecord> frames(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        frames[i].hasImage = true;
        frames[i].image = images[i];
    }
    MediaFile file(fixture::WriteSprite("obj", "obj2", frames), u"obj.spr");
    auto s = std::make_unique<jSprite>();
    s->Read(file, load);
    return s;
}

// A solid 16-bit image (format 1, A1R5G5B5).
inline fixture::ImageRecord Solid16(int w, int h, uint16_t pixel) {
    return fixture::Image16(1, w, h, std::vector<uint16_t>(static_cast<size_t>(w) * h, pixel));
}

// A frame of the given delay showing sprite frame s0 on layer 0 with offset (x0, y0).
inline jMotionFrame LayerFrame(int16_t delay, int16_t s0, int16_t x0 = 0, int16_t y0 = 0) {
    return fixture::Frame(delay, s0, x0, y0);
}

}  // namespace objfix
