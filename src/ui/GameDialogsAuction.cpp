// The auction's buy, sell and watch windows, the three purchase dialogs of id 70000, recycling,
// the unified enchant bar, the recommended cash items beside the window-mode panel, the energy
// gauge and the orb panel on the character bar, the PvP-point shop and the look change; then
// the instance dungeon's own dialogs.
#include <utility>

#include "core/TextUtil.h"
#include "features/CInfinityDungeon.h"
#include "features/CVLMSoulPanel.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"

CGUIDialog g_Dialog70692, g_Dialog70712, g_Dialog70000, g_Dialog70755, g_Dialog70773, g_Dialog70000b, g_Dialog70891,
    g_Dialog800018, g_Dialog70000c, g_Dialog70820, g_Dialog18669, g_Dialog70919, g_Dialog70928;

namespace {

// The auction's column headings above its list, one sprite each.
void Headings(CDialogBuild& b, int first, int y, const char16_t* const (&files)[4]) {
    const int xs[] = {287, 508, 544, 654};
    for (int i = 0; i < 4; ++i) b.Button(first + i, xs[i], y, files[i]);
}
// The two buttons that switch between the buy and the sell window.
void BuySellSwitch(CDialogBuild& b) {
    b.Button(70691, 102, 30, u"radio_auction_sell.spr");
    b.Button(70690, 10, 30, u"radio_auction_buy.spr");
}
// The auction's item list: two columns of 482, grown by its scroll bar to 980.
void AuctionList(CDialogBuild& b, int id, int y, int rows, int textDy) {
    b.MCol(id, 287, y, 482, 39, rows);
    b.ListLook(id, 16, 1, 3, -1, -1, textDy);
}
// The search fields the buy and watch windows share: item name, level range, price range.
void SearchFields(CDialogBuild& b, int first, int nameW, const int (&ys)[4]) {
    b.Edit(first, 20, 180, 92, ys[0], nameW, 13);
    b.Edit(first + 1, 3, 27, 92, ys[1], 131, 13);
    b.Edit(first + 2, 3, 27, 149, ys[1], 131, 13);
    b.Edit(first + 3, 11, 99, 110, ys[2], 131, 13);
    b.Edit(first + 4, 11, 99, 138, ys[3], 131, 13);
}
// The auction windows are hidden before they are placed and have no caption.
void AuctionFrame(CDialogBuild& b) {
    b.Show(false);
    b.At(120, 100);
}

void BuildAuctionBuy() {
    CDialogBuild b(g_Dialog70692, 70692, u"dialog_auction_buy.spr");
    AuctionFrame(b);
    b.Static(70693, 762, 37);
    b.Static(70710, 519, 528);
    b.SetText(70710, u"1");
    SearchFields(b, 70694, 131, {106, 138, 171, 197});
    b.Combo(70699, 37, 256, 230, 15);
    b.Combo(70700, 37, 285, 230, 15);
    b.Button(70711, b.W - 25, 9, u"btn_auctionclose.spr");
    b.Button(70701, 125, 523, u"btn_aucton_search.spr");
    b.Button(70702, 339, 562, u"btn_auction_buy.spr");
    Headings(b, 70704, 95,
             {u"btn_auction_item_name_buy.spr", u"btn_auction_item_level_buy.spr", u"btn_auction_item_price_buy.spr",
              u"btn_auction_item_limite_time.spr"});
    b.Button(70708, 556, 520, u"btn_auction_page_right.spr");
    b.Button(70709, 485, 520, u"btn_auction_page_left.spr");
    BuySellSwitch(b);
    AuctionList(b, 70703, 117, 10, 10);
    b.Finish(false);
}

void BuildAuctionSell() {
    CDialogBuild b(g_Dialog70712, 70712, u"dialog_auction_sell.spr");
    AuctionFrame(b);
    // The radios choose the inventory page the grid shows.
    const char16_t* pages[] = {u"radio_5a.spr", u"radio_5b.spr", u"radio_5c.spr", u"radio_5d.spr", u"radio_5e.spr"};
    for (int i = 0; i < 5; ++i) b.Radio(11001 + i, 5, 30 + 37 * i, 97, pages[i], true, i == 0);
    b.InvenGrid(11007, 32, 121, 37, 37, 6, 4);
    b.GridLook(11007);
    b.Width(11007, 226);
    b.Static(70738, 642, 37);
    b.SetText(70738, u"1");
    b.Static(70693, 762, 37);
    const struct {
        int id, x, y;
    } statics[] = {{70723, 85, 413}, {70742, 324, 420}, {70743, 566, 420},
                   {70744, 83, 500}, {70745, 324, 500}, {70746, 566, 500}};
    for (const auto& s : statics) b.Static(s.id, s.x, s.y);
    b.Static(70878, 597, 32);
    b.SizeOf(70878, 25, 25);
    b.Edit(70722, 11, 99, 120, 311, 131, 13);
    const struct {
        int id, x, y;
    } combos[] = {{70724, 324, 410}, {70726, 566, 410}, {70728, 83, 490}, {70730, 324, 490}, {70732, 566, 490}};
    for (const auto& c : combos) b.Combo(c.id, c.x, c.y, 185, 18);
    b.Slot(70721, 49, 292, 32, 32);
    b.Button(70711, b.W - 25, 9, u"btn_auctionclose.spr");
    b.Button(70719, 339, 562, u"btn_auction_sell.spr");
    const struct {
        int id, x, y;
        const char16_t* file;
    } charges[] = {{70725, 283, 430, u"btn_auction_register_period_charge.spr"},
                   {70727, 525, 430, u"btn_auction_item_color_charge.spr"},
                   {70729, 40, 510, u"btn_auction_register_max_charge.spr"},
                   {70731, 283, 510, u"btn_auction_register_first_charge.spr"},
                   {70733, 525, 510, u"btn_auction_background_highlight_charge.spr"}};
    for (const auto& c : charges) b.Button(c.id, c.x, c.y, c.file);
    Headings(b, 70734, 95,
             {u"btn_auction_item_name_sell.spr", u"btn_auction_item_level_sell.spr", u"btn_auction_item_price_sell.spr",
              u"btn_auction_item_limit_sell.spr"});
    b.Button(70739, 717, 322, u"btn_auction_takeback.spr");
    b.Button(70740, 556, 319, u"btn_auction_sell_page_right.spr");
    b.Button(70741, 485, 319, u"btn_auction_sell_page_left.spr");
    BuySellSwitch(b);
    AuctionList(b, 70720, 117, 5, 6);
    b.Finish(false);
}

void BuildAuctionWatch() {
    CDialogBuild b(g_Dialog70773, 70773, u"dialog_auction_impeye.spr");
    AuctionFrame(b);
    // Placed by the buy window's width, not by its own background.
    b.Button(70711, SprW(u"dialog_auction_buy.spr") - 25, 9, u"btn_auctionclose.spr");
    b.Static(70782, 519, 510);
    b.SetText(70782, u"1");
    SearchFields(b, 70774, 180, {82, 115, 148, 173});
    b.Combo(70779, 37, 235, 230, 15);
    b.Button(70784, 273, 538, u"btn_auction_item_impeye_search.spr");
    b.Button(70783, 403, 538, u"btn_auction_item_impeye_move.spr");
    Headings(b, 70787, 73,
             {u"btn_auction_item_name_buy.spr", u"btn_auction_item_level_buy.spr", u"btn_auction_item_price_buy.spr",
              u"btn_auction_item_seller_impeye.spr"});
    b.Button(70780, 556, 495, u"btn_auction_page_right.spr");
    b.Button(70781, 485, 495, u"btn_auction_page_left.spr");
    AuctionList(b, 70786, 95, 10, 10);
    b.Finish(false);
}

// The purchase layout the three dialogs of id 70000 share; each is its own object with its
// own controls.
void BuildPurchase(CGUIDialog& d, const char16_t* background) {
    CDialogBuild b(d, 70000, background);
    b.At(400 - b.W / 2, 100);
    b.Caption(20);
    b.Button(1, b.W - 30, 7, u"btn_CloseDialog.spr");
    for (auto [id, y] : {std::pair{70748, 303}, {70747, 324}, {70750, 352}, {70749, 377}, {70004, 50}}) {
        b.Static(id, 110, y, nullptr, false);
        b.SizeOf(id, 120, 16);
    }
    b.Static(70033, 18, 253, nullptr, false);
    b.Button(70010, 76, 417, u"btn_buy_ok.spr", false);
    b.Button(70011, 142, 417, u"btn_buy_cancel.spr", false);
    b.SCol(70001, 22, 43, 247, 81, 1);
    b.ListLook(70001, 16, 1, -1, -1, 3, 0);
    b.ListControl(70002, 41, 148, 213, 80, 2);
    b.ListLook(70002, 16, -1, 9, 20, -1, 4);
    b.Check(70003, 21, 247, u"check_1.spr");
    b.Hide(70003);
    b.Finish(false);
}

void BuildRecycling() {
    CDialogBuild b(g_Dialog70755, 70755, u"dialog_recycle_main.spr");
    b.At(400 - b.W / 2, 100);
    b.Caption(20);
    b.Button(1, b.W - 30, 7, u"btn_CloseDialog.spr");
    // Both statics take the dialog's own position, read back, as their offset.
    for (int id : {70758, 70761}) {
        b.Static(id, b.d.m_x, b.d.m_y);
        b.SizeOf(id, 150, 16);
    }
    b.Combo(70760, 252, 48, 165, 18);
    b.Button(70756, 67, 319, u"btn_recycle_main_Ok.spr");
    b.Button(70757, 130, 319, u"btn_recycle_main_Off.spr");
    b.ListBox(70759, 265, 80, 150, 250);
    b.ListLook(70759, 16, -1, -1, 14, 10, 3);
    const int xs[] = {69, 109, 148}, ys[] = {152, 192, 230};
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 3; ++k) b.Slot(70762 + 3 * row + k, xs[k], ys[row], 32, 32);
    b.Finish(false);
}

