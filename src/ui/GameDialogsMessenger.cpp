// The guild benefit purchase log, the friend menu, the title window with its list, the
// messenger window, the mentor windows, the messenger's name entry, the guild relation request
// and the guild windows.
#include "core/CLog.h"
#include "core/TextUtil.h"
#include "gui/CGUIDialog.h"
#include "protocol/CMessengerServer.h"
#include "tables/TblClasses.h"
#include "ui/CGUIListControl.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"
#include "ui/events/features/GuildBenefits.h"

// Builds the social windows as global CGUIDialog objects, with BuildMessengerDialogs running the
// local builders in a fixed order. Each builder wraps its dialog in a CDialogBuild, adds controls
// under numeric ids and ends with Finish. Many controls start hidden, because several pages share
// the same area of one window. Two steps lean on earlier work: the purchase log's builder switches
// a tab of the benefits window, and FillTitleList looks up a list that BuildTitles has just added.
// The title rows come from g_pTitleNicknameTbl, which is loaded on demand.
CGUIDialog g_Dialog71173, g_Dialog71322, g_Dialog800100, g_Dialog71300, g_Dialog71569, g_Dialog71580, g_Dialog71585,
    g_Dialog71418, g_Dialog37579, g_Dialog14454, g_Dialog14486, g_Dialog14461, g_Dialog14464, g_Dialog14468,
    g_Dialog14435, g_Dialog14476;

