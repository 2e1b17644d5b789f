/*
 * Draws captioned buttons and a login picture into 32-bit pixel buffers and writes them as sprite
 * files below a locale folder. The caption table drives the scene buttons: each entry names the
 * file and the text painted on it. CaptionedButtonPixels does the painting for both button kinds,
 * while Looks collects the variants of one button into a sprite. WriteSampleCaptions runs the
 * whole sequence and reports the outcome as one bool.
 */
#include "support/SampleCaptions.h"

#include <algorithm>

#include "support/FixtureDir.h"
#include "support/IniWriter.h"
#include "support/SamplePainter.h"
#include "support/SpriteWriter.h"

namespace fixture {
namespace {

// Three looks (normal, under the mouse, pressed), centred on the button's place, as wide as
// the caption needs: some buttons stand 60 pixels apart.
std::vector<uint8_t> SceneButton(const std::string& name, const std::string& caption) {
    // The text gets 16 pixels of extra room, is held between 40 and 96, and the last bit is
    // cleared to make the width even. A text 45 wide gives 61, then 60; one 10 wide gives 40; one
    // 100 wide gives 96.
    const int w = std::min(kCaptionButtonW, std::max(40, TextWidth(caption) + 16)) & ~1, h = kCaptionButtonH;
    return Looks(name, 3, w, h, true, [&](int look) {
        return CaptionedButtonPixels(caption, w, h, Shade(0x305070, look == 0 ? 100 : look == 1 ? 140 : 70));
    });
}

// Any number other than 252 gets the "Exit" caption.
const char* LoginCaption(int number) { return number == 252 ? "Log in" : "Exit"; }

std::vector<uint32_t> LoginButtonLook(int number, int look) {
    // The brightness argument runs 100, 120, 140 and returns to 100 for the fourth look, which is
    // thus drawn the same as the first.
    return CaptionedButtonPixels(LoginCaption(number), kLoginButtonW, kLoginButtonH,
                                 Shade(0x2D5A3C, 100 + 20 * (look % 3)));
}

// Four looks of a login dialog button, from its top-left corner.
std::vector<uint8_t> LoginButton(const std::string& name, int number) {
    return Looks(name, 4, kLoginButtonW, kLoginButtonH, false, [&](int look) { return LoginButtonLook(number, look); });
}

}  // namespace

const std::vector<ButtonCaption>& SceneButtonCaptions() {
    // Built once on first use and kept for the program's life, so the returned reference stays
    // valid.
    static const std::vector<ButtonCaption> captions = {
        {"Bttn_Serv_SaMookSeong.spr", "Alba"},         {"Bttn_Serv_Yangyak.spr", "Bree"},
        {"Bttn_Connect.spr", "Connect"},               {"Bttn_Finish.spr", "Exit"},
        {"Bttn_GoBack.spr", "Back"},                   {"Bttn_Select.spr", "Select"},
        {"Bttn_Char_Create.spr", "Create"},            {"Bttn_Char_Delete.spr", "Delete"},
        {"Bttn_Game_Start.spr", "Start"},              {"Bttn_Char_Delete_Cancel.spr", "Keep"},
        {"Bttn_Gender_Boy.spr", "Boy"},                {"Bttn_Gender_Girl.spr", "Girl"},
        {"Bttn_Char_Create_2.spr", "Create"},          {"Bttn_NameCheck.spr", "Check name"},
        {"Btn_SecondSetup.spr", "Set password"},       {"btn_SecondClear.spr", "Clear password"},
        {"Bttn_Channel_1.spr", "Channel 1"},           {"Bttn_Channel_2.spr", "Channel 2"},
        {"Bttn_Channel_3.spr", "Channel 3"},           {"Bttn_Channel_4.spr", "Channel 4"},
        {"Bttn_Channel_5.spr", "Channel 5"},           {"Bttn_Channel_6.spr", "Channel 6"},
        {"Bttn_Channel_7.spr", "Channel 7"},           {"Bttn_Channel_8.spr", "Channel 8"},
    };
    return captions;
}

// Expects `fill` without alpha, since full opacity is added here. The order matters: the two
// frames go over the fill, one pixel apart, and the text comes last.
std::vector<uint32_t> CaptionedButtonPixels(const std::string& caption, int w, int h, uint32_t fill) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0xFF000000u | fill);
    Frame(px, w, 0, 0, w, h, 0xFF000000u | Shade(fill, 180));
    Frame(px, w, 1, 1, w - 1, h - 1, 0xFF000000u | Shade(fill, 60));
    // Half of the spare room goes on each side, rounded down: a text 45 wide on a button 60 wide
    // starts at x = 7.
    DrawText(px, w, h, (w - TextWidth(caption)) / 2, (h - TextHeight()) / 2, caption, 0xFFFFFF);
    return px;
}