void BuildEnchantBar() {
    CDialogBuild b(g_Dialog70891, 70891, u"dialog_UnificationBar_Enchant.spr");
    b.At(250, 523);
    const char16_t* files[] = {u"btn_UniBar_VeskEnchant.spr", u"btn_UniBar_MaterialEquip.spr",
                               u"btn_UniBar_MaterialEchant.spr", u"btn_UniBar_EquipUpgrade.spr",
                               u"btn_UniBar_AccessoryUpgrade.spr"};
    for (int i = 0; i < 5; ++i) b.Button(70892 + i, 12 + 46 * i, 9, files[i]);
    b.Show(false);
    b.Finish(false);
}

void BuildRecommendedCash() {
    CDialogBuild b(g_Dialog800018, 800018, u"Recommend_Cash_Window.spr");
    b.Caption(0);
    // Against the right edge of the window-mode panel as it was built at 250, 150.
    b.At(250 + SprW(u"Dialog_Captions.spr"), 150);
    const struct {
        int id, x, y, w;
    } statics[] = {{800019, 25, 53, 240}, {800020, 88, 80, 60},  {800021, 25, 160, 240},
                   {800022, 88, 182, 60}, {800023, 25, 267, 240}, {800024, 88, 287, 60}};
    for (const auto& s : statics) {
        b.Static(s.id, s.x, s.y);
        b.SetText(s.id, u"");
        b.Width(s.id, s.w);
    }
    for (auto [id, y] : {std::pair{800025, 87}, {800026, 193}, {800027, 301}}) b.Slot(id, 22, y, 34, 34);
    for (auto [id, y] : {std::pair{800028, 122}, {800029, 229}, {800030, 336}})
        b.Button(id, 37, y, u"btn_Recommend_Cash_Item.spr");
    b.Finish(false);
}

