#pragma once
// The in-game windows' pictures of the sample folder that carry words of their own: the
// character, inventory and skill windows with their titles, labels and cell frames, the close,
// plus and minus buttons, the inventory's tabs and small buttons, and the menu bar's buttons
// with their captions. Written over the plain interface sprites, each at the size its window
// lays its controls out on.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/SampleInterfaceSprites.h"
#include "support/SpriteWriter.h"

namespace fixture {

struct WindowTitle {
    const char* sprite;  // the window's background
    const char* title;   // the title its band shows
};
// The windows whose backgrounds carry a title.
const std::vector<WindowTitle>& SampleWindowTitles();
// The titled ground of one of them as written (its first frame): its size and pixels, 0 x 0 for
// another sprite.
struct WindowGround {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
};
WindowGround SampleWindowGround(const std::string& sprite);

// The skill window's tab looks (file and caption), in the order of its tabs 12001, 12002,
// 12003, 12004, 12014, 12017 and 12018, then the soul panel's 12015 and 12016.
const std::vector<WindowTitle>& SkillTabLooks();

// The inventory's two equipment views, chosen by the radios on the right of its title band.
constexpr int kEquipViewTabW = 58, kEquipViewTabH = 14;
const std::vector<WindowTitle>& EquipViewTabLooks();
// The inventory's side-list button right of its ground, and the shadow under each item of its grid.
constexpr int kSideListButtonW = 18, kSideListButtonH = 60;
constexpr int kItemShadowW = 27, kItemShadowH = 5;

// The inventory tabs' captions, tab 0 to 4.
const std::vector<std::string>& InventoryTabCaptions();

// Sizes the windows' controls are laid out for.
constexpr int kCharWindowW = 300, kCharWindowH = 410;
// The character window's labels stand in one column from x 10: the values of the stat rows and
// of attack, defence and rating are drawn from x 64, so the widest of them ("Defence") ends
// before its value.
constexpr int kCharLabelX = 10, kCharRowValueX = 64;
// On the fame row the PvP points follow the fame, centred on x 145, with their 10,000 ceiling
// centred on 191: their label ends far enough left of them to leave four digits room, and a
// "/" stands between the points and the ceiling.
constexpr int kCharFameY = 203, kCharPvpValueX = 145, kCharPvpLabelRight = kCharPvpValueX - 20, kCharPvpSlashX = 161;
// The plus-ten buttons stand at x 155 and the plus buttons at 178, so the first is at most 23
// wide; its caption's plus is drawn small to leave "10" room.
constexpr int kPlusTenX = 155, kPlusX = 178, kPlusTenW = kPlusX - kPlusTenX, kStatButtonH = 16;
constexpr int kInvenWindowW = 270, kInvenWindowH = 450;
constexpr int kQuestBookW = 660, kQuestBookH = 455;
constexpr int kOptionsArtW = kOptionW, kOptionsArtH = kOptionH;
constexpr int kRevivalW = 410, kRevivalH = 225;
constexpr int kStoreWindowW = 336, kStoreWindowH = 425;
constexpr int kMessengerW = 450, kMessengerH = 378;
constexpr int kQuestWindowW = 244, kQuestWindowH = 380;
constexpr int kSkillWindowW = 250, kSkillWindowH = 390;
// The box of the skill points the window writes into (its place in the window).
constexpr int kSkillPointsX = 172, kSkillPointsY = 358, kSkillPointsW = 40, kSkillPointsH = 16;
constexpr int kSkillTabW = 48, kSkillTabH = 22;  // a tab fills the column left of the rows
constexpr int kCloseButtonSide = 16;
constexpr int kQuestHelperW = 230;  // as wide as the minimap it hangs under
constexpr uint32_t kWindowTitleRgb = 0xFFE0A0;
// The colours of a window's labels and of its title band.
constexpr uint32_t kWindowLabelRgb = 0xC8D0E0, kWindowBandRgb = 0x2C4060;

// The painting the windows share: a ground with its title band, a label, a sunken cell, the
// picture of a ground, and a button's and a tab's looks (0 normal, 1 under the mouse,
// 2 pressed or chosen, 3 disabled).
using WindowArtPixels = std::vector<uint32_t>;
// The title stands centred, or from titleX when a window keeps the band's right part for its tabs.
WindowArtPixels WindowArtGround(int w, int h, const std::string& title, int titleX = -1);
void WindowArtLabel(WindowArtPixels& px, int w, int h, int x, int y, const std::string& text);
void WindowArtCell(WindowArtPixels& px, int w, int x, int y, int cw, int ch);
FrameRecord WindowArtPicture(int w, int h, const WindowArtPixels& px);
WindowArtPixels WindowArtButtonLook(int w, int h, uint32_t rgb, const std::string& caption, int look);
WindowArtPixels WindowArtTabLook(const std::string& caption, int look, int w = 36);
// A tab drawn by a check box or radio button: frame 0 unchosen, frame 1 chosen.
std::vector<uint8_t> WindowArtRadioLooks(const std::string& file, const std::string& caption, int w, int h);

// A set of windows' titled grounds and their captioned buttons and tabs, written by
// WriteWindowArtSet into a Ui/Main folder over the plain interface sprites.
struct WindowArtGroundLook {
    const char* sprite;
    int w, h;
    const char* title;  // what the title band says
};
struct WindowArtButtonRow {
    const char* sprite;
    int w, h;
    uint32_t rgb;
    const char* caption;
    bool tab;  // a radio or check box drawn as a tab (frame 1 its chosen look) rather than a button
};
// Each ground's pixels come from `pixels` (its title band and what it frames); false on a write error.
bool WriteWindowArtSet(const std::filesystem::path& main, const std::vector<WindowArtGroundLook>& grounds,
                       const std::function<WindowArtPixels(const WindowArtGroundLook&)>& pixels,
                       const std::vector<WindowArtButtonRow>& buttons);

// Writes them into localeRoot/Ui/Main.
bool WriteSampleWindowArt(const std::filesystem::path& localeRoot);

// The menu bar's shop button, with its four looks: the loading scene's attention animation has
// the same name, so the resource table finds it in the loading's folder, where the preload
// writer puts these looks (WritePreloadFiles).
inline constexpr char kWindowArtShopButton[] = "btn_soulshop_ReS3.spr";
std::vector<uint8_t> WindowArtShopButtonBytes();

}  // namespace fixture
