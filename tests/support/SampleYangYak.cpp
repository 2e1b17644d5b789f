/*
 * Paints the event's pictures in code, packs them as sprites, writes the title's motion and times
 * the story's two packets. One table gives each sprite's size, frame count and base colour; the
 * name list, look lookup and sprite builder all read it, and the builder has YangYakPicture paint
 * a frame by number. Pictures are ARGB buffers painted back to front, so later shapes cover
 * earlier ones. The story is independent of the art: it counts calls to Step and answers on two of
 * them.
 */
#include "support/SampleYangYak.h"

#include <cstdlib>

#include "support/FixtureDir.h"
#include "support/GameFraming.h"
#include "support/MotionWriter.h"
#include "support/SamplePainter.h"

namespace fixture {

namespace {
struct YangYakLook {
    const char* name;
    InterfaceLook look;
};
// Panels across much of the screen, a page that fills the upper panel's speech, a portrait
// taller than the plate, and the icon of two frames (each with its hit box).
const YangYakLook kYangYakLooks[] = {
    {"Yangyak_Direction.spr", {420, 110, 9, 0x284858}},
    {"Yangyak_Message.spr", {300, 70, 12, 0x886040}},
    {"InDun_ILLUST.spr", {220, 260, 8, 0x6A5888}},
    {"InDun_NAME.spr", {140, 26, 8, 0xC0A050}},
    {"InDun_NAMEBG.spr", {320, 40, 6, 0x303040}},
    {"yangyak_title.spr", {360, 90, 4, 0xD08030}},
    {"yangyak_icon.spr", {40, 40, 2, 0x40A060}},
};

constexpr uint32_t kYangYakOpaque = 0xFF000000u;

// A filled disc of radius r around (cx, cy), clipped to the picture.
void YangYakDisc(std::vector<uint32_t>& px, int w, int h, int cx, int cy, int r, uint32_t argb) {
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x)
            if (x >= 0 && y >= 0 && x < w && y < h && (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
                px[static_cast<size_t>(y) * w + x] = argb;
}

// A panel of the story: a shaded ground, a double frame and small corner studs.
void YangYakPanel(std::vector<uint32_t>& px, int w, int h, uint32_t rgb, uint32_t edge) {
    // The shade argument falls from 120 in the top row to 80 in the last; a height of 1 divides by
    // 1 instead of 0.
    for (int y = 0; y < h; ++y) Fill(px, w, 0, y, w, y + 1, kYangYakOpaque | Shade(rgb, 120 - 40 * y / (h > 1 ? h - 1 : 1)));
    Frame(px, w, 0, 0, w, h, kYangYakOpaque | edge);
    Frame(px, w, 3, 3, w - 3, h - 3, kYangYakOpaque | Shade(edge, 70));
    for (int cx : {6, w - 7})
        for (int cy : {6, h - 7}) YangYakDisc(px, w, h, cx, cy, 2, kYangYakOpaque | edge);
}

// The castle the event is named for: walls with battlements, a gate and two towers.
void YangYakCastle(std::vector<uint32_t>& px, int w, int left, int base, int size, uint32_t rgb) {
    // The castle is 2 * size wide, its walls size / 2 high and its towers size high. Size must be
    // at least 4, or the battlement loop's step of size / 4 becomes 0 and it never ends. At 48 the
    // walls are 96 by 24, with a battlement 6 wide every 12 pixels.
    const int wall = size, tower = size / 3;
    Fill(px, w, left, base - wall / 2, left + 2 * wall, base, kYangYakOpaque | rgb);
    for (int x = left; x < left + 2 * wall; x += size / 4)
        Fill(px, w, x, base - wall / 2 - size / 8, x + size / 8, base - wall / 2, kYangYakOpaque | rgb);
    // Each tower is centred on an end of the wall, so it sticks out by half its width; its cap is
    // a pixel wider on both sides.
    for (int t : {left - tower / 2, left + 2 * wall - tower / 2}) {
        Fill(px, w, t, base - wall, t + tower, base, kYangYakOpaque | Shade(rgb, 85));
        Fill(px, w, t - 1, base - wall - size / 8, t + tower + 1, base - wall, kYangYakOpaque | Shade(rgb, 110));
    }
    Fill(px, w, left + wall - size / 6, base - size / 3, left + wall + size / 6, base, kYangYakOpaque | 0x201810);
}

// The speaker's portrait: a robed figure with a hood, its hands before it.
void YangYakFigure(std::vector<uint32_t>& px, int w, int h, uint32_t robe) {
    const int cx = w / 2;
    for (int y = h / 3; y < h; ++y) {
        // The robe widens linearly downwards: at 220 by 260 the half-width grows from 27 at row 86
        // to 99 at the last row.
        const int half = w / 8 + (y - h / 3) * (w / 3) / (h - h / 3);
        Fill(px, w, cx - half, y, cx + half, y + 1, kYangYakOpaque | Shade(robe, 80 + 40 * (y - h / 3) / h));
    }
    // Hood, face and eyes overlap, so they must be painted in this order; the face sits 4 pixels
    // lower, leaving more hood showing above it.
    YangYakDisc(px, w, h, cx, h / 4, w / 6 + 4, kYangYakOpaque | Shade(robe, 60));
    YangYakDisc(px, w, h, cx, h / 4 + 4, w / 7, kYangYakOpaque | 0xE8C8A0);
    for (int eye : {-w / 18, w / 18}) YangYakDisc(px, w, h, cx + eye, h / 4 + 2, 2, kYangYakOpaque | 0x302018);
    YangYakDisc(px, w, h, cx, h / 2 + h / 8, w / 12, kYangYakOpaque | 0xE8C8A0);
    Fill(px, w, cx - 1, h / 3 + 6, cx + 1, h - 4, kYangYakOpaque | Shade(robe, 140));
}

// Frame n of one of the story's pictures.
std::vector<uint32_t> YangYakPicture(const std::string& name, const InterfaceLook& l, int n) {
    const int w = l.w, h = l.h;
    // Zero is fully transparent, so whatever a branch leaves unpainted, such as the ground round
    // the portrait or the icon's corners, stays see-through.
    std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0);
    const uint32_t gold = 0xE0C070;
    auto caption = [&](const std::string& text, uint32_t rgb) {
        DrawText(px, w, h, (w - TextWidth(text)) / 2, (h - TextHeight()) / 2, text, rgb);
    };
    // Each table name needs a branch here; a name without one would yield blank, transparent
    // frames.
    if (name == "Yangyak_Direction.spr") {
        // The story's stage: dusk over the castle, the hills lit a little more each frame.
        YangYakPanel(px, w, h, Shade(l.rgb, 90 + 4 * n), gold);
        for (int x = 4; x < w - 4; ++x) {
            // The skyline repeats every 140 columns: at height 110 it dips to row 98 at x = 70 and
            // rises to row 81 at x = 140.
            const int hill = h - 12 - std::abs((x % 140) - 70) / 4;
            Fill(px, w, x, hill, x + 1, h - 4, kYangYakOpaque | Shade(0x3A5A30, 80 + 3 * n));
        }
        YangYakCastle(px, w, w / 2 - 48, h - 14, 48, 0x8A8478);
    } else if (name == "Yangyak_Message.spr") {
        // The speech scroll: parchment with rolled ends.
        Fill(px, w, 8, 4, w - 8, h - 4, kYangYakOpaque | Shade(0xE8D8B0, 96 + n % 4));
        Frame(px, w, 8, 4, w - 8, h - 4, kYangYakOpaque | l.rgb);
        // The rolls come after the frame and cover its left and right sides.
        for (int end : {0, w - 10}) Fill(px, w, end, 0, end + 10, h, kYangYakOpaque | Shade(l.rgb, 110));
        for (int y = 16; y < h - 10; y += 12) Fill(px, w, 20, y, w - 20, y + 1, kYangYakOpaque | Shade(0xE8D8B0, 80));
    } else if (name == "InDun_ILLUST.spr") {
        YangYakFigure(px, w, h, Shade(l.rgb, 90 + 3 * n));
    } else if (name == "InDun_NAME.spr") {
        YangYakPanel(px, w, h, l.rgb, 0x5A4018);
        caption("Yangyak", 0x302010);
    } else if (name == "InDun_NAMEBG.spr") {
        // A band that fades out toward its ends.
        for (int x = 0; x < w; ++x) {
            const int edge = x < w / 2 ? x : w - 1 - x;
            // Alpha climbs from 0 at the edge to full a quarter of the way in: at width 320,
            // column 40 gives 127 and column 80 gives 255. Beyond that it is capped, as a larger
            // value would overflow the alpha byte.
            const int alpha = edge * 4 * 255 / w;
            const uint32_t a = static_cast<uint32_t>(alpha > 255 ? 255 : alpha);
            Fill(px, w, x, 0, x + 1, h, a << 24 | Shade(l.rgb, 100 + 5 * n));
        }
        Fill(px, w, w / 8, 2, w - w / 8, 3, kYangYakOpaque | gold);
        Fill(px, w, w / 8, h - 3, w - w / 8, h - 2, kYangYakOpaque | gold);
    } else if (name == "yangyak_title.spr") {
        YangYakPanel(px, w, h, Shade(l.rgb, 60 + 10 * n), 0xFFE8A0);
        YangYakCastle(px, w, 20, h - 8, 24, 0x6A5038);
        // Mirrors the left castle: 48 wide, it ends 20 pixels short of the right edge.
        YangYakCastle(px, w, w - 68, h - 8, 24, 0x6A5038);
        caption("The Yangyak castle", 0xFFF4D0);
    } else if (name == "yangyak_icon.spr") {
        YangYakDisc(px, w, h, w / 2, h / 2, w / 2 - 1, kYangYakOpaque | Shade(l.rgb, 80 + 40 * n));
        YangYakCastle(px, w, w / 2 - 10, h - 10, 10, 0xF0E8D0);
    }
    return px;
}
}  // namespace

std::vector<uint8_t> YangYakSpriteBytes(const std::string& name) {
    for (const YangYakLook& l : kYangYakLooks)
        if (name == l.name)
            return Looks(name, l.look.frames, l.look.w, l.look.h, false,
                         [&](int n) { return YangYakPicture(name, l.look, n); });
    return {};
}

// Built from the table on the first call and kept for the program's life, so the returned
// reference stays valid; the order is the table's.
const std::vector<std::string>& YangYakSpriteNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const YangYakLook& l : kYangYakLooks) out.emplace_back(l.name);
        return out;
    }();
    return names;
}

