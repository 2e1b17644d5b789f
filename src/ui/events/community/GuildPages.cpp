// The guild window's tabs, pages and pop-ups. A page opens by hiding the five lists, keeping
// its side's page buttons, adding its own controls and asking the messenger for its data.
#include "ui/events/community/GuildPages.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "core/MapNumbers.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerGuild.h"
#include "protocol/MessengerRecords.h"
#include "tables/NameCheck.h"
#include "tables/StringTbl.h"
#include "core/TextUtil.h"
#include "ui/CGUIListControl.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/LeavingSequences.h"
#include "ui/events/SpecialServer.h"
#include "stage/MyStage.h"
#include "ui/events/community/TextEntryFields.h"
#include "ui/events/npc/NpcEventKit.h"
#include "ui/events/npc/NpcScriptButtons.h"
#include "ui/handlers/npc/NpcGambleButtons.h"
#include "ui/handlers/auction/SmallWindows.h"
#include "ui/handlers/guild/ChatWhisper.h"
#include "ui/handlers/guild/GuildCreation.h"
#include "ui/handlers/guild/GuildInfoTab.h"
#include "ui/handlers/guild/GuildMemberActions.h"
#include "ui/handlers/guild/GuildWarButtons.h"

// -1 until a page is opened; BeginPage sets it. The guild pages opened here use 0, 2, 3 and 4, the
// alliance pages 5 to 7, and the refusal of tab 14500 relies on that split to find the side in
// view.
int32_t g_nGuildPage = -1;

