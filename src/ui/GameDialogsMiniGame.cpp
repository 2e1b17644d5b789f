// The mini-game list and room creation, the five-in-a-row board, the character-info panel with
// the soul panel under it, and the pet and toy windows stacked below both.
#include "core/ScreenSize.h"
#include "core/TextUtil.h"
#include "features/CVLMSoulPanel.h"
#include "features/CSeanceAlbum.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIListBox.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"

// Builds the mini-game windows first and then a column of character, soul, pet and toy panels at
// the left edge of the screen. BuildMiniGameDialogs controls the order, which matters because
// later positions are computed from earlier results: the room creation window uses the finished
// list window's size, and the pet and toy windows use the soul panel's background height. The
// dialogs are globals, while the soul panel and the seance album set themselves up through their
// own objects. The helpers Gauge and Sized cover the statics that need an explicit size.
CGUIDialog g_Dialog29201, g_Dialog29206, g_Dialog29223, g_Dialog18000, g_Dialog18500, g_Dialog18400, g_Dialog19200,
    g_Dialog19300;

namespace {

// Builds the list window and the room creation window together, because the second is positioned
// from the m_width and m_height of the first. Swapping the two would use the size of a dialog not
// yet built.
void BuildMiniGameList() {
    CDialogBuild b(g_Dialog29201, 29201, u"dialog_appendixgame.spr");
    b.Center();
    b.Caption(20);
    b.ListControl(29202, 80, 40, 147, 88, 1);
    b.ListLook(29202, 16, -1, -1, 22, -1, 2);
    // Three rows are added, one beside each of the three radios below. UpdateRects comes last so
    // that the row rectangles take in the new items.
    if (auto* list = static_cast<CGUIListControl*>(b.Get(29202))) {
        for (int text : {1030054, 1074487, 1074488}) list->AddItem(GetStringText(text), 0xFFFFFFFFu, 0, 1);
        list->UpdateRects();
    }
    b.Button(29204, 50, 122, u"btn_ok2.spr");
    b.Button(29205, 106, 122, u"btn_cancel22.spr");
    b.Button(29211, b.W - 30, 7, u"btn_CloseDialog.spr");
    b.Radio(29203, 1, 17, 42, u"Radio_Setting.spr", true, true);
    b.Radio(29243, 1, 17, 65, u"Radio_Setting.spr", true, true);
    b.Radio(29246, 1, 17, 88, u"Radio_Setting.spr", true, true);
    b.Finish(false);

    CDialogBuild m(g_Dialog29206, 29206, u"dialog_appendixgame_make.spr");
    // Centred by the list's size, not its own.
    m.At(GetScreenWidth() / 2 - g_Dialog29201.m_width / 2, GetScreenHeight() / 2 - g_Dialog29201.m_height / 2);
    m.Static(29207, 12, 8);
    // The edit box is added on the dialog itself, not through a builder method, and takes its
    // initial text from the string table.
    m.d.AddIMEEditBox(29208, GetStringText(810001), 20, 140, 25, 35, 156, 12, true);
    m.Button(29209, 49, 62, u"btn_minigame_make.spr");
    m.Button(29210, 109, 62, u"btn_cancel22.spr");
    m.Finish(false);
}

void BuildBoard() {
    CDialogBuild b(g_Dialog29223, 29223, u"dialog_omok_main.spr");
    b.Center();
    b.Static(29225, 430, 58);
    b.Static(29226, 437, 174);
    b.Static(29227, 530, 58);
    b.Static(29228, 537, 174);
    b.Static(29232, 498, 38);
    // This static draws from the same sprite file as the window's background.
    b.Static(29224, 13, 33, u"dialog_omok_main.spr");
    b.Static(29235, 303, 12);
    b.ListBox(29229, 430, 209, 212, 190);
    if (auto* list = static_cast<CGUIListBox*>(b.Get(29229))) {
        // The width and item height are written straight into the fields, so UpdateRects has to
        // follow or the list would keep its old layout. At 16 pixels an item, a height of 190 has
        // room for at most 11 full rows.
        list->m_nSBWidth = 16;
        list->m_nItemHeight = 16;
        list->UpdateRects();
    }
    b.Edit(29230, 26, 234, 428, 408, 217, 12);
    b.Button(29231, 588, 12, u"btn_omok_exit.spr");
    b.Finish(false);
}

// A static of one of the gauge sprites: its frame and size.
void Gauge(CDialogBuild& b, int id, int x, int y, const char16_t* file, int frame, int w, int h) {
    b.Static(id, x, y, file, false);
    // Frame and size are set by id, so the static has to be added first.
    b.StaticFrame(id, frame);
    b.SizeOf(id, w, h);
}
// A static without a sprite, only a rectangle of a given size. The keep flag is handed on to
// Static; Gauge always passes false there.
void Sized(CDialogBuild& b, int id, int x, int y, int w, int h, bool keep = false) {
    b.Static(id, x, y, nullptr, keep);
    b.SizeOf(id, w, h);
}

void BuildCharInfo() {
    CDialogBuild b(g_Dialog18000, 18000, u"Dialog_charinfo.spr");
    // Only the width is reduced, by one pixel. The height must stay that of the background,
    // because the windows below are placed by SprH of the same sprite.
    b.Size(b.W - 1, b.H);
    b.Show();
    b.At(0, 0);
    b.Caption(b.H);  // the whole panel drags
    Sized(b, 11015, 5, 5, 34, 34);
    Gauge(b, 18001, 82, 5, u"HpSpExp_ReS3.spr", 0, 173, 10);
    b.Static(18002, 235, 5, nullptr, false);
    Gauge(b, 18003, 82, 19, u"HpSpExp_ReS3.spr", 1, 173, 10);
    b.Static(18004, 235, 19, nullptr, false);
    Gauge(b, 18005, 82, 34, u"HpSpExp_ReS3.spr", 2, 173, 6);
    b.Static(18007, 62, 25, nullptr, false);
    // These three rectangles start at y 3, 18 and 33 and lie over the gauges at 5, 19 and 34.
    for (int i = 0; i < 3; ++i) Sized(b, 18010 + i, 79, 3 + 15 * i, 160, 10);
    b.Slot(18013, 250, 5, 34, 40);
    // This rectangle and the two arrow buttons below start hidden.
    Sized(b, 18014, 250, 58, 34, 170, true);
    b.Hide(18014);
    b.Button(18015, 182, 44, u"btn_SeanceArrowUp.spr");
    b.Hide(18015);
    b.Button(18016, 252, 44, u"btn_SeanceArrowDown.spr");
    b.Hide(18016);
    b.Finish(false);
}

// The index ties a sprite to a control id in two windows: entry 2 is button 18515 in the pet
// window and 18412 on the state bar. Reordering the array changes both, and both loops expect
// exactly four entries.
constexpr const char16_t* kPetActions[] = {u"Btn_pet_Action_GetItem.spr", u"Btn_pet_Action_Call.spr",
                                          u"Btn_pet_Action_Guard.spr", u"Btn_pet_Action_Both.spr"};

// The window goes to belowSoul and the state bar to infoH. With a character panel 60 high and a
// soul background of 100, the window is at y 160 and the bar at y 60. Both start hidden.
void BuildPetWindows(int belowSoul) {
    const int infoH = SprH(u"Dialog_charinfo.spr");
    CDialogBuild p(g_Dialog18500, 18500, u"Dialog_pet.spr");
    p.Show(false);
    p.At(0, belowSoul);
    p.Caption(20);
    p.Button(1, p.W - 30, 7, u"btn_CloseDialog.spr");
    for (int i = 0; i < 4; ++i) p.Button(18513 + i, 30 + 52 * i, 197, kPetActions[i]);
    Sized(p, 18501, 70, 50, 90, 15);
    struct At {
        int id, x, y;
    };
    // The braced list lives until the loop ends, so the reference to its elements stays valid.
    for (const At& a : {At{18502, 217, 51}, At{18503, 106, 72}, At{18504, 197, 72}, At{18505, 151, 91},
                        At{18507, 150, 91}, At{18508, 70, 136}, At{18509, 201, 136}, At{18521, 70, 155}})
        p.Static(a.id, a.x, a.y, nullptr, false);
    p.Static(18510, 103, 348, u"Dialog_pet.spr", false);
    p.Slot(18511, 199, 310, 34, 34);
    p.Check(18512, 211, 283, u"check_1.spr");
    p.Finish(false);

    CDialogBuild s(g_Dialog18400, 18400, u"Dialog_pet_StateBar.spr");
    s.Size(s.W - 1, s.H);
    s.Show(false);
    s.At(0, infoH);
    s.Caption(s.H);
    Gauge(s, 18403, 5, 42, u"Pet_HpSpExp.spr", 0, 112, 6);
    Gauge(s, 18405, 5, 50, u"Pet_HpSpExp.spr", 1, 56, 6);
    Gauge(s, 18407, 62, 50, u"Pet_HpSpExp.spr", 2, 56, 6);
    // This static and the next cover exactly the rectangles of gauges 18403 and 18405, so they
    // have to move together with them.
    Sized(s, 18414, 5, 42, 112, 6);
    Sized(s, 18415, 5, 50, 56, 6);
    s.Slot(18409, 81, 5, 34, 34, false);
    s.Static(18408, 38, 48, u"Dialog_pet_StateBar.spr", false);
    s.Hide(18408);
    Sized(s, 18401, 4, 5, 34, 34, true);
    s.Button(18402, 41, 3, u"Btn_pet_Action_GetItem.spr");
    // The ids run from 18410 to 18413, and 18414 is already taken by a static above, so a fifth
    // action could not just extend this loop.
    for (int i = 0; i < 4; ++i) {
        s.Button(18410 + i, 41 + 38 * i, 44, kPetActions[i]);
        s.Hide(18410 + i);
    }
    s.Button(30042, 83, 5, u"Pet_Fusion.spr");
    s.Hide(30042);
    s.Finish(false);
}

// Takes the same two positions as the pet's state bar and window, so a toy window and its pet
// counterpart would overlap if shown together. These two also start hidden.
void BuildToyWindows(int belowSoul) {
    CDialogBuild s(g_Dialog19200, 19200, u"Dialog_Toy_StateBar.spr");
    s.Size(s.W, s.H - 1);
    s.Show(false);
    s.At(0, SprH(u"Dialog_charinfo.spr"));
    s.Caption(s.H);
    Gauge(s, 19202, 5, 42, u"toy_spexp.spr", 0, 34, 6);
    Gauge(s, 19204, 5, 50, u"toy_spexp.spr", 1, 34, 6);
    Sized(s, 19205, 5, 42, 34, 6);
    Sized(s, 19206, 5, 50, 34, 6);
    Sized(s, 19201, 5, 5, 34, 34, true);
    s.Finish(false);

    CDialogBuild t(g_Dialog19300, 19300, u"dialog_toy.spr");
    t.Show(false);
    t.At(0, belowSoul);
    t.Caption(20);
    t.Button(1, t.W - 30, 7, u"btn_CloseDialog.spr");
    Sized(t, 19301, 70, 50, 50, 15);
    t.Static(19302, 217, 51, nullptr, false);
    t.Static(19303, 151, 72, nullptr, false);
    t.Static(19304, 150, 91, nullptr, false);
    t.Static(19305, 103, 348, u"dialog_toy.spr", false);
    // Two columns of five rows, 21 pixels apart. The first uses ids 19306 to 19310 and the second
    // begins at 19311, so another row would need new ids.
    for (int i = 0; i < 5; ++i) t.Static(19306 + i, 63, 136 + 21 * i, nullptr, false);
    for (int i = 0; i < 5; ++i) t.Static(19311 + i, 149, 136 + 21 * i, nullptr, false);
    t.Finish(false);
}

}  // namespace

void BuildMiniGameDialogs() {
    BuildMiniGameList();
    BuildBoard();
    BuildCharInfo();
    PumpMessages();
    g_VLMSoulPanel.BuildDialogs();
    // The pet and toy windows stand below the soul panel, whose background height is read now.
    CGUIDialog* soul = g_VLMSoulPanel.PanelDialog();
    // Read after BuildDialogs, when the panel can exist. Without a panel only the height of the
    // character panel counts: 60 and 100 give 160, 60 and no panel give 60.
    const int belowSoul = SprH(u"Dialog_charinfo.spr") + (soul ? SpriteFrameH(soul->m_pBackgroundSprite) : 0);
    BuildPetWindows(belowSoul);
    BuildToyWindows(belowSoul);
    g_SeanceAlbum.Init();
}
