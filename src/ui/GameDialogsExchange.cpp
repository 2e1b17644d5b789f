// The enchant and soul resets, the faction list, the chestnut exchange, the second event list,
// the name edit, the chain-effect guide, the premium window, the enchant repair, the captions
// shell and the first six exchange shops.
#include "core/TextUtil.h"
#include "gui/CGUIDialog.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"

CGUIDialog g_Dialog70200, g_Dialog70210, g_Dialog70434, g_Dialog70327, g_Dialog70300, g_Dialog24100b, g_Dialog36018,
    g_Dialog29521, g_Dialog24211, g_Dialog70409, g_Dialog70476, g_Dialog70344, g_Dialog70366, g_Dialog70373,
    g_Dialog70415, g_Dialog70425, g_Dialog71663;

namespace {

struct ResetWindow {
    CGUIDialog* dialog;
    int id;
    const char16_t* background;
    int cancel, text, ok, slot;
};

// The close button carries the cancel button's id, so both report the same control.
void BuildResetWindow(const ResetWindow& r) {
    CDialogBuild b(*r.dialog, r.id, r.background);
    b.Caption(20);
    b.At(250, 150);
    b.Button(r.cancel, b.W - 30, 7, u"btn_CloseDialog.spr");
    b.Static(r.text, 18, 47);
    b.TextW(r.text, 168, 1074295);
    b.Button(r.ok, 44, 346, u"btn_Enchant_Init_Ok.spr");
    b.Button(r.cancel, 110, 346, u"btn_Enchant_Init_Cancel.spr");
    b.Slot(r.slot, 86, 202, 34, 34);
    b.Finish(false);
}

void BuildResetWindows() {
    const ResetWindow resets[] = {
        {&g_Dialog70200, 70200, u"Dialog_Enchant_Init.spr", 70204, 70201, 70203, 70206},
        {&g_Dialog70210, 70210, u"Dialog_Enchant_Init.spr", 70214, 70211, 70213, 70216},
        {&g_Dialog70434, 70434, u"Dialog_Soul_Init.spr", 70438, 70435, 70437, 70440},
    };
    for (const ResetWindow& r : resets) BuildResetWindow(r);
}

void BuildFactionList() {
    CDialogBuild b(g_Dialog70327, 70327, u"Dialog_Faction_List.spr");
    b.Caption(20);
    b.At(250, 150);
    b.Button(1, b.W - 30, 7, u"btn_CloseDialog.spr");
    b.Static(49052, 20, 20);
    b.HiddenList(49051, 41, 93, 171, 227, 2, 16, 10, 23, 4, {85, 127});
    b.Button(70328, 36, 346, u"btn_Faction_Add.spr", false);
    b.Button(70329, 122, 346, u"btn_Faction_Cancel.spr", false);
    b.Finish(false);
}

void BuildChestnutExchange() {
    CDialogBuild b(g_Dialog70300, 70300, u"Dialog_Chestnut.spr");
    b.Caption(20);
    b.At(250, 150);
    b.Button(70304, b.W - 30, 7, u"btn_CloseDialog.spr");
    b.Static(70301, 18, 45);
    b.TextW(70301, 168, 1074146);
    b.Button(70303, 47, 346, u"btn_Chestnut_Start.spr");
    b.Button(70304, 106, 346, u"btn_Chestnut_Cancel.spr");
    b.Slot(70305, 86, 169, 34, 34);
    b.Slot(70306, 86, 267, 34, 34);
    b.Finish(false);
}

void BuildSecondEventList() {
    CDialogBuild b(g_Dialog24100b, 24100, u"Dialog_Event.spr");
    b.EventList(350, 70307, 130, 70323, 70324, 62, 283);
    b.Finish(false);
}

// Two edit boxes and two buttons share a place each; the later of a pair is drawn over the
// earlier and hit first.
void BuildNameEdit() {
    CDialogBuild b(g_Dialog36018, 36018, u"Dailog_Name_Edit.spr");
    b.Caption(20);
    b.At(150, 90);
    b.Edit(36019, 3, 27, 90, 42, 85, 13);
    b.Edit(36021, 3, 27, 90, 42, 85, 13);
    b.Button(36020, 62, 283, u"btn_Name_check.spr", false);
    b.Button(36022, 62, 283, u"btn_ok.spr", false);
    b.Button(36023, 107, 283, u"btn_Cancel.spr", false);
    b.Finish(false);
}

// The OK button and the first static share id 29522; their types tell them apart.
void BuildChainEffectGuide() {
    CDialogBuild b(g_Dialog29521, 29521, u"guideCHAINEFFECT.spr");
    b.Center();
    b.Caption(0);
    b.Button(29522, 184, 240, u"btn_ok.spr");
    const struct {
        int id, y, text;
    } lines[] = {{29522, 20, 1090024}, {29523, 45, 1090023}, {29524, 110, 1090027}, {29525, 135, 1090026}};
    for (const auto& l : lines) {
        b.Static(l.id, 35, l.y);
        b.TextW(l.id, 330, l.text);
    }
    b.Show(false);
    b.Finish(false);
}

void BuildPremiumAndRepair() {
    CDialogBuild p(g_Dialog24211, 24211, u"Dailog_Premium_win.spr");
    p.Caption(20);
    p.Center();
    p.Button(24212, 283, 431, u"Btn_Premium_win_off.spr", false);
    p.Finish(false);

    CDialogBuild r(g_Dialog70409, 70409, u"dialog_repair_enchant.spr");
    r.Caption(20);
    r.At(250, 150);
    r.Button(1, r.W - 30, 7, u"btn_CloseDialog.spr");
    r.Static(70410, 18, 47);
    r.Width(70410, 168);
    r.Button(70413, 44, 346, u"btn_repair_enchant_ok.spr");
    r.Button(70414, 110, 346, u"btn_repair_enchant_no.spr");
    r.Static(70411, 15, 303);
    r.Width(70411, 168);
    r.Slot(70412, 84, 223, 34, 34);
    r.Finish(false);

    // A shell: the captions handler adds its controls when it opens the window.
    CDialogBuild c(g_Dialog70476, 70476, u"Dialog_Captions.spr");
    c.Caption(20);
    c.At(250, 150);
    c.Finish(false);
}

constexpr const char16_t* kSeedTrade = u"btn_BloodSeed_Exchange.spr";
constexpr const char16_t* kSeedExit = u"btn_BloodSeed_Exit.spr";
constexpr const char16_t* kEventTrade = u"7th_Event_shop_Tradebtn.spr";
constexpr const char16_t* kEventClose = u"7th_Event_shop_Closebtn.spr";

void BuildFirstExchangeShops() {
    const ExchangeShopDialog seeds[] = {
        {&g_Dialog70344, 70344, u"Dialog_BloodSeed.spr",
         {70346, 205, 352, kSeedTrade, 70347, 269, 352, kSeedExit, 70345, 70348}},
        {&g_Dialog70366, 70366, u"dialog_hell_exchange.spr",
         {70368, 205, 352, kSeedTrade, 70369, 269, 352, kSeedExit, 70367, 70370}},
        {&g_Dialog70373, 70373, u"dialog_10jungsu.spr",
         {70376, 205, 352, kSeedTrade, 70377, 269, 352, kSeedExit, 70375, 70374}},
    };
    for (const ExchangeShopDialog& s : seeds) BuildExchangeShopDialog(s);
    PumpMessages();
    BuildExchangeShopDialog({&g_Dialog70415, 70415, u"dialog_protect.spr",
                             {70418, 199, 351, kSeedTrade, 70419, 263, 351, kSeedExit, 70417, 70416}});

    // The two event shops draw frame 1 and take their size from it, but their close button
    // stands by the width of frame 0.
    const ExchangeShopDialog events[] = {
        {&g_Dialog70425, 70425, u"Dialog_Shop_Pvppoint.spr",
         {70428, 198, 352, kEventTrade, 70429, 262, 352, kEventClose, 70427, 70426}},
        {&g_Dialog71663, 71663, u"Dialog_Shop_Pvppoint.spr",
         {71666, 198, 352, kEventTrade, 71667, 262, 352, kEventClose, 71665, 71664}},
    };
    for (const ExchangeShopDialog& s : events) {
        CDialogBuild b(*s.dialog, s.id, s.background, 1);
        b.Frame(1);
        b.ExchangeShop(s.members, SprW(s.background) - 30);
        b.Finish(false);
    }
}

}  // namespace

void BuildResetExchangeDialogs() {
    BuildResetWindows();
    BuildFactionList();
    BuildChestnutExchange();
    BuildSecondEventList();
    BuildNameEdit();
    BuildChainEffectGuide();
    PumpMessages();
    BuildPremiumAndRepair();
    BuildFirstExchangeShops();
}
