// The first dialogs of the build: the parcel window, the confirmation box, the Vaded Ezo and FB
// result and join windows, the NPC search, the stat-point reset, the FR result, the eye, hair
// and gender change windows, the two-choice event and the follow box.
#include "core/ScreenSize.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"

CGUIDialog g_Dialog15302, g_Dialog33005, g_Dialog70909, g_Dialog70642, g_Dialog70635, g_Dialog24337, g_Dialog24321,
    g_Dialog24317, g_Dialog37801, g_Dialog37792, g_Dialog29297, g_Dialog37780, g_Dialog37770;

namespace {

// An edit box drawn on one line, emptied, optionally given the keyboard focus.
void LineEdit(CDialogBuild& b, int id, int bytes, int px, int x, int y, int w, int h, int lineHeight,
              bool focus = false) {
    b.Edit(id, bytes, px, x, y, w, h);
    b.EditLines(id, false, lineHeight);
    b.ClearEdit(id);
    if (focus) b.Focus(id);
}

void BuildParcel() {
    CDialogBuild b(g_Dialog15302, 15302, u"dialog_ParcelService.spr");
    b.Center();
    b.Caption(20);
    b.Button(15303, b.W - 30, 7, u"btn_CloseDialog.spr");
    b.Radio(15304, 1, 10, 28, u"btn_ParcelServiceSendTab.spr", true, true);
    b.Slot(15305, 52, 173, 32, 32);
    b.Check(15306, 138, 163, u"check_1.spr");
    LineEdit(b, 15307, 12, 108, 173, 162, 104, 16, 15);
    b.Static(15308, 220, 183);
    LineEdit(b, 15309, 12, 120, 170, 206, 114, 16, 16, true);
    b.Button(15310, 112, 278, u"btn_ParcelServiceSend.spr");
    b.Button(15311, 170, 278, u"btn_ParcelServiceCancel.spr");
    b.Button(15334, 281, 184, u"ParcelGarBage.spr");
    b.Radio(15312, 1, 77, 28, u"btn_ParcelServiceRecvTab.spr");
    for (int i = 0; i < 6; ++i) b.Slot(15313 + i, 56 + 38 * i, 141, 32, 32);
    for (int i = 0; i < 6; ++i) b.Slot(15319 + i, 56 + 38 * i, 179, 32, 32);
    b.Static(15325, 124, 223);
    b.Static(15326, 251, 223);
    b.Static(15329, 178, 243);
    b.Button(15327, 112, 279, u"btn_ParcelServiceRecv.spr");
    b.Button(15328, 141, 232, u"btn_ParcelServiceItemReset.spr");
    b.Radio(15330, 1, 144, 28, u"btn_ParcelServicePetTab.spr");
    b.Slot(15331, 51, 174, 32, 32);
    b.Hide(15331);
    b.Static(15332, 220, 184);
    b.Hide(15332);
    b.Combo(15333, 170, 203, 125, 21);
    if (CGUIControl* c = b.Get(15333)) c->UpdateRects();
    b.Hide(15333);
    b.Finish(false);
}

void BuildConfirm() {
    CDialogBuild b(g_Dialog33005, 33005, u"Dialog_Message.spr", 1);
    b.Frame(3);
    // Centred on frame 0's size first; the fixed place below is what holds.
    const int w0 = SprW(u"Dialog_Message.spr"), h0 = SprH(u"Dialog_Message.spr");
    b.At(GetScreenWidth() / 2 - w0 / 2, GetScreenHeight() / 2 - h0 / 2);
    b.At(350, 300);
    b.Caption(20);
    b.Static(33001, 34, 27);
    b.TextW(33001, 150, 1010092);
    b.Button(33006, 107, 59, u"btn_ok.spr");
    b.Button(33007, 148, 59, u"btn_Cancel.spr");
    b.Finish(false);
}

void BuildVadedEzoResult() {
    CDialogBuild b(g_Dialog70909, 70909, u"Dialog_ChaosWar_Result.spr");
    b.Center();
    b.Caption(20);
    b.Static(70910, 16, 44);
    b.Static(70911, 125, 232);
    b.Static(70912, 215, 232);
    b.Static(70913, 129, 291);
    b.Static(70914, 240, 291);
    b.Static(70915, 205, 311);
    b.Static(70917, 109, 369);
    b.Static(70918, 109, 369);
    b.Button(1, b.W - 30, 7, u"btn_CloseDialog.spr");
    // Centred on the confirm sprite's width, not on its own.
    b.Button(70916, b.W / 2 - SprW(u"Btn_ChaosWar_Confirm.spr") / 2, b.H - 35, u"BTN_FB_ResultOk.spr");
    b.Finish(false);
}

void BuildFbResult() {
    CDialogBuild b(g_Dialog70642, 70642, u"Dialog_FB_ResultUi.spr");
    b.Center();
    b.Caption(20);
    b.Static(70643, 16, 44);
    for (int i = 0; i < 3; ++i) {
        b.Static(70644 + 2 * i, 125, 192 + 20 * i);
        b.Static(70645 + 2 * i, 215, 192 + 20 * i);
    }
    b.Static(70650, 129, 291);
    b.Static(70651, 240, 291);
    b.Static(70652, 129, 311);
    b.Static(70653, 245, 311);
    b.Static(70655, 109, 369);
    b.Button(1, b.W - 30, 7, u"btn_CloseDialog.spr");
    b.Button(70654, b.W / 2 - SprW(u"BTN_FB_ResultOk.spr") / 2, b.H - 35, u"BTN_FB_ResultOk.spr");
    b.Finish(false);
}

void BuildFbJoin() {
    CDialogBuild b(g_Dialog70635, 70635, u"Dialog_FB_iconJoinUi.spr");
    b.Center();
    b.Caption(20);
    b.Static(70636, 14, 44);
    b.Static(70637, b.W / 2 - SprW(u"Static_FB_Time.spr") / 2, b.H - 90, u"Static_FB_Time.spr");
    b.Static(70638, b.W / 2, b.H - 90);
    b.Button(1, b.W - 30, 7, u"btn_CloseDialog.spr");
    b.Button(70639, b.W / 2 - SprW(u"BTN_FB_ChannelMove.spr") / 2 - 35, b.H - 35, u"BTN_FB_ChannelMove.spr");
    b.Button(70640, b.W / 2 - SprW(u"BTN_FB_JOin.spr") / 2 - 35, b.H - 35, u"BTN_FB_JOin.spr");
    b.Button(70641, b.W / 2 - SprW(u"BTN_FB_Cancel.spr") / 2 + 35, b.H - 35, u"BTN_FB_Cancel.spr");
    b.Finish(false);
}

void BuildNpcSearch() {
    CDialogBuild b(g_Dialog24337, 24337, u"Dialog_SearchNPC.spr");
    b.Center();
    b.Caption(30);
    b.Button(24346, b.W - 30, 7, u"btn_CloseDialog.spr");
    LineEdit(b, 24339, 20, 200, 23, 44, 200, 16, 15);
    b.Button(24340, 194, 44, u"btn_searchOK.spr");
    b.Button(24341, 234, 44, u"btn_searchSTOP.spr");
    b.ListControl(24342, 55, 64, 214, 101, 2);
    b.ListLook(24342, 16, -1, 10, 20, -1, 4);
    b.Columns(24342, {116});
    b.Finish(false);
}

void BuildStatReset() {
    CDialogBuild b(g_Dialog24321, 24321, u"Dialog_AllStateDown.spr");
    b.At(GetScreenWidth() / 2 - b.W / 2, GetScreenHeight() / 3);
    b.Static(24322, 10, 10);
    for (int i = 0; i < 4; ++i) b.Static(24323 + i, 10, 80 + 20 * i);
    for (int i = 0; i < 4; ++i) LineEdit(b, 24327 + i, 4, 36, 106, 140 + 22 * i, 80, 20, 15);
    b.Static(24331, 128, 229);
    b.Button(24332, 65, 262, u"btn_ok2.spr");
    b.Button(24333, 121, 262, u"btn_cancel22.spr");
    b.Finish(false);
}

void BuildFrResult() {
    // No position: its handler places it.
    CDialogBuild b(g_Dialog24317, 24317, u"Dialog_FRResult.spr");
    b.Static(24318, 58, 97);
    b.Static(24319, 116, 330);
    b.Button(24320, 120, 426, u"btn_ok2.spr");
    b.Finish(false);
}

// The eye and hair change windows: a preview, previous and next, a text, start and cancel.
void GameDialogsMailBuildLookChange(CGUIDialog& d, int id, const char16_t* background, int first) {
    CDialogBuild b(d, id, background);
    b.Center();
    b.Static(first, 132, 151);
    b.SizeOf(first, 98, 117);
    b.Button(first + 1, 104, 221, u"CCharOtnL.spr");
    b.Button(first + 2, 224, 221, u"CCharOtnR.spr");
    b.Static(first + 3, 170, 182);
    b.Button(first + 4, 72, 279, u"btn_dialog_start.spr");
    b.Button(first + 5, 139, 279, u"btn_Dialog_Cancel.spr");
    b.Finish(false);
}

void BuildTwoChoiceEvent() {
    CDialogBuild b(g_Dialog29297, 29297, u"Dialog_Event2.spr");
    b.Center();
    b.Caption(20);
    b.ListControl(29298, 100, 81, 192, 104, 1);
    b.ListLook(29298, 16, -1, -1, 26);
    b.Columns(29298, {200});
    b.ListRows(29298, {1074372, 1074373}, true);
    b.Static(29306, 30, 49);
    b.Static(29307, 22, 180);
    b.Button(29299, 92, 282, u"btn_ok.spr");
    b.Button(29300, 137, 282, u"btn_Cancel.spr");
    // Placed by the first event window's width, not by its own background.
    b.Button(29301, SprW(u"Dialog_Event.spr") - 30, 7, u"btn_CloseDialog.spr");
    b.Radio(29302, 1, 30, 81, u"Radio_Setting.spr", true, true);
    b.Radio(29303, 1, 30, 107, u"Radio_Setting.spr");
    b.Finish(false);
}

void BuildGenderChange() {
    CDialogBuild b(g_Dialog37780, 37780, u"dialog_sextrans.spr");
    b.Center();
    b.Static(37781, 132, 151);
    b.SizeOf(37781, 98, 117);
    b.Button(37782, 104, 181, u"CCharOtnL.spr");
    b.Button(37783, 224, 182, u"CCharOtnR.spr");
    b.Button(37784, 104, 207, u"CCharOtnL.spr");
    b.Button(37785, 224, 206, u"CCharOtnR.spr");
    b.Button(37786, 104, 233, u"CCharOtnL.spr");
    b.Button(37787, 224, 233, u"CCharOtnR.spr");
    b.Static(37788, 170, 182);
    b.Button(37789, 74, 280, u"btn_dialog_start.spr");
    b.Button(37790, 140, 280, u"btn_Dialog_Cancel.spr");
    b.Finish(false);
}

void BuildFollow() {
    CDialogBuild b(g_Dialog37770, 37770, u"Dialog_Following.spr");
    b.Center();
    b.Static(37772, 30, 16);
    b.Width(37772, 140);
    LineEdit(b, 37771, 12, 108, 20, 61, 110, 20, 15, true);
    b.Button(37773, 108, 59, u"btn_ok.spr");
    b.Button(37774, 150, 59, u"btn_Cancel.spr");
    b.Finish(false);
}

}  // namespace

void BuildMailDialogs() {
    BuildParcel();
    BuildConfirm();
    BuildVadedEzoResult();
    BuildFbResult();
    BuildFbJoin();
    BuildNpcSearch();
    BuildStatReset();
    BuildFrResult();
    GameDialogsMailBuildLookChange(g_Dialog37801, 37801, u"dialog_eyetrans.spr", 37802);
    GameDialogsMailBuildLookChange(g_Dialog37792, 37792, u"dialog_hairtrans.spr", 37793);
    BuildTwoChoiceEvent();
    BuildGenderChange();
    BuildFollow();
}
