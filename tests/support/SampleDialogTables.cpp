/*
 * Holds fixed sample data and hands out pointers or references into it. Looks are found by a
 * linear search on the file name, while the dungeon pictures and rows are built on the first call
 * and shared by later ones. The rows use the same two picture names that the picture list and the
 * look table carry, so renaming a picture means changing all three.
 */
#include "support/SampleDialogTables.h"

namespace fixture {
namespace {
struct Look {
    const char* name;
    InterfaceLook look;
};
// The lookup compares names with case, and the entries mix "dialog_" and "Dialog_", so each must
// be spelled exactly as it is asked for.
const Look kLooks[] = {
    {"dialog_auction_buy.spr", {880, 600, 1, 0x30384A}},
    {"dialog_auction_sell.spr", {880, 600, 1, 0x30384A}},
    {"dialog_auction_impeye.spr", {880, 580, 1, 0x30384A}},
    {"dialog_cash_buy.spr", {300, 450, 1, 0x403830}},
    {"dialog_Recommend_Cash_Item_BUY.spr", {300, 450, 1, 0x403830}},
    {"dialog_recycle_main.spr", {440, 360, 1, 0x304030}},
    {"dialog_UnificationBar_Enchant.spr", {246, 50, 1, 0x383040}},
    {"Recommend_Cash_Window.spr", {290, 370, 1, 0x403830}},
    {"dialog_EnergyBlast.spr", {120, 60, 2, 0x402828}},
    {"Dialog_Shop_Pvppoint.spr", {320, 390, 2, 0x383828}},
    {"dialog_lookchange.spr", {370, 340, 1, 0x303040}},
    {"Dialog_Battle_versers.spr", {500, 400, 1, 0x303030}},
    {"dialog_Ranking_Event.spr", {430, 600, 1, 0x283848}},
    {"Dialog_shop.spr", {320, 400, 1, 0x383828}},
    {"Dialog_YutNoriBoard.spr", {760, 600, 1, 0x403820}},
    {"Dialog_YutNoriRule.spr", {440, 610, 1, 0x403820}},
    {"Dialog_DonateStone.spr", {300, 300, 1, 0x283840}},
    {"dialog_EventIntergration.spr", {900, 620, 1, 0x302838}},
    {"Dialog_Equip_Refine.spr", {250, 390, 1, 0x383030}},
    {"Dialog_Upgrade_Item.spr", {240, 360, 1, 0x383030}},
    {"btn_Indun_Sample1.spr", {190, 64, 4, 0x605040}},
    {"btn_Indun_Sample2.spr", {190, 64, 4, 0x406050}},
};
}  // namespace

// The result points into a constant table, so it stays valid for the whole run and must not be
// freed.
const InterfaceLook* SampleDialogTableLook(const std::string& name) {
    for (const Look& l : kLooks)
        if (name == l.name) return &l.look;
    return nullptr;
}

const std::vector<std::string>& SampleDungeonPictures() {
    // Each picture stands here once although two rows use it.
    static const std::vector<std::string> pictures = {"btn_Indun_Sample1.spr", "btn_Indun_Sample2.spr"};
    return pictures;
}

const std::vector<IndunUiRow>& SampleDungeonRows() {
    // Members left out at the end of a row take their defaults. The tower's row spells out its
    // zeros only to reach the last value, 2.
    static const std::vector<IndunUiRow> rows = {
        {38100, 38100, 1, 1, "btn_Indun_Sample1.spr", {"Mossy Cave", "Level 10 and up", "A party of four", "Cave loot", ""},
         8991013, 8991014},
        // Entered at once: Enter asks the field server for its dungeon.
        {38101, 38101, 1, 1, "btn_Indun_Sample2.spr", {"Old Tower", "Level 20 and up", "Alone", "Tower loot", ""},
         8991013, -1, kSampleTowerDungeon, 0, 0, 0, 0, 0, 0, 2},
        {38102, 38102, 1, 2, "btn_Indun_Sample1.spr", {"Sunken Hall", "Level 30 and up", "Any party", "", ""}},
        {38103, 38103, 0, 0, "btn_Indun_Sample2.spr", {"Quiet Field", "Any level", "", "", ""}},
    };
    return rows;
}

}  // namespace fixture