namespace guildpages {

// BeginPage hides these lists and does not remove them, so a page only has to show its own again.
constexpr int kLists[] = {14099, 14100, 14101, 14102, 14951};
constexpr int kNoticeBytes = 256, kNotices = 5;

CGUIDialog& Window() { return g_Dialog14714; }
MessengerCommunityData& Data() { return g_MessengerServer.Community(); }

// An id of 0 or below means no guild; the alliance id below follows the same rule.
bool HasGuild() { return g_GuildValues.nGuildId > 0; }
bool HasAlliance() { return g_GuildValues.nAllianceId > 0; }
bool IsOfficer() { return g_nMemberGrade == 9 || g_nMemberGrade == 10; }
// The castle war runs from state 2 on; the alliances' war buttons and leaving wait until it ends.
bool CastleWarRuns() { return g_nCastleWarState >= 2; }
// Needs all three: grade 10, an alliance, and role 1 in it. Grade 9 counts as an officer but does
// not pass here.
bool LeadsAlliance() { return g_nMemberGrade == 10 && HasAlliance() && g_GuildValues.nRole == 1; }
// Empty has two meanings: no guild, or a guild whose name FindGuildName does not give. A caller
// that must tell them apart tests HasGuild as well.
std::u16string GuildNameText() { return HasGuild() ? Data().FindGuildName(g_GuildValues.nGuildId) : std::u16string(); }

// Null when the control is missing or of another type, so each caller tests the result.
CGUIListControl* List(int id) {
    return dynamic_cast<CGUIListControl*>(Window().GetControl(id, GUI_CONTROL_LISTCONTROL));
}
bool ListShown(int id) {
    CGUIListControl* l = List(id);
    return l && l->GetVisible();
}

void Bare(uint16_t opcode) { g_MessengerServer.SendBareRequest(MSG_REQ_BARE{opcode}); }

// A notice of the store (opcode, then five texts of 256 bytes) as wide text; empty for a bad index.
std::u16string NoticeText(const uint8_t* store, int index) {
    if (index < 0 || index >= kNotices) return {};
    // One byte more than a notice, kept at zero, so a text that fills all 256 bytes still ends.
    char narrow[kNoticeBytes + 1] = {};
    // The 2 skips the opcode: notice 0 starts at byte 2, notice 2 at 2 + 2 * 256 = 514.
    std::memcpy(narrow, store + 2 + index * kNoticeBytes, kNoticeBytes);
    char16_t wide[kNoticeBytes + 1] = {};
    AnsiToWide(wide, narrow, g_nCodePage, kNoticeBytes + 1);
    return wide;
}

// The typed text of an edit box of the clicked control's dialog (empty without one).
std::u16string Typed(const CGUIControl* control, int editId, int chars) {
    return EditBoxText(control ? control->m_pDialog : nullptr, editId, chars);
}

// After a pop-up's text went (or was refused): its edit box emptied, the pop-up toggled, no focus.
void ClosePopup(CGUIControl*& control, int editId) {
    CGUIDialog* d = control ? control->m_pDialog : nullptr;
    if (!d) return;
    if (CGUIIMEEditBox* e = d->GetIMEEditBox(editId)) e->SetText(u"");
    d->SetVisible(!d->IsVisible());
    d->m_bFocus = false;
    CGUIDialog::ClearFocus();
    // The reference is dropped only if the toggle left the pop-up hidden; a pop-up that was hidden
    // before is now shown and keeps its control.
    if (!d->IsVisible()) control = nullptr;
}

// A width of 0 keeps the width the control was made with.
void AddStaticAt(int id, int x, int y, int width = 0) {
    CGUIStatic* s = nullptr;
    if (!Window().AddStatic(id, x, y, nullptr, 0, false, &s) || !s) return;
    if (width > 0) s->m_width = width;
    s->SetVisible(true);
}
// A page's button with its picture (none: a button the page's Part gives no picture).
void AddButtonAt(int id, int x, int y, const char16_t* picture = nullptr) {
    Window().AddButton(id, x, y, picture ? DialogSprite(picture) : nullptr, 0, false);
}

// Every page: the lists hidden, the page set, the side's page buttons kept.
void BeginPage(int page, bool alliance) {
    for (int id : kLists)
        if (CGUIListControl* l = List(id)) l->SetVisible(false);
    g_nGuildPage = page;
    // The control under the mouse may be among those removed next, so the pointer is cleared
    // first.
    g_pControlMouseOver = nullptr;
    // The ids listed survive the removal. The alliance side has three page buttons, so zeros fill
    // the other two places.
    if (alliance)
        Window().RemoveTempControlsExcept(14910, 14930, 14950, 0, 0);
    else
        Window().RemoveTempControlsExcept(14410, 14420, 14430, 14440, 14450);
}

void ShowList(int id) {
    if (CGUIListControl* l = List(id)) l->SetVisible(true);
}

void OpenNoticePage() {
    // A guild whose name is not known yet has its data requested (3112, 3102) instead, and this
    // press leaves the current page as it is.
    if (HasGuild() && GuildNameText().empty()) {
        Bare(3112);
        Bare(3102);
        return;
    }
    BeginPage(0, false);
    AddStaticAt(14423, 0, 0);
    AddStaticAt(14455, 251, 114);
    AddButtonAt(14424, 200, 346, u"btn_msg_guild_out.spr");
}

void OpenMemberPage() {
    // A visible member list means the page is already open, so pressing its button again neither
    // rebuilds the controls nor repeats request 3102.
    if (ListShown(14099)) return;
    if (HasGuild()) Bare(3102);
    BeginPage(2, false);
    ShowList(14099);
    AddButtonAt(14431, 90, 346, u"btn_GuildWhisper.spr");
    AddButtonAt(14432, 163, 346, u"btn_ClassEdit.spr");
    AddButtonAt(14433, 236, 346, u"btn_GuildPersonPurge.spr");
    AddButtonAt(37554, 309, 346, u"btn_GuildBossChanage.spr");
}

void OpenRelationPage() {
    if (ListShown(14100)) return;
    BeginPage(3, false);
    ShowList(14100);
    // This page shows two lists, but the test for an open page looks only at 14100.
    ShowList(14102);
    AddButtonAt(14446, 73, 346, u"btn_GuildAdd.spr");
    AddButtonAt(14447, 150, 346, u"btn_GuildDel.spr");
    AddButtonAt(14444, 235, 346, u"btn_GuildWarSay.spr");
    AddButtonAt(14445, 312, 346, u"btn_GuildWarCancel.spr");
    // The name is also empty without a guild, so request 3112 goes out in that case too.
    if (GuildNameText().empty()) Bare(3112);
}

void OpenApplicantPage() {
    // Same guard as on the member page: with the applicant list in view, request 3104 is not
    // repeated.
    if (ListShown(14101)) return;
    if (HasGuild()) Bare(3104);
    BeginPage(4, false);
    ShowList(14101);
    AddButtonAt(14451, 127, 346, u"btn_GuildWhisper.spr");
    AddButtonAt(14452, 200, 346, u"btn_GuildJoinOK.spr");
    AddButtonAt(14453, 273, 346, u"btn_GuildJoinReject.spr");
}

// An index outside 0 to 4 changes neither text nor selection. An empty notice shows string 1010046
// but is still selected, so DeleteAllianceNotice tests the stored text again.
void ShowAllianceNotice(int i) {
    if (i < 0 || i >= kNotices) return;
    std::u16string t = NoticeText(Data().m_AllianceNotice, i);
    if (t.empty()) t = GetStringText(1010046) ? GetStringText(1010046) : u"";
    if (CGUIStatic* s = Window().GetStatic(14913)) s->SetText(t.c_str());
    Data().m_nAllianceTextSel = i;
}

void OpenAllianceNoticePage() {
    BeginPage(5, true);
    if (CGUIRadioButton* tab = Window().GetRadioButton(14500)) tab->SetCheckedInternal(true, true, false);
    // The label must exist before ShowAllianceNotice(0) runs, since that only fills a label it
    // finds.
    AddStaticAt(14913, 40, 100, 210);
    ShowAllianceNotice(0);
    // One radio for each notice, 22 units apart: index 3 is control 14917 at y 97 + 66 = 163.
    // Index 0 starts checked to match the notice just shown. The dispatcher gets the index back by
    // subtracting 14914.
    for (int i = 0; i < kNotices; ++i)
        Window().AddRadioButton(14914 + i, 2, 10, 97 + 22 * i, nullptr, 0, false, i == 0);
    AddStaticAt(11006, 336, 160);
    AddStaticAt(11130, 340, 282);
    AddStaticAt(14920, 361, 281);
    AddButtonAt(14911, 163, 346, u"btn_NoticeAdd.spr");
    AddButtonAt(14912, 236, 346, u"btn_NoticeDel.spr");
}

void OpenAllianceWarPage() {
    BeginPage(6, true);
    for (int id : {14931, 14932, 14934, 14935, 14937, 14938}) AddStaticAt(id, 0, 0);
    Window().AddCheckBox(14933, 164, 94, nullptr, 0, false, false);
    Window().AddCheckBox(14936, 59, 200, nullptr, 0, false, false);
    Window().AddCheckBox(14939, 272, 200, nullptr, 0, false, false);
    AddButtonAt(14940, 0, 346);
    AddButtonAt(14941, 0, 346);
    // Sent after the controls are added, so they are in place before an answer can fill them.
    Bare(3312);
}

void OpenAllianceListPage() {
    BeginPage(7, true);
    if (HasAlliance()) Bare(3318);
    ShowList(14951);
    AddButtonAt(14952, 200, 346, u"btn_GuildWhisper.spr");
}

void UncheckBox(int id) {
    if (CGUICheckBox* b = Window().GetCheckBox(id)) b->SetChecked(false);
}
bool BoxChecked(int id) {
    CGUICheckBox* b = Window().GetCheckBox(id);
    return b && b->GetChecked();
}
std::u16string StaticText(int id) {
    CGUIStatic* s = Window().GetStatic(id);
    return s && s->GetText() ? s->GetText() : u"";
}

// Keeps boxes 14936 and 14939 exclusive. When the leader clicks 14939 and label 14937 has a text,
// 14933 and 14936 are unchecked and 14939 keeps its mark. With an empty label, or for anyone else,
// the clicked box itself is unchecked.
void ToggleWarBox(int id) {
    const int other = id == 14936 ? 14939 : 14936;
    if (LeadsAlliance() && !StaticText(id == 14936 ? 14934 : 14937).empty()) {
        UncheckBox(14933);
        UncheckBox(other);
        return;
    }
    UncheckBox(id);
}

void ShowGuildNotice(int i) {
    std::u16string t = NoticeText(Data().m_GuildNotice, i);
    if (t.empty()) t = GetStringText(1010046) ? GetStringText(1010046) : u"";
    CGUIStatic* s = Window().GetStatic(14413);
    // Unlike the alliance label, this one is made the first time a notice is shown and is reused
    // until a page change removes it.
    if (!s) {
        AddStaticAt(14413, 100, 100, 210);
        s = Window().GetStatic(14413);
    }
    if (s) s->SetText(t.c_str());
    Data().m_nGuildTextSel = i;
}

void DeleteGuildNotice() {
    const int i = Data().m_nGuildTextSel;
    // Silent on purpose of the tests: wrong grade, no selection or an empty notice each end the
    // press without a message, while the alliance version below answers with box 1051091.
    if (!IsOfficer() || i < 0 || i >= kNotices || NoticeText(Data().m_GuildNotice, i).empty()) return;
    MSG_REQ_3120 r;
    r.Init();
    r.Set<int32_t>(4, i);
    g_MessengerServer.SendReq3120(r);
    // Clearing the selection stops a second press from sending the same deletion again.
    Data().m_nGuildTextSel = -1;
}

void DeleteAllianceNotice() {
    const int i = Data().m_nAllianceTextSel;
    if (!LeadsAlliance() || i < 0 || i >= kNotices || NoticeText(Data().m_AllianceNotice, i).empty())
        return RefuseBox(1051091);
    MSG_REQ_3309 r;
    r.Init();
    r.Set<int32_t>(4, i);
    g_MessengerServer.SendReq3309(r);
}

void AskLeaveGuild(CGUIControl*& control) {
    // Closed before the checks, because each of them may open a new box. This is the answer to
    // kind 14425, asked by button 14424.
    CloseControlDialog(control);
    if (g_MessengerServer.m_nWarState != 0) return RefuseBox(1051011);
    // Nobody leaves while the castle war runs (the castle record's state, reply 3502).
    if (CastleWarRuns()) return RefuseBox(1060041);
    if (!HasGuild()) return RefuseBox(1051055);
    // A master with nobody else in the guild cannot leave it; the question offers to disband it.
    if (g_nMemberGrade == 10 && g_GuildInfo.nMembers == 1) return AskBox(1051054, 37550);
    // Reached by members and by a master whose guild has others in it, once no war state or castle
    // war stands in the way.
    Bare(3138);
}

// Only a name that CheckNameText accepts is sent; any other result goes to RefuseNameCheck, which
// gets the code.
void SendGuildName(CGUIControl* control) {
    const std::u16string name = Typed(control, 14489, 20);
    switch (const int result = CheckNameText(name.c_str(), 1)) {
    case kNameValid: {
        MSG_REQ_3140 r;
        r.Init();
        r.SetName(2, name.c_str(), g_nCodePage);
        // The dialog's user value travels with the name as a single byte, so only its low 8 bits
        // are sent; without a dialog it is 0.
        r.Set<uint8_t>(22, static_cast<uint8_t>(control && control->m_pDialog ? control->m_pDialog->m_nUserValue : 0));
        g_MessengerServer.SendReq3140(r);
        return;
    }
    default: return RefuseNameCheck(result);
    }
}

// The checks run in order, and the first that fails decides the message: a declaration already
// pending, a war state other than 1 or 2, then the grade. Only the question is opened here; no
// request is sent.
void AskWarDeclaration() {
    const int state = g_MessengerServer.m_nWarState;
    if (g_GuildWarValues.bDeclarePending) return RefuseBox(1061062);
    if (state != 1 && state != 2) return RefuseBox(1061039);
    if (!IsOfficer()) return RefuseBox(1051044);
    const char16_t* pattern = GetStringText(1061001);
    ShowMessageBoxText(FormatFilled(pattern ? pattern : u"", {std::u16string(g_GuildWarValues.szOpponent)}), 37589);
}

void AskGuildItem() {
    const int slot = FirstSlotHolding(3, 8890039);
    // FirstSlotHolding counts inventory pages from 1 and the array from 0, so page 3 is index 2.
    // The slot is tested first because a negative one must not index the array.
    if (slot < 0 || g_MyInfoState.m_aInven[2][slot].sCount <= 0) return RefuseBox(1051042);
    AskBox(1051043, 37551);
}

// Both names must be filled in, though the question shows only the first. No request is sent at
// this point.
void AskAllianceCreation(CGUIControl* control) {
    const std::u16string first = Typed(control, 14962, 20), second = Typed(control, 14963, 20);
    if (first.empty() || second.empty()) return RefuseBox(1051061);
    const char16_t* pattern = GetStringText(1051005);
    ShowMessageBoxText(FormatFilled(pattern ? pattern : u"", {first}), 37650);
}

void SendAllianceView() {
    auto* list = dynamic_cast<CGUIListControl*>(g_Dialog14966.GetControl(14967, GUI_CONTROL_LISTCONTROL));
    if (!list) return;
    const int row = list->GetSelectedIndex(-1);
    // The row also indexes the alliance directory, so it is held against the list, the received
    // count and the array size. No selection gives -1 and ends here.
    if (row < 0 || row >= list->GetSize() || row >= Data().m_nAllianceDirectoryCount || row >= kAllianceEntries) return;
    MSG_REQ_3306 r;
    r.Init();
    r.Set<int32_t>(4, Data().m_AllianceDirectory[row].nId);
    g_MessengerServer.SendReq3306(r);
}

void StartAllianceWar() {
    if (!LeadsAlliance()) return RefuseBox(1051094);
    // One of the two target boxes must be checked; ToggleWarBox decides which can stay so. A
    // running castle war then blocks the question.
    if (BoxChecked(14936) || BoxChecked(14939)) return !CastleWarRuns() ? AskBox(1051082, 37656) : RefuseBox(1060040);
    RefuseBox(1051081);
}

// With temps set, the controls added at run time go too; window 14976 is closed that way, 14961
// keeps its own.
void CloseDialogClean(CGUIDialog& d, bool temps) {
    CGUIDialog::ClearFocus();
    d.m_bFocus = false;
    d.SetVisible(false);
    if (temps) d.RemoveTempControls();
}

}  // namespace guildpages