// An unknown name leaves *out untouched; for a known one out must not be null.
bool YangYakSpriteLook(const std::string& name, InterfaceLook* out) {
    for (const YangYakLook& l : kYangYakLooks)
        if (name == l.name) {
            *out = l.look;
            return true;
        }
    return false;
}

std::vector<uint8_t> YangYakTitleMotion(int frames, int16_t duration) {
    MotionRecord rec;
    rec.name = "yangyak_title";
    for (int a = 0; a < 2; ++a) {
        MotionActionRecord act;
        act.key = a;
        act.name = a == 0 ? "in" : "out";
        // The index wraps at 4, the title sprite's frame count, so 6 frames run 0, 1, 2, 3, 0, 1.
        // Both actions get the same sequence.
        for (int f = 0; f < frames; ++f) act.frames.push_back(Frame(duration, static_cast<int16_t>(f % 4)));
        rec.actions.push_back(act);
    }
    return WriteMotion(rec);
}

bool WriteYangYakMotions(const std::filesystem::path& interfaceFolder) {
    try {
        // Any exception from building or writing the motion ends up as a false return.
        WriteAll(interfaceFolder / "yangyak_title.mot", YangYakTitleMotion(4, 12));
    } catch (...) {
        return false;
    }
    return true;
}

// Call it once per server step, since every call counts, silent ones too. By default call 1200 (60
// seconds at 50 ms) sends level 1 and call 2400 level 3; the count never restarts, so each goes
// out once per object. On silent steps *level keeps its old value, so test the packet for
// emptiness first.
std::vector<uint8_t> YangYakStory::Step(int* level) {
    ++m_nSteps;
    uint8_t first = 0;
    if (m_nSteps == m_nTitleAt) first = 1;
    else if (m_nSteps == 2 * m_nTitleAt) first = 3;
    else return {};
    if (level) *level = first;
    return GamePacket(687, {first, 0, 0, 0});
}

}  // namespace fixture
