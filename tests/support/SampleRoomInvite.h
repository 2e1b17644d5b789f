#pragma once
// The local messenger server's chat room invitations. The room the player made or joined is kept
// with its members; an invitation (3206) goes, relayed, to the named character, whose answer the
// sample world scripts: Brisk comes in, and the room's members (3201) go back with him; Corvin
// says no, and so does the server for a character who is away, unknown, already in the room or
// who would not fit, each with the answer that names them (3207).
#include <cstdint>
#include <string>
#include <vector>

#include "support/MessengerPeer.h"

namespace fixture {

// The room the player is in: its number, title and member limit, its owner and its members with
// their levels, the owner first.
struct SampleChatRoom {
    struct Member {
        std::string name;
        uint8_t level;
    };
    int8_t number = -1;
    std::string title;
    uint8_t limit = 0;
    std::string owner;
    std::vector<Member> members;
};
// Reply 3201 of a room: its members (up to ten, 25-byte entries from 2), the owner, the number,
// the title and the limit.
PeerBytes RoomMembersRecord(const SampleChatRoom& room);

// The sample's characters who answer a room invitation: Brisk comes in, Corvin says no.
inline constexpr const char* kSampleRoomGuest = "Brisk";
inline constexpr const char* kSampleRoomRefuser = "Corvin";

class SampleRoomInvites {
public:
    explicit SampleRoomInvites(LoopbackMessengerPeer& peer) : m_peer(peer) {}
    // Answers the invitations that arrived since the last call into `room`, the room the player
    // is in (null: none), which an accepted one joins; one log line each.
    void Serve(SampleChatRoom* room, std::vector<std::string>& lines);

private:
    LoopbackMessengerPeer& m_peer;
    size_t m_nSeen = 0;
};

}  // namespace fixture
