// The built client, headless on the sample data against the local servers: the windows of the
// menu bar's Me, Social and Book menus that the other runs do not open (the titles, the guild
// window, the emote list, the monster book and the card album) each come up on their titled
// ground, draw no placeholder text, and go again with Escape and with their own close button;
// the album's catalogue tab names its group and its help window is titled. The emote list
// shows each page's emotes with their pictures, and an emote's word said in the chat shows it
// over the player. The game menu that Escape brings up on an empty screen: titled, its buttons
// captioned, gone again with Escape and with its close button, and its help button answering
// with the help box. The key settings of the Settings menu come up titled over the drawn
// keyboard; Escape and their close button ask first, and the question's OK keeps what was
// changed in the key file. And the world map of the world-map key (W): the sample fields'
// picture with its maps named, gone again with Escape and with the key once more; switched by
// the right button to the drawn whole-world view, whose click on a region opens that region's
// picture, and which Escape closes.
// A shortcut typed beside an emote in the emote list is kept in the account's key file by OK
// and, said in the chat, sends the emote to the player beside and shows it over the player.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/MapLight.h"
#include "support/SampleAlbumArt.h"
#include "support/SampleEmotes.h"
#include "support/SampleGameMenuArt.h"
#include "support/SampleInterfaceSprites.h"
#include "support/SampleLocalRun.h"
#include "support/SampleKeyConfigArt.h"
#include "support/SampleMenuWindowArt.h"
#include "support/SamplePainter.h"
#include "support/SampleScenery.h"
#include "support/SampleStageSprites.h"
#include "support/SampleWorldMapArt.h"
#include "support/SampleWindowArt.h"
#include "support/SampleWorld.h"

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
// The emote list stands where the client builds it, right of the quick emote window's width
// from x 280; the sky shows at its band's mark while it is not up.
constexpr int kEmoteListLeftMenuWindowsRun = fixture::kEmoteListBuiltLeft, kEmoteListTopMenuWindowsRun = fixture::kEmoteListBuiltTop;
constexpr uint32_t kEmoteListWorldRgbMenuWindowsRun = 0x426184;
// A point of the emote list, from its top left corner.
std::string EmoteAtMenuWindowsRun(int x, int y) {
    return std::to_string(kEmoteListLeftMenuWindowsRun + x) + " " + std::to_string(kEmoteListTopMenuWindowsRun + y);
}

const std::vector<MenuWindow>& MenuWindows() {
    static const std::vector<MenuWindow> windows = {
        {"titles", 811, 4, 330, 144, 365, 0x4A698C, 673, 166},
        {"guild", 857, 1, 287, 194, 450, 0x4A698C, 715, 209},
        {"emotes", 857, 3, kEmoteListLeftMenuWindowsRun, kEmoteListTopMenuWindowsRun, fixture::kEmoteListW, kEmoteListWorldRgbMenuWindowsRun,
         kEmoteListLeftMenuWindowsRun + fixture::kEmoteListW - 30 + fixture::kCloseButtonSide / 2,
         kEmoteListTopMenuWindowsRun + 7 + fixture::kCloseButtonSide / 2},
        {"monsters", 903, 0, 252, 184, 520, 0x4A698C, 750, 199},
        // The album, centred on the screen, shows the cards the field server sent on entry.
        {"album", 903, 1, 117, 97, fixture::kAlbumArtW, 0x426184, 880, 215},
    };
    return windows;
}

std::string BandTriggerMenuWindowsRun(const MenuWindow& m, uint32_t rgb) {
    return fixture::PixelTrigger((m.BandX0() + m.BandX1()) / 2, (m.BandY0() + m.BandY1()) / 2, rgb);
}

// The window's title band settled: it has come up whole, and takes Escape and clicks.
std::string BandStillMenuWindowsRun(const MenuWindow& m) {
    return fixture::StillTrigger(m.BandX0(), m.BandY0(), m.BandX1() - m.BandX0(), m.BandY1() - m.BandY0());
}

// The world map's labels show once the panel is open and its marks' cycle is in its second
// half; Windy Hill's dot is the mark of that (the current map's ring pulses over the meadow's).
constexpr int kWindyHillDotX = fixture::kWorldMapArtLeft + 351 + 6, kWindyHillDotY = fixture::kWorldMapArtTop + 29 + 8;
constexpr uint32_t kWindyHillDotRgb = 0xE04030, kWindyHillSkyRgb = 0x4A6D8C;

// The whole-world view the right button switches the open world map to: a point of the
// frontier's region (region 7) on it, where the mouse stays; the left edge of that region's
// highlight on the row through it; and the frontier's label dot on its own region picture.
constexpr int kWholeWorldPointX = 404, kWholeWorldPointY = 215;
constexpr int kFrontierDotX = fixture::kWorldMapArtLeft + 120 + 6, kFrontierDotY = fixture::kWorldMapArtTop + 60 + 8;

int WholeWorldEdgeXMenuWindowsRun() {
    int x = 0;
    while (x < kWholeWorldPointX && fixture::SampleWorldMapArtTotalRegion(x, kWholeWorldPointY) != 7) ++x;
    return x;
}