namespace {

// Apart from its own dialog this touches the messenger server and the benefits window at its end,
// so it cannot be moved ahead of the code that builds that window.
void BuildBuyLog() {
    CDialogBuild b(g_Dialog71173, 71173, u"Dialog_GuildBenefitsBuyLog.spr");
    b.Center();
    b.Caption(20);
    // Three widths are given for four columns; the last column gets none here.
    b.HiddenList(71174, 35, 72, 276, 200, 4, 16, 10, 17, 2, {55, 55, 138});
    b.Button(71176, b.W / 2 - 43, 243, u"btn_Arrow16_Left.spr", false);
    b.Button(71177, b.W / 2 + 27, 243, u"btn_Arrow16_Right.spr", false);
    b.Button(71175, b.W - 30, 7, u"btn_CloseDialog.spr", false);
    b.Finish(false);
    // The benefits window built before the log starts on its donation tab; the request clock
    // starts here (its first call sends nothing).
    g_MessengerServer.SendReq3914();
    ShowGuildBenefitsTab(71155);
}

// The four entries stand in rows 24 pixels apart (7, 31, 55, 79), so a fifth would go at 103.
void BuildFriendMenu() {
    CDialogBuild b(g_Dialog71322, 71322, u"dialog_friend_info.spr");
    b.Center();
    b.Button(71323, 7, 7, u"btn_mes_equip_info.spr");
    b.Button(71324, 7, 31, u"btn_mes_send_letter.spr");
    b.Button(71325, 7, 55, u"btn_mes_party_request.spr");
    b.Button(71326, 7, 79, u"btn_mes_guild_info.spr");
    b.Finish(false);
}

// Adds the title list empty; its rows come from FillTitleList, which finds the list by the id
// 800101 and so has to run afterwards.
void BuildTitles() {
    CDialogBuild b(g_Dialog800100, 800100, u"Dialog_TitleNickName.spr");
    b.Caption(20);
    b.Center();
    b.HiddenList(800101, 3, 42, 339, 184, 4, 16, 9, 22, 5, {92});
    b.Static(800102, 318, 57);
    b.SetText(800102, u"0");
    const struct {
        int id, dx, y;
    } dashes[] = {{800103, 0, 270}, {800104, 0, 330}, {800105, 80, 368}, {800106, -50, 368}, {800107, 0, 410}};
    // Each dash is a placeholder text. The dx counts from half of b.W: with b.W at 340, 800105
    // goes to x 250 and 800106 to x 120, both on the row at 368.
    for (const auto& s : dashes) {
        b.Static(s.id, b.W / 2 + s.dx, s.y);
        b.SetText(s.id, u"-");
    }
    b.Button(1, b.W - 30, 14, u"btn_CloseBox.spr");
    // This button and the next are hidden as soon as they are added, so the window starts with
    // neither of them.
    b.Button(800108, b.W / 2 - 71, b.H - 33, u"btn_Equip_68.spr");
    b.Hide(800108);
    b.Button(800109, b.W / 2 + 4, b.H - 33, u"btn_Clear_68.spr");
    b.Hide(800109);
    b.Finish(false);
}

void BuildMessenger() {
    CDialogBuild b(g_Dialog71300, 71300, u"Dialog_Messenger.spr");
    b.Caption(20);
    b.Center();
    // The tabs stand side by side by their sprites' widths, read before the first is added.
    const int wa = SprW(u"radio_1a.spr"), wb = SprW(u"radio_1b.spr"), wc = SprW(u"radio_1c.spr"),
              wh = SprW(u"radio_1h.spr"), wi = SprW(u"radio_1i.spr"), wf = SprW(u"radio_1f.spr");
    b.Button(1, b.W - 30, 7, u"btn_CloseDialog.spr");
    b.Button(71310, 90, 346, u"btn_whisper.spr", false);
    b.Button(71311, 162, 346, u"btn_msg_fridel.spr", false);
    b.Button(71328, 235, 346, u"btn_msg_fricall_croom.spr", false);
    b.Static(71329, 0, 0, nullptr, false);
    b.Button(71313, 20, 346, u"btn_exchange_flist.spr", false);
    b.Radio(71316, 2, 25, 63, u"radio_sort_1a.spr", false, true);
    b.Radio(71317, 2, 110, 63, u"radio_sort_1b.spr", false);
    b.Radio(71318, 2, 230, 63, u"radio_sort_1c.spr", false);
    b.Radio(71319, 2, 356, 63, u"radio_sort_1d.spr", false);
    // Lists of different pages cover the same area, 71349 and 71355 even with identical
    // rectangles. They must not show together, so code that opens one page has to hide the lists
    // of the others.
    b.HiddenList(71483, 20, 80, 411, 240, 4, 16, 10, 22, 5, {108, 136, 88});
    b.HiddenList(71312, 28, 83, 404, 240, 4, 16, 10, 22, 5, {92, 136, 104});
    // Whatever this call dispatches meets a messenger with only part of its controls, so a handler
    // must not expect the ones added below.
    PumpMessages();
    b.HiddenList(71402, 62, 84, 146, 237, 1, 16, 10, 22, 4, {});
    b.HiddenList(71338, 20, 82, 295, 244, 4, -1, 10, 22, 4, {92, 137, 115});
    b.HiddenList(71349, 198, 105, 232, 217, 3, 16, 10, 22, 5, {83});
    b.HiddenList(71355, 198, 105, 232, 217, 3, 16, 10, 22, 5, {83});
    // Group 1 holds the page tabs and group 2 the sort radios above, so choosing a sort order
    // leaves the page tab alone. The last argument marks the radio that starts selected.
    b.Radio(71301, 1, 10, 28, u"radio_1a.spr", true, true);
    // Each of these tabs begins one pixel inside the one before. With sprites 50 wide the first
    // four start at 10, 59, 108 and 157.
    b.Radio(71302, 1, wa + 9, 28, u"radio_1b.spr");
    b.Radio(71303, 1, wa + wb + 8, 28, u"radio_1c.spr");
    PumpMessages();
    b.Radio(71304, 1, wa + wb + wc + 7, 28, u"radio_1h.spr");
    b.HiddenList(71416, 28, 103, 404, 240, 4, 16, 10, 22, 5, {92});
    b.HiddenList(71423, 230, 103, 404, 240, 4, 16, 10, 22, 5, {92});
    // Here 71418 is a button inside the messenger; the same number is also the id of the name
    // entry dialog built in BuildNameEntry. A search for it finds both.
    b.Button(71418, 164, 346, u"btn_block_ok.spr", false);
    b.Button(71419, 253, 346, u"btn_block_cancle.spr", false);
    b.Button(71417, 164, 346, u"btn_block_ok.spr", false);
    const int first4 = wa + wb + wc + wh;
    // This tab is added before 71306 and 71308 but stands to their right. With all sprites 50
    // wide, 71306 starts at 205, 71308 at 255 and this one at 305.
    b.Radio(71307, 1, first4 + wi + wf + 5, 28, u"radio_1f.spr");
    // The couple page's values stand in three lines under the portraits, each under the line of
    // its word (the page adds the words): the number, job and channel; the two times, just over
    // the heart the third status draws below the bind; the kind and the second name.
    const struct {
        int id, x, y;
    } infos[] = {{71431, 120, 100}, {71432, 300, 30}, {71433, 140, 300}, {71434, 200, 300}, {71435, 140, 365},
                 {71436, 200, 365}, {71439, 250, 330}, {71443, 200, 30},  {71437, 140, 313}, {71438, 200, 313}};
    for (const auto& s : infos) {
        b.Static(s.id, s.x, s.y);
        b.Hide(s.id);
    }
    b.Radio(71306, 1, first4 + 5, 28, u"radio_1i.spr");
    b.Radio(71308, 1, first4 + wi + 5, 28, u"radio_1j.spr");
    b.Static(71556, 385, 91);
    b.Hide(71556);
    b.Static(71557, 385, 107);
    b.Hide(71557);
    b.HiddenList(71560, 36, 196, 383, 120, 5, 16, 10, 24, 5, {88, 85, 85});
    // One button for each row of the list: five rows of 24 fill its height of 120, so the buttons
    // start at 196, 220, 244, 268 and 292. A change of row height or list position has to be
    // repeated here.
    for (int i = 0; i < 5; ++i) b.Button(71561 + i, 371, 196 + 24 * i, u"btn_FeeReceive.spr");
    b.HiddenList(71567, 36, 196, 383, 120, 5, 16, 10, 24, 5, {85, 85, 85});
    // The buttons are separate controls and do not follow the list's visibility, so they are
    // hidden one by one and have to be shown the same way.
    for (int i = 0; i < 5; ++i) b.Hide(71561 + i);
    b.Button(71579, 357, 153, u"btn_ChangeFee.spr", false);
    b.Finish(false);
}

void BuildMentor() {
    // Shells: the mentor code adds their controls as temporary ones when it opens them.
    CDialogBuild r(g_Dialog71569, 71569, u"Dialog_Message.spr", 1);
    r.Frame(1);
    r.Center();
    r.Caption(20);
    r.Finish(false);

    CDialogBuild f(g_Dialog71580, 71580, u"dialog_ChangeRatio.spr");
    // The dialog is made 83 pixels taller before it is centred, so the order of Size and Center
    // matters.
    f.Size(f.W, f.H + 83);
    f.Caption(20);
    f.Frame(0);
    f.Center();
    f.Finish(false);

    CDialogBuild i(g_Dialog71585, 71585, u"dialog_MasterInfo.spr");
    i.Center();
    i.Caption(20);
    i.Frame(0);
    // Both lists have the same rectangle and columns, so only one can be shown at a time.
    i.HiddenList(71591, 36, 176, 383, 120, 2, 16, 10, 24, 5, {88});
    i.HiddenList(71593, 36, 176, 383, 120, 2, 16, 10, 24, 5, {88});
    i.Finish(false);
}

void BuildNameEntry() {
    // The 1 passed here and the Frame(1) below name the same frame of a sprite shared with other
    // dialogs; keep them equal.
    CDialogBuild b(g_Dialog71418, 71418, u"Dialog_Message.spr", 1);
    b.Frame(1);
    b.Caption(20);
    b.At(568, 396);
    b.Static(71422, 32, 18);
    b.TextW(71422, 150, 160200);
    b.Edit(71420, 14, 126, 18, 61, 110, 20);
    b.Button(71421, 108, 59, u"btn_ok.spr", false);
    b.Button(1, 150, 59, u"btn_Cancel.spr", false);
    b.Finish(false);

    // The relation request is a second, independent dialog. Both use control id 1 for their cancel
    // button, which works because ids are looked up within one dialog.
    CDialogBuild g(g_Dialog37579, 37579, u"Dialog_Guild_AddRelation.spr");
    g.Caption(20);
    g.At(60, 60);
    g.Edit(37581, 12, 108, 18, 78, 131, 16);
    g.Button(37580, 108, 77, u"btn_ok.spr", false);
    g.Button(1, 150, 77, u"btn_Cancel.spr", false);
    g.Check(37582, 15, 51, u"check_1.spr");
    g.Check(37583, 90, 51, u"check_1.spr");
    g.Static(37584, 36, 15, nullptr, false);
    g.Text(37584, 1051056);
    g.Width(37584, 130);
    g.Finish(false);
}

// A guild window at 58, 68 with caption 20 and, when asked, its close button.
void GuildWindow(CGUIDialog& d, int id, const char16_t* background, bool close, int caption = 20) {
    CDialogBuild b(d, id, background);
    b.Caption(caption);
    b.At(58, 68);
    if (close) b.Button(1, b.W - 30, 7, u"btn_CloseDialog.spr");
    // Only the guild list window gets a list here, picked by its dialog id; the other callers of
    // this helper get at most the close button.
    if (id == 14461) b.HiddenList(14463, 18, 71, 194, 250, 2, 16, 10, 23, 4, {88});
    b.Finish(false);
}

void BuildGuildWindows() {
    GuildWindow(g_Dialog14454, 14454, u"Dialog_Guild.spr", true);
    PumpMessages();

    // Written out instead of going through GuildWindow, because it stands at 400, 100 and not at
    // 58, 68.
    CDialogBuild c(g_Dialog14486, 14486, u"dialog_minpa_change.spr");
    c.Caption(20);
    c.At(400, 100);
    c.Finish(false);

    GuildWindow(g_Dialog14461, 14461, u"Dialog_Guild_List.spr", true);

    CDialogBuild o(g_Dialog14464, 14464, u"Dialog_other_guild_Info.spr");
    o.Caption(20);
    o.At(58, 68);
    o.Button(14466, 42, 303, u"btn_JoinRequest.spr");
    o.Button(14467, 112, 303, u"Btn_other_guild_Cancel.spr");
    o.Button(1, o.W - 30, 7, u"btn_CloseDialog.spr");
    o.Finish(false);

    GuildWindow(g_Dialog14468, 14468, u"Dialog_Notify_Send.spr", true);
    GuildWindow(g_Dialog14435, 14435, u"Dialog_Guild_Mail.spr", true);
    // The rank window is the one call without a close button, and it passes 0 for the caption.
    GuildWindow(g_Dialog14476, 14476, u"dialog_Guild_Rank.spr", false, 0);
}

}  // namespace

