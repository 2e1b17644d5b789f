/*
 * Paints small ARGB pictures in memory and writes them as sprite files under Ui/Main of the given
 * locale folder. Three shared lists pair sprite names or labels with captions, and callers can
 * read the same lists that the writer draws from. The local painters return one frame's pixels,
 * while the writer gives Looks a frame count, a size and a callback that picks the look by frame
 * number. The painter's size must match the size given to Looks, which is why both come from the
 * same constants or literals. Nothing is kept between calls except the lists, and an exception
 * while writing becomes a false result.
 */
#include "support/SampleHudWindowArt.h"

#include <cstdint>
#include <string>

#include "support/FixtureDir.h"
#include "support/SamplePainter.h"
#include "support/SampleVLKeeperArt.h"
#include "support/SampleWindowArt.h"

namespace fixture {

// The writer loops over this list, so an entry added here also gets a sprite file. The sprite text
// serves both as the file name and as the name handed to Looks.
const std::vector<HudArtLook>& SampleChatFilterLooks() {
    // Built on the first call and kept until the program ends, so the returned reference and
    // references to its entries stay valid.
    static const std::vector<HudArtLook> looks = {
        {"check_chatshow_normal_ReS3.spr", "All"},   {"check_chatshow_whisper_ReS3.spr", "Whisp"},
        {"check_chatshow_party_ReS3.spr", "Party"},  {"check_chatshow_guild_ReS3.spr", "Guild"},
        {"check_chatshow_alli_ReS3.spr", "Allies"},  {"check_chatshow_master_ReS3.spr", "Mentor"},
        {"check_chatshow_info_ReS3.spr", "Info"}};
    return looks;
}

const std::vector<HudArtLook>& SampleChatTargetButtonLooks() {
    static const std::vector<HudArtLook> looks = {
        {"btn_chattarget_guild2_Renewal.spr", "Guild"},   {"btn_chattarget_party2_Renewal.spr", "Party"},
        {"btn_chattarget_whisper2_Renewal.spr", "Whisp"}, {"btn_chattarget_all2_Renewal.spr", "All"},
        {"btn_chattarget_alli2_Renewal.spr", "Allies"}};
    return looks;
}

// Order matters here: the writer places label k over column k of the information box, so swapping
// two entries puts the wrong word over a percentage.
const std::vector<std::string>& SampleLinkBonusLabels() {
    static const std::vector<std::string> labels = {"Attack", "Defence", "HP", "MP"};
    return labels;
}

namespace {

// These carry a full alpha byte because Fill and Frame get them as finished pixels. The colours
// handed to DrawText and WindowArtButtonLook in this code are plain RGB.
constexpr uint32_t kHudArtFill = 0xFF1C2838, kHudArtEdge = 0xFF98A8C8, kHudArtCell = 0xFF0C1018;

// The chat target pop-up's choices, as wide as the pop-up's ground (80) less its margins.
constexpr HudArtLook kHudArtTargetChoices[] = {
    {"btn_chattarget_system_Renewal.spr", "System"}, {"btn_ChatTarget_Master_Renewal.spr", "Mentor"},
    {"btn_chattarget_alli_Renewal.spr", "Allies"},   {"btn_chattarget_guild_Renewal.spr", "Guild"},
    {"btn_chattarget_party_Renewal.spr", "Party"},   {"btn_chattarget_whisper_Renewal.spr", "Whisper"},
    {"btn_chattarget_all_Renewal.spr", "All"}};
// The width must hold the longest caption, as HudArtToggle centres the text without measuring
// whether it fits.
constexpr int kHudArtChoiceW = 74, kHudArtChoiceH = 16;

// A small panel's ground with a sunken slot.
std::vector<uint32_t> HudArtPanel(int w, int h, int slotX, int slotY) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h, kHudArtFill);
    Frame(px, w, 0, 0, w, h, kHudArtEdge);
    // The end coordinates are exclusive, so a slot at (1, 1) covers pixels 1 to 34. On the
    // 36-pixel orb panel that leaves exactly the one-pixel outer frame at 0 and 35.
    Fill(px, w, slotX, slotY, slotX + 34, slotY + 34, kHudArtCell);
    Frame(px, w, slotX, slotY, slotX + 34, slotY + 34, 0xFF5A6C88);
    return px;
}

// A toggle of the chat filter: its caption lit while on.
std::vector<uint32_t> HudArtToggle(int w, int h, const std::string& caption, bool on) {
    // The parentheses keep the choice of shade apart from the alpha bits, so both looks come out
    // opaque.
    std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0xFF000000u | (on ? 0x2E5A3C : 0x242C38));
    Frame(px, w, 0, 0, w, h, on ? 0xFF80C890 : 0xFF606878);
    DrawText(px, w, h, (w - TextWidth(caption)) / 2, (h - TextHeight()) / 2, caption, on ? 0xFFFFFF : 0x98A0B0);
    return px;
}