std::string WholeWorldScriptMenuWindowsRun(const std::string& key, const std::string& up, const std::string& gone) {
    const std::string at = std::to_string(fixture::kWorldMapArtTotalLeft + kWholeWorldPointX) + " " +
                           std::to_string(fixture::kWorldMapArtTotalTop + kWholeWorldPointY);
    const std::string lit = fixture::PixelTrigger(fixture::kWorldMapArtTotalLeft + WholeWorldEdgeXMenuWindowsRun(),
                                                  fixture::kWorldMapArtTotalTop + kWholeWorldPointY,
                                                  fixture::kWorldMapArtTotalHighlightRgb);
    // Open, switched with the right button, the region under the mouse lit; a click on it opens
    // that region's picture; the right button again, and Escape closes the view.
    return key + up + "+2 rclick " + at + "\n" + lit + "dump world_total\n+2 click " + at + "\n" +
           fixture::PixelTrigger(kFrontierDotX, kFrontierDotY, kWindyHillDotRgb) + "dump world_total_picked\n+2 rclick " + at +
           "\n" + lit + "hold 27 1\n+100ms release 27 1\n" + gone + "dump world_total_escaped\n";
}

std::string WorldMapScriptMenuWindowsRun() {
    const std::string key = "+10 hold 87 17\n+100ms release 87 17\n",
                      up = fixture::PixelTrigger(kWindyHillDotX, kWindyHillDotY, kWindyHillDotRgb) + "move 1 1\n",
                      gone = fixture::PixelTrigger(kWindyHillDotX, kWindyHillDotY, kWindyHillSkyRgb);
    return key + up + "+2 dump world_map\n+10 hold 27 1\n+100ms release 27 1\n" + gone + "dump world_map_escaped\n" + key + up +
           key + gone + "dump world_map_closed\n" + WholeWorldScriptMenuWindowsRun(key, up, gone);
}

// The album's catalogue tab and back, then its help window, closed by its own x: the help's
// band covers the water card, which shows again once it is gone.
constexpr int kAlbumHelpLeft = 337, kAlbumHelpTop = 299, kAlbumHelpW = 350;
constexpr int kAlbumHelpMarkX = kAlbumHelpLeft + 23, kAlbumHelpMarkY = kAlbumHelpTop + 12;
constexpr uint32_t kAlbumWaterCardRgb = 0x083C73;

std::string AlbumPagesScriptMenuWindowsRun() {
    return fixture::SettledClickScript("308 174") + "drawn \"Spirit cards\" move 1 1\n+2 dump album_catalogue\n" +
           fixture::SettledClickScript("208 174") + "drawn \"40:00\" move 697 216\n" + fixture::SettledTrigger("697 216") + "click 697 216\n" +
           fixture::PixelTrigger(kAlbumHelpMarkX, kAlbumHelpMarkY, kMenuWindowsBandRgb) + "move 1 1\n+2 dump album_help\n" +
           fixture::SettledClickScript("655 328") + fixture::PixelTrigger(kAlbumHelpMarkX, kAlbumHelpMarkY, kAlbumWaterCardRgb) +
           "move 1 1\n";
}

// The key settings on the 1024 x 768 screen. Built 12 pixels below the centre ((768 - h) / 2 +
// 12, 123 here), they are placed again when the field server's map answer reapplies the
// resolution on entering the world: each half taken on its own, then 10 lower (384 - 272 + 10,
// 122), where the player sees them.
constexpr int kKeysLeftMenuWindowsRun = 1024 / 2 - fixture::kKeyConfigW / 2;
constexpr int kKeysTopMenuWindowsRun = 768 / 2 - fixture::kKeyConfigH / 2 + 10;
const MenuWindow kKeysMenuWindowsRun = {"keys", 949, 1, kKeysLeftMenuWindowsRun, kKeysTopMenuWindowsRun, fixture::kKeyConfigW,
                                        0, kKeysLeftMenuWindowsRun + 684 + 12, kKeysTopMenuWindowsRun + 10 + 9};
// Its "Delete all" button, and the question Escape and the close button ask (its OK at the foot).
constexpr int kKeysDeleteAllX = kKeysLeftMenuWindowsRun + 367 + 50, kKeysDeleteAllY = kKeysTopMenuWindowsRun + 260 + 12;
constexpr char kKeysQuestionMenuWindowsRun[] = "Save the key settings?";

std::string KeysScriptMenuWindowsRun() {
    const MenuWindow& m = kKeysMenuWindowsRun;
    const std::string up = BandTriggerMenuWindowsRun(m, kMenuWindowsBandRgb), question = kKeysQuestionMenuWindowsRun;
    const std::string ok = "drawn \"" + question + "\" move 519 736\n" + fixture::SettledTrigger("519 736") + "click 519 736\ngone \"" +
                           question + "\" ";
    const std::string at = std::to_string(m.closeX) + " " + std::to_string(m.closeY);
    const std::string del = std::to_string(kKeysDeleteAllX) + " " + std::to_string(kKeysDeleteAllY);
    std::string s = fixture::MenuEntryScript(m.menuX, m.row) + up + "move 1 1\n+2 dump keys\n";
    s += BandStillMenuWindowsRun(m) + "hold 27 1\n+100ms release 27 1\n" + ok + "dump keys_escaped\n";
    s += fixture::MenuEntryScript(m.menuX, m.row) + up + "move " + del + "\n" + fixture::SettledTrigger(del) + "click " + del + "\n" +
         fixture::SettledClickScript(at) + ok + "dump keys_closed\n";
    return s;
}

