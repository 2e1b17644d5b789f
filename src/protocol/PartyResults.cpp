// The party's two list-window messages: the result of a party request (749) and the second
// party option (924), which the party table applies as a list of its own origin.
#include <cstring>

#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "net/PacketRecords.h"
#include "protocol/ListWindowMessages.h"
#include "protocol/MessengerReplyKit.h"
#include "protocol/PartyTable.h"
#include "stage/MyStageMethods.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"
#include "ui/events/community/PartyOptions.h"

namespace {

constexpr int kInvitationBoxKind = 37502;

// The local player has left the party: the table and its windows back to no party.
void LeavePartyForResult() {
    for (PartyEntry& e : g_PartyTable.m_aEntries) e = PartyEntry{};
    PartyTable::SetInParty(false);
    CGUIDialog* window = FindGameDialog(50400);
    if (window) window->SetVisible(false);
    ResetPartyPanel();
    if (window) {
        for (int id : {50402, 50403})
            if (CGUIControl* c = window->FindControl(id)) c->SetVisible(false);
        window->m_height = 36;
    }
    if (CGUIListControl* list = msgr::List(71300, 71338)) list->RemoveAllItems();
}

struct PartyLine {
    int32_t value, text;
};
constexpr PartyLine kPartyLines[] = {{11, 110024}, {12, 110025}, {13, 110022}, {14, 110026}, {15, 110023}};

}  // namespace

void OnPartyResult(const PKT_SC_749& r) {
    const int32_t kind = r.Get<int32_t>(12), value = r.Get<int32_t>(16);
    if (kind == 1) {
        if (value == 0) {
            stagemsg::Notice(1010210);
        } else if (value == 1 && PartyTable::InParty()) {
            LeavePartyForResult();
        }
        return;
    }
    if (kind != 2) return;
    for (const PartyLine& line : kPartyLines)
        if (line.value == value) {
            g_SystemMsg.AddMsg(GetStringText(line.text), 0, 200, 0, 1600);
            return;
        }
    // Any other value withdraws the invitation question while it is up.
    if (g_MessageBoxDialog.IsVisible() && g_nMessageBoxKind == kInvitationBoxKind) g_MessageBoxDialog.SetVisible(false);
}

void OnPartySecondOption(const PKT_924& r) {
    g_PartyTable.m_List.Set<int32_t>(kPartySecondOption, r.Get<uint8_t>(12));
    ApplyPartyList(g_PartyTable.m_List, kPartyFrom924);
}
