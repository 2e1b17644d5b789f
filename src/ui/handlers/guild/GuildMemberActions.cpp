/*
 * Turns clicks on the guild window's action buttons into messenger requests or confirm questions
 * about the selected list row. Handlers check rank and war state against local globals, read the
 * row through the shared helpers, then either send a request or keep the name and ask. Removing a
 * listed guild and declaring war both go through AskAboutGuild, so they share one kept name. The
 * rank change is split between the popup, which shows the choices, and the send, which reads the
 * chosen rank from the community data.
 */
#include "ui/handlers/guild/GuildMemberActions.h"

#include <cstring>

#include "core/LaunchArgs.h"
#include "core/TextUtil.h"
#include "features/fatewar/CFateWar.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "media/device/SafeFormat.h"
#include "platform/Crt.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerGuild.h"
#include "protocol/MessengerRecords.h"
#include "scenes/MyCharSelect.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"
#include "ui/GameDialogs.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/LeavingSequences.h"
#include "ui/events/KeptNameAnswers.h"
#include "ui/events/npc/NpcScriptButtons.h"

namespace {

constexpr int kGuildMemberRows = 14099, kGuildListRows = 14100, kGuildListRows2 = 14102, kGuildJoinRows = 14101;
constexpr int kGuildRankPopup = 14476;

// The selected row of a guild window list (null without one).
const ListCtrlItem* GuildSelectedRow(int listId) {
    // A missing control or one of another type casts to null, so callers see it as "nothing
    // selected". The row still belongs to the list, which is why callers copy its texts.
    auto* list = dynamic_cast<CGUIListControl*>(g_Dialog14714.GetControl(listId, GUI_CONTROL_LISTCONTROL));
    return list ? list->GetSelectedItem(-1) : nullptr;
}

// Returns an empty text for a column the row does not have, so short rows need no test by the
// caller.
std::u16string GuildRowText(const ListCtrlItem& row, size_t column) {
    return column < row.vecText.size() ? row.vecText[column] : std::u16string();
}

// The name of column 2 of the selected row; red 1010201 without a row.
bool GuildSelectedName(int listId, std::u16string& name) {
    // True means only that a row is selected. The name can still be empty, so callers test for
    // that separately.
    const ListCtrlItem* row = GuildSelectedRow(listId);
    if (!row) {
        RedNotice(1010201);
        return false;
    }
    name = GuildRowText(*row, 2);
    return true;
}

// Column 0 of the selected row of 14100, else of 14102; red noSelection when neither has one.
bool GuildSelectedListedName(int noSelection, std::u16string& name) {
    const ListCtrlItem* row = GuildSelectedRow(kGuildListRows);
    // When both lists have a selection, the one in 14100 wins.
    if (!row) row = GuildSelectedRow(kGuildListRows2);
    if (!row) {
        RedNotice(noSelection);
        return false;
    }
    name = GuildRowText(*row, 0);
    return true;
}

// Never hands on a null pointer, from which a std::u16string must not be built.
std::u16string GuildText(int id) {
    const char16_t* t = GetStringText(id);
    return t ? t : u"";
}

// The name the yes answer of kinds 37585 and 37587 reads, then the question.
void AskAboutGuild(const std::u16string& name, int textId, int kind) {
    char16_t* kept = g_AskedNames.szNamed3160;
    constexpr size_t kRoom = sizeof g_AskedNames.szNamed3160 / sizeof kept[0];
    std::memset(kept, 0, sizeof g_AskedNames.szNamed3160);
    // copy() writes no terminator; the memset before it supplies one, and the limit of kRoom - 1
    // keeps that last zero in place. Longer names are cut.
    name.copy(kept, kRoom - 1);
    ShowMessageBoxText(FormatFilled(GuildText(textId), {name}), kind);
}

void FocusFrontDialog(CGUIDialog& d) {
    if (CGUIDialog* top = g_GUIManager.Topmost(); top && top != &d) top->OnFocusOut();
    d.m_bFocus = true;
}

}  // namespace

// Titles are matched against the client's own string table without regard to case. An empty or
// unknown title gives 0, which ranks below every officer.
int GuildRankOfTitle(const std::u16string& title) {
    if (title.empty()) return 0;
    if (plat::WcsIcmp(title.c_str(), GuildText(1051032).c_str()) == 0) return 10;
    if (plat::WcsIcmp(title.c_str(), GuildText(1051077).c_str()) == 0) return 9;
    if (plat::WcsIcmp(title.c_str(), GuildText(1112026).c_str()) == 0) return 8;
    return 0;
}