// The game menu, centred on the 1024 x 768 screen and raised by 50; a mark in its title band
// left of the title, and what the world shows there while the menu is not up.
constexpr int kGameMenuLeft = 1024 / 2 - fixture::kGameMenuW / 2, kGameMenuTop = 768 / 2 - fixture::kGameMenuH / 2 - 50;
constexpr int kGameMenuMarkX = kGameMenuLeft + 50, kGameMenuMarkY = kGameMenuTop + 12;
constexpr uint32_t kGameMenuWorldRgb = 0x4A698C;
// The help box's text as its box draws it: the full stop falls on a line of its own.
constexpr const char* kGameMenuHelpText = "This is not available yet";

// The centre of the menu's button `row` (0 the top one).
int GameMenuButtonX() { return kGameMenuLeft + fixture::kGameMenuButtonX + fixture::kGameMenuButtonW / 2; }
int GameMenuButtonY(int row) {
    return kGameMenuTop + fixture::kGameMenuButtonY + row * fixture::kGameMenuButtonStep + fixture::kGameMenuButtonH / 2;
}

std::string GameMenuScript() {
    // Escape brings the menu up and, once its title band has settled, puts it away.
    const std::string esc = "+10 hold 27 1\n+100ms release 27 1\n",
                      escUp = fixture::StillTrigger(kGameMenuMarkX - 10, kGameMenuMarkY - 8, 20, 16) + "hold 27 1\n+100ms release 27 1\n";
    const std::string up = fixture::PixelTrigger(kGameMenuMarkX, kGameMenuMarkY, kMenuWindowsBandRgb),
                      gone = fixture::PixelTrigger(kGameMenuMarkX, kGameMenuMarkY, kGameMenuWorldRgb);
    const std::string close = std::to_string(kGameMenuLeft + fixture::kGameMenuW - 30 + fixture::kCloseButtonSide / 2) + " " +
                              std::to_string(kGameMenuTop + 7 + fixture::kCloseButtonSide / 2);
    const std::string help = std::to_string(GameMenuButtonX()) + " " + std::to_string(GameMenuButtonY(1));
    std::string s = esc + up + "move 1 1\n+2 dump game_menu\n" + escUp + gone + "dump game_menu_escaped\n";
    s += esc + up + "move " + close + "\n" + fixture::SettledTrigger(close) + "click " + close + "\n" + gone +
         "move 1 1\n+2 dump game_menu_closed\n";
    s += esc + up + "move " + help + "\n" + fixture::SettledTrigger(help) + "click " + help + "\ndrawn \"" + kGameMenuHelpText +
         "\" dump game_menu_help\n";
    return s;
}

// The mark of the title worn on the wanderer's row (its list's second): its top left corner,
// and its colour (the caption's letters lie lower down).
constexpr int kWornMarkX = 586, kWornMarkY = 211;
constexpr uint32_t kWornMarkRgb = 0xB58221;

// The emote list's setting mode (its Set box at 261, 26 of the window): the second emote's cell
// (its shortcut cell at 206, 70) takes the typed shortcut, OK (184, 352) saves it and closes the
// list, and the list opened again shows it beside its emote.
constexpr char kEmoteShortcutMenuWindowsRun[] = "boohoo";
// Where the sob stands over the player, under the map's light, and what the world shows there
// once it is gone.
constexpr char kEmoteSobLitMenuWindowsRun[] = "39618c", kEmoteGoneMenuWindowsRun[] = "6b7d8c";
// The emote's face over the player (entered at 600, facing west), 79 rows above the ground.
const std::string kEmoteSpotMenuWindowsRun = "452 " + std::to_string(fixture::kSampleFieldGroundScreenY - 79);

std::string EmoteShortcutScriptMenuWindowsRun() {
    const std::string shortcut = kEmoteShortcutMenuWindowsRun;
    const std::string set = EmoteAtMenuWindowsRun(261 + 28, 26 + 11), cell = EmoteAtMenuWindowsRun(206 + 48, 70 + 8),
                      ok = EmoteAtMenuWindowsRun(184 + 28, 352 + 11);
    return fixture::SettledClickScript(set) + fixture::SettledClickScript(cell) + fixture::SettledTrigger(cell) + "text \"" + shortcut + "\"\n" +
           "drawn \"" + shortcut + "\" move " + ok + "\n+2 dump emotes_shortcut_typed\n" + fixture::SettledTrigger(ok) + "click " + ok +
           "\n" +
           "gone \"smile\" move 1 1\n+2 dump emotes_shortcut_saved\n" + fixture::MenuEntryScript(857, 3) + "drawn \"" +
           shortcut + "\" move 1 1\n+2 dump emotes_shortcut_shown\n";
}

// Once the emote said before is gone (the client holds emotes back for a while after one), the
// shortcut said in the chat shows its emote over the player.
std::string EmoteShortcutSaidScriptMenuWindowsRun() {
    return std::string("pixel ") + kEmoteSpotMenuWindowsRun + " " + kEmoteGoneMenuWindowsRun + " move 1 1\n" +
           fixture::SayScript(kEmoteShortcutMenuWindowsRun) + "pixel " + kEmoteSpotMenuWindowsRun + " " + kEmoteSobLitMenuWindowsRun +
           " move 1 1\n+2 dump emote_shortcut_said\n";
}

