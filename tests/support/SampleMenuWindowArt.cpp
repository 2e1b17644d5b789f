#include "support/SampleMenuWindowArt.h"

#include <cstdint>
#include <string>

#include "support/SampleMonsterBookArt.h"
#include "support/SamplePainter.h"
#include "support/SampleWindowArt.h"

namespace fixture {
namespace {

// The gift window: its close button stands 33 from the right edge, its ten gifts in two rows of
// five 40-pixel cells from (26, 34), each drawn centred in its cell.
constexpr int kGiftBoxArtW = 26 + 5 * 40 + 26, kGiftBoxArtH = 34 + 2 * 40 + 12;

const std::vector<WindowArtButtonRow>& MenuWindowButtons() {
    static const std::vector<WindowArtButtonRow> buttons = {
        // The monster book's close and page arrows (its ground and tabs are its own art's).
        {"mondic_close.spr", 16, 16, 0x803030, "x", false},
        {"mondic_btn_left.spr", 40, 22, 0x405070, "<", false},
        {"mondic_btn_right.spr", 40, 22, 0x405070, ">", false},
        // The emote list: its four pages, its default, OK and key buttons.
        {"radio_emoticon_a.spr", 40, 22, 0, "1", true},
        {"radio_emoticon_b.spr", 40, 22, 0, "2", true},
        {"radio_emoticon_c.spr", 40, 22, 0, "3", true},
        {"radio_emoticon_d.spr", 40, 22, 0, "4", true},
        {"Btn_EmoticonList_Default.spr", 64, 22, 0x405070, "Default", false},
        {"Btn_EmoticonList_Ok.spr", 56, 22, 0x306040, "OK", false},
        {"btn_emoticon_key.spr", 56, 22, 0x405070, "Keys", false},
        // Its check box that turns the shortcut editing on.
        {"Btn_EmoticonList_Setting.spr", 56, 22, 0, "Set", true},
        // The quick emote window's button to the key settings, left of its OK and Cancel.
        {"Btn_Emoticon_Keysetting.spr", kQuickEmotesSetupW, 22, 0x405070, "Key setup", false},
        // The guild window: its guild and alliance pages, its benefits button.
        {"radio_1d.spr", 58, 22, 0, "Guild", true},
        {"radio_1e.spr", 58, 22, 0, "Alliance", true},
        {"Btn_GuildBenefits.spr", 80, 22, 0x405070, "Benefits", false},
        // The titles window: its close, and its wear and take-off buttons under the list.
        {"btn_CloseBox.spr", 16, 16, 0x803030, "x", false},
        {"btn_Equip_68.spr", 68, 22, 0x306040, "Wear", false},
        {"btn_Clear_68.spr", 68, 22, 0x603030, "Take off", false},
        // The mark on the row of the title worn.
        {"TitleNickName_Equiped.spr", 40, 18, 0xB58221, "Worn", false},
    };
    return buttons;
}

// What each ground frames besides its title: the places its lists and pages fill.
WindowArtPixels MenuWindowGroundPixels(const WindowArtGroundLook& g) {
    WindowArtPixels px = WindowArtGround(g.w, g.h, g.title);
    const std::string sprite = g.sprite;
    if (sprite == "Dialog_EmoticonList.spr") {
        WindowArtCell(px, g.w, 9, 48, g.w - 18, 296);  // seven rows of 42
    } else if (sprite == "Dialog_Emoticon.spr") {
        // The seven quick emote cells, each with the key that sends its emote left of it and
        // room for the emote's name and shortcut right of it.
        for (int i = 0; i < kQuickEmoteCells; ++i) {
            const int y = kQuickEmoteCellTop + kQuickEmoteCellStep * i;
            WindowArtLabel(px, g.w, g.h, 14, y + 10, "F" + std::to_string(2 + i));
            WindowArtCell(px, g.w, kQuickEmoteCellLeft, y, kQuickEmoteCellSide, kQuickEmoteCellSide);
            WindowArtCell(px, g.w, kQuickEmoteCellLeft + 38, y, g.w - kQuickEmoteCellLeft - 38 - 8, kQuickEmoteCellSide);
        }
    } else if (sprite == "Dialog_GiftBox.spr") {
        for (int i = 0; i < 10; ++i) WindowArtCell(px, g.w, 26 + 41 * (i % 5), 32 + 39 * (i / 5), 37, 37);
    } else if (sprite == "Dialog_GuildMessenger.spr") {
        WindowArtCell(px, g.w, 25, 99, 410, 222);  // where its member lists lie
    } else if (sprite == "Dialog_TitleNickName.spr") {
        WindowArtCell(px, g.w, 3, 42, 339, 184);  // the list of titles
        // The count of titles held, which the window writes right-aligned to x 318 at y 17,
        // in a box of its own left of the close button.
        WindowArtLabel(px, g.w, g.h, 244, 17, "Held");
        WindowArtCell(px, g.w, 274, 14, 48, 17);
        // Over each line of the chosen title's details, what it tells: the lines are centred
        // on their x (the window's middle, the price left of it, the count right of it).
        const struct {
            int cx, y;
            const char* text;
        } heads[] = {{g.w / 2, 254, "Gives"},      {g.w / 2, 314, "About"},        {g.w / 2 - 50, 352, "Price"},
                     {g.w / 2 + 80, 352, "Count"}, {g.w / 2, 394, "How to earn"}};
        for (const auto& h : heads) WindowArtLabel(px, g.w, g.h, h.cx - TextWidth(h.text) / 2, h.y, h.text);
    }
    return px;
}

const std::vector<WindowArtGroundLook>& MenuWindowGrounds() {
    static const std::vector<WindowArtGroundLook> grounds = {
        {"Dialog_EmoticonList.spr", kEmoteListW, kEmoteListH, "Emotes"},
        {"Dialog_Emoticon.spr", kQuickEmotesW, kQuickEmotesH, "Quick emotes"},
        {"Dialog_GiftBox.spr", kGiftBoxArtW, kGiftBoxArtH, "Gifts"},
        // Tall enough for the buttons its pages put under their lists.
        {"Dialog_GuildMessenger.spr", 450, 380, "Guild"},
        // Wide enough that the close button clears the count of titles held, tall enough that
        // the wear buttons clear the last line of the details.
        {"Dialog_TitleNickName.spr", 365, 480, "Titles"},
    };
    return grounds;
}

}  // namespace

bool WriteSampleMenuWindowArt(const std::filesystem::path& localeRoot) {
    return WriteWindowArtSet(localeRoot / "Ui" / "Main", MenuWindowGrounds(), MenuWindowGroundPixels, MenuWindowButtons()) &&
           WriteSampleMonsterBookArt(localeRoot / "Ui" / "Main");
}

}  // namespace fixture
