#pragma once
// The field server's party messages: an invitation (155), the answer to ours (156), the party
// list with its options (157) and without (158), the party's end (160), a member's status
// (161) and our removal (162).
#include <cstdint>

#include "net/RecordBytes.h"

struct PKT_156;
struct PKT_160;
struct PKT_161;
struct PKT_PARTY_LIST;

// The invitation (inviter index at 12, its name at 16) and the list without options: read as
// they arrive, no table defaults.
struct PKT_PARTY_INVITE : RecordBytes<36> {
    static constexpr uint16_t kId = 155;
    static constexpr uint32_t kSize = 36;
};
struct PKT_PARTY_LIST_158 : RecordBytes<492> {
    static constexpr uint16_t kId = 158;
    static constexpr uint32_t kSize = 492;
};
// The ends of a party carry nothing but the header.
struct PKT_PARTY_REMOVED : RecordBytes<12> {
    static constexpr uint16_t kId = 162;
    static constexpr uint32_t kSize = 12;
};

void OnPartyInvite(const PKT_PARTY_INVITE& record);
void OnPartyAnswer(const PKT_156& record);
void OnPartyList(const PKT_PARTY_LIST& record);
void OnPartyList158(const PKT_PARTY_LIST_158& record);
void OnPartyEnded(const PKT_160& record);
void OnPartyMemberStatus(const PKT_161& record);
void OnPartyRemoved(const PKT_PARTY_REMOVED& record);

// The GUI handlers' party dialogs, closed when the local player is removed from the party.
void ClosePartyDialogs();
