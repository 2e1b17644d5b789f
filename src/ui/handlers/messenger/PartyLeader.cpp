/*
 * Checks the player's standing in the party, finds the chosen member's name and sends either that
 * name (record 513) or the member's index (record 160). The name comes from the selected row of
 * the party tab's list; EntrustPartyLeader prefers the shared g_nSelectedPartyMember and turns to
 * the list when that is -1. AskEntrustPartyLeader sends no record itself, it only opens a prompt
 * with the name.
 */
#include "ui/handlers/messenger/PartyLeader.h"

#include <string>

#include "core/PlayerIndex.h"
#include "core/TextUtil.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "platform/Crt.h"
#include "protocol/PartyTable.h"
#include "ui/CGUIListControl.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/community/PartyOptions.h"
#include "ui/handlers/messenger/MessengerKit.h"

namespace partylead {

using namespace msgrkit;

constexpr int kMemberList = 71338;

// Blocks the leadership prompt and the expulsion while the event is in state 1 or the arena test
// holds.
bool EventHoldsParty() { return g_GtEvent.GetState() == 1 || IsLeagueArenaMap2(); }
bool LeadingParty() { return PartyTable::InParty() && g_PartyTable.LeaderIsMe(); }

// The name of the party tab's selected member; empty when no row is selected.
bool ListedMemberName(std::u16string& name) {
    CGUIListControl* list = ListOf(kMessengerWindow, kMemberList);
    const ListCtrlItem* row = list ? list->GetItem(list->GetSelectedIndex(-1)) : nullptr;
    if (!row) return false;
    name = ColumnText(row, 1);
    return true;
}

void SendEntrust(const std::u16string& name) {
    PKT_513 r;
    r.Init();
    WideToAnsi(reinterpret_cast<char*>(r.Data() + 12), name.c_str(), g_nCodePage, kNameFieldBytes);
    g_FieldServer.Send(r.Data(), PKT_513::kSize);
}

}  // namespace partylead

using namespace partylead;

void AskEntrustPartyLeader() {
    if (EventHoldsParty()) return;
    // This test stands before LeadingParty so that a player who is not entry 0 gets a notice;
    // LeadingParty alone would return silently.
    if (g_PartyTable.m_aEntries[0].nIndex != g_nMyPlayerIndex) return RedNotice(1050047);
    if (!LeadingParty()) return;
    std::u16string name;
    if (!ListedMemberName(name)) return RedNotice(1050026);
    AskWithName(1050002, name, 29512);
}

void EntrustPartyLeaderFromList() {
    if (!LeadingParty()) return;
    std::u16string name;
    if (!ListedMemberName(name)) return RedNotice(1050026);
    SendEntrust(name);
}

void EntrustPartyLeader() {
    if (!LeadingParty()) return;
    if (g_nSelectedPartyMember == -1) {
        std::u16string name;
        if (!ListedMemberName(name)) return RedNotice(1050026);
        return SendEntrust(name);
    }
    if (g_nSelectedPartyMember < 0 || g_nSelectedPartyMember >= kPartyEntries) return RedNotice(1050026);
    const PartyEntry& member = g_PartyTable.m_aEntries[g_nSelectedPartyMember];
    if (!member.szName[0]) return RedNotice(1050026);
    SendEntrust(member.szName);
    // A pick serves one hand-over: back at -1, the next call reads the list again.
    g_nSelectedPartyMember = -1;
}

void ExpelPartyMember() {
    if (EventHoldsParty() || IsLeagueArenaMap() || !PartyTable::InParty()) return;
    if (!g_PartyTable.LeaderIsMe()) return RedNotice(1050029);
    std::u16string name;
    if (!ListedMemberName(name)) return RedNotice(1050026);
    char16_t typed[kNameFieldBytes] = {};
    plat::WcsCopy(typed, kNameFieldBytes, name.c_str());
    for (const PartyEntry& e : g_PartyTable.m_aEntries) {
        // Record 160 carries an index, so the listed name is looked up among the entries, ignoring
        // case and skipping empty ones.
        if (!e.szName[0] || plat::WcsIcmp(e.szName, typed) != 0) continue;
        PKT_160 r;
        r.Init();
        r.Set<int32_t>(12, e.nIndex);
        g_FieldServer.Send(r.Data(), PKT_160::kSize);
    }
}
