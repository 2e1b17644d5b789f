/*
 * Guards the founding of a guild and the handing over of one with checks on local state, and opens
 * the guild list. Both actions take two steps: the asking handler ends in a message box that
 * carries a kind number, and the confirm is a separate event. For founding, the checked name goes
 * to the confirm through g_AskedNames, and a copy goes into the messenger's community data. For
 * handing over, HandOverGuild reads the selected member row itself when the confirm arrives.
 */
#include "ui/handlers/guild/GuildCreation.h"

#include <cstring>
#include <string>

#include "core/TextUtil.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/GuiEvents.h"
#include "media/device/SafeFormat.h"
#include "platform/Crt.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerGuild.h"
#include "protocol/MessengerRecords.h"
#include "tables/NameCheck.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"
#include "ui/GameDialogs.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/KeptNameAnswers.h"
#include "ui/events/npc/NpcScriptButtons.h"

// Starts enabled. At 0, OpenGuildCreateDialog answers with a box, while AskCreateGuild just
// returns.
uint8_t g_bGuildFeature = 1;

namespace {

// Minimums, both compared with <, so exactly 5000000 money and 40 fame are enough. Nothing is
// deducted here.
constexpr int64_t kGuildFoundingMoney = 5000000;
constexpr int32_t kGuildFoundingFame = 40;
constexpr int kGuildNameChars = 20, kGuildNameBytes = 20;

// The clicked control's dialog put away the way the NPC dialog is when a window replaces it.
void HideClickedDialog(CGUIControl* control) {
    // Done before the dialog test, so the hover flag is cleared even for a control that belongs to
    // no dialog.
    if (control) control->m_bMouseOver = false;
    CGUIDialog* d = control ? control->m_pDialog : nullptr;
    if (!d) return;
    d->m_bFocus = false;
    d->SetVisible(false);
}

// Callers add their controls after this call, because RemoveTempControls comes last and would take
// them away again. The previous front dialog is told that it lost focus, unless it is d itself.
void ShowInFront(CGUIDialog& d) {
    d.m_bFocus = false;
    d.SetVisible(true);
    if (CGUIDialog* top = g_GUIManager.Topmost(); top && top != &d) top->OnFocusOut();
    d.m_bFocus = true;
    d.RemoveTempControls();
}

// Whether a used entry of the guild directory holds exactly this code-page name.
bool GuildNameTaken(const char* narrow) {
    const MessengerCommunityData& d = g_MessengerServer.Community();
    for (const GuildDirEntry& e : d.m_GuildDirectory) {
        // The scan relies on used entries being packed at the front: the first empty name ends it.
        if (!e.szName[0]) break;
        // The field size bounds the comparison, so a name that fills the field without a
        // terminator still compares correctly. Case matters: "Abc" does not match "abc".
        if (std::strncmp(e.szName, narrow, sizeof e.szName) == 0) return true;
    }
    return false;
}

// Column 2 of the selected member row, cut to 19 characters; false without a row.
bool HandOverMemberName(std::u16string& name) {
    CGUIDialog* guild = FindGameDialog(14714);
    auto* list = guild ? dynamic_cast<CGUIListControl*>(guild->GetControl(14099, GUI_CONTROL_LISTCONTROL)) : nullptr;
    const ListCtrlItem* row = list ? list->GetSelectedItem(-1) : nullptr;
    if (!row) return false;
    // A row with fewer than three columns gives an empty name and still returns true, so callers
    // can tell "no row" from "no name".
    name = row->vecText.size() > 2 ? row->vecText[2].substr(0, kGuildNameChars - 1) : std::u16string();
    return true;
}

}  // namespace

// Both refusals come before the clicked dialog is hidden, so a refused player still has it open. A
// guild id of 0 or more counts as being in a guild.
void OpenGuildCreateDialog(CGUIControl* control) {
    if (!g_bGuildFeature) {
        RefuseBox(1010002);
        if (control) control->m_bMouseOver = false;
        return;
    }
    if (g_GuildValues.nGuildId >= 0) return RefuseBox(1051001);
    HideClickedDialog(control);
    CGUIDialog& d = g_Dialog14454;
    ShowInFront(d);
    d.AddIMEEditBox(14460, nullptr, 12, 108, 20, 100, 150, 14, false);
    d.AddButton(14458, 148, 320, nullptr, 0, false);
    if (d.IsVisible()) d.UpdateRects();
}