// The emote list's page buttons (their middles, 44 apart from the first at 11, 26 of the window).
std::string EmotePageClickMenuWindowsRun(int page) {
    return fixture::SettledClickScript(EmoteAtMenuWindowsRun(11 + 44 * page + 20, 26 + 11));
}

// The second and third pages, each shown by its first emote's word (a dump names what was drawn
// since the one before, so the turn itself goes to a dump of its own).
std::string EmoteMiddlePagesScriptMenuWindowsRun() {
    return EmotePageClickMenuWindowsRun(1) + "drawn \"1st\" move 1 1\n+2 dump emotes_turning2\n+2 dump emotes_page2\n" +
           EmotePageClickMenuWindowsRun(2) + "drawn \"dance\" move 1 1\n+2 dump emotes_turning3\n+2 dump emotes_page3\n";
}

// Default (at 13, 352 of the window) asks first; the question's OK empties the shortcuts of the
// list, which then names its emotes without them.
constexpr char kEmoteDefaultQuestionMenuWindowsRun[] = "Clear all shortcuts?";

std::string EmoteDefaultScriptMenuWindowsRun() {
    const std::string question = kEmoteDefaultQuestionMenuWindowsRun;
    const std::string byDefault = EmoteAtMenuWindowsRun(13 + 32, 352 + 11);
    return fixture::MenuEntryScript(857, 3) + EmotePageClickMenuWindowsRun(0) + "drawn \"" + kEmoteShortcutMenuWindowsRun +
           "\" move " + byDefault + "\n" + fixture::SettledTrigger(byDefault) + "click " + byDefault + "\ndrawn \"" + question +
           "\" move 519 402\n+2 dump emotes_default_asked\n" +
           fixture::SettledTrigger("519 402") + "click 519 402\ngone \"" + kEmoteShortcutMenuWindowsRun + "\" move 1 1\n+2 dump emotes_defaulting\n+2 dump emotes_defaulted\n" +
           BandStillMenuWindowsRun(MenuWindows()[2]) + "hold 27 1\n+100ms release 27 1\ngone \"smile\" move 1 1\n";
}

std::string MenuWindowsScript() {
    std::string s = fixture::InTheWorldScript();
    for (const MenuWindow& m : MenuWindows()) {
        const std::string name = m.name, up = BandTriggerMenuWindowsRun(m, kMenuWindowsBandRgb),
                          gone = BandTriggerMenuWindowsRun(m, m.worldRgb);
        s += fixture::MenuEntryScript(m.menuX, m.row) + up + "move 1 1\n+2 dump " + name + "\n";
        if (name == "album") s += AlbumPagesScriptMenuWindowsRun();
        s += BandStillMenuWindowsRun(m) + "hold 27 1\n+100ms release 27 1\n" + gone + "dump " + name + "_escaped\n";
        const std::string at = std::to_string(m.closeX) + " " + std::to_string(m.closeY);
        s += fixture::MenuEntryScript(m.menuX, m.row) + up + "move " + at + "\n" + fixture::SettledTrigger(at) + "click " + at + "\n" +
             gone + "move 1 1\n";
        s += "+2 dump " + name + "_closed\n";
    }
    // The world map, the game menu (its help box closed again with Escape), then the key settings
    // (they end with every key of the keyboard deleted, W among them), and the titles and emotes
    // last: the chat line an emote is said in keeps the keys once it is open.
    std::string t;
    // The titles the local field server sent on entry: the wanderer's chosen, its wear button
    // shows; worn, the take-off button shows instead (looked at near its right edge: the gift
    // doll's flask floats over the player's head, over its left end), and the server's answer
    // marks its row. The status window then names it after the job.
    t += fixture::MenuEntryScript(811, 4) + "drawn \"Wanderer\" move 420 222\n" + fixture::SettledTrigger("420 222") + "click 420 222\n" +
         "drawn \"For those who walk far.\" move 1 1\n" + fixture::PixelTrigger(446, 596, 0x306040) +
         "move 1 1\n+2 dump titles_chosen\n";
    t += fixture::SettledClickScript("475 602") + fixture::PixelTrigger(579, 596, 0x603030) + "move 1 1\n" +
         fixture::PixelTrigger(kWornMarkX + 3, kWornMarkY + 2, kWornMarkRgb) + "move 1 1\n+2 dump titles_worn\n" +
         BandStillMenuWindowsRun(MenuWindows()[0]) + "hold 27 1\n+100ms release 27 1\ngone \"Wanderer\" move 1 1\n";
    t += fixture::WindowScript("status_titled", fixture::MenuEntryScript(811, 0), fixture::kSampleStatusBand.Mark(), true);
    // The emote list's first page, a shortcut given to its second emote, its last page; then the
    // first emote said in the chat by its word, and the second by its shortcut.
    t += fixture::MenuEntryScript(857, 3) + "drawn \"smile\" move 1 1\n+10 dump emotes_page1\n";
    t += EmoteShortcutScriptMenuWindowsRun();
    t += EmoteMiddlePagesScriptMenuWindowsRun();
    t += EmotePageClickMenuWindowsRun(3) + "drawn \"heart\" move 1 1\n+2 dump emotes_turning\n+2 dump emotes_page4\n";
    t += BandStillMenuWindowsRun(MenuWindows()[2]) + "hold 27 1\n+100ms release 27 1\ngone \"heart\" move 1 1\n+2 dump emotes_gone\n";
    // Said, it stands over the player (entered at 600, facing west): its face's middle, under the
    // map's light.
    t += fixture::SayScript("smile") + "pixel " + kEmoteSpotMenuWindowsRun + " 9c7d21 move 1 1\n+2 dump emote_said\n";
    t += EmoteShortcutSaidScriptMenuWindowsRun();
    t += EmoteDefaultScriptMenuWindowsRun();
    const std::string helpGone = "+10 hold 27 1\n+100ms release 27 1\ngone \"" + std::string(kGameMenuHelpText) + "\" move 1 1\n";
    return s + WorldMapScriptMenuWindowsRun() + GameMenuScript() + helpGone + KeysScriptMenuWindowsRun() + t + "+0 dump last\n";
}

