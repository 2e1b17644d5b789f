// The event window and the wish event, the chat room with its list menu, message box and
// creation box, the guild messenger, the guild benefits window right of it and the money box.
#include "core/TextUtil.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIDialog.h"
#include "tables/StringTbl.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"

// Builds the event, chat room and guild windows and the money box, each on its own global dialog
// through a CDialogBuild that ends with Finish. Several controls share one place or start hidden,
// so what a window displays is settled after it is built. The order of building matters for the
// guild pair: the benefits window takes its position from the messenger's placed rectangle, so the
// messenger has to be built and centred first. Captions and combo items are looked up in the
// string table during the build.
CGUIDialog g_Dialog24100, g_Dialog24201, g_Dialog71542, g_Dialog71519, g_Dialog71543, g_Dialog71490, g_Dialog14714,
    g_Dialog71151, g_Dialog71164;

namespace {

void BuildEvents() {
    CDialogBuild b(g_Dialog24100, 24100, u"Dialog_Event.spr");
    b.EventList(224, 24122, 192, 24102, 24103, 92, 282);
    b.Finish(false);

    CDialogBuild w(g_Dialog24201, 24201, u"Dialog_Wish_Event.spr");
    w.At(150, 90);
    w.Caption(20);
    w.Button(1, w.W - 30, 7, u"btn_CloseDialog.spr");
    w.Finish(false);
}

void BuildChatRoom() {
    CDialogBuild b(g_Dialog71542, 71542, u"Dialog_ChatRoom.spr");
    const int w = b.W;  // the background's width; the dialog is 24 wider for the info button
    b.Size(w + 24, b.H);
    b.At(224, 100);
    b.Caption(20);
    b.Button(71535, w - 30, 7, u"btn_CloseDialog.spr");
    b.Button(71518, w - 54, 18, u"btn_chatroom_min.spr");
    b.ListBox(71545, 5, 28, 333, 256);
    b.ListLook(71545, 16, -1, -1, 16, 10, 4);
    b.Edit(71548, 36, 324, 88, 296, 228, 14);
    b.Static(71500, 34, 0);
    b.Button(71499, w, 0, u"btn_chatroom_info.spr");
    b.Static(71502, 466, 38, nullptr, false);
    b.ListControl(71503, 353, 125, 284, 225, 4);
    b.ListLook(71503, 16, -1, 10, 22, -1, 5);
    b.Hide(71503);
    // The three widths add up to 228 and end at x 353 + 228 = 581, which leaves the space where
    // the text buttons start at 592. Those buttons step by 22, the same figure the list's look is
    // given, and are hidden along with the list.
    b.Columns(71503, {84, 88, 56});
    for (int i = 0; i < 10; ++i) b.TextButton(71506 + i, 592, 129 + 22 * i, GetStringText(1074365), false);
    for (int id = 71506; id <= 71515; ++id) b.Hide(id);
    PumpMessages();
    b.Static(10025, 11, 308, nullptr, false);
    // A control of the chat room; the message box built further down has the same number as its
    // dialog id.
    b.Button(71543, 117, 326, u"btn_ChatRoomAsk.spr", false);
    b.Button(71501, 177, 326, u"btn_ChatRoomOption.spr", false);
    b.Static(10041, 0, 0, nullptr, false);
    b.Finish(false);

    // No position: its handler places it by the clicked row.
    CDialogBuild m(g_Dialog71519, 71519, u"Dialog_ChatRoomList_Menu.spr");
    m.Button(71520, 7, 7, u"btn_ChatRoomList_charinfo.spr", false);
    m.Button(71521, 7, 31, u"btn_ChatRoomList_RM.spr", false);
    m.Finish(false);

    CDialogBuild x(g_Dialog71543, 71543, u"Dialog_Message.spr", 1);
    x.Frame(1);
    x.At(568, 396);
    x.Caption(20);
    x.Static(71334, 32, 18);
    x.TextW(71334, 150, 1044029);
    x.Edit(71335, 14, 126, 18, 61, 110, 20);
    x.Button(71332, 108, 59, u"btn_ok.spr", false);
    // On the same spot as 71332 but hidden, so which id a click reports depends on which of the
    // two is shown.
    x.Button(29515, 108, 59, u"btn_ok.spr", false);
    x.Hide(29515);
    x.Button(1, 150, 59, u"btn_Cancel.spr", false);
    x.Finish(false);
}

void BuildChatRoomCreation() {
    CDialogBuild b(g_Dialog71490, 71490, u"Dialog_CreateCRoom.spr");
    b.Size(b.W, b.H + 25);
    b.Center();
    b.Combo(71491, 23, 25, 171, 18);
    // The type is checked before the cast to CGUIComboBox. All five items carry the value 0, so
    // only their position or text tells them apart.
    if (CGUIControl* c = b.Get(71491); c && c->m_nType == GUI_CONTROL_COMBOBOX) {
        c->UpdateRects();
        // Filled while visible: the first item becomes the selection and reports it.
        for (int text : {1074366, 1074367, 1074368, 1074369, 1074370})
            static_cast<CGUIComboBox*>(c)->AddItemValue(GetStringText(text), 0);
    }
    // Hidden only after the fill, which needs the combo visible for its first item to become the
    // selection.
    b.Hide(71491);
    b.d.AddIMEEditBox(71536, GetStringText(810001), 32, 100, 26, 27, 168, 16, true);
    b.Hide(71536);
    b.Static(71505, 74, 78);
    b.Static(71492, 117, 59);
    b.SetText(71492, u"4");
    b.Edit(71493, 4, 36, 80, 79, 112, 16);
    b.Button(71494, 162, 58, u"btn_minimap_plus.spr");
    b.Button(71495, 179, 58, u"btn_minimap_minus.spr");
    b.Button(71496, 69, 115, u"btn_ok.spr");
    b.Button(71497, 111, 115, u"btn_Cancel.spr");
    b.Finish(false);
}

void BuildGuildMessenger() {
    CDialogBuild b(g_Dialog14714, 14714, u"Dialog_GuildMessenger.spr");
    b.Center();
    b.Caption(20);
    b.Button(1, b.W - 30, 7, u"btn_CloseDialog.spr");
    // All five lists start hidden even though radio 14400 starts checked, so one has to be shown
    // when the window is used. They overlap, and each ends at y 320, for example 102 + 218 and 124
    // + 196.
    b.HiddenList(14099, 55, 102, 376, 218, 4, 16, 10, 22, 2, {84, 112, 114});
    b.HiddenList(14100, 25, 124, 213, 196, 2, 16, 10, 22, 2, {35, 95});
    b.HiddenList(14102, 223, 124, 207, 196, 2, 16, 10, 22, 2, {35, 95});
    b.HiddenList(14101, 55, 99, 376, 221, 3, 16, 10, 22, 5, {82, 112});
    b.HiddenList(14951, 55, 102, 376, 218, 4, 16, 10, 22, 2, {84, 112, 114});
    b.Radio(14400, 1, 10, 28, u"radio_1d.spr", true, true);
    b.Radio(14500, 1, 71, 28, u"radio_1e.spr");
    b.Button(71150, b.W - 91, 28, u"Btn_GuildBenefits.spr");
    b.Finish(false);
}

// Icon and text statics built in pairs; the icon of pair i draws frame i of its sprite.
void IconPairs(CDialogBuild& b, int icon, int text, int count, const char16_t* file, int iconX, int textX, int textDy,
               int step) {
    // Both columns count from y 172, with the text lowered by textDy. With step 41 and textDy 15,
    // pair 2 has its icon at 254 and its text at 269. The sprite needs at least count frames.
    for (int i = 0; i < count; ++i) {
        b.Static(icon + i, iconX, 172 + step * i, file, false);
        b.StaticFrame(icon + i, i);
        b.Static(text + i, textX, 172 + textDy + step * i, nullptr, false);
    }
}

void BuildGuildBenefits() {
    CDialogBuild b(g_Dialog71151, 71151, u"Dialog_GuildBenefits.spr");
    // Right of the guild messenger as it was centred.
    b.At(g_Dialog14714.m_x + g_Dialog14714.m_width, g_Dialog14714.m_y);
    b.Caption(20);
    b.Button(71152, b.W - 30, 7, u"btn_CloseDialog.spr");
    const char16_t* tabs[] = {u"radio_GuildBenefits1_Donate.spr", u"radio_GuildBenefits2_Rank.spr",
                              u"radio_GuildBenefits3_Member.spr", u"radio_GuildBenefits4_GreaterBenefits.spr",
                              u"radio_GuildBenefits5_Buff.spr"};
    // Each tab starts one pixel left of the right edge of the one before it.
    int x = 11;
    for (int i = 0; i < 5; ++i) {
        b.Radio(71155 + i, 0, x, 106, tabs[i], false, i == 0);
        // With tabs 60 and 70 wide, the first three start at 11, 70 and 139.
        x += SprW(tabs[i]) - 1;
        if (i == 0) x = SprW(tabs[0]) + 10;
    }
    b.Static(71179, 255, 173);
    b.SetText(71179, u"0");
    b.Button(71178, 270, 152, u"Btn_GuildFameDonate.spr", false);
    b.Static(71153, 275, 47);
    b.Static(71154, 275, 70);
    b.Button(71160, 30, 157, u"Btn_GuildDonate.spr", false);
    b.Button(71172, 99, 157, u"Btn_GuildBenefitsBuyLog.spr", false);
    b.HiddenList(71161, 35, 230, 376, 218, 4, 16, 10, 17, 2, {60, 30, 113});
    // The ids from here to 71230 are packed without gaps: ten icons fill 71180 to 71189 and their
    // texts 71190 to 71199, right up to the next set at 71200. Raising a count therefore means
    // renumbering. The sets also share the same area, and none is hidden here.
    IconPairs(b, 71180, 71190, 10, u"img_GuildGradeIcon.spr", 28, 260, 7, 25);
    b.Static(71208, 34, 360, nullptr, false);
    IconPairs(b, 71200, 71204, 4, u"img_GuildMemberUPIcon.spr", 27, 220, 15, 41);
    IconPairs(b, 71209, 71213, 4, u"img_GuildGreaterBenefitsIcon.spr", 27, 220, 15, 41);
    b.Static(71217, 34, 360, nullptr, false);
    IconPairs(b, 71218, 71224, 6, u"img_GuildBuffIcon.spr", 27, 260, 8, 27);
    b.Static(71230, 34, 360, nullptr, false);
    b.Finish(false);
}

void BuildMoneyBox() {
    CDialogBuild b(g_Dialog71164, 71164, u"Dialog_Money_InOut.spr");
    b.At(350, 300);
    b.Static(71165, 34, 27);
    b.Width(71165, 150);
    b.Edit(71166, 12, 108, 22, 68, 120, 13);
    b.Button(71167, 25, 90, u"btn_Money_All.spr");
    b.Button(71168, 89, 90, u"btn_OK_w42.spr");
    b.Button(71171, 138, 90, u"btn_Cancel_w42.spr");
    b.Finish(false);
}

}  // namespace

void BuildCommunityDialogs() {
    BuildEvents();
    BuildChatRoom();
    BuildChatRoomCreation();
    BuildGuildMessenger();
    BuildGuildBenefits();
    BuildMoneyBox();
}
