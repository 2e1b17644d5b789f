/*
 * Paints the grounds of the friend menu and the information window and hands them, with the menu's
 * entries, to the shared window art writer. One painter serves both grounds and tells them apart
 * by sprite name.
 */
#include "support/SampleFriendProfileArt.h"

#include <string>
#include <vector>

#include "support/SamplePainter.h"
#include "support/SampleWindowArt.h"

namespace fixture {
namespace {

// The window's nineteen equipment places, each 37 x 37, where the window puts them.
struct FriendEquipPlace {
    int x, y;
};
// Top-left corners. The order does not matter to the painter, which gives every place the same
// cell. The rightmost ends at 227 + 37 = 264 and the lowest at 191 + 37 = 228, within the 280 x
// 240 window.
constexpr FriendEquipPlace kFriendEquipPlaces[] = {
    {113, 74},  {113, 112}, {189, 73},  {227, 73},  {151, 74},  {189, 113}, {151, 111},
    {113, 32},  {113, 149}, {151, 149}, {189, 149}, {227, 32},  {189, 191}, {227, 191},
    {151, 191}, {227, 112}, {227, 148}, {151, 32},  {189, 32},
};
constexpr int kFriendEquipPlaceSide = 37;

const std::vector<WindowArtButtonRow>& FriendMenuEntries() {
    static const std::vector<WindowArtButtonRow> entries = {
        {"btn_mes_equip_info.spr", kFriendMenuEntryW, kFriendMenuEntryH, kFriendMenuProfileRgb, kFriendMenuProfileCaption,
         false},
        {"btn_mes_send_letter.spr", kFriendMenuEntryW, kFriendMenuEntryH, 0x405070, "Letter", false},
        {"btn_mes_party_request.spr", kFriendMenuEntryW, kFriendMenuEntryH, 0x306040, "Party", false},
        {"btn_mes_guild_info.spr", kFriendMenuEntryW, kFriendMenuEntryH, 0x405070, "Guild", false},
    };
    return entries;
}

WindowArtPixels FriendProfileGroundPixels(const WindowArtGroundLook& g) {
    WindowArtPixels px = WindowArtGround(g.w, g.h, g.title);
    // The name must match the one in FriendProfileGrounds, or the window stays a bare titled
    // ground without well, plate and cells.
    if (std::string(g.sprite) != "dialog_mes_userinfo.spr") return px;
    WindowArtCell(px, g.w, kFriendFigureWellX, kFriendFigureWellY, kFriendFigureWellW, kFriendFigureWellH);
    // Fill takes two corners, not a size: the plate runs from (8, 201) up to (108, 235). The
    // colour constant has no alpha, so the top byte is set here to make it opaque.
    Fill(px, g.w, kFriendLinesPlateX, kFriendLinesPlateY, kFriendLinesPlateX + kFriendLinesPlateW,
         kFriendLinesPlateY + kFriendLinesPlateH, 0xFF000000u | kFriendLinesPlateRgb);
    for (const FriendEquipPlace& p : kFriendEquipPlaces)
        WindowArtCell(px, g.w, p.x, p.y, kFriendEquipPlaceSide, kFriendEquipPlaceSide);
    return px;
}

const std::vector<WindowArtGroundLook>& FriendProfileGrounds() {
    static const std::vector<WindowArtGroundLook> grounds = {
        {"dialog_friend_info.spr", kFriendMenuW, kFriendMenuH, ""},
        {"dialog_mes_userinfo.spr", kFriendProfileW, kFriendProfileH, kFriendProfileTitle},
    };
    return grounds;
}

}  // namespace

bool WriteSampleFriendProfileArt(const std::filesystem::path& localeRoot) {
    return WriteWindowArtSet(localeRoot / "Ui" / "Main", FriendProfileGrounds(), FriendProfileGroundPixels,
                             FriendMenuEntries());
}

}  // namespace fixture