// Asks only; no request is sent from here. The name goes through the naming rules before it is
// converted to the code page, since the directory holds narrow names. If the edit box is missing,
// the name stays empty and CheckNameText judges it like any other.
void AskCreateGuild(CGUIControl* control) {
    if (!g_bGuildFeature || !control || !control->m_pDialog) return;
    if (g_MyInfoState.m_i64Money < kGuildFoundingMoney) return RefuseBox(1051047);
    if (g_MyInfoState.m_nFame < kGuildFoundingFame) return RefuseBox(1051048);
    MessengerCommunityData& data = g_MessengerServer.Community();
    if (data.m_bGuildCreating) return RefuseBox(1051049);
    // Unlike the neighbouring checks, this one ends without a box.
    if (g_GuildValues.nGuildId >= 0 || g_GuildValues.nGrade >= 0) return;
    char16_t name[kGuildNameChars + 1] = {};
    if (CGUIIMEEditBox* box = control->m_pDialog->GetIMEEditBox(14460)) box->GetText(name, kGuildNameChars);
    const int check = CheckNameText(name, 1);
    if (check != kNameValid) return RefuseBox(NameRefusalText(check));
    char narrow[kGuildNameBytes + 1] = {};
    WideToAnsi(narrow, name, g_nCodePage, kGuildNameBytes);
    if (GuildNameTaken(narrow)) return RefuseBox(1044050);
    std::memset(data.m_szCreateGuildName, 0, sizeof data.m_szCreateGuildName);
    // The length comes from the destination, less one char16_t that stays zero as the terminator.
    // The source has 21 elements, so the destination may have at most 22 before the copy reads
    // past it.
    std::memcpy(data.m_szCreateGuildName, name, sizeof data.m_szCreateGuildName - sizeof(char16_t));
    // The question's confirm sends the name it keeps.
    std::memset(g_AskedNames.szGuildInvitee, 0, sizeof g_AskedNames.szGuildInvitee);
    std::memcpy(g_AskedNames.szGuildInvitee, name, sizeof g_AskedNames.szGuildInvitee - sizeof(char16_t));
    const char16_t* pattern = GetStringText(1051006);
    ShowMessageBoxText(FormatFilled(pattern ? pattern : u"", {std::u16string(name)}), 37543);
}

// The request goes out before the control is tested, so a call without a dialog still asks for the
// list. Old rows are removed before the dialog is shown, so it opens empty.
void OpenGuildListDialog(CGUIControl* control) {
    g_MessengerServer.SendBareRequest(MSG_REQ_BARE{3106});
    if (!control || !control->m_pDialog) return;
    HideClickedDialog(control);
    CGUIDialog& d = g_Dialog14461;
    if (auto* list = dynamic_cast<CGUIListControl*>(d.GetControl(14463, GUI_CONTROL_LISTCONTROL))) list->RemoveAllItems();
    ShowInFront(d);
    if (CGUIControl* list = d.GetControl(14463, GUI_CONTROL_LISTCONTROL)) list->SetVisible(true);
    d.AddButton(14462, 79, 346, nullptr, 0, false);
    if (d.IsVisible()) d.UpdateRects();
}

void AskHandOverGuild() {
    if (g_MyInfoState.m_nGuildWarState != 0) return WhiteNotice(1051034);
    std::u16string name;
    // The row is read first but its absence is reported only after the rank test, so a player
    // below rank 10 gets box 1051045 whether or not a member is selected.
    const bool row = HandOverMemberName(name);
    if (g_GuildValues.nGrade != 10) return RefuseBox(1051045);
    if (!row) return RedNotice(1010201);
    if (name.empty()) return RefuseBox(1051041);
    // Handing the guild to oneself is refused, and the comparison ignores case.
    if (plat::WcsIcmp(name.c_str(), g_MyInfoState.m_szName) == 0) return RefuseBox(1051088);
    if (g_GuildValues.nAllianceId != -1) return RefuseBox(1051023);
    const char16_t* text = GetStringText(1051002);
    ShowMessageBoxText(name + (text ? text : u""), 37553);
}

// Takes the name from the list, not from the question, so the row selected at the time of the
// confirm counts. An empty name skips request 3156 without a message.
void HandOverGuild() {
    std::u16string name;
    if (!HandOverMemberName(name)) {
        RefuseBox(1051041);
    } else if (!name.empty()) {
        MSG_REQ_3156 r;
        r.Init();
        r.SetName(2, name.c_str(), g_nCodePage);
        g_MessengerServer.SendReq3156(r);
    }
    g_MessengerServer.SendReq3102();
}