void FillTitleList(CGUIDialog& titles) {
    auto* list = static_cast<CGUIListControl*>(titles.GetControl(800101, GUI_CONTROL_LISTCONTROL));
    // Without the list or the table the function returns silently and the window simply keeps an
    // empty list.
    if (!list || !g_pTitleNicknameTbl) return;
    if (!g_pTitleNicknameTbl->IsLoaded()) g_pTitleNicknameTbl->Load();
    // Checked after the load, so it covers a load that brought no records as well as an empty
    // table.
    if (g_pTitleNicknameTbl->Count() < 1) return;
    // Every loaded record flagged for the list, in id order, whatever its id.
    g_pTitleNicknameTbl->Walk([&](const TB_TITLENICKNAME& r) {
        // False is returned on every path, for skipped and added records alike, so that the walk
        // goes on to the next record.
        if (r.aby8[0] == 0) return false;
        const char16_t* name = g_pTitleNicknameTbl->Text(r.szText4);
        // The table keeps an empty text as an empty string, not as none.
        if (!name || !*name) {
            g_Log.WriteW(u"Title %d skipped: it has no name", r.nID);
            return false;
        }
        // The row is not given r.nID, so a row can be matched to its title only by name or order.
        // If records 1, 2 and 3 are loaded and 2 is not flagged, the second row is record 3.
        // Nothing here empties the list, so a second call would add every title again.
        list->AddItem(name, 0xFF7F7F7Fu, 0, 1);
        return false;
    });
}

void BuildMessengerDialogs() {
    BuildBuyLog();
    BuildFriendMenu();
    BuildTitles();
    // Must follow BuildTitles, which adds the list that this call fills.
    FillTitleList(g_Dialog800100);
    BuildMessenger();
    BuildMentor();
    BuildNameEntry();
    BuildGuildWindows();
}
