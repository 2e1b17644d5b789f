#include "support/SampleNpcWindowArt.h"

#include <cstdint>
#include <string>
#include <utility>

#include "support/FixtureDir.h"
#include "support/SamplePainter.h"
#include "support/SampleWindowArt.h"
#include "support/SpriteWriter.h"

namespace fixture {
namespace {

const std::vector<WindowArtButtonRow>& NpcWindowButtons() {
    static const std::vector<WindowArtButtonRow> buttons = {
        // The auction: the list's column headings (as wide as the columns they sort), its pages,
        // the search and the purchase (its switch between buying and selling is written below).
        {"btn_auction_item_name_buy.spr", 218, 20, 0x34486A, "Item", false},
        {"btn_auction_item_level_buy.spr", 34, 20, 0x34486A, "Lv", false},
        {"btn_auction_item_price_buy.spr", 108, 20, 0x34486A, "Price", false},
        {"btn_auction_item_limite_time.spr", 100, 20, 0x34486A, "Time left", false},
        {"btn_auction_item_name_sell.spr", 218, 20, 0x34486A, "Item", false},
        {"btn_auction_item_level_sell.spr", 34, 20, 0x34486A, "Lv", false},
        {"btn_auction_item_price_sell.spr", 108, 20, 0x34486A, "Price", false},
        {"btn_auction_item_limit_sell.spr", 100, 20, 0x34486A, "Time left", false},
        {"btn_auction_page_left.spr", 20, 20, 0x405070, "<", false},
        {"btn_auction_page_right.spr", 20, 20, 0x405070, ">", false},
        {"btn_aucton_search.spr", 70, 22, 0x405070, "Search", false},
        {"btn_auction_buy.spr", 70, 22, 0x306040, "Buy", false},
        {"btn_auctionclose.spr", kCloseButtonSide, kCloseButtonSide, 0x803030, "x", false},
        // The appearance window: its three pages and its three buttons.
        {"radio_Eye.spr", 58, 22, 0, "Eyes", true},
        {"radio_Hair.spr", 58, 22, 0, "Hair", true},
        {"radio_skin.spr", 58, 22, 0, "Skin", true},
        {"btn_Reset.spr", 54, 22, 0x405070, "Reset", false},
        {"btn_Equip_Clear.spr", 54, 22, 0x603030, "Undress", false},
        {"btn_ChangeOk.spr", 54, 22, 0x306040, "Change", false},
        // The exchanges' trade and leave buttons.
        {"btn_BloodSeed_Exchange.spr", 60, 22, 0x306040, "Trade", false},
        {"btn_BloodSeed_Exit.spr", 60, 22, 0x603030, "Leave", false},
        // The dungeon entry: its four ways in, its five levels and its buttons.
        {"RADIO_HELL_SCENARIO.spr", 60, 22, 0, "Story", true},
        {"RADIO_HELL_NORMAL.spr", 60, 22, 0, "Normal", true},
        {"RADIO_HELL_SPECIAL.spr", 60, 22, 0, "Special", true},
        {"RADIO_HELL_STAGEWARP.spr", 60, 22, 0, "Floors", true},
        {"RADIO_HELL_1.spr", 20, 22, 0, "1", true},
        {"RADIO_HELL_2.spr", 20, 22, 0, "2", true},
        {"RADIO_HELL_3.spr", 20, 22, 0, "3", true},
        {"RADIO_HELL_4.spr", 20, 22, 0, "4", true},
        {"RADIO_HELL_5.spr", 20, 22, 0, "5", true},
        {"BTN_HELL_ENTER.spr", 70, 24, 0x306040, "Enter", false},
        {"BTN_HELL_WARP_STAGE.spr", 70, 24, 0x405070, "Go there", false},
        {"BTN_HELL_CLOSE.spr", 60, 22, 0x603030, "Close", false},
        // The talk's own close button, under its answers.
        {"btn_npcsay_close.spr", 54, 22, 0x405070, "Close", false},
        // The dungeon's ranking: the way on to its token window.
        {"Btn_Infdun_Enter.spr", 110, 34, 0x306040, "Enter", false},
        {"btn_Cancel_w56.spr", 56, 20, 0x603030, "Cancel", false},
        // The parcel service's buttons (its three tabs are written with their pages, below).
        {"btn_ParcelServiceSend.spr", 54, 22, 0x306040, "Send", false},
        {"btn_ParcelServiceCancel.spr", 54, 22, 0x603030, "Cancel", false},
        {"btn_ParcelServiceRecv.spr", 54, 22, 0x306040, "Take", false},
        {"btn_ParcelServiceItemReset.spr", 54, 20, 0x405070, "Clear", false},
        {"ParcelGarBage.spr", 16, 16, 0x505050, "T", false},
        // The item service panel's start, cancel and close.
        {"btn_dialog_start.spr", 50, 22, 0x306040, "Start", false},
        {"btn_Dialog_Cancel.spr", 50, 22, 0x603030, "Cancel", false},
        {"btn_dialog_close.spr", 50, 22, 0x405070, "Close", false},
        // The helpful items beside it, each with its buy button.
        {"btn_Recommend_Cash_Item.spr", 50, 18, 0x705040, "Buy", false},
        // The ranking event's rewards: its two pages, the two lists of each and its close.
        {"radio_Event_Reward.spr", 86, 22, 0, "Rewards", true},
        {"radio_Event_Ranking.spr", 86, 22, 0, "Ranking", true},
        {"radio_Reward_Point.spr", 80, 22, 0, "By points", true},
        {"radio_Reward_Ranking.spr", 80, 22, 0, "By place", true},
        {"radio_Ranking_No1.spr", 80, 22, 0, "Leaders", true},
        {"radio_Ranking_CutLine.spr", 80, 22, 0, "Cut line", true},
        {"btn_Ranking_Close.spr", 60, 22, 0x603030, "Close", false},
        // The festival window of the event NPC: its close and its attendance page's tab.
        {"btn_attenditem_close.spr", 16, 16, 0x803030, "x", false},
        {"btn_IntergrationAttendance.spr", 120, 22, 0, "Attendance", true},
        // The auction's sell window: its registration and take-back, the pages of its list, and
        // the buy button of each of its five paid options.
        {"btn_auction_sell.spr", 70, 22, 0x306040, "Register", false},
        {"btn_auction_takeback.spr", 70, 22, 0x603030, "Take back", false},
        {"btn_auction_sell_page_left.spr", 20, 20, 0x405070, "<", false},
        {"btn_auction_sell_page_right.spr", 20, 20, 0x405070, ">", false},
        {"btn_auction_register_period_charge.spr", 40, 20, 0x705040, "Buy", false},
        {"btn_auction_item_color_charge.spr", 40, 20, 0x705040, "Buy", false},
        {"btn_auction_register_max_charge.spr", 40, 20, 0x705040, "Buy", false},
        {"btn_auction_register_first_charge.spr", 40, 20, 0x705040, "Buy", false},
        {"btn_auction_background_highlight_charge.spr", 40, 20, 0x705040, "Buy", false},
    };
    return buttons;
}

// What each ground frames besides its title: the places its lists, grids and slots fill.
WindowArtPixels NpcWindowGroundPixels(const WindowArtGroundLook& g) {
    WindowArtPixels px = WindowArtGround(g.w, g.h, g.title);
    const std::string sprite = g.sprite;
    if (sprite == "dialog_auction_buy.spr") {
        // The search on the left (the name, the level and price ranges, the two kinds), the
        // list of lots on the right under its headings.
        const std::pair<int, const char*> labels[] = {{106, "Name"}, {138, "Level"}, {171, "Price from"}, {197, "to"}};
        for (const auto& [y, text] : labels) WindowArtLabel(px, g.w, g.h, 20, y, text);
        const int cells[][4] = {{90, 104, 225, 121}, {90, 136, 140, 153}, {147, 136, 197, 153},
                                {108, 169, 240, 186}, {108, 195, 240, 212}, {35, 254, 269, 273}, {35, 283, 269, 302}};
        for (const auto& c : cells) WindowArtCell(px, g.w, c[0], c[1], c[2] - c[0], c[3] - c[1]);
        WindowArtCell(px, g.w, 285, 115, 486, 394);
        WindowArtLabel(px, g.w, g.h, kSampleAuctionGoldLabelX, kSampleAuctionGoldLabelY, "Gold");
    } else if (sprite == "dialog_auction_sell.spr") {
        WindowArtLabel(px, g.w, g.h, kSampleAuctionGoldLabelX, kSampleAuctionGoldLabelY, "Gold");
        // The bag's page on the left with the item to sell and its price under it, the list of
        // the player's lots on the right, and the five paid options (each named above its list)
        // with the fee under the bag.
        WindowArtCell(px, g.w, 30, 119, 226, 152);
        const std::pair<std::pair<int, int>, const char*> labels[] = {
            {{20, 300}, "Item"}, {{120, 294}, "Price"}, {{20, 413}, "Fee"}, {{324, 393}, "Listing period"},
            {{566, 393}, "Name colour"}, {{83, 473}, "Listing limit"}, {{324, 473}, "First place"}, {{566, 473}, "Highlight"}};
        for (const auto& [at, text] : labels) WindowArtLabel(px, g.w, g.h, at.first, at.second, text);
        const int cells[][4] = {{47, 290, 36, 36},  {118, 309, 135, 17}, {83, 410, 152, 20},  {322, 408, 189, 22},
                                {564, 408, 189, 22}, {81, 488, 189, 22}, {322, 488, 189, 22}, {564, 488, 189, 22}};
        for (const auto& c : cells) WindowArtCell(px, g.w, c[0], c[1], c[2], c[3]);
        WindowArtCell(px, g.w, 285, 115, 486, 199);
    } else if (sprite == "dialog_BeautyShop.spr") {
        WindowArtCell(px, g.w, 14, 56, 172, 290);  // the figure trying the look on
        WindowArtCell(px, g.w, 196, 54, 156, 230);
    } else if (sprite == "Dialog_Event.spr") {
        WindowArtCell(px, g.w, 22, 75, g.w - 44, 195);
    } else if (sprite == "dialog_hell_exchange.spr") {
        WindowArtCell(px, g.w, 4, 91, 320, 254);
    } else if (sprite == "dialog_protect.spr") {
        WindowArtCell(px, g.w, 4, 91, 320, 254);
    } else if (sprite == "dialog_EventIntergration.spr") {
        WindowArtCell(px, g.w, 150, 40, g.w - 160, g.h - 50);  // the open page right of the page tabs
    } else if (sprite == "img_AttendItem_main.spr") {
        // The attendance page's head: what the page is for, over the row of the days' rewards.
        WindowArtLabel(px, g.w, g.h, 20, 34, "Come each day of the festival and mark your attendance:");
        WindowArtLabel(px, g.w, g.h, 20, 52, "each day marked gives that day's reward.");
    } else if (sprite == "Dialog_Hell.spr") {
        WindowArtCell(px, g.w, 10, 56, 480, 229);
        WindowArtLabel(px, g.w, g.h, 20, 333, "Level");
    } else if (sprite == "dialog_ParcelService.spr") {
        WindowArtCell(px, g.w, 10, 56, g.w - 20, 212);
    } else if (sprite == "Dialog_Captions.spr") {
        // The three cells of the enchantment's layout: the item, its stone, the charm below.
        for (const auto& [x, y] : {std::pair{45, 193}, std::pair{175, 193}, std::pair{110, 263}})
            WindowArtCell(px, g.w, x, y, 34, 34);
    } else if (sprite == "Recommend_Cash_Window.spr") {
        for (int y : {87, 193, 301}) WindowArtCell(px, g.w, 22, y, 34, 34);
    } else if (sprite == "dialog_Recommend_Cash_Item_BUY.spr") {
        WindowArtLabel(px, g.w, g.h, 20, 377, "Your cash");  // beside the balance it shows
    } else if (sprite == "Dialog_Infdun_EnterRank_1P.spr") {
        // Over the player's own best and the first place, and over the ranking list below them.
        for (int y : {40, 140})
            for (const auto& [x, heading] : {std::pair{53, "Rank"}, std::pair{140, "Name"}, std::pair{250, "Floor"},
                                             std::pair{355, "Time"}})
                WindowArtLabel(px, g.w, g.h, x, y, heading);
        WindowArtCell(px, g.w, 55, 162, 410, 238);
    } else if (sprite == "Dialog_Infdun_UseCash.spr") {
        // The two paid options, each chosen (left box) or not (right box), and the tokens they take.
        WindowArtLabel(px, g.w, g.h, 140, 56, "Yes");
        WindowArtLabel(px, g.w, g.h, 192, 56, "No");
        WindowArtLabel(px, g.w, g.h, 20, 78, "Paid option 1");
        WindowArtLabel(px, g.w, g.h, 20, 111, "Paid option 2");
        WindowArtLabel(px, g.w, g.h, 40, 143, "Tokens");  // left of the count: needed / held
    } else if (sprite == "dialog_Ranking_Event.spr") {
        WindowArtCell(px, g.w, 104, 143, 318, 394);  // the lists' place, ten rows of 39
    }
    return px;
}

}  // namespace

const std::vector<WindowArtGroundLook>& SampleNpcWindowGrounds() {
    static const std::vector<WindowArtGroundLook> grounds = {
        {"dialog_BeautyShop.spr", 400, 390, "Change your looks"},
        {"dialog_auction_buy.spr", 880, 600, "Auction"},
        {"dialog_auction_sell.spr", 880, 600, "Auction"},
        {"Dialog_Event.spr", 300, 320, "Event"},
        {"dialog_hell_exchange.spr", 336, 390, "Exchange"},
        {"Dialog_Hell.spr", 500, 390, "The Old Tower"},
        {"dialog_ParcelService.spr", 320, 310, "Parcel service"},
        {"Dialog_Captions.spr", 250, 380, "Item service"},
        {"Recommend_Cash_Window.spr", 290, 370, "Helpful items"},
        {"dialog_Recommend_Cash_Item_BUY.spr", 300, 450, "Buy with cash"},
        {"dialog_Ranking_Event.spr", 430, 600, "Ranking rewards"},
        // The dungeon's ranking before the way in, and its token window.
        {"Dialog_Infdun_EnterRank_1P.spr", 520, 460, "Dungeon ranking"},
        {"Dialog_Infdun_UseCash.spr", 300, 240, "Dungeon tokens"},
        // The event NPC's windows: her exchange and the festival window on its attendance page.
        {"dialog_protect.spr", 336, 390, "Exchange"},
        {"dialog_EventIntergration.spr", 900, 620, "Festival"},
        {"img_AttendItem_main.spr", 560, 80, "Festival attendance"},
    };
    return grounds;
}

// The auction's switch between its buy and sell windows: each of its two buttons shows frame 1
// while the other window is up and frame 0 while its own is, so its chosen look is frame 0 (a
// radio button's chosen look, frame 1, lit the other window's button).
bool WriteAuctionSwitchNpcWindowArt(const std::filesystem::path& main) {
    for (const auto& [file, caption] : SampleAuctionSwitch())
        WriteAll(main / file, Looks(file, 2, kSampleAuctionSwitchW, kSampleAuctionSwitchH, false, [caption = caption](int n) {
                     return WindowArtTabLook(caption, n == 0 ? 2 : 0, kSampleAuctionSwitchW);
                 }));
    return true;
}

const std::vector<SampleParcelPage>& SampleParcelPages() {
    static const std::vector<SampleParcelPage> pages = {
        // The letter: the item it carries, the gold sent with it (its box ticks the gold on),
        // the fee the item costs, and whom it goes to.
        {"btn_ParcelServiceSendTab.spr", "Send", 10,
         {{16, 182, "Item"}, {138, 148, "Gold"}, {138, 184, "Fee"}, {138, 207, "To"}},
         {{50, 171, 36, 36}, {171, 160, 108, 20}, {168, 204, 118, 20}}},
        // The parcels received (the heading clear of the frame round a parcel picked in the
        // first row), and of the one picked whom it is from and its gold (when it was sent says
        // so itself).
        {"btn_ParcelServiceRecvTab.spr",
         "Receive",
         77,
         {{120, 118, "Parcels for you"},
          {kSampleParcelSenderX - TextWidth("From") / 2, kSampleParcelLabelY, "From"},
          {kSampleParcelGoldX - TextWidth("Gold") / 2, kSampleParcelLabelY, "Gold"}},
         {}},
        // A pet: its fee and whom it goes to, picked from the list.
        {"btn_ParcelServicePetTab.spr", "Pet", 144, {{160, 185, "Fee"}, {152, 207, "To"}}, {{168, 201, 129, 25}}},
    };
    return pages;
}

namespace {

std::vector<uint8_t> ParcelTabBytes(const SampleParcelPage& page) {
    const int w = kSampleParcelPageRight - page.x, h = kSampleParcelPageBottom - kSampleParcelTabY;
    WindowArtPixels over(static_cast<size_t>(w) * h, 0);
    const WindowArtPixels chosen = WindowArtTabLook(page.caption, 2, kSampleParcelTabW);
    for (int y = 0; y < kSampleParcelTabH; ++y)
        for (int x = 0; x < kSampleParcelTabW; ++x)
            over[static_cast<size_t>(y) * w + x] = chosen[static_cast<size_t>(y) * kSampleParcelTabW + x];
    for (const SampleParcelField& f : page.fields) WindowArtCell(over, w, f.x - page.x, f.y - kSampleParcelTabY, f.w, f.h);
    for (const SampleParcelWord& word : page.words)
        DrawText(over, w, h, word.x - page.x, word.y - kSampleParcelTabY, word.text, kSampleParcelWordRgb);
    return WriteSprite(page.sprite, "sample",
                       {WindowArtPicture(kSampleParcelTabW, kSampleParcelTabH, WindowArtTabLook(page.caption, 0, kSampleParcelTabW)),
                        WindowArtPicture(w, h, over)});
}

// The received list's pictures: the frame round the parcel picked and a parcel of gold alone.
std::vector<uint8_t> ParcelImageBytes() {
    WindowArtPixels ring(static_cast<size_t>(kSampleParcelPickW) * kSampleParcelPickH, 0);
    Frame(ring, kSampleParcelPickW, 0, 0, kSampleParcelPickW, kSampleParcelPickH, 0xFF000000u | kWindowTitleRgb);
    Frame(ring, kSampleParcelPickW, 1, 1, kSampleParcelPickW - 1, kSampleParcelPickH - 1, 0xFF000000u | kWindowTitleRgb);
    constexpr int side = 32;
    WindowArtPixels gold(static_cast<size_t>(side) * side, 0);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int dx = 2 * x + 1 - side, dy = 2 * y + 1 - side;
            if (dx * dx + dy * dy <= (side - 6) * (side - 6)) gold[static_cast<size_t>(y) * side + x] = 0xFFE0C050;
        }
    return WriteSprite("ParcelService_Image.spr", "sample",
                       {WindowArtPicture(kSampleParcelPickW, kSampleParcelPickH, ring), WindowArtPicture(side, side, gold)});
}

}  // namespace

bool WriteSampleNpcWindowArt(const std::filesystem::path& localeRoot) {
    if (!WriteAuctionSwitchNpcWindowArt(localeRoot / "Ui" / "Main")) return false;
    try {
        for (const SampleParcelPage& page : SampleParcelPages())
            WriteAll(localeRoot / "Ui" / "Main" / page.sprite, ParcelTabBytes(page));
        WriteAll(localeRoot / "Ui" / "Main" / "ParcelService_Image.spr", ParcelImageBytes());
    } catch (...) {
        return false;
    }
    return WriteWindowArtSet(localeRoot / "Ui" / "Main", SampleNpcWindowGrounds(), NpcWindowGroundPixels, NpcWindowButtons());
}

}  // namespace fixture