int BandPixelsMenuWindowsRun(const plat::image::Bitmap& bmp, const MenuWindow& m) {
    return fixture::CountNearRgb(bmp, m.BandX0(), m.BandY0(), m.BandX1(), m.BandY1(), kMenuWindowsBandRgb);
}

int TitlePixelsMenuWindowsRun(const plat::image::Bitmap& bmp, const MenuWindow& m) {
    return fixture::CountNearRgb(bmp, m.left, m.top, m.left + m.w, m.top + 24, fixture::kWindowTitleRgb);
}

// The pixels of a row of a dump that stand out light from the dark ground and the blue icons.
int LightPixelsMenuWindowsRun(const plat::image::Bitmap& bmp, int x0, int x1, int y) {
    int n = 0;
    for (int x = x0; x < x1; ++x)
        if (((bmp.At(x, y) >> 16) & 0xFF) > 0x60) ++n;
    return n;
}

// The pixels of a part of a dump that a small yellow text leaves: red and green strong, blue weak.
int YellowPixelsMenuWindowsRun(const plat::image::Bitmap& bmp, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint32_t c = bmp.At(x, y);
            n += ((c >> 16) & 0xFF) > 0x90 && ((c >> 8) & 0xFF) > 0x90 && (c & 0xFF) < 0x60 ? 1 : 0;
        }
    return n;
}

// What the key file binds to an input; -1 also when it has no line for it (nothing bound).
int KeyFileEntryMenuWindowsRun(const std::string& file, int input) {
    std::istringstream in(file);
    const std::string head = "ActionMapped_ID" + std::to_string(input) + " = ";
    for (std::string line; std::getline(in, line);)
        if (line.rfind(head, 0) == 0) return std::stoi(line.substr(head.size()));
    return -1;
}

// The whole-world view: the drawn picture (the sea, the sample fields' land, the current
// position's ring at the fields' marker, the frontier lit under the mouse) and no plain picture;
// a click on the frontier showed the frontier's own picture; Escape took the view away.
void ExpectWholeWorldMenuWindowsRun(const fixture::SampleLocalRunResult& run) {
    plat::image::Bitmap total, picked, escaped;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "world_total.png", total));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "world_total_picked.png", picked));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "world_total_escaped.png", escaped));
    const int x0 = fixture::kWorldMapArtTotalLeft, y0 = fixture::kWorldMapArtTotalTop - 4;
    const int x1 = x0 + fixture::kWorldMapArtTotalW, y1 = y0 + fixture::kWorldMapArtTotalH;
    const auto count = [&](const plat::image::Bitmap& bmp, uint32_t rgb) { return fixture::CountNearRgb(bmp, x0, y0, x1, y1, rgb); };
    EXPECT_GT(count(total, fixture::kWorldMapArtTotalSeaRgb), 20000) << "the sea";
    EXPECT_GT(count(total, fixture::kWorldMapArtTotalFieldsRgb), 5000) << "the sample fields' land";
    EXPECT_GT(count(total, fixture::kWorldMapArtTotalHighlightRgb), 100) << "the frontier's outline under the mouse";
    EXPECT_EQ(count(total, fixture::kStageSpriteRgb), 0) << "no plain picture";
    const int mx = fixture::kWorldMapArtTotalLeft + 452, my = fixture::kWorldMapArtTotalTop + 252;
    EXPECT_GT(fixture::CountNearRgb(total, mx - 14, my - 14, mx + 14, my + 14, fixture::kWorldMapArtTotalMarkerRgb), 40)
        << "the current position's ring";
    EXPECT_GT(fixture::CountNearRgb(picked, fixture::kWorldMapArtLeft, fixture::kWorldMapArtTop, fixture::kWorldMapArtLeft + 560,
                                    fixture::kWorldMapArtTop + 400, fixture::Shade(fixture::kWorldMapArtTotalFrontierRgb, 110)),
              5000)
        << "the frontier's picture after the click";
    EXPECT_EQ(count(escaped, fixture::kWorldMapArtTotalHighlightRgb), 0) << "Escape closes the view";
    for (const char* dump : {"world_total", "world_total_picked"})
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, dump)))
            ADD_FAILURE() << dump << " draws \"" << t << "\"";
}

