#include "support/SampleMonsterBookArt.h"

#include <string>

#include "support/FixtureDir.h"
#include "support/SamplePainter.h"
#include "support/SampleWindowArt.h"
#include "support/SpriteWriter.h"

namespace fixture {
namespace {

constexpr uint32_t kBookPageEdge = 0xFFA08860, kBookLabelRgb = 0x6A5030, kBookNamePlate = 0xFFF4ECD0;

// One page: the frame the monster's picture fills, the plate its name is written on, the
// places of its number, home and ways with their labels, and a rule over its description.
// The window writes the number and the left page's texts at these x, the right page's texts
// (but its number) 236 or 238 further.
void BookPage(WindowArtPixels& px, int side) {
    const MonsterBookPage& p = kMonsterBookPages[side];
    const int w = kMonsterBookW, h = kMonsterBookH;
    const int dx = side == 0 ? 0 : 236, dxInfo = side == 0 ? 0 : 238;
    Fill(px, w, p.x0, p.y0, p.x1, p.y1, 0xFF000000u | kMonsterBookPageRgb);
    Frame(px, w, p.x0, p.y0, p.x1, p.y1, kBookPageEdge);
    Frame(px, w, 77 + dx, 30, 79 + dx + 196, 172, kBookPageEdge);
    Fill(px, w, 112 + dx, 176, 264 + dx, 193, kBookNamePlate);
    Frame(px, w, 112 + dx, 176, 264 + dx, 193, kBookPageEdge);
    DrawText(px, w, h, 84 + dx, 204, "No.", kBookLabelRgb);
    DrawText(px, w, h, 160 + dxInfo, 204, "Home", kBookLabelRgb);
    DrawText(px, w, h, 84 + dx, 230, "Ways", kBookLabelRgb);
    Fill(px, w, 84 + dx, 254, p.x1 - 8, 255, kBookPageEdge);
}

WindowArtPixels BookGround() {
    WindowArtPixels px = WindowArtGround(kMonsterBookW, kMonsterBookH, "Monster book");
    BookPage(px, 0);
    BookPage(px, 1);
    return px;
}

}  // namespace

bool WriteSampleMonsterBookArt(const std::filesystem::path& main) {
    // The cover, then one tab for each band of monster levels, down the left column 40 pixels
    // apart. A tab is a radio button: frame 0 unchosen, frame 1 chosen.
    const std::pair<const char*, const char*> tabs[] = {
        {"mondic_radio_00.spr", "Cover"},   {"mondic_radio_1a.spr", "1-30"},    {"mondic_radio_1b.spr", "31-60"},
        {"mondic_radio_1c.spr", "61-90"},   {"mondic_radio_1d.spr", "91-120"},  {"mondic_radio_1e.spr", "121-150"},
        {"mondic_radio_1f.spr", "151-180"}, {"mondic_radio_1g.spr", "181-200"}, {"mondic_radio_1I.spr", "700-999"}};
    try {
        WriteAll(main / "mondic_main.spr",
                 WriteSprite("mondic_main.spr", "sample", {WindowArtPicture(kMonsterBookW, kMonsterBookH, BookGround())}));
        for (const auto& [file, caption] : tabs)
            WriteAll(main / file, Looks(file, 2, kMonsterBookTabW, kMonsterBookTabH, false, [caption = caption](int n) {
                         return WindowArtTabLook(caption, n == 1 ? 2 : 0, kMonsterBookTabW);
                     }));
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace fixture
