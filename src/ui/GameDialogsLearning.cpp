// Skill learning, the item quest, the tutorial's previews of the inventory and skill windows,
// the battle requests and opponents list, the avatar panel, the instance-event help, the
// high-mix result, the dungeon entry (finished from the dungeon table) and the item select box.
#include "core/ScreenSize.h"
#include "core/TextUtil.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "ui/DialogBuild.h"
#include "ui/DungeonWindow.h"
#include "ui/GameDialogs.h"

CGUIDialog g_Dialog30032, g_Dialog16024, g_Dialog100001, g_Dialog100101, g_Dialog30043, g_Dialog30059, g_Dialog30052,
    g_Dialog17047, g_Dialog70624, g_Dialog19019, g_Dialog50526;

namespace {

struct PlacedId {
    int id, x, y;
};

// The close button and the second learn button share id 30034; a lookup finds the close button.
void BuildSkillLearning() {
    CDialogBuild b(g_Dialog30032, 30032, u"dialog_learnskill.spr");
    b.Center();
    b.Caption(20);
    b.Button(30034, b.W - 30, 7, u"btn_CloseDialog.spr");
    b.Button(30033, 64, 347, u"btn_learnskill_1.spr", false);
    b.Button(30034, 128, 347, u"btn_learnskill_2.spr", false);
    for (const PlacedId& s : {PlacedId{30036, 200, 198}, PlacedId{30037, 112, 198}, PlacedId{30038, 112, 220},
                              PlacedId{30039, 200, 220}, PlacedId{30040, 18, 243}, PlacedId{30041, 18, 310}})
        b.Static(s.id, s.x, s.y);
    for (int id : {30036, 30037, 30038}) b.Width(id, b.W - 50);
    for (int id : {30040, 30041}) b.Width(id, b.W - 40);
    b.ListControl(30035, 14, 34, 216, 150, 1);
    b.ListLook(30035, 16, 0, 5, 22, -1, 5);
    b.Finish(false);
}

// Statics 16029 and 16030 lie on one spot; widths and the text come after every control.
void BuildItemQuest() {
    CDialogBuild b(g_Dialog16024, 16024, u"Dialog_ItemQuest.spr");
    b.Center();
    b.Caption(20);
    b.Button(1, b.W - 27, 9, u"btn_CloseDialog.spr");
    const PlacedId statics[] = {{16025, 124, 55},  {16026, 20, 90},   {16027, 20, 317},  {16028, 250, 60},
                                {16029, 250, 137}, {16030, 250, 137}, {16031, 250, 213}, {16043, 49, 292}};
    for (const PlacedId& s : statics) b.Static(s.id, s.x, s.y);
    for (int i = 0; i < 4; ++i) b.Slot(16032 + i, 281 + 41 * i, 251, 34, 34);
    b.Button(16036, 293, 312, u"btn_ItemQuest_Accept.spr", false);
    b.Button(16037, 370, 312, u"btn_ItemQuest_Cancel.spr", false);
    b.Button(16038, 288, 339, u"btn_ItemQuest_Complete.spr", false);
    const int half = b.W / 2;
    const struct {
        int id, w;
    } widths[] = {{16025, half - 35}, {16026, half - 35}, {16027, half},     {16028, half - 20},
                  {16029, half},      {16030, half},      {16031, half - 20}};
    for (const auto& w : widths) b.Width(w.id, w.w);
    b.TextW(16043, half, 1074489);
    for (int id : {16036, 16037, 16038}) b.Hide(id);
    b.Finish(false);
}

// The tutorial's copy of the inventory: 15 wider than its background, not placed; the radios
// are the pages, the 37 x 37 statics the equipment places.
void BuildInventoryPreview() {
    CDialogBuild b(g_Dialog100001, 100001, u"Dialog_inven.spr");
    const int w = b.W;
    b.Size(w + 15, b.H);
    b.Caption(0);
    b.Button(1, w - 30, 9, u"btn_CloseDialog.spr");
    b.Static(100024, 30, 86, nullptr, false);
    b.InvenGrid(100002, 10, 204, 37, 37, 6, 4);
    b.GridLook(100002);
    const char16_t* pages[] = {u"radio_5a.spr", u"radio_5b.spr", u"radio_5c.spr", u"radio_5d.spr", u"radio_5e.spr"};
    for (int i = 0; i < 5; ++i) b.Radio(100003 + i, 5, 9 + 37 * i, 183, pages[i], true, i == 0);
    const PlacedId places[] = {{100008, 211, 27},  {100009, 172, 27},  {100010, 172, 66},  {100011, 94, 105},
                               {100012, 133, 105}, {100013, 172, 105}, {100014, 94, 144},  {100015, 125, 358},
                               {100016, 211, 105}, {100017, 133, 144}, {100018, 133, 27},  {100019, 133, 66},
                               {100020, 94, 66},   {100021, 211, 66},  {100022, 172, 144}};
    for (const PlacedId& p : places) b.Static(p.id, p.x, p.y, nullptr, false);
    for (const PlacedId& p : places) {
        if (p.id == 100015)
            b.SizeOf(p.id, 96, 13);
        else
            b.SizeOf(p.id, 37, 37);
    }
    b.Finish(false);

    CDialogBuild s(g_Dialog100101, 100101, u"Dialog_skill.spr");
    s.Caption(0);
    s.Button(1, s.W - 30, 7, u"btn_CloseDialog.spr");
    s.SCol(100102, 67, 48, 182, 42, 7);
    s.ListLook(100102, 16, 1, -1, -1, 3, 3);
    s.Finish(false);
}

struct BattleRequest {
    CGUIDialog* dialog;
    int id;
    const char16_t* background;
    int send;
    const char16_t* sendFile;
    int picture, close;
};

// Hidden before they are placed.
CDialogBuild HiddenBattleWindow(CGUIDialog& d, int id, const char16_t* background) {
    CDialogBuild b(d, id, background);
    b.Show(false);
    b.At(360, 60);
    b.Caption(20);
    b.Button(1, b.W - 30, 7, u"btn_CloseDialog.spr");
    return b;
}

void BuildBattleWindows() {
    const BattleRequest requests[] = {
        {&g_Dialog30043, 30043, u"Dialog_Battle.spr", 30046, u"btn_Battle_Send_ok.spr", 30058, 30050},
        {&g_Dialog30059, 30059, u"Dialog_AllServer_Battle.spr", 30062, u"btn_Battle_Send2_ok.spr", 30067, 30066},
    };
    for (const BattleRequest& r : requests) {
        CDialogBuild b = HiddenBattleWindow(*r.dialog, r.id, r.background);
        b.Button(r.send, 110, 260, r.sendFile);
        b.Static(r.picture, 150, 100, u"btn_Battle_Send_Cancle.spr");
        b.Button(r.close, 173, 259, u"btn_dialog_close.spr");
        b.Finish(false);
    }
    CDialogBuild v = HiddenBattleWindow(g_Dialog30052, 30052, u"Dialog_Battle_versers.spr");
    v.Button(30050, 217, 368, u"btn_dialog_close.spr");
    v.HiddenList(30054, 20, 115, 451, 228, 6, 18, 1, 23, 3, {65, 85, 75, 65, 80, 100});
    v.Finish(false);
}

void BuildAvatarAndHelp() {
    CDialogBuild a(g_Dialog17047, 17047, u"Dialog_AviInfo.spr");
    a.Caption(20);
    a.At(0, SprH(u"Dialog_charinfo.spr") + SprH(u"Dialog_VLM_Vrd.spr"));
    a.Show(false);
    a.Finish(false);

    // Placed after its button exists; no caption.
    CDialogBuild h(g_Dialog70624, 70624, u"yangyak_help.spr");
    h.Button(1, h.W - 30, 7, u"btn_CloseDialog.spr");
    h.At(GetScreenWidth() / 2 - 360, GetScreenHeight() / 2 - 220);
    h.Finish(false);
}

void BuildHighMixResult() {
    CDialogBuild b(g_Dialog19019, 19019, u"Dialog_HightMixAck.spr");
    b.Center();
    b.Caption(20);
    b.Show(false);
    b.Button(1, 75, 141, u"BTN_FB_ResultOk.spr");
    const PlacedId items[] = {{19020, 97, 42}, {19021, 157, 42}, {19026, 97, 64},  {19027, 157, 64},
                              {19022, 97, 86}, {19023, 157, 86}, {19024, 97, 108}, {19025, 157, 108}};
    for (const PlacedId& s : items) {
        b.Static(s.id, s.x, s.y, nullptr, false);
        b.SizeOf(s.id, 37, 37);
    }
    b.Finish(false);
}

// The enter and stage-warp buttons share a spot, as do statics 37910/37911 and 37912/37913.
// The four mode radios each have a group of their own; the five level radios share group 1.
// The dungeon table's buttons and the two item slots finish it, and that appends it.
void BuildDungeonEntry() {
    CDialogBuild b(g_Dialog37899, 37899, u"Dialog_Hell.spr");
    b.Center();
    b.Caption(20);
    b.Show(false);
    b.Button(37918, 415, 295, u"BTN_HELL_ENTER.spr");
    b.Button(37900, 255, 357, u"BTN_HELL_CLOSE.spr");
    b.Button(37917, 415, 295, u"BTN_HELL_WARP_STAGE.spr");
    b.Hide(37917);
    for (const PlacedId& s : {PlacedId{37910, 157, 42}, PlacedId{37911, 157, 42}, PlacedId{37912, 157, 64},
                              PlacedId{37913, 157, 64}, PlacedId{37914, 157, 86}}) {
        b.Static(s.id, s.x, s.y);
        b.SizeOf(s.id, 240, 15);
    }
    const char16_t* levels[] = {u"RADIO_HELL_1.spr", u"RADIO_HELL_2.spr", u"RADIO_HELL_3.spr", u"RADIO_HELL_4.spr",
                                u"RADIO_HELL_5.spr"};
    const int levelX[] = {127, 150, 172, 194, 216};
    for (int i = 0; i < 5; ++i) b.Radio(37905 + i, 1, levelX[i], 331, levels[i], true, i == 0);
    const char16_t* modes[] = {u"RADIO_HELL_SCENARIO.spr", u"RADIO_HELL_NORMAL.spr", u"RADIO_HELL_SPECIAL.spr",
                               u"RADIO_HELL_STAGEWARP.spr"};
    for (int i = 0; i < 4; ++i) b.Radio(37901 + i, 10 + i, 10 + 61 * i, 28, modes[i], true, i == 0);
    BuildDungeonWindow();
    BuiltGameDialogs().push_back(&g_Dialog37899);
}

void BuildItemSelectBox() {
    CDialogBuild b(g_Dialog50526, 50526, u"Dialog_SelectBox.spr");
    b.Caption(20);
    b.Show(false);
    b.Button(1, b.W - 15, 5, u"btn_SeleteBoxclose.spr");
    b.Button(50528, 46, 170, u"btn_SeleteBoxItemSend.spr");
    b.Static(50529, 77, 7);
    b.InvenGrid(50527, 9, 28, 37, 37, 3, 3);
    b.GridLook(50527);
    b.Width(50527, 123);
    if (CGUIControl* grid = b.Get(50527)) grid->UpdateRects();
    b.Finish(false);
}

}  // namespace

void BuildLearningBattleDialogs() {
    BuildSkillLearning();
    BuildItemQuest();
    BuildInventoryPreview();
    BuildBattleWindows();
    BuildAvatarAndHelp();
    BuildHighMixResult();
    PumpMessages();
    BuildDungeonEntry();
    BuildItemSelectBox();
}
