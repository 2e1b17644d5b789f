// The panic, resurrection and panic-effect windows, the message box with an input line, the
// notice input, the shout window and its item slots, the two-choice dialog, the free warp, the
// monster dictionary with the ceremony panel after it, the guild cafe, the pet mini-game result
// and the jewel change.
#include "core/ScreenSize.h"
#include "features/CEventCeremonyPanel.h"
#include "gui/CGUIDialog.h"
#include "gui/MessageBox.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"

// Builds the panic, input, shout, choice, warp, dictionary, cafe, result and jewel windows in the
// order given by BuildNoticeDialogs. Each builder fills a global dialog and leaves its behaviour
// to other code, so what is fixed here is layout, ids and which controls start hidden. Two outside
// objects take part: the shout window is placed by the current size of g_MessageBoxDialog, and the
// ceremony panel creates its own dialog in the middle of the sequence.
CGUIDialog g_Dialog70575, g_Dialog71070, g_Dialog70576, g_Dialog70593, g_Dialog30012, g_Dialog24305, g_Dialog70513,
    g_Dialog71356, g_Dialog29501, g_Dialog50301, g_Dialog50201, g_Dialog35400, g_Dialog50005, g_Dialog35200;

namespace {

// Builds three dialogs that share the position 250, 150, so they would cover each other if shown
// together.
void BuildPanic() {
    CDialogBuild b(g_Dialog70575, 70575, u"dialog_panic.spr");
    b.At(250, 150);
    b.Caption(20);
    b.Button(70577, 36, 61, u"btn_panic1.spr");
    b.Button(70579, 159, 61, u"btn_panic3.spr");
    b.Button(70580, 282, 61, u"btn_panic4.spr");
    // The checks belong to the second and third columns: each stands 96 to the right of its button
    // (159 and 282). The first column has none.
    b.Check(70586, 255, 191, u"check_1.spr");
    b.Check(70587, 378, 191, u"check_1.spr");
    // One text under each button, at x 36, 159 and 282. The step of 123 is that of the buttons, so
    // move both together.
    for (int i = 0; i < 3; ++i) b.Static(70599 + i, 36 + 123 * i, 112);
    b.Finish(false);

    CDialogBuild r(g_Dialog71070, 71070, u"Dialog_Yangyak_Resurrection.spr");
    r.At(250, 150);
    r.Button(71071, 41, 61, u"btn_Yangyak_Resurrection.spr");
    r.Static(71073, 45, 112);
    r.Static(71072, 150, 195);
    // The text starts as 0 until other code writes a value.
    r.SetText(71072, u"0");
    r.Finish(false);

    CDialogBuild e(g_Dialog70576, 70576, u"dialog_panic_effect.spr");
    e.At(250, 150);
    e.Caption(20);
    e.Static(70591, 18, 47);
    e.Width(70591, 168);
    e.Button(70581, e.W / 2 - 24, e.H - 30, u"btn_panic_effect.spr");
    // One group of four radios, 23 pixels apart, the first selected. The id of the last jumps to
    // 70602, so the four cannot be reached by counting up from 70588.
    e.Radio(70588, 1, 22, 42, u"btn_panic_effect_lock.spr", true, true);
    e.Radio(70589, 1, 22, 65, u"btn_panic_effect_lock.spr");
    e.Radio(70590, 1, 22, 88, u"btn_panic_effect_lock.spr");
    e.Radio(70602, 1, 22, 111, u"btn_panic_effect_lock.spr");
    e.Button(70598, e.W - 30, 7, u"btn_CloseDialog.spr");
    e.Static(70603, 30, 142);
    e.Finish(false);
}

void BuildInputMessage() {
    // Frame 5 is named twice, here and in the call below, and both must pick the same frame of the
    // shared message sprite.
    CDialogBuild b(g_Dialog70593, 70593, u"Dialog_Message.spr", 5);
    b.Frame(5);
    b.At(350, 300);
    b.Static(70594, 10, 10);
    b.Width(70594, 134);
    b.Edit(70595, 20, 180, 28, 41, 147, 13);
    b.Button(70592, 108, 59, u"btn_ok.spr");
    b.Button(1, 150, 59, u"btn_Cancel.spr");
    b.Finish(false);
}

void BuildNoticeInput() {
    CDialogBuild b(g_Dialog30012, 30012, u"Dialog_Notice.spr");
    b.Center();
    b.Edit(30015, 26, 234, 35, 35, 160, 80);
    // These calls find the edit line by its id, so they have to come after Edit. The line ends up
    // empty and focused.
    b.EditLines(30015, true, 15);
    b.ClearEdit(30015);
    b.Focus(30015);
    b.Button(30013, 142, 74, u"btn_apply.spr");
    b.Button(30014, 184, 74, u"btn_apply_no.spr");
    b.Finish(false);
}

void BuildShout() {
    // The message box has to be built before this runs, since its m_width and m_height decide the
    // place. On a screen of 1024 by 768 and a box of 200 by 100 the shout window goes to 412, 334.
    CDialogBuild s(g_Dialog24305, 24305, u"Dialog_Cash_SanginShout.spr");
    // Centred by the game message box's size as it is now, not by its own.
    s.At(GetScreenWidth() / 2 - g_MessageBoxDialog.m_width / 2, GetScreenHeight() / 2 - g_MessageBoxDialog.m_height / 2);
    s.Caption(20);
    s.Finish(false);

    // No position and no controls: an empty rectangle until the handler lays them out.
    for (auto [dialog, id] : {std::pair{&g_Dialog70513, 70513}, std::pair{&g_Dialog71356, 71356}}) {
        // The pairs hold pointers, so the builder works on the two global dialogs and not on
        // copies of them.
        CDialogBuild b(*dialog, id, u"dialog_Shout_ItemSlot.spr");
        b.Caption(20);
        b.Finish(false);
    }
}

void BuildTwoChoice() {
    CDialogBuild b(g_Dialog29501, 29501, u"Dialog_Choice.spr");
    b.Center();
    b.Caption(20);
    // Two rows for the two radios at y 42 and 65 below; the radios are separate controls, so a row
    // added to the list also needs its own radio.
    b.ListControl(29502, 70, 40, 147, 64, 1);
    b.ListLook(29502, 16, -1, -1, 22, -1, 2);
    b.ListRows(29502, {1074527, 1074528}, false);
    b.Button(29503, 50, 122, u"btn_ok2.spr");
    b.Button(29504, 106, 122, u"btn_cancel22.spr");
    b.Button(29505, b.W - 30, 7, u"btn_CloseDialog.spr");
    b.Radio(29506, 1, 17, 42, u"Radio_Setting.spr", true, true);
    b.Radio(29507, 1, 17, 65, u"Radio_Setting.spr");
    b.Finish(false);
}

void BuildFreeWarp() {
    CDialogBuild b(g_Dialog50301, 50301, u"Dialog_FreeWarp.spr");
    b.Center();
    b.Caption(20);
    // Three lines of text at y 39, 62 and 85, with ids 50308 to 50310.
    for (int i = 0; i < 3; ++i) b.Static(50308 + i, 40, 39 + 23 * i);
    b.Button(50302, 22, 124, u"btn_WarpSave.spr");
    b.Button(50303, 79, 124, u"btn_WarpDel.spr");
    b.Button(50304, 134, 124, u"btn_WarpGo.spr");
    b.Button(1, b.W - 30, 7, u"btn_CloseDialog.spr");
    // Starts hidden, as do the dictionary and the pet result window.
    b.Show(false);
    b.Finish(false);
}

void BuildMonsterDictionary() {
    CDialogBuild b(g_Dialog50201, 50201, u"mondic_main.spr");
    b.Center();
    // Passing the full height makes the whole window the area it can be dragged by.
    b.Caption(b.H);
    b.Radio(50202, 1, 8, 8, u"mondic_radio_00.spr");
    b.Radio(50203, 1, 8, 48, u"mondic_radio_1a.spr");
    const char16_t* tabs[] = {u"mondic_radio_1b.spr", u"mondic_radio_1c.spr", u"mondic_radio_1d.spr",
                              u"mondic_radio_1e.spr", u"mondic_radio_1f.spr", u"mondic_radio_1g.spr"};
    // Ids 50204 to 50209 at y 87 to 287 in steps of 40. The last radio continues the column at 327
    // but has id 50215, because 50211 to 50214 belong to other controls.
    for (int i = 0; i < 6; ++i) b.Radio(50204 + i, 1, 8, 87 + 40 * i, tabs[i]);
    b.Radio(50215, 1, 8, 327, u"mondic_radio_1I.spr");
    b.Button(50211, b.W - 30, 7, u"mondic_close.spr", false);
    // Both arrows start hidden, so the dictionary opens without paging until other code shows
    // them.
    b.Button(50212, 138, b.H - 32, u"mondic_btn_left.spr");
    b.Hide(50212);
    b.Button(50213, 374, b.H - 32, u"mondic_btn_right.spr");
    b.Hide(50213);
    b.Static(50214, 0, 0);
    b.Show(false);
    b.Finish(false);
}

void BuildGuildCafe() {
    CDialogBuild b(g_Dialog35400, 35400, u"Dialog_GuildCafe.spr");
    b.Center();
    b.Button(1, b.W - 30, 7, u"btn_CloseDialog.spr");
    b.Finish(false);
}

void BuildPetResult() {
    CDialogBuild b(g_Dialog50005, 50005, u"Dialog_MiniGame_Pet_Result.spr");
    b.Center();
    b.ListControl(50007, 68, 96, 240, 360, 4);
    b.ListLook(50007, 16, -1, 10, 22, -1, 5);
    // The list is hidden on its own as well as with the window, so showing the window is not
    // enough to make the results appear.
    b.Hide(50007);
    // Four columns but three widths, so the last column is not set here.
    b.Columns(50007, {70, 42, 55});
    b.Show(false);
    b.Finish(false);
}

void BuildJewelChange() {
    CDialogBuild b(g_Dialog35200, 35200, u"Dailog_JewelChange.spr");
    b.At(270, 150);
    b.Caption(20);
    // Three statics stand on the same spot and only the first starts visible. Code that switches
    // to another has to hide the one on show.
    b.Static(35201, 18, 45);
    b.Static(35202, 18, 45);
    b.Hide(35202);
    b.Static(35203, 18, 45);
    b.Hide(35203);
    b.Button(35204, 47, 278, u"btn_Change.spr");
    b.Button(35205, 106, 278, u"btn_cancel2.spr");
    // The close button has a fixed x of 170, so it does not follow a background of another width.
    b.Button(1, 170, 7, u"btn_CloseDialog.spr");
    b.Finish(false);
}

}  // namespace

void BuildNoticeDialogs() {
    BuildPanic();
    BuildInputMessage();
    BuildNoticeInput();
    BuildShout();
    BuildTwoChoice();
    BuildFreeWarp();
    BuildMonsterDictionary();
    // The ceremony panel sets itself up between the dictionary and the guild cafe.
    g_EventCeremonyPanel.LoadSprites();
    // Runs after LoadSprites; keep the two calls in this order.
    g_EventCeremonyPanel.CreateDialog();
    BuildGuildCafe();
    BuildPetResult();
    BuildJewelChange();
}
