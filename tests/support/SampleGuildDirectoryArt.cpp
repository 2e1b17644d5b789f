/*
 * Writes three window grounds and three button pictures under Ui/Main of the given locale folder;
 * the ground painter picks each window's extras by sprite name.
 */
#include "support/SampleGuildDirectoryArt.h"

#include <string>
#include <vector>

#include "support/SampleWindowArt.h"

namespace fixture {
namespace {

// The alliance window's lines: each guild's name over its master's.
WindowArtPixels GuildDirectoryGround(const WindowArtGroundLook& g) {
    WindowArtPixels px = WindowArtGround(g.w, g.h, g.title);
    // The cell starts two pixels left of and above the list at (18, 71) and ends at y 323, clear
    // of the view button at 346.
    if (std::string(g.sprite) == "Dialog_AllAlliList.spr") WindowArtCell(px, g.w, 16, 69, 198, 254);
    if (std::string(g.sprite) != "Dialog_AlliList.spr") return px;
    // Three pairs: even k is a guild, so y 75 reads Guild and 96 Master; the values start at x
    // 116.
    constexpr int kRows[] = {75, 96, 157, 178, 205, 226};
    for (int k = 0; k < 6; ++k) WindowArtLabel(px, g.w, g.h, 20, kRows[k], k % 2 ? "Master" : "Guild");
    return px;
}

}  // namespace

bool WriteSampleGuildDirectoryArt(const std::filesystem::path& localeRoot) {
    // A sprite renamed here must also change in GuildDirectoryGround, or its window keeps only the
    // titled ground.
    static const std::vector<WindowArtGroundLook> grounds = {
        {"Dialog_other_guild_Info.spr", kGuildCardW, kGuildCardH, kGuildCardTitle},
        {"Dialog_AllAlliList.spr", kAllianceListW, kAllianceListH, kAllianceListTitle},
        {"Dialog_AlliList.spr", kAllianceInfoW, kAllianceInfoH, kAllianceInfoTitle},
    };
    static const std::vector<WindowArtButtonRow> buttons = {
        {"btn_JoinRequest.spr", kGuildCardButtonW, kDirectoryButtonH, 0x306040, "Join", false},
        {"Btn_other_guild_Cancel.spr", kGuildCardButtonW, kDirectoryButtonH, 0x603030, kGuildCardWithdrawCaption, false},
        {"btn_alliview.spr", kAllianceViewW, kDirectoryButtonH, 0x405070, kAllianceViewCaption, false},
    };
    return WriteWindowArtSet(localeRoot / "Ui" / "Main", grounds, GuildDirectoryGround, buttons);
}

}  // namespace fixture
