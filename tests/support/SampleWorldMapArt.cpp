#include "support/SampleWorldMapArt.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <string>

#include "support/FixtureDir.h"
#include "support/MotionWriter.h"
#include "support/SamplePainter.h"
#include "support/SampleWindowArt.h"
#include "support/SpriteWriter.h"

namespace fixture {
namespace {

using WorldMapArtPixels = std::vector<uint32_t>;

// A name label: a dot where the map's mark pulses, the name on a dark band right of it.
struct WorldMapArtLabel {
    int frame;       // its frame of worldmap_ani.spr
    int x, y;        // where the panel draws it on its region picture
    int theme, stage;
    const char16_t* name;
    const char* text;
};
constexpr int kWorldMapArtLabelW = 150, kWorldMapArtLabelH = 16, kWorldMapArtDotX = 6, kWorldMapArtDotY = 8;

// The label frames and places are those the panel draws for each region picture: frames 2, 3
// and 47 on the picture of themes 1-6, 5 on that of themes 7-11, 30 on that of theme 100.
const WorldMapArtLabel kWorldMapArtLabels[] = {
    {3, 199, 158, 1, 1, u"Green Vale", "Green Vale"},
    {2, 351, 29, 1, 2, u"Windy Hill", "Windy Hill"},
    {47, 440, 307, 1, 91, u"Boot Camp", "Boot Camp"},
    {5, 120, 60, 10, 22, u"Frontier", "Frontier"},
    {30, 230, 80, 100, 40, u"Quiz Hall", "Quiz Hall"},
};

int WorldMapArtMarkX(const WorldMapArtLabel& l) { return l.x + kWorldMapArtDotX; }
int WorldMapArtMarkY(const WorldMapArtLabel& l) { return l.y + kWorldMapArtDotY; }

WorldMapArtPixels WorldMapArtLand(uint32_t landRgb, const char* title) {
    const int w = kWorldMapArtW, h = kWorldMapArtH;
    WorldMapArtPixels px(static_cast<size_t>(w) * h, 0xFF000000u | 0x3A6EA8);  // the sea
    // The land: a rounded mass with a lighter inner plain.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int dx = std::abs(x - w / 2) * 100 / (w / 2 - 16), dy = std::abs(y - h / 2) * 100 / (h / 2 - 12);
            const int d = dx * dx + dy * dy;
            if (d < 10000) px[static_cast<size_t>(y) * w + x] = 0xFF000000u | Shade(landRgb, d < 5000 ? 110 : 90);
        }
    Frame(px, w, 0, 0, w, h, 0xFF000000u | 0xC8B070);
    Fill(px, w, 8, 8, 16 + TextWidth(title), 12 + TextHeight() + 4, 0xC0202020u);
    DrawText(px, w, h, 12, 10, title, kWindowTitleRgb);
    return px;
}

// A road of a few pixels' width between two places.
void WorldMapArtRoad(WorldMapArtPixels& px, int x0, int y0, int x1, int y1) {
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= steps; ++i) {
        const int x = x0 + (x1 - x0) * i / std::max(steps, 1), y = y0 + (y1 - y0) * i / std::max(steps, 1);
        Fill(px, kWorldMapArtW, x - 1, y - 1, x + 2, y + 2, 0xFF000000u | 0xB89868);
    }
}

const WorldMapArtLabel& WorldMapArtPlace(int theme, int stage) {
    for (const WorldMapArtLabel& l : kWorldMapArtLabels)
        if (l.theme == theme && l.stage == stage) return l;
    return kWorldMapArtLabels[0];
}

// Frame 2: the sample fields; Windy Hill in the north is the crossing of the roads to the
// meadow, the training grounds and, east past the arrow, the frontier.
WorldMapArtPixels WorldMapArtFields() {
    WorldMapArtPixels px = WorldMapArtLand(0x4C8C3C, "The Sample Fields");
    const WorldMapArtLabel &meadow = WorldMapArtPlace(1, 1), &hill = WorldMapArtPlace(1, 2), &training = WorldMapArtPlace(1, 91);
    WorldMapArtRoad(px, WorldMapArtMarkX(hill), WorldMapArtMarkY(hill), WorldMapArtMarkX(meadow), WorldMapArtMarkY(meadow));
    WorldMapArtRoad(px, WorldMapArtMarkX(hill), WorldMapArtMarkY(hill), WorldMapArtMarkX(training), WorldMapArtMarkY(training));
    WorldMapArtRoad(px, WorldMapArtMarkX(hill), WorldMapArtMarkY(hill), 470, 190);
    return px;
}