// True only when the notice was sent. Both refusals open their own box, so a caller needs no
// message of its own.
bool SendGuildNotice(const std::u16string& typed) {
    if (typed.empty()) {
        RefuseBox(1010045);
        return false;
    }
    if (!guildpages::IsOfficer()) {
        RefuseBox(1051033);
        return false;
    }
    MSG_REQ_3118 r;
    r.Init();
    const auto field = GuildNoticeField(typed);
    std::memcpy(r.Data() + 2, field.data(), field.size());
    g_MessengerServer.SendReq3118(r);
    return true;
}

bool SendAllianceNotice(const std::u16string& typed) {
    if (typed.empty()) {
        RefuseBox(1010045);
        return false;
    }
    // Stricter than the guild notice: an officer of grade 9 may post that one, but this needs the
    // master of the leading guild.
    if (!guildpages::LeadsAlliance()) {
        RefuseBox(1051092);
        return false;
    }
    MSG_REQ_3308 r;
    r.Init();
    const auto field = GuildNoticeField(typed);
    std::memcpy(r.Data() + 2, field.data(), field.size());
    g_MessengerServer.SendReq3308(r);
    return true;
}

// Checks neither grade nor text; the handler of button 14437 does both before it calls.
void SendGuildChat(const std::u16string& typed) {
    MSG_REQ_3902 r;
    r.Init();
    r.Set<uint8_t>(2, 3);
    // Without a player object the name comes from the stored character data.
    const std::u16string me = g_pMyPlayer ? std::u16string(g_pMyPlayer->m_szName.c_str()) : g_MyInfoState.m_szName;
    const auto name = GuildChatNameField(me);
    const auto text = GuildChatTextField(typed);
    std::memcpy(r.Data() + 3, name.data(), name.size());
    // The name starts at byte 3 and the text at 23, which leaves 20 bytes for the name.
    std::memcpy(r.Data() + 23, text.data(), text.size());
    g_MessengerServer.SendChat(r);
}

