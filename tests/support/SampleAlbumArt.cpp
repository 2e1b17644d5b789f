#include "support/SampleAlbumArt.h"

#include <cstdlib>
#include <functional>
#include <string>

#include "support/FixtureDir.h"
#include "support/MotionWriter.h"
#include "support/SamplePainter.h"
#include "support/SampleSeanceAlbum.h"
#include "support/SampleWindowArt.h"
#include "support/SpriteWriter.h"

namespace fixture {
namespace {

using AlbumArtPixels = std::vector<uint32_t>;

constexpr uint32_t kAlbumArtEdge = 0xFF98A8C8, kAlbumArtGold = 0xFFE0C060;
constexpr uint32_t kAlbumArtLabelRgb = 0xC8D0E0;

AlbumArtPixels AlbumArtGround() {
    const int w = kAlbumArtW, h = kAlbumArtH;
    AlbumArtPixels px = WindowArtGround(w, h, AlbumArtTitle());
    // The page of eight cells and the equip column.
    WindowArtCell(px, w, 70, 140, 606, h - 16);
    WindowArtCell(px, w, 608, 127, w - 20, h - 16);
    WindowArtLabel(px, w, h, 500, 112, "Page");
    return px;
}

AlbumArtPixels AlbumArtMixGround(int w, int h) {
    AlbumArtPixels px = WindowArtGround(w, h, "");
    // The title stands between the two cards, which cover the ground's top.
    DrawText(px, w, h, (w - TextWidth("Mix")) / 2, 100, "Mix", kWindowTitleRgb);
    WindowArtLabel(px, w, h, 28, 270, "Step");
    WindowArtCell(px, w, 26, 228, w - 26, 246);
    return px;
}

// The help window's three pages, frame = the chosen tab.
AlbumArtPixels AlbumArtHelpPage(int w, int h, int page) {
    AlbumArtPixels px = WindowArtGround(w, h, "Album help");
    static const char* const lines[3][3] = {
        {"Click a card to pick it up,", "click a free cell to put it", "down, or a slot to equip it."},
        {"Put a timed card on an equal", "one of the same step to mix", "them into the next step."},
        {"Use a card from your bag", "to add it to the album;", "x on a card deletes it."}};
    WindowArtCell(px, w, 14, 52, w - 14, h - 14);
    for (int i = 0; i < 3; ++i) WindowArtLabel(px, w, h, 24, 66 + 24 * i, lines[page][i]);
    return px;
}

AlbumArtPixels AlbumArtChangeGround(int w, int h) { return WindowArtGround(w, h, "Change card"); }

// The mode tab over the album's top: its two halves, the current mode's lit.
AlbumArtPixels AlbumArtModeTab(int w, int h, int mode) {
    AlbumArtPixels px(static_cast<size_t>(w) * h, 0);
    const char* halves[2] = {"My cards", "Catalogue"};
    for (int i = 0; i < 2; ++i) {
        const AlbumArtPixels tab = WindowArtTabLook(halves[i], i == mode ? 2 : 0, w / 2);
        for (int y = 0; y < h && y < 22; ++y)
            for (int x = 0; x < w / 2; ++x) px[static_cast<size_t>(y) * w + x + i * (w / 2)] = tab[static_cast<size_t>(y) * (w / 2) + x];
    }
    return px;
}

// The cell shadows and backings: frame 0 greys a card out, 1 backs an equip slot, 2 a cell,
// 3 is the thin shadow at a cell's side.
AlbumArtPixels AlbumArtShadow(int frame, int w, int h) {
    if (frame == 3) return AlbumArtPixels(static_cast<size_t>(w) * h, 0x60000000u);
    if (frame == 0) return AlbumArtPixels(static_cast<size_t>(w) * h, 0xFF202020u);
    AlbumArtPixels px(static_cast<size_t>(w) * h, frame == 1 ? 0xFF2A3450u : 0xFF1A2230u);
    Frame(px, w, 0, 0, w, h, 0xFF5A6C88u);
    const char* text = frame == 1 ? "Equip" : "Free";
    DrawText(px, w, h, (w - TextWidth(text)) / 2, h / 2 - TextHeight() / 2, text, kAlbumArtLabelRgb);
    return px;
}

// The equip frames: 0 the timed card's slot, 1 the plain card's, each labelled in the band
// above the card; 2 and 3 the small marks at the slot's sides.
AlbumArtPixels AlbumArtEquip(int frame, int w, int h) {
    AlbumArtPixels px(static_cast<size_t>(w) * h, 0);
    if (frame >= 2) {
        Fill(px, w, 0, 0, w, h, 0xFF000000u | kAlbumArtGold);
        Frame(px, w, 0, 0, w, h, 0xFF604010u);
        return px;
    }
    Frame(px, w, 0, 0, w, h, 0xFF000000u | kAlbumArtGold);
    const char* label = frame == 0 ? "Timed card" : "Plain card";
    Fill(px, w, 1, 1, w - 1, 12, 0xFF2C4060u);
    DrawText(px, w, h, (w - TextWidth(label)) / 2, 1, label, 0xFFE0A0);
    return px;
}

// The grade badges: frame 0 the step pip; frame g (1-10) the track of g pips the card's steps
// fill, as wide as they need (even, so that the album places it where the pips fall).
constexpr int kAlbumArtPip = 6;
int AlbumArtGradeW(int grade) { return 7 * grade + (grade % 2 == 1 ? 5 : 4); }

AlbumArtPixels AlbumArtGrade(int frame, int w, int h) {
    if (frame == 0) return AlbumArtPixels(static_cast<size_t>(w) * h, 0xFFFFF080u);
    AlbumArtPixels px(static_cast<size_t>(w) * h, 0xFF302010u);
    Frame(px, w, 0, 0, w, h, 0xFF000000u | kAlbumArtGold);
    return px;
}

// The marker of a card that can be mixed: a ring brightening frame by frame.
AlbumArtPixels AlbumArtMixMark(int frame, int side) {
    AlbumArtPixels px(static_cast<size_t>(side) * side, 0);
    const uint32_t ring = 0xFF000000u | Shade(0xFFD040, 60 + 10 * frame);
    Frame(px, side, 0, 0, side, side, ring);
    Frame(px, side, 1, 1, side - 1, side - 1, ring);
    DrawText(px, side, side, (side - TextWidth("+")) / 2, (side - TextHeight()) / 2, "+", 0xFFF0A0);
    return px;
}

AlbumArtPixels AlbumArtSolid(int w, int h, uint32_t argb, uint32_t edge) {
    AlbumArtPixels px(static_cast<size_t>(w) * h, argb);
    Frame(px, w, 0, 0, w, h, edge);
    return px;
}

const std::vector<WindowArtButtonRow>& AlbumArtButtons() {
    static const std::vector<WindowArtButtonRow> buttons = {
        {"btn_Seance_Album_Close.spr", 16, 16, 0x803030, "x", false},
        {"btn_SeanceCardHelp.spr", 50, 20, 0x405070, "Help", false},
        {"btn_Seance_Album_LeftArrow.spr", 16, 20, 0x405070, "<", false},
        {"btn_Seance_Album_RightArrow.spr", 16, 20, 0x405070, ">", false},
        {"radio_Seance_Album_Num1.spr", 16, 22, 0, "1", true},
        {"radio_Seance_Album_Num2.spr", 16, 22, 0, "2", true},
        {"radio_Seance_Album_Num3.spr", 16, 22, 0, "3", true},
        {"radio_Seance_Album_Num4.spr", 16, 22, 0, "4", true},
        {"radio_Seance_Album_Num5.spr", 16, 22, 0, "5", true},
        {"radio_Seance_Album_Num6.spr", 16, 22, 0, "6", true},
        // The kind tabs: the timed cards' (kind 1) and the plain cards' (kind 0).
        {"tab_Seance_Album_Sub1.spr", 62, 22, 0, "Timed", true},
        {"tab_Seance_Album_Sub2.spr", 62, 22, 0, "Plain", true},
        // The delete button on a card, also the help window's close.
        {"btn_Seance_Album_Delete.spr", 25, 23, 0x803030, "x", false},
        {"btn_Seance_Album_Sort.spr", 16, 14, 0x405070, "v", false},
        {"btn_SeanceCardMixOK.spr", 51, 16, 0x306040, "Mix", false},
        {"btn_SeanceCardMixCancel.spr", 51, 16, 0x603030, "Cancel", false},
        {"btn_SeanceCardHelp1.spr", 90, 22, 0, "Moving", true},
        {"btn_SeanceCardHelp2.spr", 90, 22, 0, "Mixing", true},
        {"btn_SeanceCardHelp3.spr", 90, 22, 0, "Adding", true},
        {"btn_WoodCardChange.spr", 123, 24, 0x705030, "Wood card", false},
        {"btn_BlueCardChange.spr", 123, 24, 0x305080, "Blue card", false},
        {"btn_SilverCardChange.spr", 123, 24, 0x707880, "Silver card", false},
        {"btn_GoldCardChange.spr", 123, 24, 0x907020, "Gold card", false},
        {"btn_CancelCardChange.spr", 48, 16, 0x603030, "Cancel", false},
        {"btn_SeanceArrowUp.spr", 30, 14, 0x405070, "^", false},
        {"btn_SeanceArrowDown.spr", 30, 14, 0x405070, "v", false},
    };
    return buttons;
}

constexpr int kAlbumArtMixW = 390, kAlbumArtMixH = 340;
constexpr int kAlbumArtHelpW = 350, kAlbumArtHelpH = 170;
constexpr int kAlbumArtChangeW = 160, kAlbumArtChangeH = 195;

const std::vector<WindowArtGroundLook>& AlbumArtGrounds() {
    static const std::vector<WindowArtGroundLook> grounds = {
        {"Dialog_Seance_Album.spr", kAlbumArtW, kAlbumArtH, ""},
        {"Dialog_SeanceCardMix.spr", kAlbumArtMixW, kAlbumArtMixH, ""},
        {"Dialog_SeanceCardChange.spr", kAlbumArtChangeW, kAlbumArtChangeH, ""},
    };
    return grounds;
}

AlbumArtPixels AlbumArtGroundPixels(const WindowArtGroundLook& g) {
    const std::string sprite = g.sprite;
    if (sprite == "Dialog_SeanceCardMix.spr") return AlbumArtMixGround(g.w, g.h);
    if (sprite == "Dialog_SeanceCardChange.spr") return AlbumArtChangeGround(g.w, g.h);
    return AlbumArtGround();
}

// A sprite of `frames` frames w x h drawn by `look`.
void WriteAlbumArtFrames(const std::filesystem::path& main, const char* name, int frames, int w, int h,
                         const std::function<AlbumArtPixels(int)>& look) {
    std::vector<FrameRecord> out;
    for (int f = 0; f < frames; ++f) out.push_back(WindowArtPicture(w, h, look(f)));
    WriteAll(main / name, WriteSprite(name, "sample", out));
}

// One card: its element's colour, its name on a band at the top, an emblem in the middle
// and a frame; the album writes the level, grade and time over its lower part.
AlbumArtPixels AlbumArtCard(int index) {
    static const char* const names[4] = {"Wood spirit", "Water spirit", "Fire spirit", "Earth spirit"};
    static constexpr uint32_t colours[4] = {0x2E7D32, 0x1565C0, 0xC62828, 0x8D6E33};
    const int w = kAlbumCardW, h = kAlbumCardH;
    const uint32_t rgb = colours[index];
    AlbumArtPixels px(static_cast<size_t>(w) * h, 0xFF000000u | Shade(rgb, 60));
    Frame(px, w, 0, 0, w, h, 0xFF000000u | kAlbumArtGold);
    Frame(px, w, 3, 3, w - 3, h - 3, 0xFF000000u | Shade(rgb, 140));
    Fill(px, w, 4, 4, w - 4, 22, 0xFF000000u | Shade(rgb, 35));
    DrawText(px, w, h, (w - TextWidth(names[index])) / 2, 13 - TextHeight() / 2, names[index], kAlbumArtCardNameRgb);
    // The spirit's emblem: a lit diamond.
    const int cx = w / 2, cy = 80;
    for (int y = -34; y <= 34; ++y)
        for (int x = -34; x <= 34; ++x)
            if (std::abs(x) + std::abs(y) <= 34)
                px[static_cast<size_t>(cy + y) * w + cx + x] =
                    0xFF000000u | Shade(rgb, std::abs(x) + std::abs(y) < 26 ? 170 : 110);
    return px;
}

}  // namespace

std::vector<uint8_t> SampleAlbumCardPack() {
    std::vector<PackEntryRecord> entries;
    for (int i = 0; i < 4; ++i)
        entries.push_back({0, 0, {kSampleCards[i]},
                           WriteSprite("card", "sample", {WindowArtPicture(kAlbumCardW, kAlbumCardH, AlbumArtCard(i))})});
    return WriteSpritePack(entries);
}

bool WriteSampleAlbumArt(const std::filesystem::path& root, const std::filesystem::path& localeRoot) {
    const auto main = localeRoot / "Ui" / "Main";
    if (!WriteWindowArtSet(main, AlbumArtGrounds(), AlbumArtGroundPixels, AlbumArtButtons())) return false;
    try {
        WriteAlbumArtFrames(main, "tab_Seance_Album_Main.spr", 2, 200, 24,
                            [](int f) { return AlbumArtModeTab(200, 24, f); });
        WriteAlbumArtFrames(main, "Dialog_SeanceCardHelp.spr", 3, kAlbumArtHelpW, kAlbumArtHelpH,
                            [](int f) { return AlbumArtHelpPage(kAlbumArtHelpW, kAlbumArtHelpH, f); });
        // The peg that pins each card to the page.
        WriteAlbumArtFrames(main, "spr_Seance_Album_Peg.spr", 1, 28, 8,
                            [](int) { return AlbumArtSolid(28, 8, 0xFF000000u | kAlbumArtGold, 0xFF604010u); });
        {
            std::vector<FrameRecord> shadow;
            shadow.push_back(WindowArtPicture(kAlbumCardW, kAlbumCardH, AlbumArtShadow(0, kAlbumCardW, kAlbumCardH)));
            shadow.push_back(WindowArtPicture(120, 188, AlbumArtShadow(1, 120, 188)));
            shadow.push_back(WindowArtPicture(120, 188, AlbumArtShadow(2, 120, 188)));
            shadow.push_back(WindowArtPicture(10, 186, AlbumArtShadow(3, 10, 186)));
            WriteAll(main / "spr_Seance_Album_Shadow.spr", WriteSprite("spr_Seance_Album_Shadow.spr", "sample", shadow));
        }
        {
            std::vector<FrameRecord> grade = {
                WindowArtPicture(kAlbumArtPip, kAlbumArtPip, AlbumArtGrade(0, kAlbumArtPip, kAlbumArtPip))};
            for (int g = 1; g <= 10; ++g)
                grade.push_back(WindowArtPicture(AlbumArtGradeW(g), 10, AlbumArtGrade(g, AlbumArtGradeW(g), 10)));
            WriteAll(main / "spr_Seance_Card_Grade.spr", WriteSprite("spr_Seance_Card_Grade.spr", "sample", grade));
        }
        {
            std::vector<FrameRecord> equip;
            for (int f = 0; f < 2; ++f) equip.push_back(WindowArtPicture(126, 194, AlbumArtEquip(f, 126, 194)));
            for (int f = 2; f < 4; ++f) equip.push_back(WindowArtPicture(18, 6, AlbumArtEquip(f, 18, 6)));
            WriteAll(main / "spr_Seance_Album_Equip.spr", WriteSprite("spr_Seance_Album_Equip.spr", "sample", equip));
        }
        WriteAll(main / "Seance_Book_Mix_EF.spr",
                 Looks("Seance_Book_Mix_EF.spr", 5, 30, 30, true, [](int f) { return AlbumArtMixMark(f, 30); }));
        // The catalogue's group list: frame 0 closed, frame 1 a row.
        {
            std::vector<FrameRecord> sort = {WindowArtPicture(150, 22, AlbumArtSolid(150, 22, 0xFF1C2838u, kAlbumArtEdge)),
                                             WindowArtPicture(150, 21, AlbumArtSolid(150, 21, 0xFF2C3C54u, kAlbumArtEdge))};
            WriteAll(main / "spr_Seance_Album_Sort.spr", WriteSprite("spr_Seance_Album_Sort.spr", "sample", sort));
        }
        WriteAlbumArtFrames(main, "spr_SeanceCardMix_Gauge.spr", 1, kAlbumArtMixW - 56, 14, [](int) {
            return AlbumArtSolid(kAlbumArtMixW - 56, 14, 0xFF40C0E0u, 0xFF206080u);
        });
        // The HUD quick list's ground under the listed cards.
        WriteAlbumArtFrames(main, "btn_BackGroundArrow.spr", 1, 34, 170,
                            [](int) { return AlbumArtSolid(34, 170, 0xC01C2838u, kAlbumArtEdge); });
        WriteAll(root / "data" / "OBJ" / "Seance" / "Cards.csp", SampleAlbumCardPack());
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace fixture