std::vector<uint32_t> LoginPicturePixels() {
    constexpr int W = 1024, H = 768;
    std::vector<uint32_t> px(static_cast<size_t>(W) * H);
    // Each row has one colour. The sky runs from 0x103080 at y = 0 to 0x5097E7 at y = 519, so no
    // channel overflows into its neighbour; below that only green grows, from 0x50 to 0x5F in the
    // last row.
    for (int y = 0; y < H; ++y) {
        // Sky from deep to pale blue, then a green field from two thirds down.
        const uint32_t c = y < 520 ? (0x10 + y / 8) << 16 | (0x30 + y / 5) << 8 | (0x80 + y / 5)
                                   : 0x285020 + ((y - 520) / 16 << 8);
        for (int x = 0; x < W; ++x) px[static_cast<size_t>(y) * W + x] = 0xFF000000u | c;
    }
    DrawText(px, W, H, (W - TextWidth("Vardelune")) / 2, 120, "Vardelune", 0xFFFFFF);
    // The panel behind the login dialog at (360, 622): the edit boxes at (85, 31) and (85, 70)
    // of it, 150 x 20, with their labels to the left.
    const int dx = 360, dy = 622;
    Fill(px, W, dx + 10, dy + 16, dx + 262, dy + 132, 0xFF20283A);
    Frame(px, W, dx + 10, dy + 16, dx + 262, dy + 132, 0xFF8090B0);
    for (const auto& [label, y] : {std::pair{"Account", 31}, {"Password", 70}}) {
        // The label is right-aligned to end at x = 80 of the dialog, 5 pixels before the edit box,
        // and centred on the box's height of 20.
        DrawText(px, W, H, dx + 80 - TextWidth(label), dy + y + (20 - TextHeight()) / 2, label, 0xE0E0E0);
        // The dark fill reaches one pixel beyond the box on each side and the frame two, so a box
        // drawn at its own place leaves the border visible.
        Fill(px, W, dx + 84, dy + y - 1, dx + 236, dy + y + 21, 0xFF0C1018);
        Frame(px, W, dx + 83, dy + y - 2, dx + 237, dy + y + 22, 0xFFB0C0E0);
    }
    return px;
}

std::vector<uint32_t> LoginButtonPixels(int number) { return LoginButtonLook(number, 0); }

// An exception from any drawing or writing step ends the run and returns false; files written
// before it stay in place.
bool WriteSampleCaptions(const std::filesystem::path& localeRoot) {
    try {
        for (const ButtonCaption& b : SceneButtonCaptions())
            WriteAll(localeRoot / "Ui" / "Select" / b.sprite, SceneButton(b.sprite, b.caption));
        // The mark of the chosen server: a frame around its button, clear inside.
        {
            // The mark is 104 x 34, which leaves 4 pixels on each side of a button of the greatest
            // width.
            constexpr int w = kCaptionButtonW + 8, h = kCaptionButtonH + 8;
            // Pixels start at 0, fully transparent, so the button shows through inside the two
            // frame lines.
            std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0);
            Frame(px, w, 0, 0, w, h, 0xFFFFD040);
            Frame(px, w, 1, 1, w - 1, h - 1, 0xFFFFD040);
            FrameRecord f;
            f.hasImage = true;
            // The rectangle runs from (-52, -17) to (52, 17), which centres the mark on its place
            // as the buttons are.
            f.body = {{-w / 2, -h / 2, w / 2, h / 2}};
            f.image = Image32(w, h, px);
            WriteAll(localeRoot / "Ui" / "Select" / "Img_SelMark_OldServ.spr", WriteSprite("Img_SelMark_OldServ.spr", "sample", {f}));
        }
        const auto main = localeRoot / "Ui" / "Main";
        WriteAll(main / "Login_start.spr", LoginButton("Login_start.spr", 252));
        WriteAll(main / "Login_end.spr", LoginButton("Login_end.spr", 253));
        FrameRecord f;
        f.hasImage = true;
        // Unlike the mark, the login picture is placed from its top-left corner, and the rectangle
        // must match the image's 1024 x 768.
        f.body = {{0, 0, 1024, 768}};
        f.image = Image32(1024, 768, LoginPicturePixels());
        WriteAll(main / "Login.spr", WriteSprite("Login.spr", "sample", {f}));
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace fixture