void ExpectKeySettingsMenuWindowsRun(const fixture::SampleLocalRunResult& run) {
    const MenuWindow& m = kKeysMenuWindowsRun;
    plat::image::Bitmap open, escaped, closed;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "keys.png", open));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "keys_escaped.png", escaped));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "keys_closed.png", closed));
    EXPECT_GT(BandPixelsMenuWindowsRun(open, m), m.Area() * 3 / 4) << "the key settings open on their ground";
    EXPECT_GT(TitlePixelsMenuWindowsRun(open, m), 20) << "their title is in the band";
    // Their top edge lies on the row their placement gives: the frame's light edge on it and the
    // dark inner frame right under it (one row off either way fails one of the two).
    const int edgeX0 = m.left + 20, edgeX1 = m.left + m.w - 20;
    EXPECT_GT(LightPixelsMenuWindowsRun(open, edgeX0, edgeX1, m.top), (edgeX1 - edgeX0) * 9 / 10) << "the top edge on row " << m.top;
    EXPECT_LT(LightPixelsMenuWindowsRun(open, edgeX0, edgeX1, m.top + 1), (edgeX1 - edgeX0) / 10) << "the inner frame under it";
    for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, "keys")))
        ADD_FAILURE() << "the key settings draw \"" << t << "\"";
    // The keyboard's print lies under the key slots: the top edge of each key of the F1-F4 row
    // and of the space bar, one row inside the slot, is drawn light over what the slot shows.
    for (const fixture::SampleKeyPlace& k : {fixture::SampleKeyboardKeys()[0], fixture::SampleKeyboardKeys()[3],
                                             fixture::SampleKeyboardKeys()[59]}) {
        const int y = m.top + k.y + 1, x0 = m.left + k.x + 2, x1 = m.left + k.x + k.w - 2;
        EXPECT_GT(LightPixelsMenuWindowsRun(open, x0, x1, y), (x1 - x0) * 3 / 4) << "the key " << k.label << " is drawn";
    }
    EXPECT_LT(BandPixelsMenuWindowsRun(escaped, m), m.Area() / 4) << "Escape and the question's OK close them";
    EXPECT_LT(BandPixelsMenuWindowsRun(closed, m), m.Area() / 4) << "the close button and the question's OK close them";
    // Delete all and then OK emptied every key of the drawn keyboard in the key file; the
    // default map binds some of them, and the keypad's keys (on their own tab) stay bound.
    std::ifstream in(run.dumps.parent_path() / "Data" / "key.cfg", std::ios::binary);
    ASSERT_TRUE(in) << "the key file is written";
    std::stringstream file;
    file << in.rdbuf();
    static const int kScanCodes[] = {59, 60, 61, 62, 63, 64, 65, 66, 41, 2,  3,  4,  5,  6,  7,  8,  9,  10,
                                     11, 12, 13, 43, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 30, 31,
                                     32, 33, 34, 35, 36, 37, 38, 39, 40, 42, 44, 45, 46, 47, 48, 49, 50, 51,
                                     52, 53, 54, 29, 56, 57, 184, 157, 210, 199, 201, 211, 207, 209, 15};
    EXPECT_EQ(KeyFileEntryMenuWindowsRun(file.str(), 75), 54) << "keypad 4 keeps its action\n" << file.str();
    for (int code : kScanCodes)
        EXPECT_EQ(KeyFileEntryMenuWindowsRun(file.str(), code), -1) << "scan code " << code << " after Delete all\n" << file.str();
}


bool DrawsMenuWindowsRun(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The emote list's rows (its list at 9, 48 of the window, 312 x 296): each emote of the page
// shown is named and drawn, and no other page's emote is.
void ExpectEmotePageMenuWindowsRun(const fixture::SampleLocalRunResult& run, const std::string& dump, size_t page) {
    plat::image::Bitmap shown;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / (dump + ".png"), shown)) << dump;
    const std::vector<std::string> texts = fixture::DrawnTexts(run.dumps, dump);
    const auto& pages = fixture::SampleEmotePages();
    for (size_t p = 0; p < pages.size(); ++p)
        for (const fixture::SampleEmote& e : pages[p]) {
            const int x0 = kEmoteListLeftMenuWindowsRun + 9, y0 = kEmoteListTopMenuWindowsRun + 48;
            const int drawn = fixture::CountNearRgb(shown, x0, y0, x0 + 312, y0 + 296, e.rgb);
            if (p == page) {
                EXPECT_TRUE(DrawsMenuWindowsRun(texts, e.keyword)) << dump << " names " << e.keyword;
                EXPECT_GT(drawn, 150) << dump << " draws " << e.keyword << "'s picture";
            } else {
                EXPECT_FALSE(DrawsMenuWindowsRun(texts, e.keyword)) << dump << " names " << e.keyword << " of page " << p + 1;
            }
        }
    for (const std::string& t : fixture::PlaceholderTexts(texts)) ADD_FAILURE() << dump << " draws \"" << t << "\"";
}