WorldMapArtPixels WorldMapArtLabelPicture(const WorldMapArtLabel& l) {
    const int w = kWorldMapArtLabelW, h = kWorldMapArtLabelH;
    WorldMapArtPixels px(static_cast<size_t>(w) * h, 0);
    Fill(px, w, kWorldMapArtDotX - 3, kWorldMapArtDotY - 3, kWorldMapArtDotX + 3, kWorldMapArtDotY + 3, 0xFF000000u | 0xE04030);
    Fill(px, w, 12, 0, std::min(w, 18 + TextWidth(l.text)), h, 0xB0181818u);
    DrawText(px, w, h, 15, (h - TextHeight()) / 2, l.text, kWorldMapArtNameRgb);
    return px;
}

std::vector<uint8_t> WorldMapArtMapSprite() {
    std::vector<FrameRecord> frames;
    // The fixed edge left of the picture and the sliding edge at the slide's front: rollers.
    WorldMapArtPixels left(static_cast<size_t>(14) * (kWorldMapArtH + 24), 0xFF000000u | 0x7A5030);
    Frame(left, 14, 0, 0, 14, kWorldMapArtH + 24, 0xFF000000u | 0xE0C060);
    frames.push_back(WindowArtPicture(14, kWorldMapArtH + 24, left));
    WorldMapArtPixels slide(static_cast<size_t>(10) * (kWorldMapArtH + 18), 0xFF000000u | 0x8A6040);
    Frame(slide, 10, 0, 0, 10, kWorldMapArtH + 18, 0xFF000000u | 0xE0C060);
    frames.push_back(WindowArtPicture(10, kWorldMapArtH + 18, slide));
    for (int f = 2; f < 18; ++f) {
        WorldMapArtPixels px = f == 2    ? WorldMapArtFields()
                               : f == 3  ? WorldMapArtLand(0x8C7A4C, "The Frontier")
                               : f == 11 ? WorldMapArtLand(0x4C7C8C, "The Quiz Isle")
                                         : WorldMapArtLand(0x6C6C5C, "Lands beyond");
        frames.push_back(WindowArtPicture(kWorldMapArtW, kWorldMapArtH, px));
    }
    return WriteSprite("worldmap.spr", "sample", frames);
}

std::vector<uint8_t> WorldMapArtAniSprite() {
    std::vector<FrameRecord> frames;
    // Frame 0: the ring that pulses at the current map (drawn centred, scaled).
    {
        constexpr int side = 24;
        WorldMapArtPixels ring(static_cast<size_t>(side) * side, 0);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const int dx = 2 * x - side + 1, dy = 2 * y - side + 1, d = dx * dx + dy * dy;
                if (d <= (side - 1) * (side - 1) && d >= (side - 7) * (side - 7))
                    ring[static_cast<size_t>(y) * side + x] = 0xFF000000u | 0xFFE040;
            }
        FrameRecord r = WindowArtPicture(side, side, ring);
        r.body = {std::array<int32_t, 4>{-side / 2, -side / 2, side / 2, side / 2}};
        frames.push_back(r);
    }
    // Frame 1: the arrow towards a neighbouring region.
    {
        constexpr int w = 40, h = 20;
        WorldMapArtPixels arrow(static_cast<size_t>(w) * h, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if ((x < 26 && y >= 7 && y < 13) || (x >= 26 && std::abs(y - h / 2) * 14 <= (w - x) * 10))
                    arrow[static_cast<size_t>(y) * w + x] = 0xFF000000u | 0xF0D060;
        frames.push_back(WindowArtPicture(w, h, arrow));
    }
    // The name labels; the frames no sample map's label takes stay clear.
    for (int f = 2; f < 50; ++f) {
        const WorldMapArtLabel* label = nullptr;
        for (const WorldMapArtLabel& l : kWorldMapArtLabels)
            if (l.frame == f) label = &l;
        frames.push_back(label ? WindowArtPicture(kWorldMapArtLabelW, kWorldMapArtLabelH, WorldMapArtLabelPicture(*label))
                               : WindowArtPicture(2, 2, WorldMapArtPixels(4, 0)));
    }
    return WriteSprite("worldmap_ani.spr", "sample", frames);
}

