// The second run of exchange shops with the event shop's own two, the third event list, the
// alliance windows, the castle-war and war lists, the soul-box ranking, the spirit mixture, the
// remote NPC services with the web-page frame after them, the event notices and the help panel.
#include "core/TextUtil.h"
#include "features/EventExchange.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"

CGUIDialog g_Dialog71076, g_Dialog71063, g_Dialog71600, g_Dialog71091, g_Dialog70378, g_Dialog24100c, g_Dialog14961,
    g_Dialog14966, g_Dialog14969, g_Dialog14976, g_Dialog14981, g_Dialog15300, g_Dialog14989, g_Dialog70385,
    g_Dialog30016, g_Dialog29508, g_Dialog29510, g_Dialog29516, g_Dialog29526, g_WebPageDialog;

namespace {

constexpr const char16_t* kShopTrade = u"7th_Event_shop_Tradebtn.spr";
constexpr const char16_t* kShopClose = u"7th_Event_shop_Closebtn.spr";

void BuildSecondExchangeShops() {
    const ExchangeShopDialog shops[] = {
        {&g_Dialog71076, 71076, u"7th_Event_shop.spr",
         {71079, 205, 352, kShopTrade, 71080, 269, 352, kShopClose, 71078, 71077}},
        {&g_Dialog71063, 71063, u"7th_Event_shop.spr",
         {71066, 205, 352, kShopTrade, 71067, 269, 352, kShopClose, 71065, 71064}},
        {&g_Dialog71600, 71600, u"Dialog_shop.spr",
         {71601, 199, 351, kShopTrade, 71602, 263, 351, kShopClose, 71603, 71604}},
        {&g_Dialog71091, 71091, u"Dialog_shop.spr",
         {71094, 199, 351, kShopTrade, 71095, 263, 351, kShopClose, 71093, 71092}},
    };
    for (const ExchangeShopDialog& s : shops) BuildExchangeShopDialog(s);
    // The event shop builds and appends its own two.
    BuildExchangeDialog(8);
    BuildExchangeDialog(12);
    BuildExchangeShopDialog({&g_Dialog70378, 70378, u"1000suyohwaTrade.spr",
                             {70380, 205, 352, u"1000suyohwaBTN.spr", 70381, 269, 352, u"1000suyohwaCloseBTN.spr", 70379, 70382}});
}

void BuildThirdEventList() {
    CDialogBuild b(g_Dialog24100c, 24100, u"Dialog_Event.spr");
    b.EventList(350, 70351, 130, 70359, 70360, 62, 283);
    b.Finish(false);
}

// A centred window with its close button 1 first.
CDialogBuild CentredWithClose(CGUIDialog& d, int id, const char16_t* background) {
    CDialogBuild b(d, id, background);
    b.Center();
    b.Caption(20);
    b.Button(1, b.W - 30, 7, u"btn_CloseDialog.spr");
    return b;
}

// The two-column name lists of the alliance and war windows.
void AllianceList(CDialogBuild& b, int id, int x, int y, int h) {
    b.ListControl(id, x, y, 194, h, 2);
    b.ListLook(id, 16, -1, 10, 23, -1, 4);
    b.Columns(id, {84});
}

void BuildAllianceWindows() {
    CDialogBuild c = CentredWithClose(g_Dialog14961, 14961, u"Dialog_AlliCreate.spr");
    c.Static(14907, 24, 45);
    c.TextW(14907, 171, 1111057);
    c.Edit(14962, 12, 108, 95, 247, 100, 15);
    c.Edit(14963, 12, 108, 95, 277, 100, 15);
    c.Button(14964, 52, 347, u"btn_allicreate_ok.spr");
    c.Button(14965, 117, 347, u"btn_allicreate_cancel.spr");
    c.Finish(false);

    CDialogBuild all = CentredWithClose(g_Dialog14966, 14966, u"Dialog_AllAlliList.spr");
    all.Button(14968, 79, 346, u"btn_alliview.spr");
    AllianceList(all, 14967, 18, 71, 250);
    all.Finish(false);

    // Its close button comes after the six statics.
    CDialogBuild info(g_Dialog14969, 14969, u"Dialog_AlliList.spr");
    info.Center();
    info.Caption(20);
    constexpr int kInfoRows[] = {75, 96, 157, 178, 205, 226};
    for (int k = 0; k < 6; ++k) info.Static(14970 + k, 116, kInfoRows[k]);
    info.Button(1, info.W - 30, 7, u"btn_CloseDialog.spr");
    info.Finish(false);
}

// The castle-war participant list and its twin of the second war: the same sprites, static
// and list ids; the twin's buttons have ids of their own and are temporary.
void BuildJoinList(CGUIDialog& d, int id, const char16_t* background, int ok, int cancel, bool keep) {
    CDialogBuild b = CentredWithClose(d, id, background);
    b.Button(ok, 36, 416, u"btn_cw_joinok.spr", keep);
    b.Button(cancel, 122, 416, u"btn_cw_joincancel.spr", keep);
    b.Static(49052, 20, 20);
    AllianceList(b, 14982, 18, 93, 227);
    b.Finish(false);
}

void BuildWarWindows() {
    CDialogBuild p = CentredWithClose(g_Dialog14976, 14976, u"dialog_cw_proc.spr");
    p.Button(14977, 50, 342, u"btn_cw_proc_ok.spr");
    p.Button(14978, 123, 342, u"btn_cw_proc_cancel.spr");
    p.Finish(false);
    PumpMessages();

    BuildJoinList(g_Dialog14981, 14981, u"dialog_cw_joinlist.spr", 14983, 14984, true);

    CDialogBuild r = CentredWithClose(g_Dialog15300, 15300, u"dialog_soulboxranking.spr");
    r.Static(15301, 95, 75);
    r.Finish(false);

    BuildJoinList(g_Dialog14989, 14989, u"dialog_pw_joinlist.spr", 14990, 14991, false);
}

// The close button and the third bottom button share id 70390; a lookup finds the close button.
void BuildSpiritMixture() {
    CDialogBuild b(g_Dialog70385, 70385, u"Dialog_vardo_mixture.spr");
    b.At(270, 150);
    b.Caption(20);
    b.Button(70390, b.W - 30, 7, u"btn_CloseDialog.spr");
    b.Static(70386, 18, 45);
    b.TextW(70386, 215, 300090);
    b.Static(70387, 18, 278);
    b.TextW(70387, 198, 300091);
    b.Button(70388, 42, 346, u"btn_vardo_mixture.spr");
    b.Button(70389, 101, 346, u"btn_cancel2.spr");
    b.Button(70390, 160, 346, u"btn_out.spr");
    b.Check(70391, 54, 312, u"check_1.spr", true, true);
    b.Check(70392, 143, 312, u"check_1.spr");
    const struct {
        int id, x, y;
    } slots[] = {{70393, 30, 134}, {70394, 123, 171}, {70395, 30, 200}, {70396, 199, 172}};
    for (const auto& s : slots) b.Slot(s.id, s.x, s.y, 34, 34);
    b.Finish(false);
}

// Nine service buttons, each sized 124 x 24 right after it is added; then the bare web-page frame.
void BuildRemoteServices() {
    CDialogBuild b(g_Dialog30016, 30016, u"Dialog_Remote_NPCService.spr");
    b.Center();
    b.Caption(20);
    b.Button(30017, b.W - 30, 9, u"btn_CloseDialog.spr");
    const struct {
        int y;
        const char16_t* file;
    } services[] = {
        {38, u"btn_D_R_NPCS_Move_Sprit.spr"},     {66, u"btn_D_R_NPCS_Mix_Sprit.spr"},
        {94, u"btn_D_R_NPCS_Equip_Sprit.spr"},    {122, u"btn_D_R_NPCS_Enchant_Sprit.spr"},
        {151, u"btn_D_R_NPCS_Donation.spr"},      {179, u"btn_D_R_NPCS_Purification.spr"},
        {207, u"btn_D_R_NPCS_Rare_Open.spr"},     {235, u"btn_D_R_NPCS_Rare_Mix.spr"},
        {263, u"btn_D_R_NPCS_Warper.spr"},
    };
    int id = 30018;
    for (const auto& s : services) {
        b.Button(id, 21, s.y, s.file);
        b.SizeOf(id++, 124, 24);
    }
    b.Finish(false);

    // No callback, id, sprite, place or control: the in-game web page shows it while a page is open.
    g_WebPageDialog.UpdateRects();
    g_GUIManager.m_Dialogs.Add(&g_WebPageDialog);
    BuiltGameDialogs().push_back(&g_WebPageDialog);
}

// The notices have no caption; each is hidden before its rectangles are updated.
void BuildEventNotices() {
    CDialogBuild t(g_Dialog29508, 29508, u"dailog_thirtyevent.spr");
    t.Center();
    t.Button(1, t.W / 2 - 32, t.H - 36, u"btn_thirtyevent.spr");
    t.Show(false);
    t.Finish(false);

    CDialogBuild a(g_Dialog29510, 29510, u"dialog_attendenceevent.spr");
    a.Center();
    a.Button(1, a.W / 2 - 33, a.H - 31, u"btn_attendenceevent.spr");
    a.Show(false);
    a.Finish(false);
    PumpMessages();

    // One open and close pair for an 800 x 600 screen, one for 1024 x 768.
    CDialogBuild z(g_Dialog29516, 29516, u"dailog_Zorni_event.spr");
    z.At(0, 0);
    const struct {
        int id, x, y;
        const char16_t* file;
    } zorni[] = {{29519, 747, 563, u"btn_Zorni_event800.spr"},
                 {29520, 746, 4, u"btn_Zorni_event_x800.spr"},
                 {29517, 21, 734, u"btn_Zorni_event.spr"},
                 {29518, 955, 1, u"btn_Zorni_event_x.spr"}};
    for (const auto& k : zorni) {
        z.Button(k.id, k.x, k.y, k.file);
        z.Hide(k.id);
    }
    z.Show(false);
    z.Finish(false);

    // Not placed: its handler places it.
    CDialogBuild h(g_Dialog29526, 29526, u"dialog_helper.spr");
    h.Caption(0);
    h.Button(29527, h.W - 20, h.H - 20, u"btn_helper_close.spr");
    h.Show(false);
    h.Finish(false);
}

}  // namespace

void BuildExchangeWarDialogs() {
    BuildSecondExchangeShops();
    BuildThirdEventList();
    BuildAllianceWindows();
    BuildWarWindows();
    BuildSpiritMixture();
    BuildRemoteServices();
    BuildEventNotices();
}
