#include "support/SampleStageSprites.h"

#include "support/FixtureDir.h"
#include "support/MotionWriter.h"
#include "support/SampleFigures.h"
#include "support/SampleHudTexts.h"
#include "support/SamplePainter.h"
#include "support/SpriteWriter.h"

namespace fixture {
namespace {

FrameRecord SolidFrame32(int w, int h, uint32_t rgb) {
    FrameRecord r;
    r.body = {{0, 0, w, h}};
    r.hasImage = true;
    r.image = Image32(w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, 0xFF000000u | rgb));
    return r;
}

std::vector<uint8_t> SampleStageSpritesPicture(const std::string& name, int frames) {
    return WriteSprite(name, "sample",
                       std::vector<FrameRecord>(frames, SolidFrame32(kStageSpriteW, kStageSpriteH, kStageSpriteRgb)));
}

// The duel's digits have ten frames, its banner texts four, its start animation five; the
// theme attribute one per attribute 0-6.
int FramesOf(const std::string& name) {
    if (name == "f_number1.spr" || name == "f_number2.spr") return kPvPDigitFrames;
    if (name == "f_state.spr") return 4;
    if (name == "f_start.spr") return 5;
    // The dungeon HUD: the two result banners and the clock's ten digits.
    if (name == "InDun_Result.spr") return 2;
    if (name == "cwtime.spr") return 10;
    // The world map: its two edges and the sixteen region pictures; the marks, arrows and the
    // regions' name labels (frames up to 49).
    if (name == "worldmap.spr") return 18;
    if (name == "worldmap_ani.spr") return 50;
    return kStageSpriteFrames;
}

// The exits' label marker (frames 0, 4 and 5 drawn, rising dots) and the route guide's arrow
// (frames 0-7 a bar pointing right, 8-15 the bouncing marker over a target).
std::vector<uint8_t> RouteSprite(const std::string& name) {
    if (name == "maplink_marker.spr") return WriteSprite(name, "sample", std::vector<FrameRecord>(6, SolidFrame32(10, 10, 0xFFD040)));
    std::vector<FrameRecord> frames(8, SolidFrame32(48, 10, 0xFFE060));
    frames.resize(16, SolidFrame32(16, 16, 0x40E0FF));
    return WriteSprite(name, "sample", frames);
}

// The region banner shown on entering a map, drawn centred: frame 0 the band behind (the stage
// darkens it), frame 1 the sample region's name (the stage tints it white).
std::vector<uint8_t> RegionTitle() {
    constexpr int w = 320, h = 40;
    const std::string name = "The Sample Fields";
    return Looks("title.spr", 2, w, h, true, [&](int n) {
        std::vector<uint32_t> px(static_cast<size_t>(w) * h, n == 0 ? 0xFF000000u : 0u);
        if (n == 0) {
            // Soft ends: the band fades out over its last 40 pixels on each side.
            for (int x = 0; x < 40; ++x)
                for (int y = 0; y < h; ++y)
                    px[static_cast<size_t>(y) * w + x] = px[static_cast<size_t>(y) * w + (w - 1 - x)] =
                        static_cast<uint32_t>(x * 255 / 40) << 24;
            return px;
        }
        DrawText(px, w, h, (w - TextWidth(name)) / 2, (h - TextHeight()) / 2, name, 0xFFFFFF);
        return px;
    });
}

// The mark under the region banner, one frame per map kind (the theme table's value 0-6): the
// kind's region word in its map-panel colour on a dark plate, drawn centred; the stage tints it
// white, so the word keeps its colour.
std::vector<uint8_t> ThemeAttributeMarks(const std::string& name) {
    const std::vector<SampleRegionWord>& words = SampleRegionWords();
    return Looks(name, static_cast<int>(words.size()), kThemeMarkW, kThemeMarkH, true, [&](int n) {
        const SampleRegionWord& w = words[static_cast<size_t>(n)];
        std::vector<uint32_t> px(static_cast<size_t>(kThemeMarkW) * kThemeMarkH, 0);
        Fill(px, kThemeMarkW, 0, 0, kThemeMarkW, kThemeMarkH, 0xE0101820u);
        Frame(px, kThemeMarkW, 0, 0, kThemeMarkW, kThemeMarkH, 0xFF000000u | Shade(w.rgb, 60));
        DrawText(px, kThemeMarkW, kThemeMarkH, (kThemeMarkW - TextWidth(w.word)) / 2, (kThemeMarkH - TextHeight()) / 2,
                 w.word, w.rgb);
        return px;
    });
}

// The helper character beside the buff bar, one look for each job the stage picks it by
// (looks 1-6 jobs 0-5, look 7 jobs 7, 8 and 10, look 8 job 11): a small guide in a pointed hat
// of the look's colour, drawn centred, standing on the place it is given plus half its height;
// frame 1 waves. Its colour is that job's dress but for look 8, whose job the sample has none of.
std::vector<uint8_t> HelperFigure(const std::string& name, int look) {
    // Drawn on a grid of 16 x 20 cells, each two pixels wide and the rows spread over the height.
    constexpr int cols = kHelperW / 2, rows = 20;
    constexpr int kJobOfLook[8] = {0, 1, 2, 3, 4, 5, 7, 11};
    const int job = kJobOfLook[look - 1];
    const uint32_t coat = job < 11 ? JobColour(job) : 0xE0B040, dark = (coat >> 1) & 0x7F7F7F;
    constexpr uint32_t skin = 0xF0C8A0, eye = 0x202040, belt = 0xE0C040, shoe = 0x302020, edge = 0x101018;
    return Looks(name, 2, kHelperW, kHelperH, true, [&](int frame) {
        std::vector<uint32_t> cell(static_cast<size_t>(cols) * rows, 0);
        auto put = [&](int x0, int x1, int y0, int y1, uint32_t rgb) {
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) cell[static_cast<size_t>(y) * cols + x] = rgb;
        };
        put(8, 8, 0, 0, coat), put(7, 8, 1, 1, coat), put(6, 9, 2, 2, coat), put(4, 11, 3, 3, coat);
        put(5, 10, 4, 7, skin), put(6, 6, 5, 5, eye), put(9, 9, 5, 5, eye);
        put(4, 11, 8, 14, coat), put(4, 11, 11, 11, belt);
        put(3, 3, 9, 12, coat), put(3, 3, 13, 13, skin);
        if (frame == 0)
            put(12, 12, 9, 12, coat), put(12, 12, 13, 13, skin);
        else
            put(12, 12, 8, 8, coat), put(13, 13, 4, 8, coat), put(13, 13, 3, 3, skin);
        put(5, 6, 15, 18, dark), put(9, 10, 15, 18, dark), put(4, 6, 19, 19, shoe), put(9, 11, 19, 19, shoe);
        // A dark edge round the figure keeps it apart from whatever stands behind it.
        std::vector<uint32_t> framed = cell;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < cols; ++x) {
                if (cell[static_cast<size_t>(y) * cols + x]) continue;
                const bool beside = (x > 0 && cell[static_cast<size_t>(y) * cols + x - 1]) ||
                                    (x + 1 < cols && cell[static_cast<size_t>(y) * cols + x + 1]) ||
                                    (y > 0 && cell[static_cast<size_t>(y - 1) * cols + x]) ||
                                    (y + 1 < rows && cell[static_cast<size_t>(y + 1) * cols + x]);
                if (beside) framed[static_cast<size_t>(y) * cols + x] = edge;
            }
        std::vector<uint32_t> px(static_cast<size_t>(kHelperW) * kHelperH, 0);
        for (int y = 0; y < kHelperH; ++y)
            for (int x = 0; x < kHelperW; ++x)
                if (const uint32_t c = framed[static_cast<size_t>(y * rows / kHelperH) * cols + x / 2])
                    px[static_cast<size_t>(y) * kHelperW + x] = 0xFF000000u | c;
        return px;
    });
}

