#include "support/SampleGuildWindowArt.h"

#include <vector>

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

// The benefits window: its title band, its points line and the donation list's place.
WindowArtPixels GuildBenefitsGround(const WindowArtGroundLook& g) {
    WindowArtPixels px = WindowArtGround(g.w, g.h, g.title);
    WindowArtLabel(px, g.w, g.h, 180, 66, "Points");
    WindowArtCell(px, g.w, 35, 230, 376, 130);
    return px;
}

}  // namespace

bool WriteSampleGuildWindowArt(const std::filesystem::path& localeRoot) {
    // As wide as the guild window it stands beside, tall enough for the donation list.
    static const std::vector<WindowArtGroundLook> grounds = {{"Dialog_GuildBenefits.spr", 450, 380, "Guild benefits"}};
    return WriteWindowArtSet(localeRoot / "Ui" / "Main", grounds, GuildBenefitsGround, GuildPageButtons());
}

}  // namespace fixture
