// The NPC dialogue, the quest book with the quest window built inside it, the quest helper in
// its two forms, the run timer and list, the quest time and the quest reward.
#include "core/ScreenSize.h"
#include "core/TextUtil.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "media/device/jSprite.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/CGUIListControl.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"
#include "ui/NpcDialog.h"
#include "ui/events/windows/QuestTree.h"

// Lays out the quest dialogs at fixed places or at places derived from the screen and from other
// dialogs. BuildQuestDialogs starts with the NPC dialogue because the reward dialog is later hung
// below it. The book comes next and builds the quest window halfway through its own build, then
// the helper and the timers are set against the minimap, g_Dialog28000, which must already be
// placed and have its background. Positions are computed once, so a dialog that moves later does
// not take its neighbours along.
CGUIDialog g_Dialog15335, g_Dialog16000, g_Dialog16053, g_Dialog16060, g_Dialog49082, g_Dialog49079,
    g_Dialog16011, g_Dialog16010;

void BuildNpcDialogue() {
    const int sw = GetScreenWidth(), sh = GetScreenHeight();
    CDialogBuild b(g_Dialog40000, 40000, u"Dialog_NPCSay.spr");
    b.Caption(20);
    // Centred, then raised by 50: a 768 high screen and an H of 400 give y 134.
    b.At(sw / 2 - b.W / 2, sh / 2 - b.H / 2 - 50);
    b.Button(1, b.W - 30, 7, u"btn_CloseDialog.spr");
    b.Static(49186, 60, 225);
    b.Static(49185, 60, 235);
    // The ids 16013, 16014 and 432 to 435 are used again in the reward dialog 16010, so look them
    // up through the right dialog.
    b.Static(16013, 40, 308);
    b.SizeOf(16013, 160, 24);
    b.Static(49187, 130, 277);
    b.SizeOf(49187, 100, 20);
    b.Slot(432, 24, 219, 32, 32);
    b.Slot(433, 65, 219, 32, 32);
    b.Slot(434, 24, 260, 32, 32);
    b.Slot(435, 65, 260, 32, 32);
    b.Button(49188, 409, 305, u"btn_npcsay_close.spr");
    // Get can give null, so its result is tested before use here and in the builders below.
    if (CGUIControl* c = b.Get(49188)) c->SetVisible(true);
    b.Button(16014, 252, 301, u"btn_QuestComplete.spr");
    b.Hide(16014);
    b.Static(49500, 140, 45);
    // The text starts at 140, so taking off 170 leaves 30 free on the right: with W at 500 it runs
    // from 140 to 470.
    b.Width(49500, b.W - 170);
    b.Finish(false);
    PumpMessages();
}

