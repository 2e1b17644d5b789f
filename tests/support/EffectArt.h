#pragma once
// Effect sprites and motions of our own for the effect tests, fuzz targets and benchmarks:
// square solid frames with one body box and one attack box over the whole image, and
// motions whose actions have the given frame durations and markers.
#include <cstdint>
#include <memory>
#include <vector>

class jSprite;
class jMotion;

namespace fixture {

struct EffectFrameSpec {
    int16_t duration = 1;
    int16_t marker = 0;
};

struct EffectArt {
    std::unique_ptr<jSprite> sprite;
    std::unique_ptr<jMotion> motion;
    EffectArt();
    ~EffectArt();
    EffectArt(EffectArt&&) noexcept;
    EffectArt& operator=(EffectArt&&) noexcept;
};

// Puts a world object (an effect, a player, a pet) in action 0 of the art on map layer 1, so
// that its boxes take part in the contact tests.
template <typename T>
void Dress(T& o, const EffectArt& art) {
    o.SetSprite(art.sprite.get());
    o.m_pMotion = art.motion.get();
    o.jObject::SetAction(0);
    o.m_byLayer = 1;
}

// One sprite frame of size x size pixels (A1R5G5B5 pixel); with load the image gets its
// texture on the current device. Each action lists its frames, all showing sprite frame 0.
EffectArt MakeEffectArt(const std::vector<std::vector<EffectFrameSpec>>& actions, int size = 64,
                        uint16_t pixel = 0xFC00, bool load = false);
// Actions of n frames of one duration each.
EffectArt UniformEffectArt(const std::vector<int>& framesPerAction, int16_t duration, int size = 64,
                        uint16_t pixel = 0xFC00, bool load = false);

}  // namespace fixture
