/*
 * Answers both the list of picture names and the lookup of a single look from one table. The
 * motions of the three animations are written separately, one .mot file each, under the base names
 * their pictures have in that table. A new animation therefore needs its name in both lists.
 */
#include "support/SampleDungeonHudArt.h"

#include "support/FixtureDir.h"
#include "support/MotionWriter.h"

namespace fixture {
namespace {
struct DungeonLook {
    const char* name;
    InterfaceLook look;
};
// These names carry no extension, because each one serves as the motion's own name and gets ".mot"
// added for its file; the look table holds the same names with ".spr".
const char* const kDungeonAnimations[] = {"img_InfinityDungeon_Title_Logo", "img_InfinityDungeon_AllClear_Success",
                                          "img_InfinityDungeon_AllClear_Fail"};
const DungeonLook kDungeonLooks[] = {
    {"img_InfDun_StageTime.spr", {200, 34, 1, 0x202838}},
    {"img_Infinity_Dungeon_Cash_Use.spr", {120, 20, 1, 0x806020}},
    {"Number4.spr", {10, 14, 10, 0x405060}},
    {"img_InfDun_MainUI_1P.spr", {300, 90, 1, 0x282030}},
    {"Number2.spr", {18, 22, 10, 0x604030}},
    {"img_InfDun_Stage.spr", {180, 50, 1, 0x303848}},
    {"Number3.spr", {30, 40, 10, 0x506040}},
    {"Number5.spr", {40, 50, 11, 0x704030}},
    {"img_InfDun_RegenCountDown.spr", {420, 40, 1, 0x402020}},
    {"img_InfinityDungeon_Title_Logo.spr", {320, 100, 4, 0x483020}},
    {"img_InfinityDungeon_AllClear_Success.spr", {320, 100, 4, 0x204830}},
    {"img_InfinityDungeon_AllClear_Fail.spr", {320, 100, 4, 0x482020}},
    {"Dialog_Infdun_EnterRank_1P.spr", {520, 460, 1, 0x202838}},
    {"Dialog_Infdun_EndRank1P.spr", {520, 460, 1, 0x282038}},
    {"Btn_Infdun_CloseWindow.spr", {110, 34, 4, 0x604040}},
    {"Dialog_Infdun_UseCash.spr", {300, 240, 1, 0x203028}},
    {"btn_Cancel_w56.spr", {56, 20, 4, 0x604040}},
    {"Dialog_AD_Raid_Ranking.spr", {640, 560, 5, 0x281C1C}},
    {"img_AD_Raid_HP.spr", {300, 16, 1, 0xC02020}},
    {"Radio_AD_Raid_Result.spr", {90, 26, 4, 0x504030}},
    {"Radio_AD_Raid_Reward.spr", {90, 26, 4, 0x504030}},
    {"Radio_AD_Raid_Help.spr", {90, 26, 4, 0x504030}},
    {"Radio_AD_Raid_topRank.spr", {100, 24, 4, 0x405030}},
    {"Radio_AD_Raid_CutLine.spr", {100, 24, 4, 0x405030}},
    {"Radio_AD_Raid_RankReward.spr", {60, 40, 4, 0x304050}},
    {"Radio_AD_Raid_PointReward.spr", {60, 40, 4, 0x304050}},
};
}  // namespace

// The names are gathered in table order on the first call. Later calls return the same vector, so
// the reference stays valid.
const std::vector<std::string>& DungeonHudSpriteNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const DungeonLook& l : kDungeonLooks) out.push_back(l.name);
        return out;
    }();
    return names;
}

// The output is written only on a match, so after a false result the caller's look still holds its
// earlier value.
bool DungeonHudSpriteLook(const std::string& name, InterfaceLook* out) {
    for (const DungeonLook& l : kDungeonLooks)
        if (name == l.name) {
            *out = l.look;
            return true;
        }
    return false;
}

bool WriteDungeonHudMotions(const std::filesystem::path& interfaceFolder) {
    // An exception while building or writing a motion becomes a false result. The files are
    // written one after another, so those finished before the failure stay in the folder.
    try {
        for (const char* a : kDungeonAnimations) {
            MotionRecord rec;
            rec.name = a;
            MotionActionRecord act;
            act.name = "play";
            // The four frames differ only in the number 0 to 3 that f supplies.
            for (int f = 0; f < 4; ++f) act.frames.push_back(Frame(6, static_cast<int16_t>(f)));
            rec.actions.push_back(act);
            WriteAll(interfaceFolder / (std::string(a) + ".mot"), WriteMotion(rec));
        }
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace fixture