// The whole-world view's regions: the mask colour of each region id, where its highlight is
// drawn (the top-left corner of what it covers) with which frame, and the point its current
// position marker stands at. A region takes the land nearest its marker that lies right of and
// below its highlight's corner.
struct WorldMapArtRegion {
    int id;
    uint16_t mask;
    int frame, hx, hy;
    int mx, my;
};
constexpr WorldMapArtRegion kWorldMapArtRegions[] = {
    {1, 0xB9E7, 22, 383, 179, 452, 252},  {7, 0x9CEF, 14, 342, 154, 404, 210},  {12, 0xC4C6, 19, 278, 117, 336, 170},
    {20, 0x9135, 13, 307, 230, 342, 294}, {22, 0xA9E7, 8, 229, 131, 282, 154},  {24, 0xCCF0, 6, 242, 57, 280, 100},
    {27, 0xBCF3, 23, 485, 197, 530, 262}, {37, 0x8F16, 5, 184, 100, 214, 136},  {42, 0xFD03, 9, 414, 363, 432, 390},
    {45, 0xFE80, 17, 274, 364, 328, 408}, {51, 0xC3E0, 21, 214, 306, 258, 368}, {52, 0xFC1B, 20, 18, 329, 110, 388},
    {57, 0xB41F, 11, 19, 170, 82, 278},   {65, 0xEC6B, 12, 94, 168, 140, 230},
};
constexpr int kWorldMapArtReach = 80;  // land lies within this many pixels of a marker

int WorldMapArtDistance2(int x, int y, int mx, int my) { return (x - mx) * (x - mx) + (y - my) * (y - my); }

// Each point of the view: the index of its region, or kWorldMapArtNoRegion (land of no region)
// or kWorldMapArtSea; worked out once.
constexpr int8_t kWorldMapArtNoRegion = -1, kWorldMapArtSea = -2;
const std::vector<int8_t>& WorldMapArtGrid() {
    static const std::vector<int8_t> grid = [] {
        std::vector<int8_t> g(static_cast<size_t>(kWorldMapArtTotalW) * kWorldMapArtTotalH, kWorldMapArtSea);
        for (int y = 6; y < kWorldMapArtTotalH - 6; ++y)
            for (int x = 6; x < kWorldMapArtTotalW - 6; ++x) {
                int best = -1, bestD = kWorldMapArtReach * kWorldMapArtReach + 1, nearD = bestD;
                for (size_t i = 0; i < std::size(kWorldMapArtRegions); ++i) {
                    const WorldMapArtRegion& r = kWorldMapArtRegions[i];
                    const int d = WorldMapArtDistance2(x, y, r.mx, r.my);
                    nearD = std::min(nearD, d);
                    if (x >= r.hx && y >= r.hy && d < bestD) best = static_cast<int>(i), bestD = d;
                }
                int8_t& cell = g[static_cast<size_t>(y) * kWorldMapArtTotalW + x];
                if (best >= 0) cell = static_cast<int8_t>(best);
                else if (nearD <= kWorldMapArtReach * kWorldMapArtReach) cell = kWorldMapArtNoRegion;
            }
        return g;
    }();
    return grid;
}

// The region at a point of the view (null: sea or land of no region); land also where false.
const WorldMapArtRegion* WorldMapArtRegionAt(int x, int y, bool* land) {
    if (land) *land = false;
    if (x < 0 || y < 0 || x >= kWorldMapArtTotalW || y >= kWorldMapArtTotalH) return nullptr;
    const int8_t cell = WorldMapArtGrid()[static_cast<size_t>(y) * kWorldMapArtTotalW + x];
    if (land) *land = cell != kWorldMapArtSea;
    return cell >= 0 ? &kWorldMapArtRegions[cell] : nullptr;
}

uint32_t WorldMapArtRegionRgb(const WorldMapArtRegion& r) {
    if (r.id == 1) return kWorldMapArtTotalFieldsRgb;
    if (r.id == 7) return kWorldMapArtTotalFrontierRgb;
    // The lands beyond in muted greys and browns, neighbours told apart.
    static const uint32_t kBeyond[4] = {0x6C6C5C, 0x7A6E58, 0x5E6C5E, 0x74705E};
    return kBeyond[static_cast<size_t>(&r - kWorldMapArtRegions) % 4];
}

