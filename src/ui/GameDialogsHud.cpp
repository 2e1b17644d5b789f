// The HUD layer: key configuration, the icon bars, the chat window, quick slots, experience bar,
// info menu, menu bar and its sub-menus. All but the info menu lie in the background list.
#include "core/ScreenSize.h"
#include "core/TextUtil.h"
#include "gui/CGUIDialog.h"
#include "ui/CChatWindow.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"

CGUIDialog g_Dialog60000, g_Dialog32100, g_Dialog32000, g_Dialog18609, g_Dialog18621, g_Dialog19000, g_Dialog20150,
    g_Dialog29100, g_Dialog29000, g_Dialog29050, g_Dialog29051, g_Dialog29052, g_Dialog29053;

namespace {

// A row of like key slots: ids first.., x = x0 + step·i at y.
struct KeySlotRow {
    int first, count, x0, step, y;
};
constexpr KeySlotRow kKeySlotRows[] = {
    {60006, 9, 84, 36, 42},   {60015, 5, 84, 36, 83},   {60039, 7, 84, 36, 124},  {60021, 9, 84, 36, 165},
    {60030, 9, 84, 36, 206},  {60046, 6, 472, 36, 42},  {60052, 6, 472, 36, 83},  {60058, 5, 472, 36, 124},
    {60063, 5, 472, 36, 165}, {60186, 6, 472, 36, 206}, {60069, 5, 135, 36, 43},  {60075, 8, 135, 36, 84},
    {60083, 4, 109, 34, 298}, {60087, 4, 262, 34, 298}, {60091, 14, 41, 34, 347}, {60105, 12, 92, 34, 385},
    {60117, 11, 109, 34, 422}, {60128, 1, 68, 34, 459}, {60129, 10, 126, 34, 459}, {60139, 1, 492, 34, 459},
    {60140, 1, 50, 34, 496},  {60141, 1, 134, 34, 496},
};
struct KeySlotAt {
    int id, x, y;
};
constexpr KeySlotAt kKeySlotsAfterWide[] = {
    {60143, 389, 496}, {60144, 508, 496}, {60145, 568, 347}, {60146, 602, 347}, {60147, 636, 347},
    {60148, 568, 385}, {60149, 602, 385}, {60150, 636, 385}, {60151, 49, 385},
};
constexpr KeySlotAt kKeySlotsLast[] = {
    {60163, 305, 472}, {60174, 96, 168},  {60175, 543, 168}, {60176, 96, 209},  {60177, 543, 209},
    {60178, 51, 266},  {60179, 51, 317},  {60180, 171, 397}, {60181, 239, 438}, {60182, 543, 339},
    {60183, 583, 390}, {60184, 533, 431}, {60185, 495, 376},
};

void BuildKeyConfig(int sw, int sh) {
    CDialogBuild b(g_Dialog60000, 60000, u"Dialog_KeyConfig.spr");
    b.At((sw - b.W) / 2, (sh - b.H) / 2 + 12);
    b.Button(60001, 135, 260, u"btn_KeySave.spr", false);
    b.Button(60002, 251, 260, u"btn_KeyCancel.spr", false);
    b.Button(60003, 367, 260, u"btn_KeyAllDelete.spr", false);
    b.Button(60004, 483, 260, u"btn_KeyBase.spr", false);
    b.Button(60005, 684, 10, u"btn_KeyClose.spr", false);
    for (const KeySlotRow& r : kKeySlotRows)
        for (int i = 0; i < r.count; ++i) b.Slot(r.first + i, r.x0 + r.step * i, r.y, 34, 37, false);
    b.Slot(60142, 212, 496, 134, 37, false);  // the one wide slot
    for (const KeySlotAt& s : kKeySlotsAfterWide) b.Slot(s.id, s.x, s.y, 34, 37, false);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) b.Slot(60154 + 3 * r + c, 288 + 34 * c, 360 + 37 * r, 34, 37, false);
    for (const KeySlotAt& s : kKeySlotsLast) b.Slot(s.id, s.x, s.y, 34, 37, false);
    b.Show(false);
    b.Finish(true);
}