// The common check box: a sunken box, ticked in its checked look.
std::vector<uint32_t> HudArtCheckBox(bool checked) {
    constexpr int side = 16;
    // Pixels start at zero, which leaves a clear one-pixel margin around the box drawn from 1 to
    // 14.
    std::vector<uint32_t> px(static_cast<size_t>(side) * side, 0);
    Fill(px, side, 1, 1, side - 1, side - 1, kHudArtCell);
    Frame(px, side, 1, 1, side - 1, side - 1, kHudArtEdge);
    if (checked)
        for (int i = 0; i < 4; ++i) {
            // The tick is made of 2 x 2 dots. This short stroke goes down from (4, 7) to (7, 10),
            // one pixel a step.
            Fill(px, side, 4 + i, 7 + i, 6 + i, 9 + i, 0xFFFFE0A0);
            // The long stroke rises two pixels a step, from (8, 9) to (11, 3). Dots two pixels
            // high keep it unbroken, and its first dot touches the last one of the short stroke.
            Fill(px, side, 8 + i, 9 - 2 * i, 10 + i, 11 - 2 * i, 0xFFFFE0A0);
        }
    return px;
}

// The common radio button: a ring, its middle lit when chosen.
std::vector<uint32_t> HudArtRadio(bool chosen) {
    constexpr int side = 16;
    std::vector<uint32_t> px(static_cast<size_t>(side) * side, 0);
    // The centre of 16 pixels lies at 7.5, so coordinates are doubled to stay in whole numbers and
    // keep the ring symmetric.
    const int c2 = side - 1;  // twice the centre
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int dx = 2 * x - c2, dy = 2 * y - c2, d2 = dx * dx + dy * dy;
            uint32_t& p = px[static_cast<size_t>(y * side + x)];
            // Doubled radii of 14 and 11 give a ring from 5.5 to 7 pixels out. In row 7, x = 0
            // gives 225 + 1 = 226, beyond 196, and stays clear; x = 1 gives 170 and is edge; x = 3
            // gives 82 and is the dark inside.
            if (d2 <= 14 * 14) p = d2 >= 11 * 11 ? kHudArtEdge : kHudArtCell;
            // Runs after the ring test so that the lit middle, 3 pixels in radius, replaces the
            // dark inside.
            if (chosen && d2 <= 6 * 6) p = 0xFFFFE0A0;
        }
    return px;
}

// The soul panel's two bars: the soul's charge and its experience.
std::vector<uint32_t> HudArtBar(uint32_t rgb) {
    constexpr int w = 34, h = 6;
    std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0xFF000000u | rgb);
    // The frame takes the outer pixel, leaving 32 x 4 of the bar's own colour.
    Frame(px, w, 0, 0, w, h, 0xFF202020);
    return px;
}

}  // namespace

