// The party switches and member menu, the storage, the NPC shop with its buy-back list and the
// PvP point shop, the player information windows, the trade, the one-line message, the party
// member panel and the cash shout.
#include "core/ScreenSize.h"
#include "core/TextUtil.h"
#include "features/CVLMSoulPanel.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/MessageBox.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"

// Gives the global dialogs below their places, sizes and controls. BuildPartyTradeDialogs reads
// the screen size and runs the builders in turn; a builder wraps a dialog in a CDialogBuild, adds
// controls by id and closes with Finish(false). Some places are worked out from dialogs not filled
// here: g_Dialog28000, g_Dialog18000, the soul panel and g_MessageBoxDialog must have their sizes
// or backgrounds by then. Control ids repeat between dialogs, so an id identifies a control only
// together with its dialog.
CGUIDialog g_Dialog50400, g_Dialog50407, g_Dialog24000, g_Dialog27000, g_Dialog27006, g_Dialog27010, g_Dialog36000,
    g_Dialog71327, g_Dialog25000, g_Dialog37000, g_Dialog38000, g_Dialog24301;

namespace {

// Hide finds the control by its id, so the button has to be added first.
void HiddenButton(CDialogBuild& b, int id, int x, int y, const char16_t* file) {
    b.Button(id, x, y, file);
    b.Hide(id);
}

void BuildParty(int sw) {
    CDialogBuild s(g_Dialog50400, 50400, nullptr);
    // With no background sprite to measure, the size is given by hand. It covers the top row of
    // buttons; the hidden ones at y 40 and 77 lie below it.
    s.Size(86, 36);
    s.Caption(0);
    // On a 1024 wide screen with g_Dialog28000 at 200, x is 724: the 86 wide dialog ends at 810,
    // 14 pixels short of 824.
    s.At(sw - 100 - g_Dialog28000.m_width, 55);
    s.Show(false);
    s.Button(50401, 50, 0, u"btn_expmore.spr");
    HiddenButton(s, 50402, 50, 40, u"btn_expshare.spr");
    HiddenButton(s, 50403, 50, 77, u"btn_expmore.spr");
    s.Button(50404, 0, 0, u"btn_LootingBasic.spr");
    HiddenButton(s, 50406, 0, 40, u"btn_LootingFree.spr");
    HiddenButton(s, 50405, 0, 77, u"btn_LootingBasic.spr");
    s.Finish(false);

    CDialogBuild m(g_Dialog50407, 50407, nullptr);
    // The dialog has no background of its own, so its size is read from the picture that static
    // 50408 carries.
    m.Size(SprW(u"Dialog_PartyMenu.spr"), SprH(u"Dialog_PartyMenu.spr"));
    m.Caption(0);
    m.Show(false);
    m.Static(50408, 0, 0, u"Dialog_PartyMenu.spr", false);
    m.Hide(50408);
    // The three buttons are stacked by sprite height, with the 4 pixel margin counted once: two
    // heights of 20 give y 4, 24 and 44.
    const int entrustH = SprH(u"btn_LeaderEntrust.spr");
    HiddenButton(m, 50409, 2, 4, u"btn_LeaderEntrust.spr");
    HiddenButton(m, 50410, 2, entrustH + 4, u"btn_KickOut.spr");
    HiddenButton(m, 50411, 2, entrustH + SprH(u"btn_KickOut.spr") + 4, u"btn_PartyLeave.spr");
    m.Finish(false);
    // Not placed: it keeps an empty rectangle until its opener lays it out.
    g_Dialog50407.m_rcBoundingBox = {0, 0, 0, 0};
}

void BuildStorage() {
    CDialogBuild b(g_Dialog24000, 24000, u"dialog_store.spr");
    b.Caption(20);
    b.At(100, 100);
    b.Button(1, b.W - 30, 7, u"btn_CloseDialog.spr");
    b.Radio(24001, 6, 8, 28, u"radio_6a.spr", false, true);
    b.Button(24007, b.W - 27, 30, u"btn_invenlineup.spr");
    b.InvenGrid(24005, 10, 51, 37, 37, 5, 8);
    b.ListLook(24005, -1, 0, 0, -1);
    b.Static(24006, 81, 417, nullptr, false);
    b.SizeOf(24006, 93, 13);
    // Half the dialog's width, cut to a whole pixel: 205 gives 102. The dialog must have its size
    // before this line.
    b.Static(24016, static_cast<int>(static_cast<float>(g_Dialog24000.m_width) * 0.5f), 358);
    b.Button(24008, 40, 387, u"btn_Money_In.spr");
    b.Button(24009, 113, 387, u"btn_Money_Out.spr");
    HiddenButton(b, 24017, 12, 355, u"btn_Lock.spr");
    b.Finish(false);
}

// The close, buy and leave buttons every shop window starts with.
void ShopButtons(CDialogBuild& b, int closeX, int buttonsY) {
    // The ids 1, 27001 and 27002 repeat in three shop dialogs, so a handler has to look at the
    // dialog to tell the shops apart.
    b.Button(1, closeX, 7, u"btn_CloseDialog.spr");
    b.Button(27001, 199, buttonsY, u"btn_buy.spr");
    b.Button(27002, 263, buttonsY, u"btn_out.spr");
}
// The NPC shop and its buy-back list: the list is made, then the title, then the list's settings.
void ListBeforeTitle(CDialogBuild& b, int list, int title) {
    // ListLook reaches the list by id, so it has to come after MCol.
    b.MCol(list, 4, 91, 152, 42, 7);
    b.ShopTitle(title);
    b.ListLook(list, 16, 1, 8, -1, -1, 2);
}

void BuildShops() {
    CDialogBuild s(g_Dialog27000, 27000, u"Dialog_Shop.spr");
    s.Caption(20);
    s.At(300, 150);
    ShopButtons(s, s.W - 30, 395);
    for (int i = 0; i < 5; ++i) {
        // The first step is 63 pixels and the others 64, so the places are listed rather than
        // calculated.
        const int xs[] = {7, 70, 134, 198, 262};
        s.Radio(27011 + i, 7, xs[i], 28, u"tab_NpcShop_Category.spr", false, true);
        s.Hide(27011 + i);
    }
    s.Button(27005, 14, 390, u"btn_Repurchase_Change.spr");
    ListBeforeTitle(s, 27004, 27003);
    s.Finish(false);

    CDialogBuild r(g_Dialog27006, 27006, u"Dialog_Shop_Repurchase.spr");
    r.Caption(20);
    r.At(300, 150);
    ShopButtons(r, r.W - 30, 395);
    r.Button(27009, 14, 391, u"btn_Shop_Change.spr");
    ListBeforeTitle(r, 27008, 27007);
    r.Finish(false);
    // Here 27000 and 27006 are finished and 27010 is not yet begun, so code run from this call can
    // count on the first two alone.
    PumpMessages();

    CDialogBuild p(g_Dialog27010, 27010, u"Dialog_Shop_Pvppoint.spr");
    p.Caption(20);
    p.At(300, 150);
    ShopButtons(p, SprW(u"Dialog_Shop.spr") - 30, 351);  // the close button by the NPC shop's width
    // Title and list take the NPC shop's ids, 27003 and 27004, while the buy-back dialog has its
    // own, 27007 and 27008.
    p.ShopTitle(27003);
    p.ShopList(27004, 6);
    p.Finish(false);
}

// One row serves both information windows: the y is shared and the x is chosen per window. The two
// x values differ by 90 in some rows (203 and 113) and by 89 in others (278 and 189), so neither
// can be derived from the other by a fixed shift.
struct EquipStatic {
    int id, x, y, xMessenger;
};
// 36059 is kept out of the table because UserInfoEquip sizes its rows 37 by 37, and that static is
// 155 by 155.
constexpr EquipStatic kUserEquip[] = {
    {36040, 203, 74, 113},  {36041, 203, 112, 113}, {36042, 278, 73, 189},  {36043, 316, 73, 227},
    {36044, 241, 74, 151},  {36045, 278, 113, 189}, {36046, 241, 111, 151}, {36047, 203, 32, 113},
    {36048, 203, 149, 113}, {36049, 241, 149, 151}, {36050, 279, 149, 189}, {36051, 316, 32, 227},
    {36052, 279, 191, 189}, {36053, 316, 191, 227}, {36054, 241, 191, 151}, {36055, 316, 112, 227},
    {36056, 316, 148, 227}, {36057, 241, 32, 151},  {36060, 279, 32, 189},
};

void UserInfoHead(CDialogBuild& b) {
    b.Caption(20);
    b.At(270, 150);
    b.Static(36001, 33, 73);
    b.Static(36002, 54, 179);
    b.Static(36011, 88, 183);
    b.Button(1, b.W - 30, 7, u"btn_CloseDialog.spr");
}
void UserInfoEquip(CDialogBuild& b, bool messenger) {
    for (const EquipStatic& e : kUserEquip) {
        b.Static(e.id, messenger ? e.xMessenger : e.x, e.y);
        b.SizeOf(e.id, 37, 37);
    }
}

void BuildUserInfo() {
    CDialogBuild u(g_Dialog36000, 36000, u"Dialog_UserInfo.spr");
    UserInfoHead(u);
    struct Ask {
        int id, y;
        const char16_t* file;
    };
    // The buttons go down in steps of 25, from y 34 to 209. Only dialog 36000 gets them.
    for (const Ask& a : {Ask{36009, 34, u"btn_friend_ask.spr"}, Ask{36004, 59, u"btn_whisperforward.spr"},
                         Ask{36005, 84, u"btn_trade_ask.spr"}, Ask{36006, 109, u"btn_party_ask.spr"},
                         Ask{36007, 134, u"btn_pvp_ask.spr"}, Ask{36008, 159, u"btn_guildinfo.spr"},
                         Ask{36010, 184, u"BTN_COUPLEINFO.spr"}, Ask{71584, 209, u"btn_MasterInfo.spr"}})
        u.Button(a.id, 110, a.y, a.file);
    UserInfoEquip(u, false);
    u.Static(36059, 180, 9);
    u.SizeOf(36059, 155, 155);
    u.Finish(false);

    CDialogBuild m(g_Dialog71327, 71327, u"dialog_mes_userinfo.spr");
    UserInfoHead(m);
    UserInfoEquip(m, true);
    m.Static(36059, 91, 9);
    m.SizeOf(36059, 155, 155);
    m.Finish(false);
}

void BuildTrade() {
    CDialogBuild t(g_Dialog25000, 25000, u"Dialog_Trade.spr");
    t.Caption(20);
    t.At(300, 100);
    // The two sides of the trade are the same layout 150 pixels apart: 86 and 236, 41 and 191, and
    // the grids at 33 and 183. Move both halves together.
    t.Static(25001, 86, 41);
    t.Static(25003, 41, 59);
    t.SizeOf(25003, 92, 13);
    t.Static(25002, 236, 41);
    t.Static(25004, 191, 59);
    t.SizeOf(25004, 92, 13);
    t.Button(1, t.W - 30, 7, u"btn_CloseDialog.spr");
    t.InvenGrid(25005, 33, 87, 37, 37, 3, 4);
    t.InvenGrid(25006, 183, 87, 37, 37, 3, 4);
    t.Button(25009, 197, 249, u"btn_TradeCancel.spr");
    t.ListBox(25010, 25, 280, 278, 60);
    t.ListLook(25010, 16, -1, -1, 14, 10, 2);
    t.Edit(25011, 40, 360, 27, 344, 257, 20);
    t.Button(25007, 77, 249, u"btn_TradeReady.spr", false);
    t.Button(25008, 137, 249, u"btn_TradeOk.spr", false);
    t.Finish(false);

    CDialogBuild m(g_Dialog37000, 37000, u"Dialog_Message.spr");
    m.Center();
    m.Static(37001, 40, 18);
    m.Width(37001, 138);
    m.Finish(false);
}

void BuildPartyPanel() {
    CDialogBuild p(g_Dialog38000, 38000, nullptr);
    // The height stays 0 although the rows reach down to y 168 and beyond, so the dialog's own
    // height says nothing about the space the panel takes.
    p.Size(129, 0);
    const CGUIDialog* soul = g_VLMSoulPanel.PanelDialog();
    // The panel starts below the stacked backgrounds: heights of 100 and 40 give y 140, and
    // without a soul panel dialog y is 100. Both are read once, so a later change there does not
    // move this panel.
    p.At(0, SpriteFrameH(g_Dialog18000.m_pBackgroundSprite) + (soul ? SpriteFrameH(soul->m_pBackgroundSprite) : 0));
    p.Show(false);
    for (int r = 0; r < 5; ++r) {
        // Ids go up by 10 and places by 42 per row: row 2 has ids from 38031, starts at y 84 and
        // has its bars at 111 and 117. Code that fills a row must use the same sum.
        const int base = 38011 + 10 * r, y = 42 * r;
        p.Static(base, 0, y, u"Dialog_PartyInfo.spr", false);
        p.Width(base, 89);
        p.Static(base + 1, 48, 9 + y, nullptr, false);
        // Both bars use one sprite file and are told apart by frame, 0 for this one and 1 for the
        // next.
        p.Static(base + 2, 7, 27 + y, u"PartyHpSp.spr", false);
        p.StaticFrame(base + 2, 0);
        p.SizeOf(base + 2, 76, 3);
        p.Static(base + 3, 7, 33 + y, u"PartyHpSp.spr", false);
        p.StaticFrame(base + 3, 1);
        p.SizeOf(base + 3, 76, 3);
        p.Static(base + 4, 92, 4 + y, nullptr, false);
        p.SizeOf(base + 4, 36, 38);
    }
    p.Finish(false);
}

void BuildCashShout(int sw, int sh) {
    // g_MessageBoxDialog must have its size already; at 0 by 0 it would put this dialog's top left
    // corner on the middle of the screen.
    CDialogBuild c(g_Dialog24301, 24301, u"Dialog_Cash_Shout.spr");
    c.Caption(20);
    // Where the message box stands centred; its own size is not used.
    c.At(sw / 2 - g_MessageBoxDialog.m_width / 2, sh / 2 - g_MessageBoxDialog.m_height / 2);
    c.Finish(false);
}

}  // namespace

// No builder here reads a dialog that another one here fills, so their order matters only for the
// order in which the dialogs are finished.
void BuildPartyTradeDialogs() {
    const int sw = GetScreenWidth(), sh = GetScreenHeight();
    BuildParty(sw);
    BuildStorage();
    BuildShops();
    BuildUserInfo();
    BuildTrade();
    BuildPartyPanel();
    BuildCashShout(sw, sh);
}
