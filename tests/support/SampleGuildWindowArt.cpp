#include "support/SampleGuildWindowArt.h"

#include <string>
#include <vector>

#include "support/FixtureDir.h"
#include "support/SamplePainter.h"
#include "support/SampleWindowArt.h"

namespace fixture {
namespace {

const std::vector<WindowArtButtonRow>& GuildPageButtons() {
    static const std::vector<WindowArtButtonRow> buttons = {
        // The guild side's five page tabs, left to right.
        {"radio_2a.spr", 80, 22, 0, "Guild", true},
        {"radio_2b.spr", 80, 22, 0, "Notices", true},
        {"radio_2c.spr", 80, 22, 0, "Members", true},
        {"radio_2d.spr", 80, 22, 0, "Relations", true},
        {"radio_2e.spr", 80, 22, 0, "Requests", true},
        // The alliance side's three page tabs.
        {"radio_mes_4a.spr", 80, 22, 0, "Notices", true},
        {"radio_mes_4b.spr", 80, 22, 0, "War", true},
        {"radio_mes_4c.spr", 80, 22, 0, "Guilds", true},
        // The buttons under the pages' lists, 73 pixels apart.
        {"btn_msg_guild_out.spr", 66, 22, 0x603030, "Leave", false},
        {"btn_GuildWhisper.spr", 66, 22, 0x405070, "Whisper", false},
        {"btn_ClassEdit.spr", 66, 22, 0x405070, "Rank", false},
        {"btn_GuildPersonPurge.spr", 66, 22, 0x603030, "Expel", false},
        {"btn_GuildBossChanage.spr", 66, 22, 0x405070, "Hand over", false},
        {"btn_GuildAdd.spr", 66, 22, 0x306040, "Add", false},
        {"btn_GuildDel.spr", 66, 22, 0x603030, "Remove", false},
        {"btn_GuildWarSay.spr", 66, 22, 0x603030, "War", false},
        {"btn_GuildWarCancel.spr", 66, 22, 0x405070, "Truce", false},
        {"btn_GuildJoinOK.spr", 66, 22, 0x306040, "Accept", false},
        {"btn_GuildJoinReject.spr", 66, 22, 0x603030, "Reject", false},
        {"btn_NoticeAdd.spr", 66, 22, 0x306040, "Write", false},
        {"btn_NoticeDel.spr", 66, 22, 0x603030, "Delete", false},
        {"btn_Guild_Mail.spr", 66, 22, 0x405070, "Mail", false},
        {"btn_Guild_ImgAdd.spr", 66, 22, 0x306040, "Mark", false},
        {"btn_Guild_ImgCancel.spr", 66, 22, 0x603030, "No mark", false},
        // The notice page's five notices, one small button each.
        {"btn_Guild_Number_1.spr", 20, 20, 0x405070, "1", false},
        {"btn_Guild_Number_2.spr", 20, 20, 0x405070, "2", false},
        {"btn_Guild_Number_3.spr", 20, 20, 0x405070, "3", false},
        {"btn_Guild_Number_4.spr", 20, 20, 0x405070, "4", false},
        {"btn_Guild_Number_5.spr", 20, 20, 0x405070, "5", false},
        // The benefits window beside it: its five page tabs and the donation page's buttons.
        {"radio_GuildBenefits1_Donate.spr", 80, 22, 0, "Donate", true},
        {"radio_GuildBenefits2_Rank.spr", 80, 22, 0, "Rank", true},
        {"radio_GuildBenefits3_Member.spr", 80, 22, 0, "Members", true},
        {"radio_GuildBenefits4_GreaterBenefits.spr", 80, 22, 0, "Greater", true},
        {"radio_GuildBenefits5_Buff.spr", 80, 22, 0, "Buffs", true},
        {"Btn_GuildDonate.spr", 66, 22, 0x306040, "Money", false},
        {"Btn_GuildBenefitsBuyLog.spr", 66, 22, 0x405070, "Log", false},
        {"Btn_GuildFameDonate.spr", 66, 22, 0x306040, "Fame", false},
    };
    return buttons;
}

// The plate of level n: the stone in the middle, with its level on it, and around it the guild
// page's labels and the frames of its benefit slots (their icons are drawn before the stone, so
// the frames' insides stay clear), each where the page draws its value.
std::vector<uint32_t> GuildStonePixels(int n) {
    const int w = kGuildStoneW, h = kGuildStoneH;
    std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0);
    // The window's (x, y) in the plate.
    const int ox = w / 2 - kGuildStoneX, oy = h / 2 - kGuildStoneY;
    const int bx = w / 2 - kGuildStoneBlockW / 2, by = h / 2 - kGuildStoneBlockH / 2;
    const int bw = kGuildStoneBlockW, bh = kGuildStoneBlockH;
    Fill(px, w, bx + 4, by, bx + bw - 4, by + bh, 0xFF000000u | kGuildStoneRgb);
    Fill(px, w, bx, by + 4, bx + bw, by + bh - 4, 0xFF000000u | kGuildStoneRgb);
    Frame(px, w, bx + 4, by + 4, bx + bw - 4, by + bh - 4, 0xFF000000u | Shade(kGuildStoneRgb, 140));
    // The page draws frame 0 while it knows no level: that stone bears no number.
    if (n > 0) {
        const std::string level = "Lv " + std::to_string(n);
        DrawText(px, w, h, (w - TextWidth(level)) / 2, (h - TextHeight()) / 2, level, 0xFFFFFF);
    }
    for (const GuildPageLabel& l : GuildPageLabels()) {
        const int width = TextWidth(l.text);
        const int x = l.align == GuildLabelAlign::Centre ? l.x - width / 2 : l.align == GuildLabelAlign::Right ? l.x - width : l.x;
        WindowArtLabel(px, w, h, ox + x, oy + l.y, l.text);
    }
    for (int k = 0; k < 5; ++k) {
        const int x = ox + kGuildBenefitSlotX + kGuildBenefitSlotStep * k, y = oy + kGuildBenefitSlotY;
        Frame(px, w, x, y, x + kGuildBenefitSlotSide, y + kGuildBenefitSlotSide, 0xFF5A6C88u);
    }
    return px;
}

// Level l's picture in state 0 (locked), 1 (ready) or 2 (held).
std::vector<uint32_t> GuildBenefitIconPixels(const GuildBenefitIconLook& l, int level, int state) {
    static const uint32_t kGround[] = {0x2A2E36, kGuildBenefitReadyRgb, kGuildBenefitHeldRgb};
    static const char* const kState[] = {"locked", "ready", "held"};
    std::vector<uint32_t> px(static_cast<size_t>(l.w) * l.h, 0xFF000000u | kGround[state]);
    Frame(px, l.w, 0, 0, l.w, l.h, 0xFF000000u | Shade(kGround[state], 180));
    const std::string name = std::string(l.kind) + " " + std::to_string(level);
    const int y = (l.h - TextHeight()) / 2;
    DrawText(px, l.w, l.h, 6, y, name, state == 0 ? 0xA0A8B8 : 0xFFFFFF);
    DrawText(px, l.w, l.h, l.w - 6 - TextWidth(kState[state]), y, kState[state], state == 0 ? 0xA0A8B8 : 0xFFE0A0);
    return px;
}

// The benefits window: its title band, its donated and points lines and the donation list's
// place.
WindowArtPixels GuildBenefitsGround(const WindowArtGroundLook& g) {
    WindowArtPixels px = WindowArtGround(g.w, g.h, g.title);
    WindowArtLabel(px, g.w, g.h, 180, 43, "Donated");
    WindowArtLabel(px, g.w, g.h, 180, 66, "Points");
    WindowArtCell(px, g.w, 35, 230, 376, 130);
    return px;
}

}  // namespace