// The key file of the sample's account after OK: no quick keys, the first page's one shortcut
// (the emote's id and its text in UTF-16, zero-padded to 31 units), the other pages none.
std::vector<uint8_t> EmoteKeyFileMenuWindowsRun(int32_t emote, const std::string& shortcut) {
    std::vector<uint8_t> bytes(7 * 4, 0);
    const auto put32 = [&bytes](int32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    };
    put32(1);
    put32(emote);
    for (size_t i = 0; i < 31; ++i) {
        bytes.push_back(i < shortcut.size() ? static_cast<uint8_t>(shortcut[i]) : 0);
        bytes.push_back(0);
    }
    for (int page = 1; page < 4; ++page) put32(0);
    return bytes;
}

// The shortcut set in the emote list: typed beside its emote, kept in the account's key file by
// OK, shown again when the list opens; said in the chat, its emote goes to the player beside
// (the servers' log) and stands over the player.
void ExpectEmoteShortcutMenuWindowsRun(const fixture::SampleLocalRunResult& run, int light) {
    const fixture::SampleEmote& sob = fixture::SampleEmotePages()[0][1];
    const std::string shortcut = kEmoteShortcutMenuWindowsRun;
    EXPECT_TRUE(DrawsMenuWindowsRun(fixture::DrawnTexts(run.dumps, "emotes_shortcut_shown"), shortcut))
        << "the list opened again shows the shortcut";
    // The client holds the account id as the login server gave it back, in capitals.
    std::ifstream in(run.dumps.parent_path() / "UserData" / "key_ALICE.emo", std::ios::binary);
    ASSERT_TRUE(in) << "OK writes the key file";
    const std::vector<uint8_t> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(file, EmoteKeyFileMenuWindowsRun(sob.id, shortcut));
    const std::string got = "the second player got the emote (204) of player 1: emote " + std::to_string(sob.id);
    EXPECT_NE(run.served.find(got), std::string::npos) << run.served;
    plat::image::Bitmap said;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "emote_shortcut_said.png", said));
    EXPECT_GT(fixture::LitSpotOf(said, sob.rgb, light, 400, fixture::kSampleFieldGroundScreenY - 140, 620, fixture::kSampleFieldGroundScreenY).pixels, 100) << "the shortcut's emote over the player";
}

