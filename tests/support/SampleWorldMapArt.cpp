#include "support/SampleWorldMapArt.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "support/FixtureDir.h"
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
    {3, 199, 158, 1, 1, u"Green Meadow", "Green Meadow"},
    {2, 351, 29, 1, 2, u"Windy Hill", "Windy Hill"},
    {47, 440, 307, 1, 91, u"Training Grounds", "Training Grounds"},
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

}  // namespace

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
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace fixture