void BuildEnergyGauge() {
    CDialogBuild b(g_Dialog70820, 70820, u"dialog_EnergyBlast.spr");
    b.Caption(b.H);  // the whole dialog drags
    // Beside the soul panel's background and under the character-info panel's, as those
    // dialogs hold them.
    CGUIDialog* soul = g_VLMSoulPanel.PanelDialog();
    b.At(SpriteFrameW(soul ? soul->m_pBackgroundSprite : nullptr), SpriteFrameH(g_Dialog18000.m_pBackgroundSprite));
    b.Static(70822, 6, 5);
    b.Static(70821, 5, 42, u"toy_spexp.spr");
    b.StaticFrame(70821, 0);
    b.SizeOf(70821, b.W, 6);
    if (CGUIControl* bar = b.Get(70821)) bar->UpdateRects();
    for (auto [id, x] : {std::pair{70823, 7}, {70824, 18}, {70825, 29}}) {
        b.Static(id, x, 50, u"dialog_EnergyBlast.spr");
        b.StaticFrame(id, 1);
        b.Hide(id);
    }
    b.Show(false);
    b.Finish(false);
}

void BuildOrbPanel() {
    CDialogBuild b(g_Dialog18669, 18669, u"Dialog_Orb.spr");
    b.Caption(b.H);
    // Against the character-info panel's right edge where it stands now; it does not follow.
    b.At(g_Dialog18000.m_x + SprW(u"Dialog_charinfo.spr") - 2, g_Dialog18000.m_y);
    b.Slot(18670, 1, 1, 34, 34);
    b.Show(true);
    b.Finish(false);
}

