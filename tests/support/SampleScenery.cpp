#include "support/SampleScenery.h"

#include <algorithm>
#include <cstdlib>

#include "support/FixtureDir.h"
#include "support/SampleGiftDollArt.h"
#include "support/MotionWriter.h"
#include "support/SamplePainter.h"
#include "support/SpriteWriter.h"

namespace fixture {
namespace {

using SampleSceneryPixels = std::vector<uint32_t>;

constexpr uint32_t kOpaque = 0xFF000000u;

// A small picture to paint into; points outside are dropped.
struct Canvas {
    int w, h;
    SampleSceneryPixels px;
    Canvas(int w_, int h_) : w(w_), h(h_), px(static_cast<size_t>(w_) * h_, 0) {}
    void Put(int x, int y, uint32_t rgb) {
        if (x >= 0 && y >= 0 && x < w && y < h) px[static_cast<size_t>(y) * w + x] = kOpaque | rgb;
    }
    void Box(int x0, int y0, int x1, int y1, uint32_t rgb) { Fill(px, w, x0, y0, x1, y1, kOpaque | rgb); }
    // An ellipse around (cx, cy), lit from the top left: lighter there, darker at its lower edge.
    void Blob(int cx, int cy, int rx, int ry, uint32_t rgb, bool edge = true) {
        for (int y = cy - ry; y <= cy + ry; ++y)
            for (int x = cx - rx; x <= cx + rx; ++x) {
                const double dx = double(x - cx) / rx, dy = double(y - cy) / ry, d = dx * dx + dy * dy;
                if (d > 1.0) continue;
                int shade = 100;
                if (edge && d > 0.72) shade = 65;
                else if ((dx + 0.35) * (dx + 0.35) + (dy + 0.4) * (dy + 0.4) < 0.18) shade = 135;
                Put(x, y, Shade(rgb, shade));
            }
    }
};

// A pseudo-random number from a cell and a seed, the same on every run.
unsigned Speckle(int x, int y, int seed) {
    unsigned v = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u ^ static_cast<unsigned>(seed) * 83492791u;
    v ^= v >> 13;
    v *= 0x5bd1e995u;
    return v ^ (v >> 15);
}

SampleSceneryPixels Tree(int w, int h, int frame) {
    Canvas c(w, h);
    const int cx = w / 2, trunk = std::max(4, w / 5);
    // The trunk from under the crown down to the foot, its right side in shadow.
    c.Box(cx - trunk / 2, h * 5 / 9, cx + trunk / 2, h, 0x6B4226);
    c.Box(cx + trunk / 4, h * 5 / 9, cx + trunk / 2, h, 0x4A2E1A);
    c.Box(cx - trunk, h - 3, cx + trunk, h, 0x4A2E1A);  // roots
    // The crown: three rounds of leaves, swaying a pixel between the two frames.
    const int sway = frame % 2, r = w * 5 / 12;
    c.Blob(cx - r / 2 + sway, h * 4 / 9, r * 3 / 5, r * 3 / 5, 0x2E7D32);
    c.Blob(cx + r / 2 + sway, h * 4 / 9, r * 3 / 5, r * 3 / 5, 0x2E7D32);
    c.Blob(cx + sway, h * 3 / 10, r, r, 0x388E3C);
    return c.px;
}

SampleSceneryPixels Cloud(int w, int h) {
    Canvas c(w, h);
    const uint32_t white = 0xF4F6FC, under = 0xD0D6E4;
    c.Blob(w * 3 / 10, h * 5 / 8, w / 6, h * 3 / 8 - 1, white, false);
    c.Blob(w / 2, h * 7 / 16, w / 5, h * 7 / 16 - 1, white, false);
    c.Blob(w * 7 / 10, h * 5 / 8, w / 6, h * 3 / 8 - 1, white, false);
    // A grey underside where the puffs meet.
    for (int y = h * 3 / 4; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (c.px[static_cast<size_t>(y) * w + x] != 0) c.Put(x, y, under);
    return c.px;
}

SampleSceneryPixels Lamp(int w, int h, int frame) {
    Canvas c(w, h);
    const int cx = w / 2;
    c.Box(cx - 2, h / 3, cx + 2, h, 0x303838);          // post
    c.Box(cx - 5, h - 4, cx + 5, h, 0x202828);          // foot
    c.Box(cx - 6, 2, cx + 6, 4, 0x202828);              // cap
    c.Box(cx - 5, 4, cx + 5, h / 3, 0x202828);          // the lantern's frame
    c.Box(cx - 3, 5, cx + 3, h / 3 - 1, frame == 0 ? 0xFFE070 : 0xF0C850);  // its light
    c.Box(cx - 1, 6, cx + 1, h / 3 - 2, 0xFFFFD0);      // the flame
    return c.px;
}

// A round red slime with two eyes, squashing between its frames.
SampleSceneryPixels Slime(int w, int h, int frame) {
    Canvas c(w, h);
    const int cx = w / 2, ry = frame == 0 ? h * 2 / 5 : h * 7 / 20, rx = frame == 0 ? w * 9 / 20 : w / 2 - 1;
    const int cy = h - 1 - ry;
    c.Blob(cx, cy, rx, ry, 0xD03030);
    c.Box(cx - rx + 2, h - 2, cx + rx - 2, h, 0x801818);  // its shadow on the ground
    for (int side : {-1, 1}) {
        const int ex = cx + side * w / 7, ey = cy - ry / 4;
        c.Blob(ex, ey, 3, 4, 0xFFFFFF, false);
        c.Box(ex - 1 + (side > 0 ? 0 : 1), ey - 1, ex + 1 + (side > 0 ? 0 : 1), ey + 2, 0x101010);
    }
    c.Box(cx - 3, cy + ry / 3, cx + 3, cy + ry / 3 + 1, 0x601010);  // mouth
    return c.px;
}

// A guard in a purple coat with a helmet and a spear.
SampleSceneryPixels Guard(int w, int h) {
    Canvas c(w, h);
    const int cx = w / 2 - 2, head = h / 10;
    // Spear at his right, its blade at the top.
    c.Box(w - 6, 6, w - 4, h - 2, 0x7A5230);
    for (int y = 0; y < 8; ++y) c.Box(w - 5 - y / 3, y, w - 3 + y / 3, y + 1, 0xD0D8E0);
    // Legs and boots.
    c.Box(cx - 6, h * 2 / 3, cx - 1, h - 4, 0x283058);
    c.Box(cx + 1, h * 2 / 3, cx + 6, h - 4, 0x283058);
    c.Box(cx - 7, h - 4, cx - 1, h, 0x4A2E1A);
    c.Box(cx + 1, h - 4, cx + 7, h, 0x4A2E1A);
    // Coat, belt, arms and the hand on the spear.
    c.Box(cx - 7, head * 2 + 2, cx + 7, h * 2 / 3 + 2, 0x6030A0);
    c.Box(cx - 7, h / 2, cx + 7, h / 2 + 2, 0x3A2010);
    c.Box(cx - 10, head * 2 + 4, cx - 7, h / 2 + 2, 0x4C2480);
    c.Box(cx + 7, head * 2 + 4, w - 6, head * 2 + 8, 0x4C2480);
    c.Box(w - 7, head * 2 + 4, w - 3, head * 2 + 8, 0xF0C8A0);
    // Head, eyes and helmet.
    c.Blob(cx, head + 2, head, head, 0xF0C8A0, false);
    c.Put(cx - 2, head + 2, 0x202020);
    c.Put(cx + 2, head + 2, 0x202020);
    c.Box(cx - head - 1, 1, cx + head + 2, head, 0x8090A0);
    c.Box(cx - 1, 0, cx + 1, 2, 0xC03030);  // plume
    return c.px;
}

SampleSceneryPixels Chest(int w, int h) {
    Canvas c(w, h);
    c.Box(1, h / 3, w - 1, h, 0x8B5A2B);                       // box
    c.Box(2, 2, w - 2, h / 3, 0x6E4520);                       // lid
    c.Box(1, h / 3, w - 1, h / 3 + 1, 0x3A2010);               // the lid's edge
    for (int y = h / 3 + 5; y < h; y += 5) c.Box(2, y, w - 2, y + 1, 0x6E4520);  // planks
    for (int x : {4, w - 8}) c.Box(x, 2, x + 4, h, 0xD4AF37);  // gold bands
    c.Box(w / 2 - 3, h / 3 - 3, w / 2 + 3, h / 3 + 5, 0xD4AF37);  // lock
    c.Box(w / 2 - 1, h / 3, w / 2 + 1, h / 3 + 3, 0x3A2010);
    Frame(c.px, w, 0, 1, w, h, kOpaque | 0x2A1808);
    return c.px;
}

// An elder in a green robe with a white beard, leaning on a staff at her left.
SampleSceneryPixels Elder(int w, int h) {
    Canvas c(w, h);
    const int cx = w / 2 + 2, head = h / 10;
    // The staff with its knot at the top.
    c.Box(3, 4, 5, h, 0x7A5230);
    c.Blob(4, 4, 3, 3, 0x5A3A1E, false);
    // The robe, wider at its hem, with a sash.
    for (int y = head * 2 + 2; y < h - 2; ++y) {
        const int half = 6 + (y - head * 2) / 8;
        c.Box(cx - half, y, cx + half, y + 1, kSampleElderRobeRgb);
    }
    c.Box(cx - 7, h / 2, cx + 7, h / 2 + 2, 0xC0A040);
    c.Box(cx - 9, h - 2, cx + 9, h, 0x1E5A3A);
    // The arm to the staff and its hand.
    c.Box(6, head * 2 + 6, cx - 5, head * 2 + 9, 0x246A44);
    c.Box(4, head * 2 + 5, 7, head * 2 + 10, 0xF0C8A0);
    // Head, eyes, white hair and beard.
    c.Blob(cx, head + 2, head, head, 0xF0C8A0, false);
    c.Box(cx - head, 0, cx + head + 1, 3, 0xE8E8E8);
    c.Put(cx - 2, head + 1, 0x202020);
    c.Put(cx + 2, head + 1, 0x202020);
    c.Blob(cx, head * 2 + 3, head - 1, head, 0xF4F4F4, false);
    return c.px;
}

// The pedlar: a wide-brimmed hat, a blue coat with a belt and a big tan pack on his back,
// which stands out over his right shoulder.
SampleSceneryPixels Pedlar(int w, int h) {
    Canvas c(w, h);
    const int cx = w / 2 - 2, head = h / 10;
    // The pack behind him, strapped, from his shoulders to his hips.
    c.Box(cx + 5, head * 2 + 1, w - 1, h * 2 / 3, kSamplePedlarPackRgb);
    c.Box(cx + 5, head * 2 + 8, w - 1, head * 2 + 10, 0x6E4520);
    // The coat to the knees, the belt, the legs and boots.
    c.Box(cx - 7, head * 2 + 2, cx + 7, h - 10, kSamplePedlarCoatRgb);
    c.Box(cx - 7, h / 2, cx + 7, h / 2 + 2, 0x3A2010);
    c.Box(cx - 5, h - 10, cx - 1, h - 2, 0x404048);
    c.Box(cx + 1, h - 10, cx + 5, h - 2, 0x404048);
    c.Box(cx - 6, h - 2, cx - 1, h, 0x2A1808);
    c.Box(cx + 1, h - 2, cx + 6, h, 0x2A1808);
    // Head, eyes, a short brown beard and the hat.
    c.Blob(cx, head + 3, head, head, 0xE8B890, false);
    c.Put(cx - 2, head + 2, 0x202020);
    c.Put(cx + 2, head + 2, 0x202020);
    c.Box(cx - head + 1, head + 5, cx + head, head + 7, 0x6E4520);
    c.Box(cx - head - 4, 2, cx + head + 5, 4, 0x4A2E1A);
    c.Box(cx - head + 1, 0, cx + head, 2, 0x5A3A1E);
    return c.px;
}

// Tilda, who keeps the festival: golden hair with a flower, a rose dress with a white apron,
// and a lantern held out in her right hand.
SampleSceneryPixels Tilda(int w, int h) {
    Canvas c(w, h);
    const int cx = w / 2, head = h / 10;
    // The dress, wider at its hem, and the apron over it.
    for (int y = head * 2 + 2; y < h - 3; ++y) {
        const int half = 5 + (y - head * 2) / 5;
        c.Box(cx - half, y, cx + half, y + 1, kSampleTildaDressRgb);
    }
    c.Box(cx - 4, h / 2, cx + 4, h - 6, 0xF4F4F4);
    c.Box(cx - 3, h - 3, cx - 1, h, 0x4A2E1A);
    c.Box(cx + 1, h - 3, cx + 3, h, 0x4A2E1A);
    // The arm out to the lantern on its string.
    c.Box(cx + 5, head * 2 + 6, w - 5, head * 2 + 8, kSampleTildaDressRgb);
    c.Box(w - 5, head * 2 + 5, w - 3, head * 2 + 9, 0xF0C8A0);
    c.Box(w - 4, head * 2 + 9, w - 3, head * 2 + 12, 0x303030);
    c.Blob(w - 4, head * 2 + 15, 3, 3, 0xFFD040, false);
    // Head, eyes, the golden hair down to her shoulders and a red flower in it.
    c.Box(cx - head - 1, 1, cx + head + 2, head * 2 + 3, 0xF0C040);
    c.Blob(cx, head + 2, head - 1, head, 0xF0C8A0, false);
    c.Put(cx - 2, head + 2, 0x202020);
    c.Put(cx + 2, head + 2, 0x202020);
    c.Blob(cx - head, 3, 2, 2, 0xE02030, false);
    return c.px;
}

// A standing arch of stone around a swirling blue light, the light turning between frames.
SampleSceneryPixels Portal(int w, int h, int frame) {
    Canvas c(w, h);
    const int cx = w / 2, cy = h / 2 + 2, rx = w / 2 - 6, ry = h / 2 - 8;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = double(x - cx) / rx, dy = double(y - cy) / ry, d = dx * dx + dy * dy;
            if (d > 1.0) continue;
            // Rings of light and dark blue that move outwards from frame to frame.
            const int ring = (static_cast<int>(d * 6.0) + frame % 2) % 2;
            c.Put(x, y, d < 0.12 ? 0xE0F4FF : ring ? 0x4FA8FF : 0x2060D0);
        }
    // The arch: two pillars and a lintel of grey stone, with a lit keystone.
    c.Box(0, 6, 6, h, 0x8A8478);
    c.Box(w - 6, 6, w, h, 0x8A8478);
    c.Box(0, 0, w, 6, 0x9A9488);
    c.Box(cx - 4, 0, cx + 4, 7, 0xD4AF37);
    c.Box(0, h - 3, w, h, 0x5A564E);
    Frame(c.px, w, 0, 0, w, h, kOpaque | 0x403C36);
    return c.px;
}

// 16-bit A1R5G5B5 pixels (opaque) of ARGB ones, as the tile and background files hold them.
std::vector<uint16_t> To1555(const SampleSceneryPixels& argb) {
    std::vector<uint16_t> out;
    out.reserve(argb.size());
    for (uint32_t p : argb)
        out.push_back(Opaque1555(p));
    return out;
}

std::vector<uint8_t> TileSheet(const std::string& floor) {
    std::vector<uint16_t> sheet(1024 * 32, 0xF81F);
    for (int t = 0; t < 4; ++t) {
        const std::vector<uint16_t> tile = To1555(FloorTile(floor, t));
        for (int y = 0; y < 32; ++y) std::copy_n(tile.begin() + y * 32, 32, sheet.begin() + y * 1024 + t * 32);
    }
    const ImageRecord image = Image16(1, 1024, 32, sheet);
    return WriteTileFile(1, &image);
}

// A sprite as the project's records name it, two frames, from the place it is drawn at.
std::vector<uint8_t> ThingSprite(const std::string& name, const std::string& thing, int w, int h) {
    std::vector<FrameRecord> frames;
    for (int n = 0; n < 2; ++n) {
        FrameRecord f;
        f.body = {{0, 0, w, h}};
        f.hasImage = true;
        f.image = Image32(w, h, SceneryLook(thing, n, w, h));
        frames.push_back(std::move(f));
    }
    return WriteSprite(name, name, frames);
}

// A monster's motion holds the actions the server's records and its own update put it in, by
// their index: standing, walking, attacking, being hit (its knock-back slides in it) and dying
// with knock-back (its fade-out starts at that slide's end). A monster whose motion lacks one
// stays in the action before, so a hit would leave it standing with the hit's push as its
// walking speed, and a death would never fade it out.
std::vector<uint8_t> SampleMonsterMotion(const std::string& name, int16_t lift) {
    const jMotionFrame round = Frame(6, 0, 0, lift), squashed = Frame(6, 1, 0, lift);
    MotionRecord m;
    m.name = name;
    m.actions = {{0, "stand", {round, squashed}},
                 {1, "walk", {Frame(4, 0, 0, lift), Frame(4, 1, 0, lift)}},
                 {2, "attack", {squashed, round}},
                 {3, "hit", {Frame(10, 1, 0, lift)}},
                 {4, "die", {Frame(12, 1, 0, lift)}}};
    return WriteMotion(m);
}

}  // namespace

std::vector<uint32_t> SceneryLook(const std::string& thing, int frame, int w, int h) {
    if (thing == "tree") return Tree(w, h, frame);
    if (thing == "cloud") return Cloud(w, h);
    if (thing == "lamp") return Lamp(w, h, frame);
    if (thing == "slime") return Slime(w, h, frame);
    if (thing == "guard") return Guard(w, h);
    if (thing == "chest") return Chest(w, h);
    if (thing == "elder") return Elder(w, h);
    if (thing == "pedlar") return Pedlar(w, h);
    if (thing == "tilda") return Tilda(w, h);
    if (thing == "portal") return Portal(w, h, frame);
    return SampleSceneryPixels(static_cast<size_t>(w) * h, 0);
}

std::vector<uint32_t> FloorTile(const std::string& floor, int tile) {
    Canvas c(32, 32);
    if (floor == "stone") {
        // Bricks 16 x 8, every other row shifted by half a brick, tinted per tile.
        const uint32_t stone = Shade(0x8A8478, 90 + 8 * tile);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const int shift = (y / 8) % 2 ? 8 : 0;
                const bool mortar = y % 8 == 7 || (x + shift) % 16 == 15;
                const bool lit = y % 8 == 0 || (x + shift) % 16 == 0;
                c.Put(x, y, mortar ? 0x403C36 : lit ? Shade(stone, 125) : Speckle(x, y, tile) % 9 == 0 ? Shade(stone, 85) : stone);
            }
        return c.px;
    }
    // Earth with small stones; tile 0 carries the grass, whose blades reach down to row 20.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const unsigned s = Speckle(x, y, tile);
            c.Put(x, y, s % 11 == 0 ? 0x5A3A1E : s % 17 == 0 ? 0x9C7A50 : 0x7A5230);
        }
    if (tile == kGrassTile)
        for (int x = 0; x < 32; ++x) {
            const int blade = 16 + static_cast<int>(Speckle(x, 0, 7) % 5);
            for (int y = 0; y < blade; ++y) c.Put(x, y, y < 2 ? 0x66BB6A : (x + y) % 5 == 0 ? 0x2E7D32 : 0x43A047);
            c.Put(x, blade, 0x2E5A1E);
        }
    return c.px;
}

