// The built client, headless on the sample data against the local servers: the quick emote
// window that the emote list's Keys button brings up. It stands on its titled ground with its
// seven cells and its captioned buttons; an emote picked in the list and put on its first cell
// shows there with its name, OK keeps it in the account's key file and closes the window, and
// F2 then shows it over the player and sends it to the player beside. The Keys button takes the
// window away again, as do Escape, its close button and Cancel; its key setup button opens the
// key settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/MapLight.h"
#include "support/SampleEmotes.h"
#include "support/SampleKeyConfigArt.h"
#include "support/SampleLocalRun.h"
#include "support/SampleMenuWindowArt.h"
#include "support/SampleScenery.h"
#include "support/SampleWindowArt.h"
#include "support/SampleWorld.h"

namespace {

// The screen's layout places the quick emote window at 200, 120 once the world is entered; the
// emote list stays where it was built, right of the quick emote window's width from x 280.
constexpr int kQuickLeft = 200, kQuickTop = 120;
constexpr int kListLeft = fixture::kEmoteListBuiltLeft, kListTop = fixture::kEmoteListBuiltTop;
constexpr uint32_t kQuickBandRgb = 0x2C4060, kQuickWorldRgb = 0x426184;

struct QuickPoint {
    int x, y;
    std::string At() const { return std::to_string(x) + " " + std::to_string(y); }
};

// A mark in each window's title band left of its title, and the buttons' middles.
constexpr QuickPoint kQuickMark{kQuickLeft + 40, kQuickTop + 13}, kListMark{kListLeft + 40, kListTop + 13};
constexpr QuickPoint kListKeys{kListLeft + 264 + 28, kListTop + 352 + 11};
constexpr QuickPoint kQuickClose{kQuickLeft + fixture::kQuickEmotesW - 30 + fixture::kCloseButtonSide / 2,
                                 kQuickTop + 7 + fixture::kCloseButtonSide / 2};
constexpr QuickPoint kQuickOk{kQuickLeft + 100 + 20, kQuickTop + 352 + 10}, kQuickCancel{kQuickLeft + 145 + 20, kQuickTop + 352 + 10};
constexpr QuickPoint kQuickSetup{kQuickLeft + 24 + fixture::kQuickEmotesSetupW / 2, kQuickTop + 352 + 11};
// The first emote's picture in the list (its row's 34 x 34 box from the list's text rectangle,
// 9 + 8 across and 48 + 2 down the window), and the middle of the first quick cell.
constexpr QuickPoint kListSmile{kListLeft + 9 + 8 + 17, kListTop + 48 + 2 + 17};
constexpr QuickPoint kFirstCell{kQuickLeft + fixture::kQuickEmoteCellLeft + fixture::kQuickEmoteCellSide / 2,
                                kQuickTop + fixture::kQuickEmoteCellTop + fixture::kQuickEmoteCellSide / 2};
// A mark in the key settings' title band, right of the emote list (they stand centred, 10 lower
// than the middle, as the screen's layout puts them).
constexpr int kKeysLeft = 1024 / 2 - fixture::kKeyConfigW / 2, kKeysTop = 768 / 2 - fixture::kKeyConfigH / 2 + 10;
constexpr QuickPoint kKeysMark{kKeysLeft + fixture::kKeyConfigW - 50, kKeysTop + 13};
constexpr char kKeysQuestion[] = "Save the key settings?";
// Where the smile stands over the player (entered at 600, facing west), under the map's light.
constexpr QuickPoint kOverPlayer{452, fixture::kSampleFieldGroundScreenY - 79};

std::string ClickQuick(const QuickPoint& p) { return "+10 move " + p.At() + "\n+10 click " + p.At() + "\n"; }
std::string EscapeQuick() { return "+10 hold 27 1\n+100ms release 27 1\n"; }
std::string QuickUp() { return fixture::PixelTrigger(kQuickMark.x, kQuickMark.y, kQuickBandRgb); }
std::string QuickGone() { return fixture::PixelTrigger(kQuickMark.x, kQuickMark.y, kQuickWorldRgb); }

std::string QuickEmotesScript() {
    const fixture::SampleEmote& smile = fixture::SampleEmotePages()[0][0];
    std::string s = fixture::InTheWorldScript();
    s += fixture::MenuEntryScript(857, 3) + "drawn \"smile\" move 1 1\n";
    // Keys brings the window up beside the list.
    s += ClickQuick(kListKeys) + QuickUp() + "move 1 1\n+2 dump quick_emotes\n";
    // The smile picked in the list follows the mouse onto the first cell, which keeps it.
    s += ClickQuick(kListSmile) + "+10 move 300 300\n" + fixture::PixelTrigger(300, 300, smile.rgb) + "dump quick_carried\n";
    s += ClickQuick(kFirstCell) + "+10 move 300 300\n" + fixture::PixelTrigger(kFirstCell.x, kFirstCell.y - 9, smile.rgb) +
         "move 1 1\n+2 dump quick_cell\n";
    // OK keeps it and closes the window; Keys shows it again with the smile, and takes it away.
    s += ClickQuick(kQuickOk) + QuickGone() + "move 1 1\n+2 dump quick_saved\n";
    s += ClickQuick(kListKeys) + QuickUp() + "move 1 1\n+2 dump quick_again\n";
    s += ClickQuick(kListKeys) + QuickGone() + "move 1 1\n+2 dump quick_toggled\n";
    // Escape, its close button and Cancel each take it away; the list stays.
    s += ClickQuick(kListKeys) + QuickUp() + "move 1 1\n" + EscapeQuick() + QuickGone() + "move 1 1\n+2 dump quick_escaped\n";
    s += ClickQuick(kListKeys) + QuickUp() + "move 1 1\n" + ClickQuick(kQuickClose) + QuickGone() + "move 1 1\n+2 dump quick_closed\n";
    s += ClickQuick(kListKeys) + QuickUp() + "move 1 1\n" + ClickQuick(kQuickCancel) + QuickGone() + "move 1 1\n+2 dump quick_cancelled\n";
    // Key setup opens the key settings over both; Escape asks about them, and OK closes them.
    s += ClickQuick(kListKeys) + QuickUp() + "move 1 1\n" + ClickQuick(kQuickSetup) +
         fixture::PixelTrigger(kKeysMark.x, kKeysMark.y, kQuickBandRgb) + "move 1 1\n+2 dump quick_key_setup\n";
    s += EscapeQuick() + "drawn \"" + kKeysQuestion + "\" move 519 736\n+10 click 519 736\ngone \"" + kKeysQuestion +
         "\" move 1 1\n+2 dump quick_key_setup_closed\n";
    // Both windows closed, F2 shows the smile over the player.
    s += EscapeQuick() + QuickGone() + "move 1 1\n" + EscapeQuick() + "gone \"smile\" move 1 1\n+2 dump quick_before\n";
    s += "+10 hold 113 60\n+100ms release 113 60\n" + fixture::PixelTrigger(kOverPlayer.x, kOverPlayer.y, 0x9C7D21) +
         "move 1 1\n+2 dump quick_sent\n";
    return s + "+10 dump last\n";
}

int BandPixelsQuick(const plat::image::Bitmap& bmp) {
    return fixture::CountNearRgb(bmp, kQuickLeft + 8, kQuickTop + 4, kQuickLeft + 60, kQuickTop + 22, kQuickBandRgb);
}

int TitlePixelsQuick(const plat::image::Bitmap& bmp) {
    return fixture::CountNearRgb(bmp, kQuickLeft, kQuickTop, kQuickLeft + fixture::kQuickEmotesW - 34, kQuickTop + 24,
                                 fixture::kWindowTitleRgb);
}

// The emote drawn in the first cell.
int CellPixelsQuick(const plat::image::Bitmap& bmp, uint32_t rgb) {
    const int x = kQuickLeft + fixture::kQuickEmoteCellLeft, y = kQuickTop + fixture::kQuickEmoteCellTop;
    return fixture::CountNearRgb(bmp, x, y, x + fixture::kQuickEmoteCellSide, y + fixture::kQuickEmoteCellSide, rgb);
}

// The emote's name right of the first cell: the cells write names small in a light yellow,
// which on the dark ground shows as yellowish pixels (red and green up, blue well below).
int NamePixelsQuick(const plat::image::Bitmap& bmp) {
    const int x0 = kQuickLeft + fixture::kQuickEmoteCellLeft + 40, y0 = kQuickTop + fixture::kQuickEmoteCellTop;
    int n = 0;
    for (int y = y0; y < y0 + 14; ++y)
        for (int x = x0; x < x0 + 60; ++x) {
            const uint32_t c = bmp.At(x, y);
            const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
            n += r > 0x50 && g > 0x50 && b + 0x20 < r ? 1 : 0;
        }
    return n;
}

TEST(SampleQuickEmotesRun, TheQuickEmoteWindowKeepsAnEmoteThatF2SendsAndClosesEveryWay) {
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplequickemotes", QuickEmotesScript(), &run));
    const fixture::SampleEmote& smile = fixture::SampleEmotePages()[0][0];
    const auto read = [&run](const char* name) {
        plat::image::Bitmap bmp;
        EXPECT_TRUE(fixture::ReadPng(run.dumps / (std::string(name) + ".png"), bmp)) << name;
        return bmp;
    };
    // Up: its titled ground, its seven empty cells, its three captioned buttons, no placeholder.
    const plat::image::Bitmap open = read("quick_emotes");
    const int bandArea = 52 * 18;
    EXPECT_GT(BandPixelsQuick(open), bandArea * 3 / 4) << "the window opens on its ground";
    EXPECT_GT(TitlePixelsQuick(open), 20) << "its title is in its band";
    EXPECT_EQ(CellPixelsQuick(open, smile.rgb), 0) << "no quick emote before one is put there";
    for (const QuickPoint& b : {kQuickOk, kQuickCancel, kQuickSetup})
        EXPECT_GT(fixture::CountNearRgb(open, b.x - 18, b.y - 8, b.x + 18, b.y + 8, 0xFFFFFF), 5)
            << "the button at " << b.At() << " has its caption";
    for (const char* dump : {"quick_emotes", "quick_cell", "quick_again"})
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, dump)))
            ADD_FAILURE() << dump << " draws \"" << t << "\"";
    // The smile carried and put on the first cell, its name beside it.
    const plat::image::Bitmap cell = read("quick_cell");
    EXPECT_GT(CellPixelsQuick(cell, smile.rgb), 150) << "the first cell shows the smile";
    EXPECT_GT(NamePixelsQuick(cell), 5) << "and names it beside it";
    EXPECT_EQ(NamePixelsQuick(open), 0);
    // OK kept it in the account's key file as quick key 0 (the file's first four bytes), and the
    // window shown again still holds it.
    std::ifstream in(run.dumps.parent_path() / "UserData" / "key_ALICE.emo", std::ios::binary);
    ASSERT_TRUE(in) << "OK writes the key file";
    const std::vector<uint8_t> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_GE(file.size(), 7u * 4u);
    int32_t first = 0;
    for (int i = 3; i >= 0; --i) first = first << 8 | file[static_cast<size_t>(i)];
    EXPECT_EQ(first, smile.id);
    for (size_t i = 4; i < 7 * 4; ++i) EXPECT_EQ(file[i], 0) << "the other quick keys stay empty, byte " << i;
    EXPECT_GT(CellPixelsQuick(read("quick_again"), smile.rgb), 150) << "shown again, it still holds the smile";
    // Gone each way, the emote list still up beside it.
    for (const char* dump : {"quick_saved", "quick_toggled", "quick_escaped", "quick_closed", "quick_cancelled"}) {
        const plat::image::Bitmap gone = read(dump);
        EXPECT_LT(BandPixelsQuick(gone), bandArea / 4) << dump;
        EXPECT_EQ(TitlePixelsQuick(gone), 0) << dump;
        EXPECT_GT(fixture::CountNearRgb(gone, kListMark.x - 30, kListMark.y - 8, kListMark.x + 30, kListMark.y + 8, kQuickBandRgb),
                  500)
            << dump << ": the emote list stays";
    }
    // Key setup brought up the titled key settings; once they were closed the window was still up.
    EXPECT_GT(fixture::CountNearRgb(read("quick_key_setup"), kKeysLeft, kKeysTop, kKeysLeft + fixture::kKeyConfigW, kKeysTop + 24,
                                    fixture::kWindowTitleRgb),
              20)
        << "the key settings' title";
    EXPECT_GT(BandPixelsQuick(read("quick_key_setup_closed")), bandArea * 3 / 4) << "the window stays under the key settings";
    // F2 shows the smile over the player, where it was not before, and the player beside gets it.
    const plat::image::Bitmap before = read("quick_before"), sent = read("quick_sent");
    const int light = fixture::MapLightOf(before, {fixture::kSampleTildaDressRgb, fixture::kSampleElderRobeRgb,
                                                   fixture::kSamplePedlarCoatRgb, fixture::kSamplePedlarPackRgb});
    EXPECT_LT(fixture::LitSpotOf(before, smile.rgb, light, 400, fixture::kSampleFieldGroundScreenY - 140, 620, fixture::kSampleFieldGroundScreenY).pixels, 20) << "no emote before";
    EXPECT_GT(fixture::LitSpotOf(sent, smile.rgb, light, 400, fixture::kSampleFieldGroundScreenY - 140, 620, fixture::kSampleFieldGroundScreenY).pixels, 100) << "F2's emote over the player";
    EXPECT_NE(run.served.find("the second player got the emote (204) of player 1: emote " + std::to_string(smile.id)),
              std::string::npos)
        << run.served;
}

}  // namespace
