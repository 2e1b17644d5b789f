#pragma once
// The local messenger server's sample community: three friends (two on a channel, one away),
// kept as the player adds and removes friends,
// one open chat room, the answers that let the client make or join a room, see its members and
// change its settings, and the letters it receives, logged.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "support/MessengerPeer.h"
#include "support/SampleFriends.h"
#include "support/SampleRoomInvite.h"

namespace fixture {

// A zeroed messenger record of an opcode; a text put into a field of room bytes (cut so that
// its terminator fits).
PeerBytes MessengerRecord(uint16_t opcode, size_t size);
void PutTextAt(PeerBytes& b, size_t at, size_t room, const std::string& text);

// A friend as the friend list reply gives it: the name, the level and the channel (-1: away).
struct SampleFriendEntry {
    std::string name;
    int32_t level;
    int8_t channel;
    int32_t guild = -1;  // the directory id of the friend's guild, -1 for none
};
// The sample's three friends: Brisk and Corvin on a channel, Dalia away; Brisk and Dalia in the
// player's guild, Corvin the Ravens' master.
std::vector<SampleFriendEntry> SampleFriendEntries();
// Reply 3601 of the friends, each a 36-byte entry (name, level, guild -1, channel, relation).
PeerBytes FriendListRecord(const std::vector<SampleFriendEntry>& friends);
// Reply 3601 of the sample's friends.
PeerBytes SampleFriendList();
// Reply 3215: the room list with the sample room (number 0, "Tavern", open).
PeerBytes SampleRoomList();
// Reply 3205: joined the room of that number.
PeerBytes SampleRoomJoined(int32_t number);

class SampleMessengerServer {
public:
    SampleMessengerServer(LoopbackMessengerPeer& peer, std::string ownName);
    // Answers the room requests that arrived since the last call; one log line per room made
    // or joined, per invitation and per letter received.
    std::vector<std::string> Serve();

private:
    LoopbackMessengerPeer& m_peer;
    std::string m_ownName;
    // The friend list, kept as friends are added and removed.
    SampleFriendsServer m_friends;
    size_t m_nRoomsSeen = 0, m_nLettersSeen = 0, m_nLeavesSeen = 0;
    // The room the player made or joined last, until they leave it (3208), and its invitations.
    std::optional<SampleChatRoom> m_room;
    SampleRoomInvites m_invites;
    // The guild's five notices: each written one (3118) takes the next slot, and the whole
    // store (3117) goes back, as it does to each ask (3116).
    void ServeGuildNotices(std::vector<std::string>& lines);
    PeerBytes GuildNoticeStore() const;
    // Short enough for one line of the notice page (its caption wraps at any letter).
    std::vector<std::string> m_guildNotices = {"Meet at the tavern at dusk.", "", "", "", ""};
    size_t m_nNoticesSeen = 0, m_nNoticeAsksSeen = 0;
};

}  // namespace fixture
