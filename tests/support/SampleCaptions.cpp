#include "support/SampleCaptions.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <mutex>

#include "support/FixtureDir.h"
#include "support/IniWriter.h"
#include "support/SampleFonts.h"
#include "support/SpriteWriter.h"

namespace fixture {
namespace {

// The glyphs of the first font slot (the standard text font), once per process.
const std::map<uint16_t, FntGlyph>& Glyphs() {
    static std::once_flag once;
    static std::map<uint16_t, FntGlyph> glyphs;
    std::call_once(once, [] {
        for (FntGlyph& g : RasteriseGlyphs(129, SampleFontSizes()[0], SampleFontCodes(1252))) glyphs[g.code] = std::move(g);
    });
    return glyphs;
}

int TextWidth(const std::string& text) {
    int w = 0;
    for (unsigned char c : text)
        if (auto it = Glyphs().find(c); it != Glyphs().end()) w += it->second.width;
    return w;
}

int TextHeight() { return Glyphs().empty() ? 0 : Glyphs().begin()->second.height; }

// Blends the text's glyph levels in rgb over the pixels at (x, y).
void DrawText(std::vector<uint32_t>& px, int w, int h, int x, int y, const std::string& text, uint32_t rgb) {
    for (unsigned char c : text) {
        auto it = Glyphs().find(c);
        if (it == Glyphs().end()) continue;
        const FntGlyph& g = it->second;
        for (int gy = 0; gy < g.height; ++gy)
            for (int gx = 0; gx < g.width; ++gx) {
                const int X = x + gx, Y = y + gy;
                const int level = g.levels[static_cast<size_t>(gy) * g.width + gx];
                if (X < 0 || Y < 0 || X >= w || Y >= h || level == 0) continue;
                uint32_t& d = px[static_cast<size_t>(Y) * w + X];
                uint32_t out = 0xFF000000u;
                for (int shift : {0, 8, 16}) {
                    const uint32_t a = (d >> shift) & 0xFF, b = (rgb >> shift) & 0xFF;
                    out |= ((a * (15 - level) + b * level) / 15) << shift;
                }
                d = out;
            }
        x += g.width;
    }
}

void Fill(std::vector<uint32_t>& px, int w, int x0, int y0, int x1, int y1, uint32_t argb) {
    for (int y = std::max(0, y0); y < y1; ++y)
        for (int x = std::max(0, x0); x < std::min(w, x1); ++x) px[static_cast<size_t>(y) * w + x] = argb;
}

void Frame(std::vector<uint32_t>& px, int w, int x0, int y0, int x1, int y1, uint32_t argb) {
    Fill(px, w, x0, y0, x1, y0 + 1, argb);
    Fill(px, w, x0, y1 - 1, x1, y1, argb);
    Fill(px, w, x0, y0, x0 + 1, y1, argb);
    Fill(px, w, x1 - 1, y0, x1, y1, argb);
}

uint32_t Shade(uint32_t rgb, int percent) {
    uint32_t out = 0;
    for (int shift : {0, 8, 16})
        out |= std::min<uint32_t>(255, ((rgb >> shift) & 0xFF) * static_cast<uint32_t>(percent) / 100) << shift;
    return out;
}

// A sprite of looks w x h, each frame's pixels from look(n); its box from the top-left corner
// or, centred, around the place it is drawn at.
std::vector<uint8_t> Looks(const std::string& name, int looks, int w, int h, bool centred,
                           const std::function<std::vector<uint32_t>(int)>& look) {
    std::vector<FrameRecord> frames;
    for (int n = 0; n < looks; ++n) {
        FrameRecord f;
        f.hasImage = true;
        f.body = {centred ? std::array<int32_t, 4>{-w / 2, -h / 2, w / 2, h / 2} : std::array<int32_t, 4>{0, 0, w, h}};
        f.image = Image32(w, h, look(n));
        frames.push_back(std::move(f));
    }
    return WriteSprite(name, "sample", frames);
}

// Three looks (normal, under the mouse, pressed), centred on the button's place, as wide as
// the caption needs: some buttons stand 60 pixels apart.
std::vector<uint8_t> SceneButton(const std::string& name, const std::string& caption) {
    const int w = std::min(kCaptionButtonW, std::max(40, TextWidth(caption) + 16)) & ~1, h = kCaptionButtonH;
    return Looks(name, 3, w, h, true, [&](int look) {
        return CaptionedButtonPixels(caption, w, h, Shade(0x305070, look == 0 ? 100 : look == 1 ? 140 : 70));
    });
}

const char* LoginCaption(int number) { return number == 252 ? "Log in" : "Exit"; }

std::vector<uint32_t> LoginButtonLook(int number, int look) {
    return CaptionedButtonPixels(LoginCaption(number), kLoginButtonW, kLoginButtonH,
                                 Shade(0x2D5A3C, 100 + 20 * (look % 3)));
}

// Four looks of a login dialog button, from its top-left corner.
std::vector<uint8_t> LoginButton(const std::string& name, int number) {
    return Looks(name, 4, kLoginButtonW, kLoginButtonH, false, [&](int look) { return LoginButtonLook(number, look); });
}

}  // namespace

const std::vector<ButtonCaption>& SceneButtonCaptions() {
    static const std::vector<ButtonCaption> captions = {
        {"Bttn_Serv_SaMookSeong.spr", "Sample Server"}, {"Bttn_Serv_Yangyak.spr", "Second Server"},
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

std::vector<uint32_t> CaptionedButtonPixels(const std::string& caption, int w, int h, uint32_t fill) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0xFF000000u | fill);
    Frame(px, w, 0, 0, w, h, 0xFF000000u | Shade(fill, 180));
    Frame(px, w, 1, 1, w - 1, h - 1, 0xFF000000u | Shade(fill, 60));
    DrawText(px, w, h, (w - TextWidth(caption)) / 2, (h - TextHeight()) / 2, caption, 0xFFFFFF);
    return px;
}

std::vector<uint32_t> LoginPicturePixels() {
    constexpr int W = 1024, H = 768;
    std::vector<uint32_t> px(static_cast<size_t>(W) * H);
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
        DrawText(px, W, H, dx + 80 - TextWidth(label), dy + y + (20 - TextHeight()) / 2, label, 0xE0E0E0);
        Fill(px, W, dx + 84, dy + y - 1, dx + 236, dy + y + 21, 0xFF0C1018);
        Frame(px, W, dx + 83, dy + y - 2, dx + 237, dy + y + 22, 0xFFB0C0E0);
    }
    return px;
}