void BuildIconBars(int sh) {
    CDialogBuild skillState(g_Dialog32100, 32100, nullptr);
    skillState.Size(0, 24);
    skillState.At(5, sh - 74);
    skillState.Finish(true);

    CDialogBuild strip(g_Dialog32000, 32000, nullptr);
    strip.Size(0, 24);
    strip.Show();
    strip.At(5, g_Dialog32100.m_y - 34);
    strip.Finish(true);

    CDialogBuild second(g_Dialog18609, 18609, nullptr);
    second.Size(32, 24);
    second.At(500, sh - 300);
    second.Show();
    second.Check(18610, 0, -3, u"Toggle_btn.spr", true, true);
    second.Finish(true);

    CDialogBuild buffs(g_Dialog18621, 18621, nullptr);
    buffs.Show();
    buffs.Finish(true);
}

// At 1024 x 768 the two bars sit 72 pixels right of the centre.
int BarX(int sw, int w) { return sw / 2 - w / 2 + (g_nResolution == 0 ? 72 : 0); }

void BuildQuickSlotsAndExp(int sw, int sh) {
    CDialogBuild q(g_Dialog19000, 19000, u"Dialog_QuickSlot_ReS3.spr");
    q.NoCallback();  // the slots act through their own mouse handling
    q.Show();
    q.At(BarX(sw, q.W), sh + 3 - SprH(u"Dialog_Exp_ReS3.spr") - q.H);
    for (int i = 0; i < 6; ++i) q.Slot(19001 + i, 6 + 37 * i, 43, 34, 34, false);
    for (int i = 0; i < 9; ++i) q.Slot(19007 + i, 6 + 37 * i, 6, 34, 34, false);
    for (int i = 0; i < 3; ++i) q.Slot(19016 + i, 228 + 37 * i, 43, 34, 34, false);
    q.Finish(true);

    CDialogBuild e(g_Dialog20150, 20150, u"Dialog_Exp_ReS3.spr");
    e.Show();
    e.At(BarX(sw, e.W), sh + 2 - e.H);
    e.Static(20151, 0, 0, u"HpSpExp_ReS3.spr", false);
    e.StaticFrame(20151, 4);
    e.SizeOf(20151, e.W, 6);
    if (CGUIControl* bar = e.Get(20151)) bar->UpdateRects();
    e.Finish(true);
}

struct MenuButton {
    int id, y;
    const char16_t* file;
};
constexpr MenuButton kInfoMenuButtons[] = {
    {29101, 4, u"btn_info_char_Renewal.spr"},          {29102, 22, u"btn_info_inven_Renewal.spr"},
    {29103, 40, u"btn_info_skill_Renewal.spr"},        {15336, 58, u"btn_info_quest_Renewal.spr"},
    {29104, 78, u"btn_info_interchange_Renewal.spr"},  {29128, 96, u"btn_info_guildwindow_Renewal.spr"},
    {29108, 114, u"btn_info_shop_Renewal.spr"},        {29107, 132, u"btn_info_emoticon_Renewal.spr"},
    {29105, 150, u"btn_info_guildcafe_Renewal.spr"},   {29106, 170, u"btn_info_monsterinfo_Renewal.spr"},
    {29124, 188, u"btn_info_seancealbum_Renewal.spr"}, {29111, 206, u"btn_info_appendixgame_Renewal.spr"},
    {29126, 226, u"btn_info_Encyclopedia_Renewal.spr"}, {29110, 244, u"btn_info_setting_Renewal.spr"},
};
struct MenuLabel {
    int id, y;
};
constexpr MenuLabel kInfoMenuLabels[] = {
    {29113, 5},   {29114, 23},  {29115, 39},  {29121, 53},  {29116, 70},  {29129, 88},  {29120, 113},
    {29119, 131}, {29117, 151}, {29118, 167}, {29125, 185}, {29123, 203}, {29127, 223}, {29122, 243},
};

void BuildInfoMenu(int sw, int sh) {
    CDialogBuild m(g_Dialog29100, 29100, u"Dialog_info_Renewal.spr");
    m.At(sw - m.W, sh - 287);
    for (const MenuButton& btn : kInfoMenuButtons) m.Button(btn.id, 3, btn.y, btn.file, false);
    for (const MenuLabel& l : kInfoMenuLabels) m.Static(l.id, 82, l.y, nullptr, false);
    m.Button(29112, 0, 0, nullptr, false);
    m.Hide(29112);
    m.Finish(false);
}

