#pragma once
// The party: six member entries kept from the server's party lists, the party list record as
// it last arrived, the pending invitee and the in-party flag. The UDP client, the minimap and
// the world drawing read the members from here; the party messages and the option messages
// write them through ApplyPartyList.
#include <cstdint>

#include "net/PacketRecords.h"

constexpr int kPartyEntries = 6;
// The list record's six 80-byte member entries from offset 12, and its two options.
constexpr int kPartyListEntryOffset = 12, kPartyListEntryBytes = 80;
constexpr int kPartyItemOption = 492, kPartySecondOption = 496;
constexpr int kPartyNameChars = 21;
constexpr int kPartyAddressBytes = 20;

// Where a party list comes from: the list with options (157), the list alone (158), the
// item-distribution option (418) and the second option (924). Each applies the option controls
// its own way.
enum PartyListOrigin : int { kPartyFrom157 = 157, kPartyFrom158 = 158, kPartyFrom418 = 418, kPartyFrom924 = 924 };

struct PartyEntry {
    int32_t nIndex = -1;  // player index, -1 free
    int16_t wLevel = 0;
    char16_t szName[kPartyNameChars] = {};
    int32_t anStatus[4] = {};
    uint16_t wPort = 0;  // as the list carries it (network order)
    char szAddress1[kPartyAddressBytes] = {};  // "%d.%d.%d.%d" of the first (public) address
    char szAddress2[kPartyAddressBytes] = {};  // the second (local) address
    int32_t anStageValue[2] = {};              // kept per slot by the stage (the member's place)
    // The local player's inventory page and slot put on the member's item slot of the party
    // panel (-1 none).
    int32_t nItemPage = -1, nItemSlot = -1;
};

class PartyTable {
public:
    PartyEntry m_aEntries[kPartyEntries];
    // The invitee whose answer is awaited (-1 none).
    int32_t m_nPendingInvitee = -1;
    // The party list as 157 last brought it (the options included); 418 and 924 change an
    // option of it and apply it again.
    PKT_PARTY_LIST m_List;

    PartyTable() { Reset(); }
    // Every entry free, the list record empty and no invitee.
    void Reset();
    // The list record back to its empty entries (index -1, job bytes 255).
    void ResetList();

    // The in-party flag; it lives with the local player state, which sends the party its HP.
    static bool InParty();
    static void SetInParty(bool inParty);
    // The entry of that player index, or null (also for a negative index).
    PartyEntry* Find(int32_t index);
    const PartyEntry* Find(int32_t index) const;
    // A party member other than nobody: in a party, with an entry of that index.
    bool IsMember(int32_t index) const;
    // In a party whose first entry (the leader) is the local player.
    bool LeaderIsMe() const;
};
extern PartyTable g_PartyTable;

// Applies a party list record (the 500-byte form) as the origin says, only with a map loaded:
// the option buttons of the party window, the party panel and window shown, the member list
// of the community window refilled, the table's entries and the in-party flag.
void ApplyPartyList(const PKT_PARTY_LIST& record, int origin);
