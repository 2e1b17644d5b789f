// The battle record list, the ranking event, two exchange shops, the board game and its rules,
// the stone donation, the event integration window, refining and item upgrade; the TraGr
// event's, the raid ranking's and the castle-war attack's own dialogs close the build.
#include <tuple>
#include <utility>

#include "core/CLog.h"
#include "core/ScreenSize.h"
#include "features/CADRaidRanking.h"
#include "features/CChaosWarAttackDialog.h"
#include "features/CTraGrEvent.h"
#include "gui/CGUIDialog.h"
#include "gui/GUISprites.h"
#include "media/text/jFontManager.h"
#include "tables/StringTbl.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"

CGUIDialog g_Dialog71102, g_Dialog71624, g_Dialog71637, g_Dialog71670, g_Dialog71642, g_Dialog71652, g_Dialog71668,
    g_Dialog73001, g_Dialog71687, g_Dialog75041;

namespace {

void BuildBattleRecords() {
    CDialogBuild b(g_Dialog71102, 71102, u"Dialog_Battle_versers.spr");
    b.Center();
    b.Caption(20);
    // Six columns, five widths: the last keeps the width it was created with.
    b.HiddenList(71103, 27, 115, 444, 227, 6, 18, 1, 23, 3, {60, 85, 75, 60, 87});
    b.Button(1, b.W - 30, 7, u"btn_CloseDialog.spr");
    b.Button(71104, 217, 368, u"btn_dialog_close.spr");
    b.Finish(false);
}

// The ranking event's three lists share one place; each grows by its scroll bar to 318.
void RankingList(CDialogBuild& b, int id, int margin, int textDy) {
    b.MCol(id, 106, 145, 151, 39, 10);
    b.ListLook(id, 16, 1, margin, -1, -1, textDy);
}

void BuildRankingEvent() {
    CDialogBuild b(g_Dialog71624, 71624, u"dialog_Ranking_Event.spr");
    b.At(250, 150);
    b.Caption(20);
    RankingList(b, 71632, 5, 7);
    RankingList(b, 71633, 0, 7);
    RankingList(b, 71634, 3, 3);
    b.Hide(71634);
    b.Button(71631, 200, 565, u"btn_Ranking_Close.spr");
    b.Button(71625, 10, 43, u"radio_Event_Reward.spr");
    b.Button(71626, 100, 43, u"radio_Event_Ranking.spr");
    // Two pairs of radios on one place, none checked; the ranking pair starts hidden.
    b.Radio(71627, 1, 20, 135, u"radio_Reward_Point.spr");
    b.Radio(71628, 1, 20, 180, u"radio_Reward_Ranking.spr");
    b.Radio(71629, 1, 20, 135, u"radio_Ranking_No1.spr");
    b.Hide(71629);
    b.Radio(71630, 1, 20, 180, u"radio_Ranking_CutLine.spr");
    b.Hide(71630);
    for (auto [id, y] : {std::pair{71635, 27}, {71636, 48}}) {
        b.Static(id, 420, y);
        b.SetText(id, u"");
    }
    b.Finish(false);
}

void BuildExchangeShops() {
    for (auto [d, id] : {std::pair{&g_Dialog71637, 71637}, {&g_Dialog71670, 71670}})
        BuildExchangeShopDialog({d, id, u"Dialog_shop.spr",
                                 {id + 1, 199, 351, u"7th_Event_shop_Tradebtn.spr", id + 2, 263, 351,
                                  u"7th_Event_shop_Closebtn.spr", id + 3, id + 4}});
}

void BuildBoardGame() {
    CDialogBuild b(g_Dialog71642, 71642, u"Dialog_YutNoriBoard.spr");
    b.Center();
    b.Button(71644, b.W - 76, 14, u"btn_omok_exit.spr");
    b.Button(71651, b.W - 142, 14, u"Btn_Rule.spr");
    const struct {
        int id, x, y;
        const char16_t* file;
    } hidden[] = {{71643, 330, 285, u"Btn_YutNoriStart.spr"},
                  {71645, 586, 505, u"Btn_YutThrow.spr"},
                  {71650, 369, 404, u"Btn_OK_w66.spr"}};
    for (const auto& h : hidden) {
        b.Button(h.id, h.x, h.y, h.file);
        b.Hide(h.id);
    }
    for (auto [id, x, y] : {std::tuple{71646, 672, 391}, {71647, 672, 412}, {71648, 330, 390}, {71649, 330, 400}}) {
        b.Static(id, x, y);
        b.Hide(id);
    }
    b.Finish(false);

    CDialogBuild r(g_Dialog71652, 71652, u"Dialog_YutNoriRule.spr");
    r.Center();
    r.Button(71653, 366, 572, u"Btn_OK_w66.spr");
    r.Finish(false);
}

// A text button centred on the dialog by its caption's width in the current font.
void CentredTextButton(CDialogBuild& b, int id, int y, int textId) {
    const char16_t* caption = GetStringText(textId);
    const int c = g_pFontManager && caption ? g_pFontManager->GetTextWidth(caption) : 0;
    b.TextButton(id, b.W / 2 - c / 2, y, caption, false);
}

void BuildStoneDonation() {
    CDialogBuild b(g_Dialog71668, 71668, u"Dialog_DonateStone.spr");
    b.Size(b.W, b.H + 50);
    // A quarter of its own height above the screen's middle, not a half.
    b.At(GetScreenWidth() / 2 - b.W / 2, GetScreenHeight() / 2 - b.H / 4);
    CentredTextButton(b, 49402, 130, 1146318);
    CentredTextButton(b, 49403, 160, 1146319);
    b.Button(71669, b.W / 2 - 28, 284, u"Btn_Close5616.spr");
    b.Finish(false);
}

// A button on a sprite slot no file fills: 0 x 0 until code gives it a size and a picture.
void BlankButton(CDialogBuild& b, int id, int x, int y, int slot) { b.ButtonOn(id, x, y, &g_GUISprites[slot]); }

void EventPages(CDialogBuild& b) {
    b.Button(73002, b.W - 25, 8, u"btn_attenditem_close.spr");
    b.Button(73003, 14, 74, u"btn_IntergrationAttendance.spr");
    // The other page buttons wait on one spot until the open events are known.
    const struct {
        int id;
        const char16_t* file;
    } pages[] = {{73004, u"btn_IntergrationComback.spr"},   {73005, u"btn_IntergrationSPAttendance.spr"},
                 {73012, u"btn_IntergrationBingo.spr"},     {73014, u"btn_IntergrationDonateStone.spr"},
                 {73008, u"btn_IntergrationLevelUp.spr"},   {73015, u"btn_IntergrationTag.spr"}};
    for (const auto& p : pages) b.Button(p.id, 14, 120, p.file);
    const struct {
        int id, y;
        const char16_t* file;
    } images[] = {{73901, 0, u"img_AttendItem_main.spr"},  {73902, 0, u"img_Comeback_main.spr"},
                  {73903, 0, u"img_SP_AttendItem_main.spr"}, {73904, 0, u"img_DonateStone_Main.spr"},
                  {73905, 47, u"img_Bingo.spr"},           {73906, 47, u"Img_LevelUpEventMain.spr"},
                  {73907, 47, u"img_Tag_Main.spr"}};
    for (const auto& i : images) {
        b.Static(i.id, 161, i.y, i.file);
        if (i.id != 73901) b.Hide(i.id);
    }
}

void DonationAndAttendance(CDialogBuild& b) {
    for (auto [id, x] : {std::pair{73921, 470}, {73924, 700}, {73923, 570}}) {
        b.Static(id, x, 545);
        b.SetText(id, u"0");
        b.Hide(id);
    }
    b.Button(73922, 526, 540, u"btn_DonateStone_Donate.spr");
    b.Hide(73922);
    BlankButton(b, 71106, 437, 535, 918);
    b.Hide(71106);
    b.Static(71107, b.W / 2 - 303, b.H / 2 - 74);
    b.Hide(71107);
    int id = 71108;
    for (int x = 202; x <= 838; x += 91) b.Slot(id++, x, 385, 70, 70);
    b.Static(71149, SprW(u"dialog_comeback_main.spr") + 30, 55);
    b.Button(71736, b.W / 2 - 5, b.H - 55, u"Btn_13th_AttendItem_AttendOK.spr");
    b.Hide(71736);
    b.MCol(71682, 161, 47, 482, 100, 5);
    b.ListLook(71682, 16, 1, 10, -1, -1, 5);
    b.Hide(71682);
}

// The level-up page's blank buttons: a 12-step track round two sides and a 5 x 5 board, each
// button numbered for its handler once all of its group exist.
void LevelUpBoard(CDialogBuild& b) {
    for (auto [id, x, y, slot] : {std::tuple{71920, 761, 176, 1002}, {71921, 761, 260, 1003},
                                  {71922, 743, 452, 1004}, {71923, 743, 483, 1005}})
        BlankButton(b, id, x, y, slot);
    for (auto [id, x, y] : {std::tuple{71925, 720, 182}, {71926, 720, 265}, {71927, 805, 520}}) b.Static(id, x, y);
    for (int i = 0; i < 6; ++i) BlankButton(b, 71928 + i, 544, 168 + 63 * i, 1007);
    for (int i = 0; i < 6; ++i) BlankButton(b, 71934 + i, 481 - 63 * i, 483, 1007);
    for (int i = 0; i < 12; ++i) {
        b.Hide(71928 + i);
        b.Number(71928 + i, i);
    }
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) BlankButton(b, 71940 + 5 * r + c, 228 + 63 * c, 165 + 63 * r, 1008 + 5 * r + c);
    for (int i = 0; i < 25; ++i) {
        b.Hide(71940 + i);
        b.Number(71940 + i, i);
    }
}