const std::vector<GuildBenefitIconLook>& GuildBenefitIconLooks() {
    // Each ends well before the cost written right of it, whose text may start left of its
    // place: at x 260 on the rank and buff pages (the pictures from x 28 and 27, 25 and 27
    // apart), at x 220 on the others (from x 27, 41 apart).
    static const std::vector<GuildBenefitIconLook> looks = {
        {"img_GuildGradeIcon.spr", "Guild grade", 10, 196, 22},
        {"img_GuildMemberUPIcon.spr", "Members", 4, 160, 36},
        {"img_GuildGreaterBenefitsIcon.spr", "Greater benefit", 4, 160, 36},
        {"img_GuildBuffIcon.spr", "Guild buff", 6, 196, 24},
    };
    return looks;
}

const std::vector<GuildPageLabel>& GuildPageLabels() {
    // The values' places: name (77, 265), master (77, 303), members (188, 226). Labels over the
    // left and middle columns, the benefit row's over its first slot. The page draws nothing
    // else, so no other label stands on it.
    using A = GuildLabelAlign;
    static const std::vector<GuildPageLabel> labels = {
        {77, 249, "Guild", A::Centre},
        {77, 287, "Master", A::Centre},
        {188, 210, "Members", A::Centre},
        {kGuildBenefitSlotX, 268, "Benefits", A::Left},
    };
    return labels;
}

bool WriteSampleGuildWindowArt(const std::filesystem::path& localeRoot) {
    static const std::vector<WindowArtGroundLook> grounds = {
        {"Dialog_GuildBenefits.spr", kGuildBenefitsW, kGuildBenefitsH, "Guild benefits"}};
    if (!WriteWindowArtSet(localeRoot / "Ui" / "Main", grounds, GuildBenefitsGround, GuildPageButtons())) return false;
    try {
        // Over the plain squares of the interface's sprite table.
        for (const GuildBenefitIconLook& l : GuildBenefitIconLooks())
            WriteAll(localeRoot / "Ui" / "Main" / l.sprite, Looks(l.sprite, 3 * l.levels, l.w, l.h, false, [&l](int n) {
                         return GuildBenefitIconPixels(l, n % l.levels + 1, n / l.levels);
                     }));
        // The stone is one of the pictures the client loads at start-up, by name from the
        // loading folder: it takes the place of the plain square written there first.
        WriteAll(localeRoot / "Ui" / "Load" / "munpa_stone.spr",
                 Looks("munpa_stone.spr", kGuildStoneFrames, kGuildStoneW, kGuildStoneH, true, GuildStonePixels));
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace fixture