std::vector<uint32_t> SkyLook(int w, int h) {
    SampleSceneryPixels px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const int t = h > 1 ? y * 255 / (h - 1) : 0;
        const uint32_t r = (0x40 * (255 - t) + 0xD0 * t) / 255, g = (0x80 * (255 - t) + 0xE8 * t) / 255,
                       b = (0xD0 * (255 - t) + 0xF8 * t) / 255;
        std::fill_n(px.begin() + static_cast<ptrdiff_t>(y) * w, w, kOpaque | r << 16 | g << 8 | b);
    }
    return px;
}

bool WriteSampleScenery(const std::filesystem::path& root) {
    try {
        WriteAll(root / "Data/Map/login.til", TileSheet("grass"));
        WriteAll(root / "Data/Map/t1_s1.til", TileSheet("stone"));
        WriteAll(root / "Data/Map/login_bg.bg", WriteImageRecord(Image16(1, 64, 48, To1555(SkyLook(64, 48)))));
        WriteAll(root / "Data/Map/t1_1.bg", WriteImageRecord(Image16(1, 64, 48, To1555(SkyLook(64, 48)))));
        // A picture is drawn centred on its object's place; the motions of the things that stand
        // on the ground lift it by half its height, so that the place is their foot. The clouds
        // float where they are put.
        const struct {
            const char* base;
            const char* thing;
            int w, h;
            bool stands;
        } things[] = {
            {"/Data/OBJ/Object/tree", "tree", 48, 96, true},      {"/Data/OBJ/Object/cloud", "cloud", 64, 24, false},
            {"/Data/OBJ/Object/lamp", "lamp", 16, 48, true},      {"/Data/OBJ/Monster/M000101", "slime", 40, 40, true},
            {"/Data/OBJ/NPC/guard", "guard", 32, 64, true},       {"/Data/OBJ/Other/chest", "chest", 32, 24, true},
            {"/Data/OBJ/Object/drift", "cloud", 64, 24, false},
            {"/Data/OBJ/NPC/elder", "elder", 32, 64, true},       {"/Data/OBJ/Object/portal", "portal", 48, 80, true},
            // The pedlar and Tilda, each in a figure of their own.
            {kSamplePedlarFigure, "pedlar", 32, 64, true},        {kSampleTildaFigure, "tilda", 32, 64, true},
        };
        for (const auto& t : things) {
            const std::string spr = std::string(t.base) + ".spr", mot = std::string(t.base) + ".mot";
            WriteAll(root / spr.substr(1), ThingSprite(spr, t.thing, t.w, t.h));
            if (t.stands) {
                const auto lift = static_cast<int16_t>(-t.h / 2);
                if (std::string(t.thing) == "slime")
                    WriteAll(root / mot.substr(1), SampleMonsterMotion(mot, lift));
                else
                    WriteAll(root / mot.substr(1), SimpleMotion({Frame(6, 0, 0, lift), Frame(6, 1, 0, lift)}, mot));
            }
        }
    } catch (...) {
        return false;
    }
    // The gift doll every stage sets up walks over these fields in a figure of its own.
    return WriteSampleGiftDollArt(root);
}

}  // namespace fixture
