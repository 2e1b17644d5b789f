#include "support/MotionWriter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "support/SpriteWriter.h"
#include "platform/ByteReader.h"

namespace fixture {
namespace {
void Field(vd::ByteWriter& w, const std::string& text, size_t bytes) {
    std::vector<uint8_t> f(bytes, 0);
    std::memcpy(f.data(), text.data(), std::min(text.size(), bytes));
    w.Bytes(f);
}

bool SaveMotionWriter(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}
}  // namespace

std::vector<uint8_t> WriteMotion(const MotionRecord& m, bool extended) {
    vd::ByteWriter w;
    Field(w, m.name, 128);
    Field(w, m.second, 128);
    w.I32(m.actionCount != -1 ? m.actionCount : static_cast<int32_t>(m.actions.size()));
    for (const auto& a : m.actions) {
        w.I32(a.key);
        Field(w, a.name, 20);
        w.I32(a.frameCount != -1 ? a.frameCount : static_cast<int32_t>(a.frames.size()));
        for (const auto& f : a.frames) w.Bytes(&f, sizeof f);
    }
    if (extended) w.I32(m.extra);
    return w.Bytes();
}

jMotionFrame Frame(int16_t duration, int16_t sprite0, int16_t x0, int16_t y0, int16_t pass0) {
    jMotionFrame f;
    f.sDuration = duration;
    f.sSprite0 = sprite0;
    f.sX0 = x0;
    f.sY0 = y0;
    f.sPass0 = pass0;
    return f;
}

std::vector<uint8_t> WriteSpritePack(const std::vector<PackEntryRecord>& entries) {
    vd::ByteWriter w;
    w.I32(static_cast<int32_t>(entries.size()));
    int64_t at = 4 + 8 * static_cast<int64_t>(entries.size());
    for (const auto& e : entries) {
        w.I64(at);
        at += 8 + 4 * static_cast<int64_t>(e.ids.size()) + static_cast<int64_t>(e.body.size());
    }
    for (const auto& e : entries) {
        w.I16(e.key1).I16(e.key2).I32(static_cast<int32_t>(e.ids.size()));
        for (int32_t id : e.ids) w.I32(id);
        w.Bytes(e.body);
    }
    return w.Bytes();
}

std::vector<uint8_t> WriteMotionPack(const std::vector<PackEntryRecord>& entries) {
    vd::ByteWriter w;
    w.I32(static_cast<int32_t>(entries.size()));
    for (const auto& e : entries) {
        w.I16(e.key1).I16(e.key2).I32(static_cast<int32_t>(e.ids.size()));
        for (int32_t id : e.ids) w.I32(id);
        w.Bytes(e.body);
    }
    return w.Bytes();
}

std::vector<uint8_t> SimpleMotion(const std::vector<jMotionFrame>& frames, const std::string& name) {
    MotionRecord m;
    m.name = name;
    m.actions.push_back({0, "act", frames, -1});
    return WriteMotion(m);
}

std::vector<uint8_t> SimpleSprite(int frames, uint16_t pixel, int w, int h) {
    std::vector<FrameRecord> fr(frames);
    for (auto& f : fr) {
        f.body = {{0, 0, w, h}};
        f.hasImage = true;
        f.image = Image16(1, w, h, std::vector<uint16_t>(static_cast<size_t>(w) * h, pixel));
    }
    return WriteSprite("s", "s2", fr);
}

std::vector<uint8_t> GlowSprite(int frames, int size) {
    std::vector<uint16_t> px(static_cast<size_t>(size) * size);
    const double c = (size - 1) / 2.0, rim = size / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double d = std::min(1.0, std::hypot(x - c, y - c) / rim);  // 0 at the centre, 1 at the rim
            const auto level = [&](double centre, double edge) {
                return static_cast<uint16_t>(std::lround(centre + (edge - centre) * d));
            };
            px[static_cast<size_t>(y) * size + x] = static_cast<uint16_t>(level(15, 0) << 12 | level(15, 15) << 8 |
                                                                          level(15, 8) << 4 | level(15, 1));
        }
    std::vector<FrameRecord> fr(frames);
    for (auto& f : fr) {
        f.body = {{0, 0, size, size}};
        f.hasImage = true;
        f.image = Image16(5, size, size, px);
    }
    return WriteSprite("glow", "glow2", fr);
}