// Frame 0: the sea, the regions' lands with their borders, the sample's two regions named.
WorldMapArtPixels WorldMapArtTotalPicture() {
    const int w = kWorldMapArtTotalW, h = kWorldMapArtTotalH;
    WorldMapArtPixels px(static_cast<size_t>(w) * h, 0xFF000000u | kWorldMapArtTotalSeaRgb);
    // The client draws the picture 4 pixels above the origin of the mask and the highlights.
    const auto at = [](int x, int y, bool* land) { return WorldMapArtRegionAt(x, y - 4, land); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool land = false;
            const WorldMapArtRegion* r = at(x, y, &land);
            if (!land && !r) continue;
            uint32_t rgb = r ? WorldMapArtRegionRgb(*r) : 0x7C7C64;
            bool landRight = false, landBelow = false;
            const WorldMapArtRegion* right = at(x + 1, y, &landRight);
            const WorldMapArtRegion* below = at(x, y + 1, &landBelow);
            if (right != r || below != r) rgb = Shade(rgb, 65);  // a border or the coast
            if ((!landRight && !right) || (!landBelow && !below)) rgb = 0xC8B070;
            px[static_cast<size_t>(y) * w + x] = 0xFF000000u | rgb;
        }
    Frame(px, w, 0, 0, w, h, 0xFF000000u | 0xC8B070);
    Fill(px, w, 8, 8, 16 + TextWidth("The World"), 12 + TextHeight() + 4, 0xC0202020u);
    DrawText(px, w, h, 12, 10, "The World", kWindowTitleRgb);
    const struct {
        int region;
        const char* name;
        int dy;
    } names[] = {{1, "Sample Fields", 16}, {7, "Frontier", -30}};
    for (const auto& n : names)
        for (const WorldMapArtRegion& r : kWorldMapArtRegions)
            if (r.id == n.region) {
                const int tw = TextWidth(n.name), x = r.mx - tw / 2, y = r.my + 4 + n.dy;
                Fill(px, w, x - 3, y - 1, x + tw + 3, y + TextHeight() + 1, 0xB0181818u);
                DrawText(px, w, h, x, y, n.name, kWorldMapArtNameRgb);
            }
    return px;
}

// Frame 1: the region mask, one 16-bit colour per region as the client's table names them.
std::vector<uint16_t> WorldMapArtTotalMask() {
    std::vector<uint16_t> mask(static_cast<size_t>(kWorldMapArtTotalW) * kWorldMapArtTotalH, 0);
    for (int y = 0; y < kWorldMapArtTotalH; ++y)
        for (int x = 0; x < kWorldMapArtTotalW; ++x)
            if (const WorldMapArtRegion* r = WorldMapArtRegionAt(x, y, nullptr))
                mask[static_cast<size_t>(y) * kWorldMapArtTotalW + x] = r->mask;
    return mask;
}

// A region's highlight, from its corner: its land lit, its edge in the outline colour.
FrameRecord WorldMapArtHighlight(const WorldMapArtRegion& r) {
    int right = r.hx, bottom = r.hy;
    for (int y = r.hy; y < kWorldMapArtTotalH; ++y)
        for (int x = r.hx; x < kWorldMapArtTotalW; ++x)
            if (WorldMapArtRegionAt(x, y, nullptr) == &r) right = std::max(right, x), bottom = std::max(bottom, y);
    const int w = right - r.hx + 1, h = bottom - r.hy + 1;
    WorldMapArtPixels px(static_cast<size_t>(w) * h, 0);
    const auto in = [&r](int x, int y) { return WorldMapArtRegionAt(x, y, nullptr) == &r; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int sx = r.hx + x, sy = r.hy + y;
            if (!in(sx, sy)) continue;
            const bool edge = !in(sx - 1, sy) || !in(sx + 1, sy) || !in(sx, sy - 1) || !in(sx, sy + 1);
            px[static_cast<size_t>(y) * w + x] = edge ? 0xFF000000u | kWorldMapArtTotalHighlightRgb : 0x50FFFFFFu;
        }
    return WindowArtPicture(w, h, px);
}

