// The built client, headless on the sample data against the local servers: the windows of the
// menu bar's Me, Social and Book menus that the other runs do not open (the titles, the guild
// window, the emote list and the monster book) each come up on their titled ground, draw no
// placeholder text, and go again with Escape and with their own close button. Then the game menu
// that Escape brings up on an empty screen: titled, its buttons captioned, gone again with Escape
// and with its close button, and its help button answering with the help box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/SampleGameMenuArt.h"
#include "support/SampleInterfaceSprites.h"
#include "support/SampleLocalRun.h"
#include "support/SampleWindowArt.h"

namespace {

struct MenuWindow {
    const char* name;
    int menuX, row;             // the menu bar's button and the entry's row in its submenu
    int left, top, w;           // the window's place on the 1024 x 768 screen
    uint32_t worldRgb;          // what the world shows at the band's mark while the window is not up
    int closeX, closeY;         // its close button
    // The part of the title band left of the title (clear of the monster book's first tab).
    int BandX0() const { return left + 90; }
    int BandX1() const { return left + w / 2 - 40; }
    int BandY0() const { return top + 4; }
    int BandY1() const { return top + 22; }
    int Area() const { return (BandX1() - BandX0()) * (BandY1() - BandY0()); }
};

constexpr uint32_t kMenuWindowsBandRgb = 0x2C4060;

const std::vector<MenuWindow>& MenuWindows() {
    static const std::vector<MenuWindow> windows = {
        {"titles", 811, 4, 340, 159, 345, 0x315584, 663, 181},
        {"guild", 857, 1, 287, 214, 450, 0x315984, 715, 229},
        {"emotes", 857, 3, 296, 120, 330, 0x295584, 604, 135},
        {"monsters", 903, 0, 252, 184, 520, 0x315984, 750, 199},
    };
    return windows;
}

std::string BandTriggerMenuWindowsRun(const MenuWindow& m, uint32_t rgb) {
    return fixture::PixelTrigger((m.BandX0() + m.BandX1()) / 2, (m.BandY0() + m.BandY1()) / 2, rgb);
}

// The game menu, centred on the 1024 x 768 screen and raised by 50; a mark in its title band
// left of the title, and what the world shows there while the menu is not up.
constexpr int kGameMenuLeft = 1024 / 2 - fixture::kGameMenuW / 2, kGameMenuTop = 768 / 2 - fixture::kGameMenuH / 2 - 50;
constexpr int kGameMenuMarkX = kGameMenuLeft + 50, kGameMenuMarkY = kGameMenuTop + 12;
constexpr uint32_t kGameMenuWorldRgb = 0x315584;
// The help box's text as its box draws it: the full stop falls on a line of its own.
constexpr const char* kGameMenuHelpText = "This is not available yet";

// The centre of the menu's button `row` (0 the top one).
int GameMenuButtonX() { return kGameMenuLeft + fixture::kGameMenuButtonX + fixture::kGameMenuButtonW / 2; }
int GameMenuButtonY(int row) {
    return kGameMenuTop + fixture::kGameMenuButtonY + row * fixture::kGameMenuButtonStep + fixture::kGameMenuButtonH / 2;
}

std::string GameMenuScript() {
    const std::string esc = "+10 hold 27 1\n+100ms release 27 1\n";
    const std::string up = fixture::PixelTrigger(kGameMenuMarkX, kGameMenuMarkY, kMenuWindowsBandRgb),
                      gone = fixture::PixelTrigger(kGameMenuMarkX, kGameMenuMarkY, kGameMenuWorldRgb);
    const std::string close = std::to_string(kGameMenuLeft + fixture::kGameMenuW - 30 + fixture::kCloseButtonSide / 2) + " " +
                              std::to_string(kGameMenuTop + 7 + fixture::kCloseButtonSide / 2);
    const std::string help = std::to_string(GameMenuButtonX()) + " " + std::to_string(GameMenuButtonY(1));
    std::string s = esc + up + "move 1 1\n+2 dump game_menu\n" + esc + gone + "dump game_menu_escaped\n";
    s += esc + up + "move " + close + "\n+10 click " + close + "\n" + gone + "move 1 1\n+2 dump game_menu_closed\n";
    s += esc + up + "move " + help + "\n+10 click " + help + "\ndrawn \"" + kGameMenuHelpText + "\" dump game_menu_help\n";
    return s;
}

std::string MenuWindowsScript() {
    std::string s = fixture::InTheWorldScript();
    for (const MenuWindow& m : MenuWindows()) {
        const std::string name = m.name, up = BandTriggerMenuWindowsRun(m, kMenuWindowsBandRgb),
                          gone = BandTriggerMenuWindowsRun(m, m.worldRgb);
        s += fixture::MenuEntryScript(m.menuX, m.row) + up + "move 1 1\n+2 dump " + name + "\n";
        s += "+10 hold 27 1\n+100ms release 27 1\n" + gone + "dump " + name + "_escaped\n";
        const std::string at = std::to_string(m.closeX) + " " + std::to_string(m.closeY);
        s += fixture::MenuEntryScript(m.menuX, m.row) + up + "move " + at + "\n+10 click " + at + "\n" + gone + "move 1 1\n";
        s += "+2 dump " + name + "_closed\n";
    }
    return s + GameMenuScript() + "+10 dump last\n";
}

int BandPixelsMenuWindowsRun(const plat::image::Bitmap& bmp, const MenuWindow& m) {
    return fixture::CountNearRgb(bmp, m.BandX0(), m.BandY0(), m.BandX1(), m.BandY1(), kMenuWindowsBandRgb);
}

int TitlePixelsMenuWindowsRun(const plat::image::Bitmap& bmp, const MenuWindow& m) {
    return fixture::CountNearRgb(bmp, m.left, m.top, m.left + m.w, m.top + 24, fixture::kWindowTitleRgb);
}

// Escape on an empty screen brings up the titled game menu, and it goes both ways.
void CheckGameMenuMenuWindowsRun(const fixture::SampleLocalRunResult& run) {
    plat::image::Bitmap open, escaped, closed;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "game_menu.png", open));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "game_menu_escaped.png", escaped));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "game_menu_closed.png", closed));
    const auto band = [](const plat::image::Bitmap& bmp) {
        return fixture::CountNearRgb(bmp, kGameMenuLeft + 8, kGameMenuTop + 4, kGameMenuLeft + 120, kGameMenuTop + 20,
                                     kMenuWindowsBandRgb);
    };
    const auto title = [](const plat::image::Bitmap& bmp) {
        return fixture::CountNearRgb(bmp, kGameMenuLeft, kGameMenuTop, kGameMenuLeft + fixture::kGameMenuW - 34,
                                     kGameMenuTop + 24, fixture::kWindowTitleRgb);
    };
    const int bandArea = 112 * 16;
    EXPECT_GT(band(open), bandArea * 3 / 4) << "the menu opens on its ground";
    EXPECT_GT(title(open), 20) << "its title is in its band";
    // Options, help, key settings, character select and quit, each with its white caption.
    for (int row = 0; row < 5; ++row) {
        const int x0 = kGameMenuLeft + fixture::kGameMenuButtonX, y0 = GameMenuButtonY(row) - fixture::kGameMenuButtonH / 2;
        EXPECT_GT(fixture::CountNearRgb(open, x0 + 2, y0 + 2, x0 + fixture::kGameMenuButtonW - 2,
                                        y0 + fixture::kGameMenuButtonH - 2, 0xFFFFFF),
                  5)
            << "button " << row << " has its caption";
    }
    for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, "game_menu")))
        ADD_FAILURE() << "the game menu draws \"" << t << "\"";
    EXPECT_LT(band(escaped), bandArea / 4) << "Escape closes it";
    EXPECT_EQ(title(escaped), 0) << "Escape closes it";
    EXPECT_LT(band(closed), bandArea / 4) << "its close button closes it";
    EXPECT_EQ(title(closed), 0) << "its close button closes it";
    const std::vector<std::string> help = fixture::DrawnTexts(run.dumps, "game_menu_help");
    std::string shown;
    for (const std::string& t : help) shown += " \"" + t + "\"";
    EXPECT_NE(std::find(help.begin(), help.end(), kGameMenuHelpText), help.end()) << "help answers with its box; drawn:" << shown;
}