// Frame 1 is drawn and gives the size; the close button stands by frame 0's width.
void BuildPvpPointShop() {
    BuildExchangeShopDialog({&g_Dialog70919, 70919, u"Dialog_Shop_Pvppoint.spr",
                             {70922, 198, 352, u"7th_Event_shop_Tradebtn.spr", 70923, 262, 352,
                              u"7th_Event_shop_Closebtn.spr", 70921, 70920},
                             1});
}

void BuildLookChange() {
    CDialogBuild b(g_Dialog70928, 70928, u"dialog_lookchange.spr");
    b.At(300, 150);
    b.Caption(20);
    b.Button(1, b.W - 30, 7, u"btn_CloseDialog.spr");
    b.Button(70929, 139, b.H - 34, u"btn_apply_lookchange.spr");
    b.Button(70930, 201, b.H - 34, u"btn_close_lookchange.spr");
    b.InvenGrid(70931, 200, 150, 39, 39, 4, 4);
    b.GridLook(70931);
    b.Width(70931, 152);
    b.Static(70932, 30, 120, nullptr, false);
    b.Slot(70933, 271, 79, 32, 32);
    b.Static(70934, 204, 314, nullptr, false);
    b.Finish(false);
}

}  // namespace

void BuildAuctionDialogs() {
    BuildAuctionBuy();
    BuildAuctionSell();
    BuildPurchase(g_Dialog70000, u"dialog_cash_buy.spr");
    PumpMessages();
    BuildRecycling();
    BuildAuctionWatch();
    BuildPurchase(g_Dialog70000b, u"dialog_cash_buy.spr");
    BuildEnchantBar();
    BuildRecommendedCash();
    BuildPurchase(g_Dialog70000c, u"dialog_Recommend_Cash_Item_BUY.spr");
    BuildEnergyGauge();
    BuildOrbPanel();
    BuildPvpPointShop();
    BuildLookChange();
    g_InfinityDungeon.BuildDialogs();
}