namespace {

// A tree emptied of rows and nodes.
void EmptyTree(CDialogBuild& b, int id) {
    // The cast is unchecked, so the id must belong to a control made by Tree. An id that is not
    // found is skipped.
    if (auto* tree = static_cast<CGUIListBoxTree*>(b.Get(id))) {
        tree->ClearRows();
        tree->RemoveAllItems();
    }
}

void BuildQuestWindow() {
    CDialogBuild b(g_Dialog16000, 16000, u"Dialog_quest_new.spr");
    b.Caption(20);
    b.At(340, 160);
    b.Button(1, b.W - 30, 7, u"btn_CloseDialog.spr");
    // The radios are not created in screen order: the one at x 174 comes first, then those at 9,
    // 64 and 119.
    b.Radio(16044, 4, 174, 34, u"radio_4d.spr");
    b.Radio(16006, 4, 9, 34, u"radio_4c.spr");
    b.Radio(16002, 4, 64, 34, u"radio_4a.spr", true, true);
    b.Radio(16003, 4, 119, 34, u"radio_4b.spr");
    // 16001, 16050 and 16051 share one spot. The last two start hidden, and code that shows one
    // has to hide the others or they overlap.
    b.Button(16001, 95, 347, u"btn_QuestCancel.spr", false);
    b.Static(16008, 18, 210);
    b.Width(16008, b.W - 36);
    b.SizeOf(16008, 215, 100);
    // All five statics start at the same point, so those shown together cover each other until
    // they are moved apart.
    for (int id = 16045; id <= 16049; ++id) {
        b.Static(id, 18, 125);
        b.Width(id, b.W - 36);
    }
    b.Button(16050, 95, 347, u"btn_quest_accept.spr", false);
    b.Hide(16050);
    b.Button(16051, 95, 347, u"btn_quest_cancel.spr", false);
    b.Hide(16051);
    b.Button(16052, 30, 350, u"btn_quest_complete.spr", false);
    b.Hide(16052);
    b.Tree(16007, 14, 70, 216, 22, 6);
    b.ListLook(16007, 16, 1, 5, -1, -1, 2);
    // Emptied before the categories go in; the other way round the new nodes would be lost.
    EmptyTree(b, 16007);
    // Categories 0, 1 and 2 are added to this tree. The book's tree, 15352, gets no nodes during
    // the build.
    if (auto* tree = static_cast<CGUIListBoxTree*>(b.Get(16007)))
        for (int category = 0; category < 3; ++category) AddQuestTreeNodes(*tree, 0, category);
    b.Finish(false);
}

void BuildQuestBook() {
    CDialogBuild b(g_Dialog15335, 15335, u"Dlg_Quest_Neo.spr");
    b.Caption(20);
    b.At(140, 160);
    b.Button(1, b.W - 30, 7, u"btn_CloseDialog.spr");
    b.Radio(15339, 4, 10, 32, u"btn_NewQuestDlg_QuestList.spr");
    b.Radio(15337, 4, 86, 32, u"btn_NewQuestDlg_ProcessingQuest.spr", true, true);
    b.Radio(15338, 4, 162, 32, u"Btn_NewQuestDlg_CompleteQuest.spr");
    b.Radio(15340, 4, 238, 32, u"btn_NewQuestDlg_LetterQuest.spr");
    b.Button(15353, 295, 417, u"btn_NewQuestDlg_QuestCancel.spr", false);
    b.Static(15341, 360, 150);
    b.Width(15341, b.W - 36);
    b.SizeOf(15341, 285, 100);
    b.Static(15342, 350, 82);
    b.Check(15343, 523, 38, u"btn_QuestNeo_Radio.spr", true, true);
    b.Check(15359, 378, 425, u"btn_QuestNeo_Radio.spr", true, true);
    b.Hide(15359);
    b.Static(15344, 335, 132);
    b.Width(15344, b.W - 36);
    b.Static(15345, 335, 175);
    b.Width(15345, b.W / 2 - 36);
    for (int id = 15346; id <= 15348; ++id) {
        b.Static(id, 335, 220);
        b.Width(id, b.W - 36);
    }
    // 15349, 15350 and 15351 lie on one spot and start hidden; 15353 lies almost under them and is
    // not hidden, so showing one of the three means hiding it.
    b.Button(15349, 306, 422, u"btn_LQuest_Accept.spr", false);
    b.Hide(15349);
    b.Button(15350, 306, 422, u"btn_LQuest_Cancel.spr", false);
    b.Hide(15350);
    b.Button(15351, 306, 422, u"btn_LQuest_Complete.spr", false);
    b.Hide(15351);
    b.Tree(15352, 17, 69, 319, 22, 15);
    b.ListLook(15352, 16, 1, 5, -1, -1, 2);
    EmptyTree(b, 15352);
    // The check is taken off 15337 and then put on 15339, so the book starts on 15339 whatever the
    // radios were created with.
    if (auto* r = static_cast<CGUIRadioButton*>(b.Get(15337))) r->SetCheckedInternal(false, true, false);
    if (auto* r = static_cast<CGUIRadioButton*>(b.Get(15339))) r->SetCheckedInternal(true, true, false);
    // Slots 15354 to 15357 stand at x 481, 523, 565 and 607; at 35 wide they leave gaps of 7.
    for (int i = 0; i < 4; ++i) b.Slot(15354 + i, 481 + 42 * i, 350, 35, 35);
    b.Button(24231, 466, 376, u"btn_DailyMissionRewardDlg_Open.spr");
    b.Hide(24231);
    // The quest window is built and appended before the book joins the list.
    BuildQuestWindow();
    b.Finish(false);
}

// The height of the minimap's current background frame.
int MinimapFrameHeight() {
    // The height belongs to the frame the minimap shows at this moment, so the helper's place
    // depends on the minimap's state during the build.
    jSprite* s = g_Dialog28000.m_pBackgroundSprite;
    return SpriteFrameH(s, g_Dialog28000.m_nBackgroundFrame);
}

void BuildQuestHelper(int sw) {
    CDialogBuild open(g_Dialog16053, 16053, u"Dialog_quest_call_open.spr");
    open.Caption(20);
    // The right edge meets the screen's: 1024 with a W of 200 gives x 824.
    open.At(sw - open.W, MinimapFrameHeight());
    open.Button(16055, open.W - 18, 5, u"btn_minimap_minus.spr");
    if (CGUIControl* c = open.Get(16055)) c->SetVisible(true);
    open.ListBox(16056, 1, 24, open.W - 3, open.H - 23);
    open.ListLook(16056, 17, -1, 4, 16, -1, 4);
    if (CGUIControl* c = open.Get(16056)) c->SetVisible(true);
    open.Finish(false);

    CDialogBuild folded(g_Dialog16060, 16060, u"Dialog_quest_call_close.spr");
    folded.Caption(20);
    folded.At(sw - folded.W, MinimapFrameHeight());
    // Plus and minus land on the same screen point, since sw - W + W - 18 is sw - 18 in both
    // forms, 1006 on a 1024 screen. Keep the two offsets equal so that the button stays put when
    // the helper folds.
    folded.Button(16054, folded.W - 18, 5, u"btn_minimap_plus.spr");
    folded.Finish(false);
}

// Right-aligned under the minimap, from its fields as they stand now.
void UnderMinimap(CDialogBuild& b) {
    // The right edges line up: a minimap at x 800 and 224 wide gives x 874 for a W of 150. Unlike
    // MinimapFrameHeight, this goes by the dialog's own fields and not by its sprite.
    b.At(g_Dialog28000.m_x + g_Dialog28000.m_width - b.W, g_Dialog28000.m_y + g_Dialog28000.m_height);
}

void BuildRunAndTimeDialogs() {
    CDialogBuild timer(g_Dialog49082, 49082, u"dialog_RunTime.spr");
    UnderMinimap(timer);
    timer.Static(49083, 30, 30);
    timer.Finish(false);

    CDialogBuild list(g_Dialog49079, 49079, u"Dialog_RunList.spr");
    list.Caption(20);
    list.At(250, 150);
    list.Button(49081, list.W - 30, 7, u"btn_CloseDialog.spr");
    list.ListControl(49080, 62, 92, 184, 232, 2);
    list.ListLook(49080, 16, -1, 10, 23, -1, 4);
    list.Hide(49080);
    if (auto* l = static_cast<CGUIListControl*>(list.Get(49080))) {
        l->SetColumnWidth(0, 82);
        l->SetColumnWidth(1, 120);
    }
    list.Button(49081, 70, 341, u"Btn_Notify_Send.spr", false);
    list.Finish(false);

    // Takes the same corner under the minimap as the run timer 49082, so the two overlap if both
    // are shown.
    CDialogBuild time(g_Dialog16011, 16011, u"Dialog_QuestTime.spr");
    UnderMinimap(time);
    time.Static(16012, 30, 30);
    time.Finish(false);

    CDialogBuild reward(g_Dialog16010, 16010, u"Dialog_QuestReward.spr");
    // Hung directly below the NPC dialogue with the same left edge: y 134 and height 400 give 534.
    // BuildNpcDialogue must have run before.
    reward.At(g_Dialog40000.m_x, g_Dialog40000.m_y + g_Dialog40000.m_height);
    reward.Static(16013, 52, 25);
    reward.SizeOf(16013, 160, 24);
    // The steps are 41, 42 and 42, so the places are listed rather than calculated.
    const int slotX[] = {53, 94, 136, 178};
    for (int i = 0; i < 4; ++i) reward.Slot(432 + i, slotX[i], 61, 32, 32);
    reward.Button(16014, 106, 111, u"btn_QuestComplete.spr");
    reward.Finish(false);
}

}  // namespace

// BuildNpcDialogue has to stay ahead of BuildRunAndTimeDialogs, which reads the place and height
// of g_Dialog40000.
void BuildQuestDialogs() {
    const int sw = GetScreenWidth();
    BuildNpcDialogue();
    BuildQuestBook();
    BuildQuestHelper(sw);
    BuildRunAndTimeDialogs();
}