namespace {
// A white balloon with a dark rim and transparent corners, w x h.
std::vector<uint8_t> BalloonSprite(int w, int h) {
    constexpr uint16_t kClear = 0x0000, kWhite = 0xFFFF, kRim = 0x8000 | 6 << 10 | 6 << 5 | 6;
    std::vector<uint16_t> px(static_cast<size_t>(w) * h, kWhite);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool corner = (x == 0 || x == w - 1) && (y == 0 || y == h - 1);
            const bool rim = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            px[static_cast<size_t>(y) * w + x] = corner ? kClear : rim ? kRim : kWhite;
        }
    std::vector<FrameRecord> fr(1);
    fr[0].body = {{0, 0, w, h}};
    fr[0].hasImage = true;
    fr[0].image = Image16(1, w, h, px);
    return WriteSprite("balloon", "balloon2", fr);
}

// The three balloon packs, one size each. The balloon is drawn at the player's feet: its motion
// lifts the picture to the size's text line (140, 135 or 130 pixels up), a little lower so that
// the line lies inside it. Key 0: the dark text of a light balloon.
bool WriteSampleBalloonPacks(const std::filesystem::path& root) {
    constexpr int kTextLift[3] = {-140, -135, -130};
    for (int size = 0; size < 3; ++size) {
        const std::string base = "data/Obj/Other/Notice_" + std::to_string(size + 1);
        const auto lift = static_cast<int16_t>(kTextLift[size] + kSampleBalloonHeight / 4);
        const auto motion = SimpleMotion({Frame(50, 0, 0, lift)}, "balloon");
        const auto sprite = BalloonSprite(kSampleBalloonWidth[size], kSampleBalloonHeight);
        if (!SaveMotionWriter(root / (base + ".csp"), WriteSpritePack({{0, 0, {kSampleBalloonItem}, sprite}})))
            return false;
        if (!SaveMotionWriter(root / (base + ".cmo"), WriteMotionPack({{0, 0, {kSampleBalloonItem}, motion}})))
            return false;
    }
    return true;
}
}  // namespace

bool WriteSamplePacks(const std::filesystem::path& root) {
    const auto motion = SimpleMotion({Frame(2, 0), Frame(2, 1)}, "effect");
    const auto sprite = SimpleSprite(2, 0x07E0);
    struct Pack {
        const char* csp;
        const char* cmo;
        std::vector<int32_t> ids;
    };
    // The weapon pack is the sample figures' (every job's weapon and the world weapon, with the
    // strike's swing): it is not written over here.
    const Pack packs[] = {
        // At the exact path of the client's resource list, over its placeholder.
        {"data/obj/effect/attack.csp", "data/obj/effect/attack.cmo", {1001, 1002}},
        {"data/OBJ/effect/other.csp", "data/OBJ/effect/other.cmo", {101, 102}},
        {"data/OBJ/effect/normal.csp", "data/OBJ/effect/normal.cmo", {2001, 2241, 2250, 2903, 2904}},
        {"data/OBJ/effect/normal1.csp", "data/OBJ/effect/normal1.cmo", {2002, 2747, 2759}},
    };
    for (const auto& p : packs) {
        std::vector<PackEntryRecord> sprites = {{0, 0, p.ids, sprite}}, motions = {{0, 0, p.ids, motion}};
        if (p.ids.front() == 1001) {
            // The basic strike's slash: a pale gold band, 80 pixels ahead of the sample figure at
            // its chest (a frame's shift is mirrored with the facing), one body box over it, so
            // that it shows and meets the monster within reach.
            sprites.push_back({0, 0, {kSampleStrikeEffect}, SimpleSprite(3, 0xFF2C, 80, 16)});
            motions.push_back({0, 0, {kSampleStrikeEffect},
                               SimpleMotion({Frame(2, 0, 40, -26), Frame(2, 1, 40, -24), Frame(2, 2, 40, -22)},
                                            "strike")});
        }
        if (!SaveMotionWriter(root / p.csp, WriteSpritePack(sprites))) return false;
        if (!SaveMotionWriter(root / p.cmo, WriteMotionPack(motions))) return false;
    }
    return WriteSampleBalloonPacks(root);
}

}  // namespace fixture