// Default's question is drawn with its own text; its OK leaves the list with its emotes and
// without the shortcut. It changes no file: the key file, read after the run, keeps what OK saved.
void ExpectEmoteDefaultMenuWindowsRun(const fixture::SampleLocalRunResult& run) {
    const std::vector<std::string> asked = fixture::DrawnTexts(run.dumps, "emotes_default_asked");
    for (const std::string& t : fixture::PlaceholderTexts(asked)) ADD_FAILURE() << "the question draws \"" << t << "\"";
    const std::vector<std::string> after = fixture::DrawnTexts(run.dumps, "emotes_defaulted");
    EXPECT_FALSE(DrawsMenuWindowsRun(after, kEmoteDefaultQuestionMenuWindowsRun)) << "the question is gone";
    ExpectEmotePageMenuWindowsRun(run, "emotes_defaulted", 0);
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

TEST(SampleMenuWindowsRun, EachWindowOfTheMenusAndTheWorldMapOpensTitledAndClosesBothWays) {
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
    // The album's first cell holds the first sample card, a drawn card with its name on its
    // top band, not a plain block.
    plat::image::Bitmap album;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "album.png", album));
    EXPECT_GT(fixture::CountNearRgb(album, 117 + 78 + 4, 97 + 145 + 4, 117 + 78 + fixture::kAlbumCardW - 4, 97 + 145 + 22,
                                    fixture::kAlbumArtCardNameRgb),
              20)
        << "the first card's name";
    // Its catalogue names its group; its help window is titled.
    const std::vector<std::string> catalogue = fixture::DrawnTexts(run.dumps, "album_catalogue");
    EXPECT_NE(std::find(catalogue.begin(), catalogue.end(), "Spirit cards"), catalogue.end());
    for (const std::string& t : fixture::PlaceholderTexts(catalogue)) ADD_FAILURE() << "the catalogue draws \"" << t << "\"";
    // The group's caption, yellow, lies in the group box (centred at 240, 208), and no copy of it
    // shows under the quick-slot bar, where a text box built after the album would put it.
    plat::image::Bitmap catalogueShown;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "album_catalogue.png", catalogueShown));
    EXPECT_GT(YellowPixelsMenuWindowsRun(catalogueShown, 200, 204, 280, 220), 20) << "the caption in its box";
    EXPECT_EQ(YellowPixelsMenuWindowsRun(catalogueShown, 640, 735, 790, 768), 0) << "the caption at the foot";
    plat::image::Bitmap help;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "album_help.png", help));
    EXPECT_GT(fixture::CountNearRgb(help, kAlbumHelpLeft, kAlbumHelpTop, kAlbumHelpLeft + kAlbumHelpW, kAlbumHelpTop + 24,
                                    fixture::kWindowTitleRgb),
              20)
        << "the help window's title";
    // The world map: the sample fields' picture with the names of its three maps, each label
    // where the panel places it (the meadow's, the hill's and the training grounds').
    plat::image::Bitmap map, mapEscaped, mapClosed;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "world_map.png", map));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "world_map_escaped.png", mapEscaped));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "world_map_closed.png", mapClosed));
    const struct {
        const char* name;
        int x, y;
    } labels[] = {{"Green Vale", 199, 158}, {"Windy Hill", 351, 29}, {"Boot Camp", 440, 307}};
    for (const auto& l : labels) {
        const int x = fixture::kWorldMapArtLeft + l.x, y = fixture::kWorldMapArtTop + l.y;
        EXPECT_GT(fixture::CountNearRgb(map, x + 14, y, x + 110, y + 16, fixture::kWorldMapArtNameRgb), 20) << l.name;
        EXPECT_EQ(fixture::CountNearRgb(mapEscaped, x + 14, y, x + 110, y + 16, fixture::kWorldMapArtNameRgb), 0) << l.name;
        EXPECT_EQ(fixture::CountNearRgb(mapClosed, x + 14, y, x + 110, y + 16, fixture::kWorldMapArtNameRgb), 0) << l.name;
    }
    for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, "world_map")))
        ADD_FAILURE() << "the world map draws \"" << t << "\"";
    ExpectWholeWorldMenuWindowsRun(run);
    ExpectKeySettingsMenuWindowsRun(run);
    // The titles: those the local field server sent, the held ones in their colour; the
    // wanderer's chosen shows its count and its wear button, which the server answers.
    const std::vector<std::string> titles = fixture::DrawnTexts(run.dumps, "titles");
    for (const char* t : {"Newcomer", "Wanderer", "Monster Hunter", "Hero"})
        EXPECT_TRUE(DrawsMenuWindowsRun(titles, t)) << "the titles list " << t;
    EXPECT_FALSE(DrawsMenuWindowsRun(titles, "Unlisted"));
    // Nothing is chosen on entry (the character record names no title of the list): the details
    // lines read the window's "-" under their heads, and no title's details or count show.
    EXPECT_TRUE(DrawsMenuWindowsRun(titles, "-"));
    for (const char* t : {"Strength+1", "Every new arrival wears it.", "1 / 1"})
        EXPECT_FALSE(DrawsMenuWindowsRun(titles, t)) << "details of a title not chosen: " << t;
    const std::vector<std::string> chosen = fixture::DrawnTexts(run.dumps, "titles_chosen");
    EXPECT_TRUE(DrawsMenuWindowsRun(chosen, "1 / 1")) << "the wanderer's count";
    // What it gives, its price and its two texts.
    for (const char* t : {"Luck+2/Speed+5%", "1,500", "For those who walk far.", "Cross the first field."})
        EXPECT_TRUE(DrawsMenuWindowsRun(chosen, t)) << "the wanderer's details show " << t;
    EXPECT_NE(run.served.find("title 2 worn"), std::string::npos) << run.served;
    // Worn, its row is marked (it was not while only chosen), and the status window names it
    // after the job.
    plat::image::Bitmap chosenBmp, worn;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "titles_chosen.png", chosenBmp));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "titles_worn.png", worn));
    EXPECT_EQ(fixture::CountNearRgb(chosenBmp, kWornMarkX, kWornMarkY, kWornMarkX + 40, kWornMarkY + 18, kWornMarkRgb), 0);
    EXPECT_GT(fixture::CountNearRgb(worn, kWornMarkX, kWornMarkY, kWornMarkX + 40, kWornMarkY + 18, kWornMarkRgb), 200)
        << "the worn title's mark on its row";
    EXPECT_TRUE(DrawsMenuWindowsRun(fixture::DrawnTexts(run.dumps, "status_titled"), "Warrior-Wanderer"))
        << "the status window names the title worn after the job";
    ExpectEmotePageMenuWindowsRun(run, "emotes_page1", 0);
    ExpectEmotePageMenuWindowsRun(run, "emotes_page2", 1);
    ExpectEmotePageMenuWindowsRun(run, "emotes_page3", 2);
    ExpectEmotePageMenuWindowsRun(run, "emotes_page4", 3);
    ExpectEmoteDefaultMenuWindowsRun(run);
    // The first emote said in the chat: its picture over the player, under the map's light (the
    // NPCs' figures show it), where it was not before.
    // (It pops in: the dump may catch it still growing.)
    plat::image::Bitmap before, said;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "emotes_gone.png", before));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "emote_said.png", said));
    const int light = fixture::MapLightOf(before, {fixture::kSampleTildaDressRgb, fixture::kSampleElderRobeRgb,
                                                   fixture::kSamplePedlarCoatRgb, fixture::kSamplePedlarPackRgb});
    const uint32_t smile = fixture::SampleEmotePages()[0][0].rgb;
    EXPECT_LT(fixture::LitSpotOf(before, smile, light, 400, fixture::kSampleFieldGroundScreenY - 140, 620, fixture::kSampleFieldGroundScreenY).pixels, 20) << "no emote before";
    EXPECT_GT(fixture::LitSpotOf(said, smile, light, 400, fixture::kSampleFieldGroundScreenY - 140, 620, fixture::kSampleFieldGroundScreenY).pixels, 100) << "the emote over the player";
    ExpectEmoteShortcutMenuWindowsRun(run, light);
    CheckGameMenuMenuWindowsRun(run);
}

}  // namespace