int HelperLook(const std::string& name) {
    for (int look = 1; look <= 8; ++look)
        if (name == "helper_npc" + std::to_string(look) + ".spr") return look;
    return 0;
}

}  // namespace

const std::vector<std::string>& StageSpriteNames() {
    static const std::vector<std::string> names = {
        "worldmap.spr",       "worldmap_ani.spr", "worldmaptotal.spr",  "worldmap_currentpos.spr",
        "worldmap_etc.spr",   "buff_board.spr",   "seance_loading.spr", "seance_loading_new.spr",
        "img_channel_state_signal.spr", "title.spr", "ThemeAttribute.spr", "f_number1.spr", "f_number2.spr", "f_state.spr", "f_start.spr",
        "maplink_marker.spr", "route_arrow.spr",
        "InDun_Theme.spr", "InDun_Result.spr", "InDun_LimitTime.spr", "cwtime.spr",
        // The gamble wheel, the chain counter, the item-exchange dialog, the count digits and
        // the helper's eight looks, which the world's first load and the HUD read by name.
        "GemblesystemUi2.spr", "GembleSelPiece.spr", "Gemble_Get_item.spr", "ChaineffectBKAni.spr",
        "ChaineffectLetter.spr", "ChaineffectNumberAni.spr", "btn_IE_Close.spr", "btn_IE_OK.spr",
        "spr_IE_Char.spr", "spr_IE_Name.spr", "spr_IE_Name_BG.spr", "number0.spr", "number1.spr",
        "helper_npc1.spr", "helper_npc2.spr", "helper_npc3.spr", "helper_npc4.spr", "helper_npc5.spr",
        "helper_npc6.spr", "helper_npc7.spr", "helper_npc8.spr"};
    return names;
}

const std::vector<std::string>& StageMotionNames() {
    static const std::vector<std::string> names = {"ChaineffectBKAni.mot", "ChaineffectNumberAni.mot", "number0.mot",
                                                   "number1.mot", "worldmap_currentpos.mot"};
    return names;
}

bool WriteStageSprites(const std::filesystem::path& localeRoot) {
    try {
        const auto main = localeRoot / "Ui" / "Main";
        for (const std::string& n : StageSpriteNames())
            WriteAll(main / n, n == "title.spr"                                          ? RegionTitle()
                               : n == "maplink_marker.spr" || n == "route_arrow.spr" ? RouteSprite(n)
                               : HelperLook(n) > 0                                   ? HelperFigure(n, HelperLook(n))
                               : n == "ThemeAttribute.spr"                           ? ThemeAttributeMarks(n)
                                                                                       : SampleStageSpritesPicture(n, FramesOf(n)));
        // One frame of picture 0 for each animation.
        for (const std::string& n : StageMotionNames()) WriteAll(main / n, SimpleMotion({Frame(10, 0)}, n));
        // The helper's motion is read from the client's own motion folder, not by the path table.
        WriteAll(localeRoot.parent_path() / "Image/Ui/Motion/helper.mot",
                 SimpleMotion({Frame(10, 0), Frame(10, 1)}, "helper.mot"));
    } catch (...) {
        return false;
    }
    return true;
}

std::vector<std::pair<std::string, std::string>> StageSpriteResourceRows() {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const std::string& n : StageSpriteNames()) rows.push_back({n, "Main"});
    for (const std::string& n : StageMotionNames()) rows.push_back({n, "Main"});
    return rows;
}

}  // namespace fixture
