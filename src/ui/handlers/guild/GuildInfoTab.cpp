/*
 * Rebuilds the guild window's information page and toggles the two text editors that belong to it.
 * The page is drawn from the notice already in the messenger's community data; the request sent at
 * the start is not waited for. Both editors go through one helper that differs only in the dialog
 * and control ids, after a rank check on g_nMemberGrade.
 */
#include "ui/handlers/guild/GuildInfoTab.h"

#include <cstring>

#include "core/TextUtil.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "media/device/jDib16.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerGuild.h"
#include "protocol/MessengerRecords.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/LeavingSequences.h"
#include "ui/events/community/GuildPages.h"

namespace {

constexpr int kGuildInfoNoticeBytes = 256;

// The editor dialog toggled; when shown, placed beside the guild window with its edit box
// (focused) and send button.
void ToggleGuildEditor(CGUIDialog& editor, int editId, int sendId) {
    // A second click hides the editor. Its controls are rebuilt on each showing, so the edit box
    // starts empty every time.
    editor.SetVisible(!editor.IsVisible());
    CGUIDialog::ClearFocus();
    if (editor.IsVisible()) {
        if (CGUIDialog* top = g_GUIManager.Topmost(); top && top != &editor) top->OnFocusOut();
        editor.m_bFocus = true;
        editor.RemoveTempControls();
        // Follows the guild window's current position: with that window at (50, 40) the editor
        // opens at (150, 140).
        editor.SetLocation(g_Dialog14714.m_x + 100, g_Dialog14714.m_y + 100);
        CGUIIMEEditBox* box = nullptr;
        if (editor.AddIMEEditBox(editId, u"", 250, 2200, 37, 50, 200, 300, false, &box) && box) {
            box->m_bMultiLine = true;
            box->m_cLineStep = 18;
            editor.RequestFocus(box);
        }
        editor.AddButton(sendId, 212, 275, nullptr, 0, false);
    }
    editor.UpdateRects();
}

}  // namespace

void OnGuildInfoTab() {
    if (g_GuildValues.nGuildId != -1) g_MessengerServer.SendBareRequest(MSG_REQ_BARE{3116});
    CGUIDialog& w = g_Dialog14714;
    g_nGuildPage = 1;
    // These lists sit in the same window and are hidden, not removed, so they keep their place for
    // the pages that show them.
    for (int id : {14099, 14100, 14102, 14101, 14951})
        if (CGUIControl* list = w.GetControl(id, GUI_CONTROL_LISTCONTROL)) list->SetVisible(false);
    // The five ids named here survive. The other temporary controls go before new ones are added,
    // otherwise a repeated click would stack duplicates.
    w.RemoveTempControlsExcept(14410, 14420, 14430, 14440, 14450);

    // The first notice of the store (opcode, then five texts); the field need not be terminated.
    char narrow[kGuildInfoNoticeBytes + 1] = {};
    std::memcpy(narrow, g_MessengerServer.Community().m_GuildNotice + 2, kGuildInfoNoticeBytes);
    char16_t wide[kGuildInfoNoticeBytes + 1] = {};
    // The extra zeroed byte in narrow ends the text even when all 256 notice bytes are in use.
    AnsiToWide(wide, narrow, g_nCodePage, kGuildInfoNoticeBytes + 1);
    // An empty notice falls back to string 1010046, and a missing string to an empty text.
    const char16_t* text = wide[0] ? wide : GetStringText(1010046);
    CGUIStatic* notice = nullptr;
    if (w.AddStatic(14413, 40, 100, nullptr, 0, false, &notice) && notice) {
        notice->m_width = 210;
        notice->SetText(text ? text : u"");
    }
    static const char16_t* const kNumbers[] = {u"btn_Guild_Number_1.spr", u"btn_Guild_Number_2.spr", u"btn_Guild_Number_3.spr",
                                               u"btn_Guild_Number_4.spr", u"btn_Guild_Number_5.spr"};
    // Gives ids 14471 to 14475 in group 11, 22 pixels apart: x is 97, 119, 141, 163 and 185. Only
    // the first starts selected.
    for (int i = 0; i < 5; ++i) w.AddRadioButton(14471 + i, 11, 97 + 22 * i, 309, DialogSprite(kNumbers[i]), 0, false, i == 0);
    w.AddStatic(11006, 336, 160, nullptr, 0, false);
    w.AddStatic(11200, 336, 160, nullptr, 0, false);
    w.AddStatic(11130, 340, 282, nullptr, 0, false);
    w.AddButton(14456, 289, 94, DialogSprite(u"btn_Guild_ImgAdd.spr"), 0, false);
    w.AddButton(14457, 362, 94, DialogSprite(u"btn_Guild_ImgCancel.spr"), 0, false);
    w.AddButton(14434, 127, 346, DialogSprite(u"btn_Guild_Mail.spr"), 0, false);
    w.AddButton(14411, 200, 346, DialogSprite(u"btn_NoticeAdd.spr"), 0, false);
    w.AddButton(14412, 273, 346, DialogSprite(u"btn_NoticeDel.spr"), 0, false);
    // Deleting null is harmless, so no test is needed. The pointer is cleared straight after,
    // because a second visit to this tab would otherwise delete the same image twice.
    delete g_MyStage.m_pGuildMarkImage;
    g_MyStage.m_pGuildMarkImage = nullptr;
}

void OnGuildNoticeEditor() {
    if (g_nMemberGrade != 9 && g_nMemberGrade != 10) return RefuseBox(1051033);
    ToggleGuildEditor(g_Dialog14468, 14469, 14470);
}

void OnGuildMailEditor() {
    // Both ends are tested, so a rank value above 10 is refused as well as one below 8.
    if (g_nMemberGrade < 8 || g_nMemberGrade > 10) return RefuseBox(1051167);
    ToggleGuildEditor(g_Dialog14435, 14436, 14437);
}
