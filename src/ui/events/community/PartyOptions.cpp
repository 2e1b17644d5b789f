/*
 * Runs the party options dialog and the party member menu, turning button ids into field server
 * requests. OnPartyOptionsEvent is the entry for both. The header buttons show or hide a pair of
 * choices and resize the dialog, and picking a choice sends it and folds the dialog again. The
 * menu actions work on the table entry that g_nSelectedPartyMember points at, so they check that
 * selection before they use it. Handing over the leadership takes two events: the question opened
 * by 50409 and its confirmation, 50414.
 */
#include "ui/events/community/PartyOptions.h"

#include <string>

#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "protocol/PartyTable.h"
#include "core/MatchState.h"
#include "tables/StringTbl.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/community/FriendListButtons.h"
#include "ui/handlers/messenger/PartyLeader.h"

int32_t g_nSelectedPartyMember = -1;
bool g_bPartyMenuShown = false;

namespace {

constexpr int kPartyOptionsDialog = 50400, kPartyMenuDialog = 50407;

void ShowPartyChoicePair(CGUIDialog* d, int a, int b, bool shown) {
    for (int id : {a, b})
        if (CGUIControl* c = d->FindControl(id)) c->SetVisible(shown);
}

// The header buttons unfold their pair for the leader only.
void TogglePartyChoices(int first, int second, int refusal) {
    if (!PartyTable::InParty()) return;
    // Outside a party the click does nothing at all, while a member who is not the leader gets the
    // given refusal line for 2000 ms.
    if (!g_PartyTable.LeaderIsMe()) return NoticeLine(refusal, 255, 50, 50, 2000);
    CGUIDialog* d = FindGameDialog(kPartyOptionsDialog);
    if (!d) return;
    // The first control's visibility stands for the whole pair, since both are switched together.
    // If it is shown, the dialog folds to 36, otherwise it unfolds to 114.
    const CGUIControl* shown = d->FindControl(first);
    if (shown && shown->GetVisible()) {
        ShowPartyChoicePair(d, first, second, false);
        d->m_height = kPartyOptionsFolded;
    } else {
        ShowPartyChoicePair(d, first, second, true);
        d->m_height = kPartyOptionsUnfolded;
    }
    // The rects are recomputed after the new height is set, so this has to stay behind both
    // branches.
    d->UpdateRects();
}

// Sends the mode as four bytes at offset 12 and folds the pair at once, without waiting for a
// reply. Shared experience, for example, goes as request 418 with 1.
void ChoosePartyOption(uint16_t request, int32_t mode, int first, int second) {
    SendFieldRequest(request, {{12, 4, mode}});
    if (CGUIDialog* d = FindGameDialog(kPartyOptionsDialog)) {
        ShowPartyChoicePair(d, first, second, false);
        d->m_height = kPartyOptionsFolded;
        d->UpdateRects();
    }
}

// The league match holds the party together: in its arenas, or while it is fought.
bool LeagueHoldsParty() { return g_PvpLeague.IsCreated() && (IsLeagueArenaMap2() || g_MatchState.nState == 1); }

// Gives null for a selection outside the table and for an unused entry, whose nIndex is -1. The
// pointer leads into g_PartyTable itself, so use it at once and don't keep it.
const PartyEntry* SelectedPartyEntry() {
    if (g_nSelectedPartyMember < 0 || g_nSelectedPartyMember >= kPartyEntries) return nullptr;
    const PartyEntry& e = g_PartyTable.m_aEntries[g_nSelectedPartyMember];
    return e.nIndex == -1 ? nullptr : &e;
}

}  // namespace

void TogglePartyExpChoices() { TogglePartyChoices(50402, 50403, 1050025); }
void TogglePartyLootChoices() { TogglePartyChoices(50405, 50406, 1050061); }
void SetPartyExpShare() { ChoosePartyOption(418, 1, 50402, 50403); }
void SetPartyExpIndividual() { ChoosePartyOption(418, 0, 50402, 50403); }
void SetPartyLootFree() { ChoosePartyOption(924, 0, 50405, 50406); }
void SetPartyLootBasic() { ChoosePartyOption(924, 1, 50405, 50406); }

void AskLeaderEntrust() {
    if (LeagueHoldsParty()) return RedNotice(1065232, 1600);
    if (!g_PartyTable.LeaderIsMe()) return RedNotice(1050047, 1600);
    const PartyEntry* member = SelectedPartyEntry();
    const char16_t* pattern = GetStringText(1050002);
    // The text stays empty when no member is selected, the name is empty or the pattern is
    // missing, so the single test below covers all three.
    const std::u16string text =
        member && member->szName[0] ? FormatFilled(pattern ? pattern : u"", {std::u16string(member->szName)}) : u"";
    if (text.empty()) return RedNotice(1050026, 1600);
    ShowMessageBox(text, 50413, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
}

void KickSelectedMember() {
    if (LeagueHoldsParty() || IsLeagueArenaMap() || !PartyTable::InParty()) return;
    if (!g_PartyTable.LeaderIsMe()) return RedNotice(1050029, 1600);
    const PartyEntry* member = SelectedPartyEntry();
    if (!member || !member->szName[0]) return RedNotice(1050026, 1600);
    PKT_160 r;
    r.Init();
    // The request names the member by the entry's own nIndex, not by the selected row, and the two
    // need not be equal.
    r.Set<int32_t>(12, member->nIndex);
    g_FieldServer.Send(r.Data(), PKT_160::kSize);
}

void HidePartyMemberMenu() {
    g_bPartyMenuShown = false;
    CGUIDialog* d = FindGameDialog(kPartyMenuDialog);
    if (!d) return;
    for (int id = 50408; id <= 50411; ++id)
        if (CGUIControl* c = d->FindControl(id)) c->SetVisible(false);
    d->SetVisible(false);
}

void ResetPartyPanel() {
    g_bPartyMenuShown = false;
    CGUIDialog* menu = FindGameDialog(kPartyMenuDialog);
    if (!menu) return;
    if (CGUIControl* c = menu->FindControl(50408)) c->m_nState = 2;
    // Unlike HidePartyMemberMenu, this sets control states and leaves the visibility of the single
    // controls as it was; only the dialog is hidden.
    for (int id = 50409; id <= 50411; ++id)
        if (CGUIControl* c = menu->FindControl(id)) c->m_nState = 0;
    menu->SetVisible(false);
}

void OnPartyOptionsEvent(int, int controlId, CGUIControl*& control) {
    switch (controlId) {
    case 50401: return TogglePartyExpChoices();
    case 50402: return SetPartyExpShare();
    case 50403: return SetPartyExpIndividual();
    case 50404: return TogglePartyLootChoices();
    case 50405: return SetPartyLootFree();
    case 50406: return SetPartyLootBasic();
    case 50409:
        // The action runs before the menu is hidden, and the menu is hidden even when the action
        // was refused.
        AskLeaderEntrust();
        return HidePartyMemberMenu();
    case 50410:
        KickSelectedMember();
        return HidePartyMemberMenu();
    case 50411:
        LeaveParty();
        return HidePartyMemberMenu();
    case 50414:
        EntrustPartyLeader();
        CloseControlDialog(control);
        return;
    default: return;
    }
}
