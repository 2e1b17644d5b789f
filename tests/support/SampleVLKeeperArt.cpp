/*
 * Paints the practice table's pictures in code and gives the mini-game list its sizes and colours.
 * SampleVLKeeperSpriteBytes chooses a painter by the sprite's name and passes it to Looks as a
 * callback that takes a picture's number, counted from 0, and returns its pixels. The colour
 * functions and SampleVlkScorePixels draw on the same tables and painters, so what they answer
 * stays in step with the pictures. The table's tune is written to disk separately, under the root
 * it is given.
 */
#include "support/SampleVLKeeperArt.h"

#include <system_error>

#include "support/FixtureDir.h"
#include "support/SamplePainter.h"
#include "support/SoundFixtures.h"

namespace fixture {

namespace {

constexpr uint32_t kVlkOpaque = 0xFF000000u;

// Colours come in as plain RGB and get their opaque top byte here; a pixel left at 0 is a clear
// one.
std::vector<uint32_t> VlkPlain(int w, int h, uint32_t rgb) {
    return std::vector<uint32_t>(static_cast<size_t>(w) * h, kVlkOpaque | rgb);
}

// A seven-segment digit in an 8 x 12 cell, with a clear column on the right.
std::vector<uint32_t> VlkDigit(int d) {
    constexpr int w = 8, h = 12;
    std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0);
    // Segments a (top), b (top right), c (bottom right), d (bottom), e (bottom left), f (top
    // left), g (middle), as bits 0-6.
    static constexpr uint8_t kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const uint8_t s = kSegments[d % 10];
    // Fill's right and bottom ends are exclusive, and segments that meet share their corner
    // pixels. A 1 (0x06) lights only b and c: a bar 2 wide and 12 high, 24 pixels.
    const uint32_t c = kVlkOpaque | kSampleVlkDigitRgb;
    if (s & 0x01) Fill(px, w, 0, 0, 7, 2, c);
    if (s & 0x02) Fill(px, w, 5, 0, 7, 6, c);
    if (s & 0x04) Fill(px, w, 5, 6, 7, 12, c);
    if (s & 0x08) Fill(px, w, 0, 10, 7, 12, c);
    if (s & 0x10) Fill(px, w, 0, 6, 2, 12, c);
    if (s & 0x20) Fill(px, w, 0, 0, 2, 6, c);
    if (s & 0x40) Fill(px, w, 0, 5, 7, 7, c);
    return px;
}

std::vector<uint32_t> VlkWindow() {
    constexpr int w = kSampleVlkWindowW, h = kSampleVlkWindowH;
    std::vector<uint32_t> px = VlkPlain(w, h, kSampleVlkWindowRgb);
    Frame(px, w, 0, 0, w, h, kVlkOpaque | 0x6A84A8);
    // Eight cells of 41 make a side of 328, so the board covers x 23 to 351 and y 56 to 384. The
    // captions at x 388 stand clear of its right edge. The board is filled after the background,
    // which would otherwise cover it.
    const int side = 8 * kSampleVlkCell;
    Fill(px, w, kSampleVlkBoardLeft, kSampleVlkBoardTop, kSampleVlkBoardLeft + side, kSampleVlkBoardTop + side,
         kVlkOpaque | kSampleVlkBoardRgb);
    DrawText(px, w, h, 20, 20, "Practice table", 0xD0DCEC);
    // Beside the three score statics (chain at 116, units at 145, points at 174).
    DrawText(px, w, h, 388, 116, "Chain", 0xD0DCEC);
    DrawText(px, w, h, 388, 145, "Units", 0xD0DCEC);
    DrawText(px, w, h, 388, 174, "Points", 0xD0DCEC);
    return px;
}

// A button's four looks (normal, pointed at, pressed, off) with its caption.
std::vector<uint8_t> VlkButton(const std::string& name, int w, int h, uint32_t rgb, const std::string& caption) {
    return Looks(name, 4, w, h, false, [=](int n) {
        // The four looks differ only in their shade, 100, 115, 130 and 145 for n from 0 to 3;
        // border and caption stay the same.
        std::vector<uint32_t> px = VlkPlain(w, h, Shade(rgb, 100 + 15 * n));
        Frame(px, w, 0, 0, w, h, kVlkOpaque | 0xE0E0E0);
        DrawText(px, w, h, (w - TextWidth(caption)) / 2, (h - TextHeight()) / 2, caption, 0xFFFFFF);
        return px;
    });
}

}  // namespace

uint32_t SampleVlkUnitRgb(int kind) {
    static constexpr uint32_t kRgb[14] = {0xE04040, 0x40C040, 0x4060E0, 0xE0C040, 0xC040C0, 0x40C0C0, 0xE08030,
                                          0x808080, 0xA0A0FF, 0xFFA0A0, 0xA0FFA0, 0x806040, 0x406080, 0x608040};
    // Kinds count from 1 and the table from 0: kind 14 reads entry 13. Any other kind gives 0,
    // black.
    return kind >= 1 && kind <= 14 ? kRgb[kind - 1] : 0;
}

// Setting the top bit of each channel keeps every dying colour at 0x80 or more per channel, pale
// whatever the unit's own colour.
uint32_t SampleVlkDyingRgb(int kind) { return Shade(SampleVlkUnitRgb(kind), 50) | 0x808080; }

