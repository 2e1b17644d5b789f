// The emoticon windows, the personal shop and its entries, the minimap with the list panels
// right-aligned under it, the two character menus and the beauty shop.
#include "core/ScreenSize.h"
#include "core/TextUtil.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"

// Builds the emoticon, personal shop, minimap, character menu and beauty shop windows, all through
// BuildMinimapDialogs. The screen size is read once there and handed to the builders that need it,
// so positions do not follow a later change of resolution. The order carries data through the
// global dialogs: the emoticon list is placed by the width of the slot window, and the three list
// panels by the rectangle of the minimap. Those panels share one builder, which a small
// MinimapPanel record configures.
CGUIDialog g_Dialog14000, g_Dialog14500, g_Dialog15000, g_Dialog15100, g_Dialog15200, g_Dialog28000, g_Dialog28013,
    g_Dialog28015, g_Dialog28017, g_Dialog28019, g_Dialog28020, g_Dialog71605;

namespace {

void BuildEmoticons() {
    CDialogBuild slots(g_Dialog14000, 14000, u"Dialog_Emoticon.spr");
    slots.Caption(20);
    slots.At(280, 120);
    slots.Button(1, slots.W - 30, 7, u"btn_CloseDialog.spr");
    slots.Button(14001, 100, 352, u"btn_ok.spr");
    slots.Button(14002, 145, 352, u"btn_Cancel.spr");
    slots.Button(14003, 24, 352, u"Btn_Emoticon_Keysetting.spr");
    // Seven slots at a step of 42, from y 52 to y 304.
    for (int i = 0; i < 7; ++i) slots.Slot(14101 + i, 45, 52 + 42 * i, 34, 34, false);
    slots.Finish(false);

    CDialogBuild list(g_Dialog14500, 14500, u"Dialog_EmoticonList.spr");
    list.Caption(20);
    // The x comes from the slot window's m_width, so that window has to be built first. Its own x
    // is 280, so a width of 200 puts the list at 480, directly to its right.
    list.At(g_Dialog14000.m_width + 280, 120);
    list.MCol(14701, 9, 48, 152, 42, 7);
    list.ListLook(14701, 16, 1, 8, -1, -1, 2);
    const char16_t* tabs[] = {u"radio_emoticon_a.spr", u"radio_emoticon_b.spr", u"radio_emoticon_c.spr",
                              u"radio_emoticon_d.spr"};
    // The tabs get ids 14601 to 14604 in radio group 20, and only the first starts selected.
    for (int i = 0; i < 4; ++i) list.Radio(14601 + i, 20, 11 + 44 * i, 26, tabs[i], true, i == 0);
    list.Button(14503, list.W - 30, 7, u"btn_CloseDialog.spr");
    list.Check(14502, 261, 26, u"Btn_EmoticonList_Setting.spr");
    list.Button(14501, 13, 352, u"Btn_EmoticonList_Default.spr");
    list.Button(14503, 184, 352, u"Btn_EmoticonList_Ok.spr");
    list.Button(14504, 264, 352, u"btn_emoticon_key.spr");
    // Two texts for each of seven rows, matching the cells of list 14701: the second stands 152 to
    // the right of the first, one cell width, and the rows step by the cell height of 42. Ids
    // advance by ten a row, so row 0 has 14811 and 14812 and row 6 has 14871 and 14872.
    for (int i = 0; i < 7; ++i) {
        list.Static(14811 + 10 * i, 54, 70 + 42 * i);
        list.SizeOf(14811 + 10 * i, 100, 16);
        list.Static(14812 + 10 * i, 206, 70 + 42 * i);
        list.SizeOf(14812 + 10 * i, 100, 16);
    }
    // One edit line for the whole window. It starts hidden, close to the first text of the first
    // row.
    list.Edit(14800, 10, 90, 57, 68, 110, 16);
    list.Hide(14800);
    list.Finish(false);
    PumpMessages();
}

// Builds three separate dialogs: the shop, the entry with two edit lines and the entry with one.
void BuildPersonalShop() {
    CDialogBuild shop(g_Dialog15000, 15000, u"Dialog_personalshop.spr");
    shop.Caption(20);
    shop.At(300, 140);
    shop.Button(1, shop.W - 30, 7, u"btn_CloseDialog.spr");
    shop.d.AddIMEEditBox(15007, GetStringText(1040028), 22, 140, 26, 42, 188, 14, true);
    // Hidden straight away, so the shop opens without its input line until other code shows it.
    shop.Hide(15007);
    shop.Finish(false);

    CDialogBuild price(g_Dialog15100, 15100, u"Dialog_PShopMsg.spr");
    price.Caption(20);
    price.At(320, 140);
    price.Button(15101, 113, 129, u"btn_ok.spr");
    price.Button(15102, 155, 129, u"btn_Cancel.spr");
    price.Static(15103, 31, 18);
    price.TextW(15103, 156, 1074308);
    price.Edit(15105, 3, 27, 90, 42, 85, 13);
    price.Static(15104, 31, 74);
    price.TextW(15104, 156, 1040002);
    price.Edit(15106, 10, 100, 74, 98, 120, 13);
    price.Finish(false);

    CDialogBuild number(g_Dialog15200, 15200, u"Dialog_Message.spr", 1);
    // Set directly on the dialog, and equal to the 1 passed to the builder above; the two should
    // change together.
    number.d.m_nBackgroundFrame = 1;
    number.At(350, 300);
    number.Static(15201, 32, 25);
    number.TextW(15201, 150, 1110006);
    number.Edit(15202, 4, 36, 19, 62, 100, 13);
    number.Button(15203, 109, 59, u"btn_ok.spr");
    number.Button(15204, 151, 59, u"btn_Cancel.spr");
    number.Finish(false);
}

// Has to run before the list panels are built, because BuildMinimapPanel reads this dialog's
// position and size.
void BuildMinimap(int sw) {
    CDialogBuild m(g_Dialog28000, 28000, u"dialog_minimap2.spr", 1);
    m.d.m_nBackgroundFrame = 1;
    m.Caption(10);
    PumpMessages();
    // With sw at 1024 and m.W at 240 the x is 784, which brings the right edge to that of the
    // screen.
    m.At(sw - m.W, 0);
    m.Static(28003, 7, 27, nullptr, false);
    m.SizeOf(28003, 218, 130);
    m.Static(28004, 89, 12);
    m.Static(28006, 150, 12);
    m.SizeOf(28006, 47, 17);
    m.Button(28002, 10, 11, u"btn_minimap_minus.spr", false);
    m.Button(28001, 22, 11, u"btn_minimap_plus.spr", false);
    // The places given when the two zoom buttons were added are replaced here, so these are the
    // coordinates to edit. The null checks skip a button that could not be found.
    if (CGUIControl* c = m.Get(28002)) c->SetLocation(190, 142);
    if (CGUIControl* c = m.Get(28001)) c->SetLocation(178, 142);
    m.Button(28012, 137, 138, u"tab_area.spr", false);
    m.Button(71504, 53, 143, u"btn_chatroom_hide.spr", false);
    // The button starts hidden, and so does list 28007 below.
    m.Hide(71504);
    m.Button(28099, 100, 138, u"tab_searchNPC.spr", false);
    m.Button(28098, 62, 138, u"tab_questhelper.spr", false);
    m.ListControl(28007, 146, 27, 58, 114, 1);
    m.ListLook(28007, -1, -1, -1, 13);
    m.Hide(28007);
    m.Show();
    m.Finish(false);
}

// A list panel right-aligned under the minimap, from the minimap's fields as they stand now.
struct MinimapPanel {
    // The widths are a bare pointer, so widthCount has to match the array behind it, and the array
    // has to live until the panel is built. Both callers' arrays hold one entry fewer than the
    // columns.
    int list, w, h, columns, textDx, textDy;
    const int* widths;
    int widthCount;
};
void BuildMinimapPanel(CGUIDialog& d, int id, const char16_t* background, const MinimapPanel& t) {
    CDialogBuild p(d, id, background);
    p.At(g_Dialog28000.m_x + g_Dialog28000.m_width - p.W, g_Dialog28000.m_y + g_Dialog28000.m_height);
    p.ListControl(t.list, 11, 10, t.w, t.h, t.columns);
    p.ListLook(t.list, 16, -1, 10, 20, t.textDx, t.textDy);
    // Only the first widthCount columns get a width; the last column is left as the list made it.
    if (auto* l = static_cast<CGUIListControl*>(p.Get(t.list)))
        for (int c = 0; c < t.widthCount; ++c) l->SetColumnWidth(c, t.widths[c]);
    p.Show(false);
    p.Finish(false);
}

void BuildCharacterMenus(int sw, int sh) {
    CDialogBuild a(g_Dialog28019, 28019, u"char_info.spr");
    // Half the screen size is used as it is, without subtracting half of the menu, so this is not
    // a centred position.
    a.At(sw / 2, sh / 2);
    a.Button(28021, 8, 9, u"btn_minimap_whisper.spr");
    a.Button(28022, 8, 32, u"btn_letter.spr");
    a.Button(28023, 8, 56, u"btn_chat.spr");
    a.Finish(false);

    // Uses the same background and the same three rows as the menu above, but with other ids and
    // actions.
    CDialogBuild b(g_Dialog28020, 28020, u"char_info.spr");
    b.Button(28025, 8, 9, u"btn_minimap_whisper.spr");
    b.Button(28026, 8, 32, u"btn_groupAdd.spr");
    b.Button(28027, 8, 56, u"btn_tradeAdd.spr");
    b.Finish(false);
    // Not placed: it keeps an empty rectangle until its opener lays it out.
    g_Dialog28020.m_rcBoundingBox = {0, 0, 0, 0};
}

void BuildBeautyShop(int sw, int sh) {
    CDialogBuild b(g_Dialog71605, 71605, u"dialog_BeautyShop.spr");
    b.Caption(20);
    // The 50 lifts the window above the middle. A screen 768 high with b.H at 400 gives y 134, but
    // on one 480 high the result is -10, so the top would be cut off.
    b.At(sw / 2 - b.W / 2, sh / 2 - b.H / 2 - 50);
    b.Button(1, b.W - 27, 7, u"btn_CloseDialog.spr");
    b.Static(71606, 8, 32);
    b.Static(71607, 280, 295);
    b.Static(71608, 330, 318);
    b.Radio(71609, 3, 195, 28, u"radio_Eye.spr", true, true);
    b.Radio(71610, 3, 256, 28, u"radio_Hair.spr");
    b.Radio(71611, 3, 317, 28, u"radio_skin.spr");
    b.Button(71613, 113, 352, u"btn_Reset.spr");
    b.Button(71614, 172, 352, u"btn_Equip_Clear.spr");
    b.Button(71615, 229, 352, u"btn_ChangeOk.spr");
    // Four cells of 38 across take 152 of the width of 158 set below, and six rows take 228.
    b.InvenGrid(71612, 198, 56, 38, 38, 4, 6);
    b.ListLook(71612, 16, 0, 0, -1);
    b.Width(71612, 158);
    b.Finish(false);
}

}  // namespace

void BuildMinimapDialogs() {
    const int sw = GetScreenWidth(), sh = GetScreenHeight();
    BuildEmoticons();
    BuildPersonalShop();
    BuildMinimap(sw);
    // Static arrays, so the pointers stored in the records stay valid. 28013 and 28015 use the
    // same background and column widths and differ only in their ids.
    static constexpr int kFriendColumns[] = {102};
    static constexpr int kAreaColumns[] = {88, 106};
    BuildMinimapPanel(g_Dialog28013, 28013, u"Dialog_MFriend.spr", {28014, 218, 197, 2, 51, 4, kFriendColumns, 1});
    PumpMessages();
    BuildMinimapPanel(g_Dialog28015, 28015, u"Dialog_MFriend.spr", {28016, 218, 197, 2, 51, 4, kFriendColumns, 1});
    // Three columns here, so two widths: 88 and 106.
    BuildMinimapPanel(g_Dialog28017, 28017, u"Dialog_MArea.spr", {28018, 262, 196, 3, 3, 5, kAreaColumns, 2});
    BuildCharacterMenus(sw, sh);
    BuildBeautyShop(sw, sh);
}