struct SubMenu {
    CGUIDialog* dialog;
    int id, height, yFromBottom, anchorButton, firstButton;
    const char16_t* files[5];
};

void BuildMenuBar(int sw, int sh) {
    CDialogBuild bar(g_Dialog29000, 29000, nullptr);
    bar.Size(235, 43);
    bar.Show();
    bar.At(sw - 235, sh - 43);
    bar.Button(29054, 0, 0, u"btn_Menu_Main_Char_ReS3.spr");
    bar.Button(29055, 46, 0, u"btn_Menu_Main_Community_ReS3.spr");
    bar.Button(29056, 92, 0, u"btn_Menu_Main_Dictionary_ReS3.spr");
    bar.Button(29057, 138, 0, u"btn_Menu_Main_Setting_ReS3.spr");
    bar.Button(29001, 184, 0, u"btn_soulshop_ReS3.spr");
    bar.Static(29005, SprW(u"btn_Menu_Main_Char_ReS3.spr") / 2 + 184, SprH(u"btn_Menu_Main_Char_ReS3.spr") / 2);
    bar.Finish(true);

    const SubMenu menus[] = {
        {&g_Dialog29050, 29050, 215, 258, 29054, 29058,
         {u"btn_SubMenu_Char_Status_ReS3.spr", u"btn_SubMenu_Char_Bag_ReS3.spr", u"btn_SubMenu_Char_Skill_ReS3.spr",
          u"btn_SubMenu_Char_Quest_ReS3.spr", u"btn_SubMenu_Char_Title_ReS3.spr"}},
        {&g_Dialog29051, 29051, 215, 258, 29055, 29063,
         {u"btn_SubMenu_Community_Friends_ReS3.spr", u"btn_SubMenu_Community_Guilds_ReS3.spr",
          u"btn_SubMenu_Community_PersonalShop_ReS3.spr", u"btn_SubMenu_Community_Emoticon_ReS3.spr",
          u"btn_SubMenu_Community_MiniGame_ReS3.spr"}},
        {&g_Dialog29052, 29052, 172, 215, 29056, 29068,
         {u"btn_SubMenu_Dictionary_MonDic_ReS3.spr", u"btn_SubMenu_Dictionary_MinionAlbum_ReS3.spr",
          u"btn_SubMenu_Dictionary_Help_ReS3.spr", u"btn_SubMenu_Dictionary_WorldMap_ReS3.spr", nullptr}},
        {&g_Dialog29053, 29053, 172, 215, 29057, 29072,
         {u"btn_SubMenu_Setting_GameSetting_ReS3.spr", u"btn_SubMenu_Setting_KeySetting_ReS3.spr",
          u"btn_SubMenu_Setting_LogOut_ReS3.spr", u"btn_SubMenu_Setting_GameExit_ReS3.spr", nullptr}},
    };
    for (const SubMenu& s : menus) {
        CDialogBuild sub(*s.dialog, s.id, nullptr);
        sub.Size(SprW(s.files[0]), s.height);
        sub.At(g_Dialog29000.m_x + bar.X(s.anchorButton), sh - s.yFromBottom);
        const int count = s.files[4] ? 5 : 4;
        for (int i = 0; i < count; ++i) sub.Button(s.firstButton + i, 0, 42 * (count - 1) - 42 * i, s.files[i]);
        sub.Finish(true);
    }
    for (const SubMenu& s : menus) s.dialog->SetVisible(false);
}

}  // namespace

void BuildHudDialogs() {
    PumpMessages();
    const int sw = GetScreenWidth(), sh = GetScreenHeight();
    BuildKeyConfig(sw, sh);
    BuildIconBars(sh);
    CChatWindow::BuildDialogs();
    for (CGUIDialog* d : {&g_ChatDialog, &g_ChatFilterDialog, &g_ChatTargetDialog}) BuiltGameDialogs().push_back(d);
    PumpMessages();
    BuildQuickSlotsAndExp(sw, sh);
    BuildInfoMenu(sw, sh);
    BuildMenuBar(sw, sh);
    PumpMessages();
}