// Turns a control id of the guild windows into its action. Handlers that close their dialog take
// control by reference, so that they can null it for the caller.
void OnGuildWindowEvent(int, int id, CGUIControl*& control) {
    using namespace guildpages;
    switch (id) {
    case 14400:
        if (HasGuild()) return g_MyStage.ToggleGuildWindow(0, false);
        // The click has already marked the tab, so a refusal has to take the mark off again.
        if (CGUIRadioButton* r = Window().GetRadioButton(14400)) r->SetCheckedInternal(false, false, false);
        return RefuseBox(1051068);
    case 14500:
        if (HasAlliance()) return g_MyStage.ToggleGuildWindow(1, false);
        if (CGUIRadioButton* r = Window().GetRadioButton(14500)) r->SetCheckedInternal(false, false, false);
        // The mark goes back to the side in view: with page 6 open that is 14500 again, with page
        // 2 it is 14400.
        if (CGUIRadioButton* r = Window().GetRadioButton(g_nGuildPage >= 5 && g_nGuildPage <= 7 ? 14500 : 14400))
            r->SetCheckedInternal(true, true, false);
        return RefuseBox(1051017);
    case 14410: return OnGuildInfoTab();
    case 14411: return OnGuildNoticeEditor();
    case 14434: return OnGuildMailEditor();
    case 14446: return OpenGuildInputPopup();
    case 14462: return ShowSelectedGuildInfo();
    case 14466: return RequestGuildJoin();
    case 14901: return OpenCastleWarProclamation(control);
    case 14903: return RequestCastleWarEnter();
    case 14904: return OpenAllianceCreateWindow();
    case 14911: return ToggleGuildNotifyWindow(control);
    case 14412: return DeleteGuildNotice();
    case 14420: return OpenNoticePage();
    case 14424: return AskBox(1051075, 14425);
    case 14426: return AskLeaveGuild(control);
    case 14430: return OpenMemberPage();
    case 14431: case 14451: case 14952: return WhisperFromGuildList(id, control);
    case 14432: return ToggleGuildRankPopup();
    case 14433: return ExpelGuildMember();
    case 14444: return AskDeclareGuildWar();
    case 14447: return AskRemoveListedGuild();
    case 14452: case 14453: return AnswerGuildJoinRequest(id == 14452);
    case 14437: {
        const std::u16string typed = Typed(control, 14436, 255);
        // An empty text leaves the pop-up open for typing, whereas a refused grade still empties
        // and closes it below.
        if (typed.empty()) return RefuseBox(1010045);
        // Guild chat is open from grade 8, one below what a notice needs.
        if (g_nMemberGrade >= 8 && g_nMemberGrade <= 10)
            SendGuildChat(typed);
        else
            RefuseBox(1051033);
        return ClosePopup(control, 14436);
    }
    case 14440: return OpenRelationPage();
    case 14445: return AskWarDeclaration();
    case 14450: return OpenApplicantPage();
    case 14456: return AskGuildItem();
    case 14458: return AskCreateGuild(control);
    case 14457:
        if (g_nMemberGrade != 10) RefuseBox(1051037);
        return;
    case 14467: return Bare(3132);
    case 14470: {
        const std::u16string typed = Typed(control, 14469, 255);
        if (typed.empty()) return RefuseBox(1010045);
        SendGuildNotice(typed);
        return ClosePopup(control, 14469);
    }
    // The five buttons follow each other, so the index is the distance from the first: 14474 shows
    // notice 3.
    case 14471: case 14472: case 14473: case 14474: case 14475: return ShowGuildNotice(id - 14471);
    // The rank buttons only store the chosen grade (0, 8 or 9). Button 14482 then sends the
    // change, and 14483 drops the choice by setting -1.
    case 14479: Data().m_nGradeSel = 0; return;
    case 14480: Data().m_nGradeSel = 8; return;
    case 14481: Data().m_nGradeSel = 9; return;
    case 14482: SendGuildRankChange(); HideControlDialog(control); return;
    case 14483: Data().m_nGradeSel = -1; HideControlDialog(control); return;
    case 14487: return SendGuildName(control);
    case 14488: HideControlDialog(control); return;
    // The alliance side.
    case 14902: return Bare(3506);
    case 14906: return Bare(3304);
    case 14905: return RefuseBox(1010002);
    case 14908: {
        MSG_REQ_3514 r;
        r.Init();
        g_MessengerServer.SendReq3514(r);
        return;
    }
    case 14909: return AskBox(1060021, 37669);
    case 14910: return OpenAllianceNoticePage();
    case 14912: return DeleteAllianceNotice();
    case 14914: case 14915: case 14916: case 14917: case 14918: return ShowAllianceNotice(id - 14914);
    case 14919: {
        // The guild and alliance notice pop-ups share edit box id 14469; the button pressed, 14470
        // or 14919, decides which request is sent.
        const std::u16string typed = Typed(control, 14469, 255);
        if (typed.empty()) return RefuseBox(1010045);
        SendAllianceNotice(typed);
        return ClosePopup(control, 14469);
    }
    case 14923: AskBox(1060012, 37684); CloseControlDialog(control); return;
    case 14924: return OnNpcNoticeAnswer();
    case 14930: return OpenAllianceWarPage();
    case 14933: return UncheckBox(14933);
    case 14936: case 14939: return ToggleWarBox(id);
    case 14940: return StartAllianceWar();
    case 14941:
        if (CastleWarRuns()) return RefuseBox(1060041);
        // Only the master of a member guild that does not lead the alliance gets the question; the
        // leading guild's master and lower grades get refusal 1051093.
        if (g_nMemberGrade == 10 && HasAlliance() && g_GuildValues.nRole != 1) return AskBox(1051024, 37658);
        return RefuseBox(1051093);
    case 14950: return OpenAllianceListPage();
    case 14964: return AskAllianceCreation(control);
    case 14965: return CloseDialogClean(g_Dialog14961, false);
    case 14968: return SendAllianceView();
    case 14977:
        // Checked in order: the two stay flags, then the item on page 3, then the opponent value.
        // The question appears only when all three pass, and a negative opponent value is refused.
        if (g_abMessengerStayFlags[0] || g_abMessengerStayFlags[1]) return RefuseBox(1050933);
        if (FirstSlotHolding(3, 8860121) >= 0) return g_MessengerServer.m_nWarOpponentValue < 0 ? RefuseBox(1051063) : AskBox(1065069, 37660);
        return RefuseBox(1060020);
    case 14978: return CloseDialogClean(g_Dialog14976, true);
    default:
        // An answer of a guild question without a handler of its own still closes its box.
        if (control && control->m_pDialog == &g_MessageBoxDialog) CloseControlDialog(control);
        return;
    }
}