// WriteInterfaceSprites uses the same folder, so for a name that both write, the later call
// decides which picture remains.
bool WriteSampleHudWindowArt(const std::filesystem::path& localeRoot) {
    const auto main = localeRoot / "Ui" / "Main";
    try {
        WriteAll(main / "Dialog_Orb.spr", Looks("Dialog_Orb.spr", 1, kOrbPanelSide, kOrbPanelSide, false,
                                                [](int) { return HudArtPanel(kOrbPanelSide, kOrbPanelSide, 1, 1); }));
        // The slot spans 6 to 39 both ways, which leaves 6 pixels to its right and 18 below it on
        // this 46 x 58 panel.
        WriteAll(main / "Dialog_VLM_Vrd.spr", Looks("Dialog_VLM_Vrd.spr", 1, kSoulPanelW, kSoulPanelH, false,
                                                    [](int) { return HudArtPanel(kSoulPanelW, kSoulPanelH, 6, 6); }));
        WriteAll(main / "toy_spexp.spr",
                 Looks("toy_spexp.spr", 2, 34, 6, false, [](int n) { return HudArtBar(n == 0 ? 0x40A0E0 : 0xD0B020); }));
        // A check box shows frame 1 while it is on (and, in the chat's strip, under the mouse).
        for (const HudArtLook& l : SampleChatFilterLooks())
            WriteAll(main / l.sprite, Looks(l.sprite, 4, kChatFilterW, kChatFilterH, false, [&l](int n) {
                         // Frames 1 and 3 are lit, 0 and 2 are not, so the on state shows in both
                         // halves of the four frames.
                         return HudArtToggle(kChatFilterW, kChatFilterH, l.caption, n % 2 == 1);
                     }));
        for (const HudArtLook& l : SampleChatTargetButtonLooks())
            WriteAll(main / l.sprite, Looks(l.sprite, 4, kChatTargetButtonW, kChatTargetButtonH, false, [&l](int n) {
                         return WindowArtButtonLook(kChatTargetButtonW, kChatTargetButtonH, 0x405070, l.caption, n);
                     }));
        for (const HudArtLook& l : kHudArtTargetChoices)
            WriteAll(main / l.sprite, Looks(l.sprite, 2, kHudArtChoiceW, kHudArtChoiceH, false, [&l](int n) {
                         return HudArtToggle(kHudArtChoiceW, kHudArtChoiceH, l.caption, n == 1);
                     }));
        // The character window's two side tabs (its own page and the link page) and the title
        // line's button that sets the chosen title.
        const HudArtLook sideTabs[] = {{"radio_vlm_Char_Info.spr", "Stats"}, {"radio_taehwaLink_char_info.spr", "Link"}};
        for (const HudArtLook& t : sideTabs)
            WriteAll(main / t.sprite, Looks(t.sprite, 2, 40, 16, false, [&t](int n) {
                         return HudArtToggle(40, 16, t.caption, n == 1);
                     }));
        WriteAll(main / "btn_VLM_CHAR_INFO.spr", Looks("btn_VLM_CHAR_INFO.spr", 4, 40, 16, false, [](int n) {
                     return WindowArtButtonLook(40, 16, 0x405070, "Stats", n);
                 }));
        WriteAll(main / "btn_Change30.spr", Looks("btn_Change30.spr", 4, 30, 16, false, [](int n) {
                     return WindowArtButtonLook(30, 16, 0x405070, "Set", n);
                 }));
        // The mini-game list: its titled ground and its OK, Cancel and Create buttons (shared
        // with the other small boxes that use them).
        for (const char* ground : {"dialog_appendixgame.spr", "dialog_appendixgame_make.spr"})
            WriteAll(main / ground, Looks(ground, 1, kSampleMiniGameListW, kSampleMiniGameListH, false, [ground](int) {
                         WindowArtPixels px = WindowArtGround(kSampleMiniGameListW, kSampleMiniGameListH, "Mini-games");
                         // Both grounds share the title and size, but only the list gets row
                         // plates. The name is wrapped in a string so that the text is compared,
                         // not the pointers.
                         if (std::string(ground) == "dialog_appendixgame.spr")
                             for (int k = 0; k < kSampleMiniGameRows; ++k)
                                 WindowArtCell(px, kSampleMiniGameListW, kSampleMiniGamePlateX,
                                               kSampleMiniGamePlateY + kSampleMiniGameRowStep * k, kSampleMiniGamePlateW,
                                               kSampleMiniGamePlateH);
                         return px;
                     }));
        const HudArtLook boxButtons[] = {{"btn_ok2.spr", "OK"}, {"btn_cancel22.spr", "Cancel"}, {"btn_minigame_make.spr", "Create"}};
        for (const HudArtLook& b : boxButtons)
            WriteAll(main / b.sprite, Looks(b.sprite, 4, kSampleMiniGameButtonW, kSampleMiniGameButtonH, false, [&b](int n) {
                         // Cancel alone is reddish; the other two buttons share the green.
                         const uint32_t rgb = std::string(b.sprite) == "btn_cancel22.spr" ? 0x603030 : 0x306040;
                         return WindowArtButtonLook(kSampleMiniGameButtonW, kSampleMiniGameButtonH, rgb, b.caption, n);
                     }));
        WriteAll(main / "check_1.spr", Looks("check_1.spr", 4, 16, 16, false, [](int n) { return HudArtCheckBox(n % 2 == 1); }));
        // The link bonuses' information box: the four percentages stand centred 60 pixels below
        // its top, 35 pixels in from its left and 56 apart; each gets its label above it.
        WriteAll(main / "Dialog_taehwaLink_buff_info.spr",
                 Looks("Dialog_taehwaLink_buff_info.spr", 1, kLinkInfoW, kLinkInfoH, false, [](int) {
                     WindowArtPixels px = WindowArtGround(kLinkInfoW, kLinkInfoH, "Link bonuses");
                     const std::vector<std::string>& labels = SampleLinkBonusLabels();
                     for (size_t k = 0; k < labels.size(); ++k)
                         WindowArtLabel(px, kLinkInfoW, kLinkInfoH, 35 + 56 * static_cast<int>(k) - TextWidth(labels[k]) / 2, 40,
                                        labels[k]);
                     return px;
                 }));
        WriteAll(main / "Radio_Setting.spr",
                 Looks("Radio_Setting.spr", 4, 16, 16, false, [](int n) { return HudArtRadio(n % 2 == 1); }));
    } catch (...) {
        // Files written before the failure stay on disk, so false can mean a partly replaced set.
        return false;
    }
    return true;
}

}  // namespace fixture
