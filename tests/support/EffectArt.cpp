/*
 * Builds effect art in memory by writing a sprite and a motion with the fixture writers and
 * reading them back through jSprite and jMotion. UniformEffectArt only expands its counts into
 * frame lists and passes them to MakeEffectArt.
 */
#include "support/EffectArt.h"

#include "platform/ByteReader.h"
#include "media/device/MediaFile.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "support/MotionWriter.h"
#include "support/SpriteWriter.h"

namespace fixture {

// These are defined here because deleting through the unique_ptr members needs the complete
// jSprite and jMotion types, which the header only declares.
EffectArt::EffectArt() = default;
EffectArt::~EffectArt() = default;
EffectArt::EffectArt(EffectArt&&) noexcept = default;
EffectArt& EffectArt::operator=(EffectArt&&) noexcept = default;

EffectArt MakeEffectArt(const std::vector<std::vector<EffectFrameSpec>>& actions, int size, uint16_t pixel,
                        bool load) {
    EffectArt art;
    FrameRecord f;
    f.hasImage = true;
    f.image = Image16(1, size, size, std::vector<uint16_t>(static_cast<size_t>(size) * size, pixel));
    f.body = {{0, 0, size, size}};
    f.attack = {{0, 0, size, size}};
    MediaFile file(WriteSprite("effect", "effect2", {f}), u"effect.spr");
    art.sprite = std::make_unique<jSprite>();
    art.sprite->Read(file, load);
    MotionRecord rec;
    rec.name = "effect";
    int n = 0;
    for (const auto& a : actions) {
        // Actions are named in order: "a0", "a1" and so on.
        MotionActionRecord action{0, "a" + std::to_string(n++), {}, -1};
        for (const EffectFrameSpec& s : a) {
            jMotionFrame fr = Frame(s.duration, 0);
            fr.sEffect = s.marker;
            action.frames.push_back(fr);
        }
        rec.actions.push_back(action);
    }
    const auto bytes = WriteMotion(rec);
    vd::ByteReader r(bytes);
    art.motion = std::make_unique<jMotion>();
    art.motion->Read(r);
    return art;
}

EffectArt UniformEffectArt(const std::vector<int>& framesPerAction, int16_t duration, int size, uint16_t pixel,
                        bool load) {
    std::vector<std::vector<EffectFrameSpec>> actions;
    // Counts {3, 1} with duration 2 give a first action of three frames and a second of one, each
    // lasting 2 with marker 0.
    for (int n : framesPerAction) actions.emplace_back(static_cast<size_t>(n), EffectFrameSpec{duration, 0});
    return MakeEffectArt(actions, size, pixel, load);
}

}  // namespace fixture
