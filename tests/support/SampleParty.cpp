/*
 * Plays the second player's side of a party between two fixed members, the leader and the invitee.
 * Serve reads the packets that arrived since its last call, and m_inParty decides which of them
 * count: an invitation succeeds only outside a party, a leave or removal only inside one. Replies
 * are built as bodies without the 12-byte packet header, which is why 12 is taken off packet
 * offsets and sizes here.
 */
#include "support/SampleParty.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "support/FieldPeer.h"
#include "support/GameFraming.h"

namespace fixture {

namespace {

constexpr int kPartyInvite = 155, kInviteAnswer = 156, kPartyListId = 157, kPartyLeave = 159, kPartyRemove = 160;
constexpr size_t kPartyEntryAt = 12, kPartyEntryBytes = 80, kPartyEntries = 6, kPartyListBytes = 500;

// Reads through memcpy because the offset need not be aligned; a packet too short for four bytes
// at that offset gives 0.
int32_t PartyInt(const PeerBytes& p, size_t at) {
    int32_t v = 0;
    if (p.size() >= at + 4) std::memcpy(&v, p.data() + at, 4);
    return v;
}

// The size is that of the whole packet and must be at least 16: 16 leaves a 4-byte body, just the
// value.
PeerBytes PartyIntBody(size_t size, int32_t v) {
    PeerBytes body(size - 12, 0);
    std::memcpy(body.data(), &v, 4);
    return body;
}

}  // namespace

SamplePartyMember PartyMemberOf(int32_t index, const PeerCharacter& character) {
    SamplePartyMember m;
    m.index = index;
    m.level = static_cast<int16_t>(character.level);
    m.name = character.name;
    m.jobs[0] = character.job;
    return m;
}

// Entry i starts at body byte i * 80, so the second is at 80, packet byte 92. Six entries take 480
// of the 488 body bytes, and the last 8 stay zero. Members past the sixth are dropped.
PeerBytes SamplePartyList(const std::vector<SamplePartyMember>& members) {
    PeerBytes body(kPartyListBytes - 12, 0);
    for (size_t i = 0; i < kPartyEntries; ++i) {
        uint8_t* e = body.data() + (kPartyEntryAt - 12) + i * kPartyEntryBytes;
        // An unused entry keeps index -1 and job bytes of 255; its other bytes stay zero.
        int32_t index = -1;
        std::fill(e + 74, e + 78, uint8_t{255});
        if (i < members.size()) {
            const SamplePartyMember& m = members[i];
            index = m.index;
            std::memcpy(e + 4, &m.level, 2);
            // At most 21 bytes are copied, to entry bytes 6-26, so the zero at byte 27 still ends
            // a longer name.
            std::memcpy(e + 6, m.name.data(), std::min<size_t>(m.name.size(), 21));
            std::memcpy(e + 44, &m.portNet, 2);
            std::memcpy(e + 46, m.address, 4);
            std::memcpy(e + 50, m.address, 4);
            std::memcpy(e + 74, m.jobs, 4);
        }
        std::memcpy(e, &index, 4);
    }
    return GamePacket(kPartyListId, body);
}

std::vector<std::string> SamplePartyServer::Serve(LoopbackFieldPeer& field) {
    std::vector<std::string> lines;
    for (const PeerBytes& r : field.TakeNewPackets(m_seen)) {
        const int id = FieldPacketId(r);
        if (id == kPartyInvite && r.size() == 36) {
            const int32_t asked = PartyInt(r, 12);
            if (asked != m_invitee.index || m_inParty) {
                lines.push_back("party invitation of player " + std::to_string(asked) + ": nobody answers");
                continue;
            }
            // The second player says yes: the inviter hears it, then both get the list.
            field.SendMessage(GamePacket(kInviteAnswer, PartyIntBody(16, 1)));
            field.SendMessage(SamplePartyList({m_leader, m_invitee}));
            m_inParty = true;
            lines.push_back("party invitation of " + m_invitee.name + " accepted, the party list sent");
        } else if (id == kPartyLeave && m_inParty) {
            m_inParty = false;
            lines.push_back("the player left the party");
        } else if (id == kPartyRemove && r.size() >= 16 && m_inParty) {
            // The size check keeps PartyInt's 0 for a short packet from being taken for a player's
            // index.
            const int32_t removed = PartyInt(r, 12);
            if (removed != m_invitee.index) {
                lines.push_back("removal of player " + std::to_string(removed) + ": not a member");
                continue;
            }
            m_inParty = false;
            field.SendMessage(GamePacket(kPartyRemove, {}));
            lines.push_back(m_invitee.name + " removed, the party of one ends");
        }
    }
    return lines;
}

}  // namespace fixture