std::vector<uint32_t> LoginButtonPixels(int number) { return LoginButtonLook(number, 0); }

bool WriteSampleCaptions(const std::filesystem::path& localeRoot) {
    try {
        for (const ButtonCaption& b : SceneButtonCaptions())
            WriteAll(localeRoot / "Ui" / "Select" / b.sprite, SceneButton(b.sprite, b.caption));
        // The mark of the chosen server: a frame around its button, clear inside.
        {
            constexpr int w = kCaptionButtonW + 8, h = kCaptionButtonH + 8;
            std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0);
            Frame(px, w, 0, 0, w, h, 0xFFFFD040);
            Frame(px, w, 1, 1, w - 1, h - 1, 0xFFFFD040);
            FrameRecord f;
            f.hasImage = true;
            f.body = {{-w / 2, -h / 2, w / 2, h / 2}};
            f.image = Image32(w, h, px);
            WriteAll(localeRoot / "Ui" / "Select" / "Img_SelMark_OldServ.spr", WriteSprite("Img_SelMark_OldServ.spr", "sample", {f}));
        }
        const auto main = localeRoot / "Ui" / "Main";
        WriteAll(main / "Login_start.spr", LoginButton("Login_start.spr", 252));
        WriteAll(main / "Login_end.spr", LoginButton("Login_end.spr", 253));
        FrameRecord f;
        f.hasImage = true;
        f.body = {{0, 0, 1024, 768}};
        f.image = Image32(1024, 768, LoginPicturePixels());
        WriteAll(main / "Login.spr", WriteSprite("Login.spr", "sample", {f}));
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace fixture
