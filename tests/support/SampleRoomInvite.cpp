/*
 * Answers the chat room invitations that reach the messenger peer. Each new request is checked
 * against the caller's room and the sample's characters; a refusal by these checks sends a record
 * with the name, while an acceptance changes the room itself and sends its members back. A request
 * without a usable name, or one made outside a room, gets a log line only.
 */
#include "support/SampleRoomInvite.h"

#include <algorithm>
#include <cstring>

#include "support/SampleFriends.h"
#include "support/SampleMessenger.h"
#include "support/SampleMessengerActions.h"

namespace fixture {

namespace {

constexpr uint16_t kRoomInvite = 3206, kRoomInviteAnswer = 3207;
// The room members reply's record holds ten members.
constexpr size_t kRoomMemberRoom = 10;

// Reply 3207: the invited character said no (1 at 4), named at 8.
PeerBytes InviteRefused(const std::string& name) {
    PeerBytes b = MessengerRecord(kRoomInviteAnswer, 28);
    b[4] = 1;
    PutTextAt(b, 8, 20, name);
    return b;
}

// Why the invitation of `name` into `room` fails; empty when the character comes in.
std::string InviteRefusal(const SampleChatRoom& room, const std::string& name, const SampleFriendCandidate* who) {
    // The first check that fails gives the reason, so a member invited again into a full room is
    // reported as already in it.
    if (std::any_of(room.members.begin(), room.members.end(), [&](const SampleChatRoom::Member& m) { return m.name == name; }))
        return "already in the room";
    if (!who || who->channel < 0) return "nobody online";
    // The smaller bound rules: a limit of 4 is full at four members, a limit of 20 already at ten.
    if (room.members.size() >= std::min<size_t>(room.limit, kRoomMemberRoom)) return "the room is full";
    if (name != kSampleRoomGuest) return "said no";
    return {};
}

}  // namespace

PeerBytes RoomMembersRecord(const SampleChatRoom& room) {
    PeerBytes b = MessengerRecord(3201, 344);
    // Members past the tenth are left out: entry 9 starts at 227 and ends at 251, right before the
    // owner's name at 252.
    for (size_t i = 0; i < room.members.size() && i < kRoomMemberRoom; ++i) {
        b[2 + 25 * i] = room.members[i].level;
        PutTextAt(b, 3 + 25 * i, 20, room.members[i].name);
    }
    PutTextAt(b, 252, 20, room.owner);
    // The default number -1 goes out as 255.
    b[272] = static_cast<uint8_t>(room.number);
    PutTextAt(b, 273, 64, room.title);
    b[342] = room.limit;
    return b;
}

void SampleRoomInvites::Serve(SampleChatRoom* room, std::vector<std::string>& lines) {
    const std::vector<LoopbackMessengerPeer::Request> invites = m_peer.RequestsOf(kRoomInvite);
    for (; m_nSeen < invites.size(); ++m_nSeen) {
        const PeerBytes& r = invites[m_nSeen].record;
        const std::string name = r.size() == 22 ? RequestNameAt(r, 2) : std::string();
        if (name.empty()) {
            lines.push_back("chat room invitation refused: no name in " + std::to_string(r.size()) + " bytes");
            continue;
        }
        // Only a member of a room can ask anyone into it.
        if (!room) {
            lines.push_back("chat room invitation of " + name + " refused: not in a room");
            continue;
        }
        const SampleFriendCandidate* who = nullptr;
        for (const SampleFriendCandidate& c : SampleFriendCandidates())
            if (name == c.name) who = &c;
        const std::string refusal = InviteRefusal(*room, name, who);
        if (!refusal.empty()) {
            m_peer.SendRecord(InviteRefused(name));
            lines.push_back("chat room invitation of " + name + " answered: " + refusal);
            continue;
        }
        // An empty refusal means that who is not null. The member goes in before the record is
        // built, or the reply would lack the newcomer.
        room->members.push_back({name, static_cast<uint8_t>(who->level)});
        m_peer.SendRecord(RoomMembersRecord(*room));
        lines.push_back("chat room invitation of " + name + " answered: came in");
    }
}

}  // namespace fixture