void ToggleGuildRankPopup() {
    if (g_nMemberGrade != 10) return RefuseBox(1051045);
    std::u16string name;
    // The name is needed before the toggle, so without a named row the popup keeps its present
    // state, shown or hidden.
    if (!GuildSelectedName(kGuildMemberRows, name) || name.empty()) return;
    const std::u16string text = FormatFilled(GuildText(1010012), {name});
    CGUIDialog& popup = g_Dialog14476;
    popup.SetVisible(!popup.IsVisible());
    popup.m_bFocus = false;
    if (!popup.IsVisible()) return;
    FocusFrontDialog(popup);
    popup.RemoveTempControls();
    popup.SetLocation(g_Dialog14714.m_x + 100, g_Dialog14714.m_y + 100);
    CGUIStatic* s = nullptr;
    if (popup.AddStatic(14477, 34, 14, nullptr, 0, false, &s) && s) {
        s->m_width = 140;
        s->SetText(text.c_str());
    }
    s = nullptr;
    if (popup.AddStatic(14478, 20, 82, nullptr, 0, false, &s) && s) {
        s->m_width = 120;
        s->SetText(name.c_str());
    }
    // One group of three choices, none selected at the start.
    popup.AddRadioButton(14479, 1, 128, 49, nullptr, 0, false, false);
    popup.AddRadioButton(14481, 1, 34, 49, nullptr, 0, false, false);
    popup.AddRadioButton(14480, 1, 81, 49, nullptr, 0, false, false);
    popup.AddButton(14482, 108, 77, nullptr, 0, false);
    popup.AddButton(14483, 150, 77, nullptr, 0, false);
    popup.UpdateRects();
}

void SendGuildRankChange() {
    const int32_t rank = g_MessengerServer.Community().m_nGradeSel;
    // -1 stands for no rank chosen, and is reported before the row is looked at.
    if (rank == -1) return RefuseBox(1010183);
    std::u16string name;
    if (!GuildSelectedName(kGuildMemberRows, name) || name.empty()) return;
    MSG_REQ_3122 r;
    r.Init();
    // The name field takes bytes 2 to 23, so the rank follows at 24.
    r.SetText(2, 22, name.c_str(), g_nCodePage);
    r.Set<int32_t>(24, rank);
    g_MessengerServer.SendReq3122(r);
}

void ExpelGuildMember() {
    if (g_MyInfoState.m_nGuildWarState != 0) return WhiteNotice(1061024);
    // The second war state is the castle war's (reply 3502): 2 and above, it runs.
    if (g_nCastleWarState >= 2) return WhiteNotice(1060028);
    const int own = g_nMemberGrade;
    // A rank outside 8 to 10 ends here without a message.
    if (own < 8 || own > 10) return;
    const ListCtrlItem* row = GuildSelectedRow(kGuildMemberRows);
    if (!row) return RedNotice(1010201);
    const std::u16string name = GuildRowText(*row, 2);
    // Only a strictly lower rank can be expelled. With own rank 9, a member whose title gives 8 or
    // 0 passes, while 9 or 10 is refused. Rank 10 cannot expel another 10 either.
    if (GuildRankOfTitle(GuildRowText(*row, 0)) >= own) return RefuseBox(1051015);
    if (name.empty()) return;
    MSG_REQ_3124 r;
    r.Init();
    r.SetName(2, name.c_str(), g_nCodePage);
    g_MessengerServer.SendReq3124(r);
}

void AskRemoveListedGuild() {
    if (g_nMemberGrade != 10) return RefuseBox(1051046);
    std::u16string name;
    if (!GuildSelectedListedName(1051059, name) || name.empty()) return;
    AskAboutGuild(name, 1051004, 37585);
}

// The checks run from the channel and guild down to the war state, and the row is read last, so a
// refusal about state takes precedence over a missing selection. The declaration itself is left to
// the confirm of kind 37587.
void AskDeclareGuildWar() {
    const int channel = g_MyCharSelect.GetChannelIndex();
    if (g_FateWar.GetState() == 1 && channel == 5) return RedNotice(1051080);
    if (g_GuildValues.nGuildId <= 0) return RefuseBox(1051080);
    const GuildWarValues& war = g_GuildWarValues;
    if (war.bWarBusy) return RefuseBox(1061061);
    if (g_nMemberGrade != 9 && g_nMemberGrade != 10) return RefuseBox(1051044);
    const int32_t state = g_MyInfoState.m_nGuildWarState;
    // State 3 is refused either way; the companion count only picks the text: 0 gives 1061063, 1
    // or more gives 1061019.
    if (state == 3) return RefuseBox(war.nCompanionCount < 1 ? 1061063 : 1061019);
    if (state == 1 || state == 2) return RefuseBox(1061063);
    // These two limits apply in state 0 alone. In service mode 0 the player must be on channel 5,
    // and a guild value of -10 still passes while -11 is refused.
    if (state == 0) {
        if (g_nServiceMode == 0 && channel != 5) return RefuseBox(1061037);
        if (g_GuildValues.nValue < -10) return RefuseBox(1051062);
    }
    std::u16string name;
    if (!GuildSelectedListedName(1010201, name) || name.empty()) return;
    AskAboutGuild(name, 1061002, 37587);
}

void AnswerGuildJoinRequest(bool accept) {
    if (g_nMemberGrade < 8 || g_nMemberGrade > 10) return RefuseBox(accept ? 1051009 : 1051008);
    // Only accepting is limited by channel and war state; a request can be rejected at any time by
    // ranks 8 to 10.
    if (accept) {
        if (g_MyCharSelect.GetChannelIndex() == 5) return RefuseBox(1065129);
        if (g_MyInfoState.m_nGuildWarState == 2) return RefuseBox(1061047);
    }
    std::u16string name;
    if (!GuildSelectedName(kGuildJoinRows, name) || name.empty()) return;
    MSG_REQ_3134 r;
    r.Init();
    r.SetName(2, name.c_str(), g_nCodePage);
    // The name starts at byte 2 and has 20 bytes before this answer byte at 22.
    r.Set<uint8_t>(22, accept ? 1 : 0);
    g_MessengerServer.SendReq3134(r);
}
