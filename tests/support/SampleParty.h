#pragma once
// The local field server's party for the sample player and the second player (Brisk). The
// player's invitation (155) of the second player is accepted by it: the invitation's answer
// (156, result 1) and the party list (157) of the two, the player leading, go back. A leave (159)
// ends the party, which the client has already left on its side; the leader's removal (160) of
// the second player leaves a party of one, which ends (message 160). An invitation of anybody
// else, or of the second player while it is a member, gets no answer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "support/ProtocolPeers.h"

namespace fixture {

class LoopbackFieldPeer;

// One member as the party list's entry carries it.
struct SamplePartyMember {
    int32_t index = -1;
    int16_t level = 0;
    std::string name;
    uint8_t jobs[4] = {255, 255, 255, 255};
    uint16_t portNet = 0;
    uint8_t address[4] = {127, 0, 0, 1};
};

// A character of the sample as the party list carries it, with the index the field gave it.
SamplePartyMember PartyMemberOf(int32_t index, const PeerCharacter& character);

// The party list message (157) of the members in order, the leader first, both options 0.
PeerBytes SamplePartyList(const std::vector<SamplePartyMember>& members);

class SamplePartyServer {
public:
    SamplePartyServer(SamplePartyMember leader, SamplePartyMember invitee)
        : m_leader(std::move(leader)), m_invitee(std::move(invitee)) {}
    // One line per party request seen since the last call.
    std::vector<std::string> Serve(LoopbackFieldPeer& field);
    bool InParty() const { return m_inParty; }

private:
    SamplePartyMember m_leader, m_invitee;
    bool m_inParty = false;
    size_t m_seen = 0;
};

}  // namespace fixture