std::vector<uint8_t> WorldMapArtTotalSprite() {
    std::vector<FrameRecord> frames;
    frames.push_back(WindowArtPicture(kWorldMapArtTotalW, kWorldMapArtTotalH, WorldMapArtTotalPicture()));
    FrameRecord mask;
    mask.hasImage = true;
    mask.body = {std::array<int32_t, 4>{0, 0, kWorldMapArtTotalW, kWorldMapArtTotalH}};
    mask.image = Image16(1, kWorldMapArtTotalW, kWorldMapArtTotalH, WorldMapArtTotalMask());
    frames.push_back(mask);
    // Frames 2-4 are drawn nowhere; 5-23 are the highlights, those no region takes stay clear.
    for (int f = 2; f < 24; ++f) {
        const WorldMapArtRegion* region = nullptr;
        for (const WorldMapArtRegion& r : kWorldMapArtRegions)
            if (r.frame == f) region = &r;
        frames.push_back(region ? WorldMapArtHighlight(*region) : WindowArtPicture(2, 2, WorldMapArtPixels(4, 0)));
    }
    return WriteSprite("worldmaptotal.spr", "sample", frames);
}

// The close button of the view: frames 1-3 its looks (normal, under the mouse, pressed).
std::vector<uint8_t> WorldMapArtEtcSprite() {
    std::vector<FrameRecord> frames = {WindowArtPicture(2, 2, WorldMapArtPixels(4, 0))};
    for (int look = 0; look < 3; ++look) {
        FrameRecord f = WindowArtPicture(20, 20, WindowArtButtonLook(20, 20, 0xA03030, "x", look));
        f.body = {std::array<int32_t, 4>{-10, -10, 10, 10}};
        frames.push_back(f);
    }
    return WriteSprite("worldmap_etc.spr", "sample", frames);
}

// The current-position marker: a ring that pulses between two sizes, drawn centred.
std::vector<uint8_t> WorldMapArtCurrentPosSprite() {
    std::vector<FrameRecord> frames;
    for (const int side : {26, 20}) {
        WorldMapArtPixels ring(static_cast<size_t>(side) * side, 0);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const int dx = 2 * x - side + 1, dy = 2 * y - side + 1, d = dx * dx + dy * dy;
                if (d <= (side - 1) * (side - 1) && d >= (side - 9) * (side - 9))
                    ring[static_cast<size_t>(y) * side + x] = 0xFF000000u | kWorldMapArtTotalMarkerRgb;
            }
        FrameRecord r = WindowArtPicture(side, side, ring);
        r.body = {std::array<int32_t, 4>{-side / 2, -side / 2, side / 2, side / 2}};
        frames.push_back(r);
    }
    return WriteSprite("worldmap_currentpos.spr", "sample", frames);
}

}  // namespace

int SampleWorldMapArtTotalRegion(int x, int y) {
    const WorldMapArtRegion* r = WorldMapArtRegionAt(x, y, nullptr);
    return r ? r->id : 0;
}

std::vector<WorldMapRow> SampleWorldMapArtRows() {
    std::vector<WorldMapRow> rows;
    int32_t id = 1;
    for (const WorldMapArtLabel& l : kWorldMapArtLabels)
        rows.push_back(WorldMapPlace(id++, 0, l.theme, l.stage, WorldMapArtMarkX(l), WorldMapArtMarkY(l), l.name));
    // What the meadow's tooltip lists: its monster and the people met there.
    rows[0].counts[0] = 1;
    rows[0].lists[0] = {u"Moss Slime"};
    rows[0].counts[1] = 3;
    rows[0].lists[1] = {u"Maren", u"Pedlar", u"Tilda"};
    return rows;
}

bool WriteSampleWorldMapArt(const std::filesystem::path& localeRoot) {
    try {
        const auto main = localeRoot / "Ui" / "Main";
        WriteAll(main / "worldmap.spr", WorldMapArtMapSprite());
        WriteAll(main / "worldmap_ani.spr", WorldMapArtAniSprite());
        WriteAll(main / "worldmaptotal.spr", WorldMapArtTotalSprite());
        WriteAll(main / "worldmap_etc.spr", WorldMapArtEtcSprite());
        WriteAll(main / "worldmap_currentpos.spr", WorldMapArtCurrentPosSprite());
        WriteAll(main / "worldmap_currentpos.mot",
                 SimpleMotion({Frame(12, 0), Frame(12, 1)}, "worldmap_currentpos.mot"));
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace fixture