void BingoAndTag(CDialogBuild& b) {
    for (int i = 0; i < 5; ++i) b.Button(73925 + i, 264 + 110 * i, 323, u"btn_receive_5216.spr");
    for (int i = 0; i < 5; ++i) b.Button(73930 + i, 264 + 110 * i, 511, u"btn_receive_5216.spr");
    b.Static(73935, 550, 145);
    b.SetText(73935, u"0");
    b.Hide(73935);
    for (auto [id, y] : {std::pair{73936, 215}, {73937, 407}}) {
        b.MCol(id, 248, y, 524, 92, 1);
        b.ListLook(id, 16, 1, 10, -1, -1, 1);
        b.Hide(id);
    }
    b.Static(73938, 236, 212, u"img_DonateStone_ProgressBar.spr");
    b.Static(73942, 397, 303, u"img_Tag_Arrow.spr");
    for (auto [id, x] : {std::pair{73939, 312}, {73940, 492}, {73941, 676}}) b.Slot(id, x, 313, 32, 32);
    b.Button(73943, 343, 419, u"btn_Tag_Up.spr");
    b.Button(73946, 529, 419, u"btn_Tag_Open.spr");
    b.Static(73949, 740, 470, u"img_Attend_stamp.spr");
    for (int id : {73938, 73942, 73939, 73940, 73941, 73943, 73946, 73949}) b.Hide(id);
}