TEST(SampleMenuWindowsRun, EachWindowOfTheMenusAndTheGameMenuOpensTitledAndClosesBothWays) {
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplemenuwindows", MenuWindowsScript(), &run));
    for (const MenuWindow& m : MenuWindows()) {
        const std::string name = m.name;
        plat::image::Bitmap open, escaped, closed;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (name + ".png"), open)) << name;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (name + "_escaped.png"), escaped)) << name;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (name + "_closed.png"), closed)) << name;
        EXPECT_GT(BandPixelsMenuWindowsRun(open, m), m.Area() * 3 / 4) << name << " opens on its ground";
        EXPECT_GT(TitlePixelsMenuWindowsRun(open, m), 20) << name << "'s title is in its band";
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, name)))
            ADD_FAILURE() << name << " draws \"" << t << "\"";
        EXPECT_LT(BandPixelsMenuWindowsRun(escaped, m), m.Area() / 4) << name << " closes with Escape";
        EXPECT_EQ(TitlePixelsMenuWindowsRun(escaped, m), 0) << name << " closes with Escape";
        EXPECT_LT(BandPixelsMenuWindowsRun(closed, m), m.Area() / 4) << name << " closes with its close button";
        EXPECT_EQ(TitlePixelsMenuWindowsRun(closed, m), 0) << name << " closes with its close button";
    }
    CheckGameMenuMenuWindowsRun(run);
}

}  // namespace
