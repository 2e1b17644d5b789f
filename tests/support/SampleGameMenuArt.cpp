/*
 * Supplies the game menu's two grounds and the captioned buttons laid on them to the shared window
 * art writer, which gets a plain titled ground from the painter for either one.
 */
#include "support/SampleGameMenuArt.h"

#include <vector>

#include "support/SampleInterfaceSprites.h"
#include "support/SampleWindowArt.h"

namespace fixture {
namespace {

const std::vector<WindowArtButtonRow>& GameMenuButtons() {
    constexpr int w = kGameMenuButtonW, h = kGameMenuButtonH;
    constexpr uint32_t stay = kGameMenuButtonRgb, leave = kGameMenuLeaveRgb;
    // Six pictures cover both menus. Five rows of 39 pixels from y 39 put the fifth button at 39 +
    // 4 * 39 = 195.
    static const std::vector<WindowArtButtonRow> buttons = {
        {"btn_Setting_GameSetting.spr", w, h, stay, "Options", false},
        {"btn_Setting_Help.spr", w, h, stay, "Help", false},
        {"btn_Setting_KeyConfig.spr", w, h, stay, "Key settings", false},
        {"btn_Setting_Channelselect.spr", w, h, stay, "Character select", false},
        {"btn_Setting_GameEnd.spr", w, h, leave, "Quit", false},
        // The reduced menu's last button, in the place of character select.
        {"btn_exit_hangchun.spr", w, h, leave, "Leave the map", false},
    };
    return buttons;
}

const std::vector<WindowArtGroundLook>& GameMenuGrounds() {
    // Both forms share size and title, so the same button places fit either ground.
    static const std::vector<WindowArtGroundLook> grounds = {
        {"Dialog_Setting_new.spr", kGameMenuW, kGameMenuH, "Game menu"},
        {"Dialog_Setting_new2.spr", kGameMenuW, kGameMenuH, "Game menu"},
    };
    return grounds;
}

}  // namespace

bool WriteSampleGameMenuArt(const std::filesystem::path& localeRoot) {
    // The writer's result is returned unchanged, so the caller has to check it.
    return WriteWindowArtSet(
        localeRoot / "Ui" / "Main", GameMenuGrounds(),
        [](const WindowArtGroundLook& g) { return WindowArtGround(g.w, g.h, g.title); }, GameMenuButtons());
}

}  // namespace fixture
