#include "support/SamplePanels.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "scenes/CharSelectScreenRules.h"
#include "support/FixtureDir.h"
#include "support/SamplePainter.h"
#include "support/SampleSelectLooks.h"

namespace fixture {
namespace {

using Pixels = std::vector<uint32_t>;

constexpr uint32_t kPanelFill = 0xFF1C2838, kPanelEdge = 0xFF98A8C8, kPanelInner = 0xFF0C1018;
constexpr uint32_t kLabelRgb = 0xE0E0E0, kTitleRgb = 0xFFE0A0;

Pixels Clear(int w, int h) { return Pixels(static_cast<size_t>(w) * h, 0); }

// A panel with a double edge and, when titled, a band with its title at the top.
Pixels Panel(int w, int h, const std::string& title = {}) {
    Pixels px(static_cast<size_t>(w) * h, kPanelFill);
    Frame(px, w, 0, 0, w, h, kPanelEdge);
    Frame(px, w, 1, 1, w - 1, h - 1, kPanelInner);
    if (!title.empty()) {
        const int band = TextHeight() + 8;
        Fill(px, w, 2, 2, w - 2, 2 + band, 0xFF2C4060);
        Fill(px, w, 2, 2 + band, w - 2, 3 + band, kPanelEdge);
        DrawText(px, w, h, (w - TextWidth(title)) / 2, 2 + 4, title, kTitleRgb);
    }
    return px;
}

// Text with a dark shadow, centred on (cx, cy).
void CentredText(Pixels& px, int w, int h, int cx, int cy, const std::string& text, uint32_t rgb) {
    const int x = cx - TextWidth(text) / 2, y = cy - TextHeight() / 2;
    DrawText(px, w, h, x + 1, y + 1, text, 0x000000);
    DrawText(px, w, h, x, y, text, rgb);
}

// An edit box: dark inside, light edge, like the login picture's.
void EditBox(Pixels& px, int w, int x0, int y0, int x1, int y1) {
    Fill(px, w, x0, y0, x1, y1, 0xFF0C1018);
    Frame(px, w, x0 - 1, y0 - 1, x1 + 1, y1 + 1, 0xFFB0C0E0);
}

// A triangle pointing right (or left), for the arrow buttons, on a clear ground.
Pixels Arrow(int w, int h, bool right, uint32_t rgb) {
    Pixels px = Clear(w, h);
    for (int y = 2; y < h - 2; ++y) {
        const int half = (h - 4) / 2, d = y - 2 <= half ? y - 2 : h - 3 - y;
        const int len = d * (w - 4) / std::max(1, half);
        for (int i = 0; i < len; ++i) {
            const int x = right ? 2 + i : w - 3 - i;
            px[static_cast<size_t>(y) * w + x] = 0xFF000000u | (i == len - 1 ? Shade(rgb, 60) : rgb);
        }
    }
    return px;
}

int LookShade(int look) { return look == 0 ? 100 : look == 1 ? 140 : 70; }

// A framed swatch of a colour with a caption, for the look buttons of the creation screen.
Pixels Swatch(int w, int h, uint32_t rgb, const std::string& caption, int look) {
    const uint32_t fill = Shade(rgb, LookShade(look));
    Pixels px(static_cast<size_t>(w) * h, 0xFF000000u | fill);
    Frame(px, w, 0, 0, w, h, look == 2 ? 0xFFFFD040 : 0xFFE0E0E0);
    Frame(px, w, 1, 1, w - 1, h - 1, 0xFF000000u | Shade(fill, 60));
    CentredText(px, w, h, w / 2, h / 2, caption, 0xFFFFFF);
    return px;
}

// A faction's pennant, 56 x 24 from (x0, y0): its name on its colour (shaded by percent) inside
// a light edge.
void Pennant(Pixels& px, int w, int x0, int y0, int faction, int shade = 100) {
    const int h = static_cast<int>(px.size()) / w;
    Fill(px, w, x0, y0, x0 + 56, y0 + 24, 0xFFE0E0E0);
    Fill(px, w, x0 + 1, y0 + 1, x0 + 55, y0 + 23, 0xFF000000u | Shade(SampleFactionRgb(faction), shade));
    CentredText(px, w, h, x0 + 28, y0 + 12, SampleFactionName(faction), 0xFFFFFF);
}

std::string JobTitle(int job) {
    std::string name = GetJobRow(job).preview;
    while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) name.pop_back();
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

struct Picture {
    std::string name;
    int looks, left, top, w, h;  // box relative to the place the scene draws it at
    std::function<Pixels(int)> look;
};

Picture Centred(const std::string& name, int looks, int w, int h, std::function<Pixels(int)> look) {
    return {name, looks, -w / 2, -h / 2, w, h, std::move(look)};
}

std::vector<Picture> Pictures() {
    std::vector<Picture> out;
    // The sub-screens' captions, centred above their panels.
    static const char* const kCaptions[] = {"Choose a server", "Choose a channel", "Choose a faction", "Choose a job",
                                            "Choose a job",    "Your characters",  "Create a character"};
    out.push_back(Centred("ImgList_Caption.spr", 7, 300, 30, [](int n) {
        Pixels px = Clear(300, 30);
        CentredText(px, 300, 30, 150, 15, kCaptions[n], kTitleRgb);
        return px;
    }));
    // Server choice: the panel behind the two server buttons (at y 255 and 325).
    out.push_back({"Img_Bg_ServBttn.spr", 1, -120, -110, 240, 180, [](int) { return Panel(240, 180); }});
    // Channel choice: the panel behind the selected server's name (y 237) and the eight
    // channel buttons (y 267 + 31 i), with their lamps at x + 50.
    out.push_back(Centred("Img_Dlg_Channel.spr", 1, 260, 325, [](int) {
        // The selected server's name is drawn from (520, 237), the middle of the top row.
        Pixels px = Panel(260, 325);
        DrawText(px, 260, 325, 124 - TextWidth("Server:"), 38 + 11 - TextHeight() / 2, "Server:", 0xA0B0C8);
        return px;
    }));
    out.push_back({"ImgList_SelectedServ.spr", 12, 0, 0, 120, 22, [](int n) {
                       Pixels px = Clear(120, 22);
                       // The servers' names as the string table has them.
                       static const char* const kNames[] = {"Alba", "Bree", "Cove", "Dell"};
                       const std::string name = n < 4 ? kNames[n] : "Server " + std::to_string(n + 1);
                       DrawText(px, 120, 22, 0, 11 - TextHeight() / 2, name, kTitleRgb);
                       return px;
                   }});
    // Open, busy, closed.
    out.push_back(Centred("ImgList_ChannelState.spr", 3, 14, 14, [](int n) {
        static const uint32_t kLamp[3] = {0x40D040, 0xE0C040, 0xD04040};
        Pixels px = Clear(14, 14);
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 14; ++x) {
                const int dx = 2 * x - 13, dy = 2 * y - 13, r2 = dx * dx + dy * dy;
                if (r2 <= 169) px[static_cast<size_t>(y) * 14 + x] = 0xFF000000u | (r2 > 110 ? 0x101010 : kLamp[n]);
            }
        return px;
    }));
    // Character list.
    // Drawn from their top-left corner 30 px left of the character (emblem) or 2 px (slot).
    // The list shows frame 1 over the first faction's jobs and frame 0 over the second's: each
    // frame is that faction's pennant, its name on its colour, as on its banner on the faction
    // screen, so that it does not read as a number of the character's.
    out.push_back({"ImgList_Emblem.spr", 2, 0, 0, 60, 28, [](int n) {
                       Pixels px = Clear(60, 28);
                       Pennant(px, 60, 0, 2, n == 1 ? 0 : 1);
                       return px;
                   }});
    out.push_back({"Img_SelChar_EmptySlot.spr", 1, 0, 0, 80, 24, [](int) {
                       Pixels px = Panel(80, 24);
                       CentredText(px, 80, 24, 40, 12, "Empty", kLabelRgb);
                       return px;
                   }});
    // The chosen character's name (y 226), guild (258), level (289) and job (320) are written
    // over it.
    out.push_back(Centred("Img_Dlg_ShowCharInfo.spr", 1, 230, 150, [](int) {
        Pixels px = Panel(230, 150);
        for (const auto& [label, y] : kSampleCharInfoLabels)
            DrawText(px, 230, 150, 12, y - TextHeight() / 2, label, kSampleCharInfoLabelRgb);
        return px;
    }));
    out.push_back(Centred("Img_CharacterSeal.spr", 1, 64, 24, [](int) {
        Pixels px(64 * 24, 0xFF802020);
        Frame(px, 64, 0, 0, 64, 24, 0xFFFFC0C0);
        CentredText(px, 64, 24, 32, 12, "Sealed", 0xFFFFFF);
        return px;
    }));
    // From its top-left corner, 80 px left of the character.
    out.push_back({"Img_Dlg_DelCharInfo.spr", 1, 0, 0, 160, 40, [](int) {
        Pixels px = Panel(160, 40);
        CentredText(px, 160, 40, 80, 20, "To be deleted", 0xFFA0A0);
        return px;
    }});
    for (const char* arrow : {"Bttn_RArrow_SelChar.spr", "Bttn_RArrow_SelJob.spr"})
        out.push_back(Centred(arrow, 3, 32, 32, [](int n) { return Arrow(32, 32, true, Shade(0xC0C8E0, LookShade(n))); }));
    // Moving the chosen character one slot left or right.
    out.push_back(Centred("btn_char_move_L.spr", 3, 40, 20, [](int n) { return Swatch(40, 20, 0x305070, "<", n); }));
    out.push_back(Centred("btn_char_move_R.spr", 3, 40, 20, [](int n) { return Swatch(40, 20, 0x305070, ">", n); }));
    out.push_back(Centred("CCharOtnL.spr", 3, 20, 20, [](int n) { return Arrow(20, 20, false, Shade(0xC0C8E0, LookShade(n))); }));
    out.push_back(Centred("CCharOtnR.spr", 3, 20, 20, [](int n) { return Arrow(20, 20, true, Shade(0xC0C8E0, LookShade(n))); }));
    // Backdrops drawn from the screen's corner: only the creation screen's shows a panel, the
    // others stay clear so the map shows through (the opening picture has a writer of its own).
    for (const char* clear : {"Img_Bg_SetGroup.spr", "Img_Bg_SelJob.spr", "Img_Dlg_SetProper.spr"})
        out.push_back({clear, 1, 0, 0, 4, 4, [](int) { return Clear(4, 4); }});
    // Faction choice: two banners, lit under the mouse, each titled with its faction's name and
    // showing the pennant the character list puts over that faction's characters, with a line of
    // what the faction is.
    for (int faction = 0; faction < 2; ++faction)
        out.push_back(Centred(faction == 0 ? "Bttn_SelGroup_Joongwon.spr" : "Bttn_SelGroup_Margyo.spr", 2, 160, 100,
                              [faction](int n) {
                                  Pixels px = Panel(160, 100, SampleFactionName(faction));
                                  Pennant(px, 160, 52, 34, faction, n == 0 ? 100 : 150);
                                  CentredText(px, 160, 100, 80, 80, SampleFactionMotto(faction), kLabelRgb);
                                  return px;
                              }));
    // Job choice: the job's boy and girl pictures that slide in, drawn from their corner.
    for (int girl = 0; girl < 2; ++girl)
        out.push_back({girl ? "ImgList_SelectJob_Girl.spr" : "ImgList_SelectJob_Boy.spr", kJobCount, 0, 0, 140, 30,
                       [girl](int job) {
                           Pixels px = Panel(140, 30);
                           CentredText(px, 140, 30, 70, 15, JobTitle(job) + (girl ? ", girl" : ", boy"), kLabelRgb);
                           return px;
                       }});
    // Job choice: the description behind (frame 0) and each job's text over it.
    out.push_back(Centred("ImgList_Job_Descript.spr", 1 + kJobCount, 220, 90, [](int n) {
        if (n == 0) return Panel(220, 90);
        Pixels px = Clear(220, 90);
        const int job = n - 1;
        CentredText(px, 220, 90, 110, 32, JobTitle(job), kTitleRgb);
        CentredText(px, 220, 90, 110, 58, SampleJobDescription(job), 0xFFFFFF);
        return px;
    }));
    // Creation: the panel at the right with the name box (the name dialog's edit box at
    // (760, 197), 113 x 12) and the labels of the rows of buttons below it.
    // The picture is drawn from the screen's corner, so it reaches the panel through clear pixels.
    constexpr int kSetLeft = 740, kSetTop = 160, kSetRight = 1016, kSetBottom = 550;
    out.push_back({"Img_Bg_SetChar.spr", 1, 0, 0, kSetRight, kSetBottom, [](int) {
                       Pixels px = Clear(kSetRight, kSetBottom);
                       const Pixels panel = Panel(kSetRight - kSetLeft, kSetBottom - kSetTop);
                       for (int y = kSetTop; y < kSetBottom; ++y)
                           std::copy_n(panel.begin() + static_cast<ptrdiff_t>(y - kSetTop) * (kSetRight - kSetLeft),
                                       kSetRight - kSetLeft, px.begin() + static_cast<ptrdiff_t>(y) * kSetRight + kSetLeft);
                       auto label = [&](const char* text, int y) {
                           DrawText(px, kSetRight, kSetBottom, kSetLeft + 14, y - TextHeight() / 2, text, 0xA0B0C8);
                       };
                       label("Name", 180);
                       EditBox(px, kSetRight, 758, 195, 875, 211);
                       label("Gender", 305);
                       label("Weapon", 367);
                       label("Hair", 427);
                       label("Eyes", 487);
                       return px;
                   }});
    // The look buttons: each names what it chooses, the hair and eye buttons on the colour the
    // figure then wears.
    constexpr int kW = kSampleLookButtonW, kH = kSampleLookButtonH;
    for (int job = 0; job < kJobCount; ++job) {
        const WeaponButtons& wb = GetWeaponButtons(job);
        for (int i = 0; i < wb.count; ++i)
            out.push_back(Centred(wb.sprite[i], 3, kW, kH,
                                  [job, i](int n) { return Swatch(kW, kH, 0x506070, SampleWeaponName(job, i), n); }));
    }
    for (int k = 0; k < 2 * kHairPerBody; ++k)
        out.push_back(Centred(HairButtonSprite(kFirstHairKind + k), 3, kW, kH, [k](int n) {
            const SampleLookColour c = SampleHairColour(k % kHairPerBody);
            return Swatch(kW, kH, c.rgb, c.name, n);
        }));
    for (int k = 0; k < 2 * kEyesPerBody; ++k)
        out.push_back(Centred(EyeButtonSprite(kFirstEyeKind + k), 3, kW, kH, [k](int n) {
            const SampleLookColour c = SampleEyeColour(k % kEyesPerBody);
            return Swatch(kW, kH, c.rgb, c.name, n);
        }));
    return out;
}

}  // namespace

bool WriteSamplePanels(const std::filesystem::path& localeRoot) {
    try {
        const auto folder = localeRoot / "Ui" / "Select";
        for (const Picture& p : Pictures()) WriteAll(folder / p.name, LooksAt(p.name, p.looks, p.left, p.top, p.w, p.h, p.look));
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace fixture