void BuildEventIntegration() {
    CDialogBuild b(g_Dialog73001, 73001, u"dialog_EventIntergration.spr");
    b.At(GetScreenWidth() / 2 - b.W / 2, GetScreenHeight() / 2 - b.H / 2 - 50);
    b.Caption(20);
    EventPages(b);
    DonationAndAttendance(b);
    LevelUpBoard(b);
    BingoAndTag(b);
    b.Finish(false);
}

// Refining and upgrade: slots for the item and its materials, and start, cancel and close.
void StartCancelClose(CDialogBuild& b, int first, const int (&xs)[3], int y) {
    b.Button(first, xs[0], y, u"btn_dialog_start.spr");
    b.Button(first + 1, xs[1], y, u"btn_Dialog_Cancel.spr");
    b.Button(first + 2, xs[2], y, u"btn_dialog_close.spr");
}

void BuildRefining() {
    CDialogBuild b(g_Dialog71687, 71687, u"Dialog_Equip_Refine.spr");
    b.Center();
    b.Caption(20);
    b.Static(71688, 18, 43);
    for (auto [id, x, y] : {std::tuple{71689, 66, 157}, {71690, 148, 157}, {71691, 106, 216}, {71692, 185, 216},
                            {71693, 106, 282}})
        b.Slot(id, x, y, 34, 34);
    StartCancelClose(b, 71694, {39, 99, 159}, 345);
    b.Finish(false);
}

void BuildUpgrade() {
    CDialogBuild b(g_Dialog75041, 75041, u"Dialog_Upgrade_Item.spr");
    b.Caption(20);
    b.Slot(75042, 110, 146, 34, 34);
    b.Static(75043, 20, 45);
    b.Text(75043, 1083046);
    b.Static(75044, 126, 198);
    for (int i = 0; i < 4; ++i) b.Slot(75045 + i, 50 + 39 * i, 238, 34, 34);
    b.Static(75049, 126, 288);
    StartCancelClose(b, 75050, {43, 103, 162}, 319);
    b.Center();  // centred once its controls exist
    b.Finish(false);
}

}  // namespace

void BuildRankingDialogs() {
    BuildBattleRecords();
    BuildRankingEvent();
    BuildExchangeShops();
    BuildBoardGame();
    BuildStoneDonation();
    BuildEventIntegration();
    BuildRefining();
    // The TraGr event and the raid ranking are made before the build; a missing one leaves its
    // dialogs out rather than ending the client.
    if (g_pTraGrEvent)
        g_pTraGrEvent->BuildDialogs();
    else
        g_Log.WriteW(u"BuildGameDialogs: no TraGr event object, dialogs 71900 and 71914 not built");
    BuildUpgrade();
    if (g_pADRaidRanking)
        g_pADRaidRanking->Build();
    else
        g_Log.WriteW(u"BuildGameDialogs: no raid ranking object, dialog 71965 not built");
    // The castle-war attack window is optional and its absence is not reported.
    if (g_pChaosWarAttackDialog) g_pChaosWarAttackDialog->Create();
}