// Draws each decimal digit and counts the pixels that are not clear, so corners shared by two
// segments count once. For 17 that is 34 for the 7 and 24 for the 1, 58 in all. The value must not
// be negative.
int SampleVlkScorePixels(int64_t value) {
    int n = 0;
    // The body runs once before the test, so a score of 0 still counts its one digit.
    do {
        for (uint32_t p : VlkDigit(static_cast<int>(value % 10))) n += p != 0 ? 1 : 0;
        value /= 10;
    } while (value > 0);
    return n;
}

std::vector<uint8_t> SampleVLKeeperSpriteBytes(const std::string& name) {
    // A unit is 40 pixels wide in a cell of 41, which leaves a line of the board's colour between
    // neighbours.
    constexpr int unit = kSampleVlkCell - 1;
    if (name == "VLKeeper_1P_UI.spr")
        return Looks(name, 1, kSampleVlkWindowW, kSampleVlkWindowH, false, [](int) { return VlkWindow(); });
    if (name == "VLKeeper_1P_UI_startbtn.spr") return VlkButton(name, 120, 36, 0x207030, "Start");
    if (name == "VLKeeper_1P_UI_exitbtn.spr") return VlkButton(name, 40, 24, 0x802020, "Exit");
    if (name == "VLKeeper_Ranking.spr") return VlkButton(name, 60, 24, 0x305080, "Rank");
    if (name == "VLKeeper_UI_Ranking.spr")
        return Looks(name, 1, 400, 380, false, [](int) { return VlkPlain(400, 380, 0x283040); });
    if (name == "VLKeeper_1P_Unit.spr")
        return Looks(name, 14, unit, unit, false, [](int n) {
            // Picture n shows kind n + 1; the dying looks below keep the same shift, so both
            // sprites must stay in the same order.
            std::vector<uint32_t> px = VlkPlain(unit, unit, SampleVlkUnitRgb(n + 1));
            Frame(px, unit, 0, 0, unit, unit, kVlkOpaque | 0x000000);
            return px;
        });
    if (name == "VLKeeper_1P_Unit_Die.spr")
        return Looks(name, 14, unit, unit, false, [](int n) { return VlkPlain(unit, unit, SampleVlkDyingRgb(n + 1)); });
    if (name == "VLKeeper_UnitDelete.spr")
        return Looks(name, 5, 30, 30, true, [](int n) { return VlkPlain(30, 30, Shade(0xFFFFC0, 60 + 10 * n)); });
    if (name == "VLKeeper_1P_UI_Number.spr" || name == "VLKeeper_UnitScore.spr" || name == "VLKeeper_ComboNumber.spr")
        return Looks(name, 10, 8, 12, false, [](int n) { return VlkDigit(n); });
    if (name == "VLKeeper_1P_Cursor.spr")
        return Looks(name, 3, 44, 44, true, [](int) {
            // Only a border two pixels thick is drawn; the inside stays clear so that the unit
            // under the cursor can be seen.
            std::vector<uint32_t> px(44 * 44, 0);
            Frame(px, 44, 0, 0, 44, 44, kVlkOpaque | 0xFFFFFF);
            Frame(px, 44, 1, 1, 43, 43, kVlkOpaque | 0xFFFFFF);
            return px;
        });
    if (name == "VLKeeper_1P_UI_etc.spr")
        return Looks(name, 3, 32, 32, false, [](int n) {
            std::vector<uint32_t> px = VlkPlain(32, 32, Shade(0x8060C0, 80 + 20 * n));
            Frame(px, 32, 0, 0, 32, 32, kVlkOpaque | 0xE0E0E0);
            return px;
        });
    if (name == "VLKeeper_NotUnit.spr")
        // The clock's gauge: the bar, then its frame.
        return Looks(name, 2, 16, 236, false, [](int n) {
            // The second picture is clear all over, so it hides nothing of the bar.
            return n == 0 ? VlkPlain(16, 236, 0x40C060) : std::vector<uint32_t>(16 * 236, 0);
        });
    return {};
}

bool WriteSampleVLKeeperMusic(const std::filesystem::path& root) {
    constexpr int kRate = 22050;
    std::vector<int16_t> tune = SineTone(kRate, 1, kRate, 440.0, 5000);
    const std::vector<int16_t> second = SineTone(kRate, 1, kRate, 659.25, 5000);
    tune.insert(tune.end(), second.begin(), second.end());
    std::error_code error;
    // The file's name holds folders, so these are made first; folders that exist already are no
    // error.
    std::filesystem::create_directories((root / kSampleVlkMusic).parent_path(), error);
    if (error) return false;
    WriteAll(root / kSampleVlkMusic, Mp3(kRate, 1, tune, 64));
    return std::filesystem::exists(root / kSampleVlkMusic);
}

// Fills in the look and returns true for a name it knows; for any other name the look is left
// untouched. The pointer must not be null.
bool SampleMiniGameListLook(const std::string& name, InterfaceLook* look) {
    if (name == "dialog_appendixgame.spr" || name == "dialog_appendixgame_make.spr") {
        *look = {kSampleMiniGameListW, kSampleMiniGameListH, 1, 0x304050};
        return true;
    }
    if (name == "btn_ok2.spr" || name == "btn_cancel22.spr" || name == "btn_minigame_make.spr") {
        *look = {kSampleMiniGameButtonW, kSampleMiniGameButtonH, 4, name == "btn_cancel22.spr" ? 0xA03030u : 0x30A040u};
        return true;
    }
    // Searching backwards from position 0 can match only at the start, so this accepts any name
    // with that prefix.
    if (name.rfind("btn_SubMenu_Community_", 0) == 0) {
        *look = {kSampleSubMenuW, kSampleSubMenuH, 4, 0x405878};
        return true;
    }
    return false;
}

}  // namespace fixture
