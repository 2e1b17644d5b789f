/*
 * Builds messenger records byte by byte and answers a client through the loopback peer. Fixed or
 * stateless replies are registered with the peer in the constructor; requests that change the
 * room, the letter log or the guild notices wait until Serve is called. Serve keeps one counter
 * per opcode as a position in the list RequestsOf returns, so each request is handled once,
 * provided those lists keep their earlier entries. The record builders rely on starting from a
 * zeroed buffer and fill in only the fields that differ from zero.
 */
#include "support/SampleMessenger.h"

#include <cstdint>
#include <cstring>

#include "support/SampleGuild.h"

namespace fixture {

// The opcode takes the first two bytes, low byte first, so size must be at least 2.
PeerBytes MessengerRecord(uint16_t opcode, size_t size) {
    PeerBytes b(size, 0);
    b[0] = static_cast<uint8_t>(opcode), b[1] = static_cast<uint8_t>(opcode >> 8);
    return b;
}
void PutTextAt(PeerBytes& b, size_t at, size_t room, const std::string& text) {
    // No terminator is written: the zeroed record supplies it, so a field should be filled only
    // once. A 20-letter text in a room of 20 keeps 19 letters. The caller must ensure that at +
    // room lies inside the record.
    std::memcpy(b.data() + at, text.data(), text.size() < room ? text.size() : room - 1);
}

namespace {

void Put32At(PeerBytes& b, size_t at, int32_t v) { std::memcpy(b.data() + at, &v, 4); }
int32_t Get32At(const PeerBytes& b, size_t at) {
    int32_t v = 0;
    // A record too short for the field reads as 0 instead of past its end.
    if (b.size() >= at + 4) std::memcpy(&v, b.data() + at, 4);
    return v;
}

}  // namespace

std::vector<SampleFriendEntry> SampleFriendEntries() {
    return {{"Brisk", 7, 0, kSampleGuildId}, {"Corvin", 23, 1, kSampleRavensId}, {"Dalia", 15, -1, kSampleGuildId}};
}

PeerBytes FriendListRecord(const std::vector<SampleFriendEntry>& friends) {
    // An 8-byte head and 36 bytes per friend: three friends make 116 bytes.
    PeerBytes b = MessengerRecord(3601, 8 + 36 * friends.size());
    Put32At(b, 4, static_cast<int32_t>(friends.size()));
    for (size_t i = 0; i < friends.size(); ++i) {
        const size_t at = 8 + 36 * i;
        PutTextAt(b, at, 20, friends[i].name);
        Put32At(b, at + 20, friends[i].level);
        Put32At(b, at + 24, friends[i].guild);
        // Channel -1 is stored as the byte 0xFF.
        b[at + 28] = static_cast<uint8_t>(friends[i].channel);
    }
    return b;
}

PeerBytes SampleFriendList() { return FriendListRecord(SampleFriendEntries()); }

PeerBytes SampleRoomList() {
    // Two 90-byte entries, the room and the end mark, though the count at 4 is 1.
    PeerBytes b = MessengerRecord(3215, 8 + 90 * 2);
    Put32At(b, 4, 1);
    b[8 + 2] = 1, b[8 + 3] = 10;
    PutTextAt(b, 8 + 4, 20, "Corvin");
    PutTextAt(b, 8 + 24, 64, "Tavern");
    // The list ends with number -1.
    b[8 + 90] = 0xFF, b[8 + 91] = 0xFF;
    return b;
}

PeerBytes SampleRoomJoined(int32_t number) {
    PeerBytes b = MessengerRecord(3205, 8);
    Put32At(b, 4, number);
    return b;
}

SampleMessengerServer::SampleMessengerServer(LoopbackMessengerPeer& peer, std::string ownName)
    : m_peer(peer), m_ownName(std::move(ownName)), m_friends(peer), m_invites(peer) {
    m_peer.SetReplies(3214, {SampleRoomList()});
    // The room's new settings (3216: the limit at 4, the password at 8, the title at 12): taken
    // (3217, result 0) for a limit a room allows, 2 to 10; any other is refused (result 1).
    m_peer.SetAnswer(3216, [](const PeerBytes& asked) -> std::vector<PeerBytes> {
        // 76 bytes are the 12 before the title and its 64; another size is answered with no
        // records.
        if (asked.size() != 76) return {};
        const int32_t limit = Get32At(asked, 4);
        PeerBytes result = MessengerRecord(3217, 8);
        Put32At(result, 4, limit >= 2 && limit <= 10 ? 0 : 1);
        return {result};
    });
}

std::vector<std::string> SampleMessengerServer::Serve() {
    std::vector<std::string> lines = m_friends.Serve();
    const std::vector<LoopbackMessengerPeer::Request> rooms = m_peer.RequestsOf(3204);
    for (; m_nRoomsSeen < rooms.size(); ++m_nRoomsSeen) {
        const PeerBytes& r = rooms[m_nRoomsSeen].record;
        // The title field ends at 16 + 64 = 80. A shorter record is skipped but still counted, so
        // it isn't looked at again.
        if (r.size() < 80) continue;
        // -1 makes a room (the next free number, 1); any other number joins that room.
        const int32_t asked = Get32At(r, 4);
        const int32_t number = asked < 0 ? 1 : asked;
        const std::string title(reinterpret_cast<const char*>(r.data() + 16), strnlen(reinterpret_cast<const char*>(r.data() + 16), 64));
        // The player (level 12) owns the room and is its only member.
        m_room = SampleChatRoom{static_cast<int8_t>(number), title.empty() ? "Tavern" : title,
                                static_cast<uint8_t>(Get32At(r, 8)), m_ownName, {{m_ownName, 12}}};
        m_peer.SendRecord(SampleRoomJoined(number));
        m_peer.SendRecord(RoomMembersRecord(*m_room));
        lines.push_back((asked < 0 ? "chat room made: " : "chat room joined: ") + std::to_string(number));
    }
    const size_t leaves = m_peer.RequestsOf(3208).size();
    // One reset covers any number of leaves, so the counter jumps to the total.
    if (m_nLeavesSeen < leaves) m_room.reset(), m_nLeavesSeen = leaves;
    // Runs after the joins and leaves above, so the invitations get the current room, or null when
    // there is none.
    m_invites.Serve(m_room ? &*m_room : nullptr, lines);
    const std::vector<LoopbackMessengerPeer::Request> letters = m_peer.RequestsOf(3902);
    for (; m_nLettersSeen < letters.size(); ++m_nLettersSeen) {
        const PeerBytes& r = letters[m_nLettersSeen].record;
        // The name field ends at 3 + 20 = 23; strnlen below stops there even if the name has no
        // terminator.
        if (r.size() < 23) continue;
        const std::string to(reinterpret_cast<const char*>(r.data() + 3), strnlen(reinterpret_cast<const char*>(r.data() + 3), 20));
        lines.push_back("letter received for " + to);
    }
    ServeGuildNotices(lines);
    return lines;
}

PeerBytes SampleMessengerServer::GuildNoticeStore() const {
    // 2 + 5 * 256 = 1282, so the notices must stay at five or fewer; a sixth would be written past
    // the end.
    PeerBytes store = MessengerRecord(3117, 1282);
    for (size_t i = 0; i < m_guildNotices.size(); ++i) PutTextAt(store, 2 + 256 * i, 256, m_guildNotices[i]);
    return store;
}

void SampleMessengerServer::ServeGuildNotices(std::vector<std::string>& lines) {
    const std::vector<LoopbackMessengerPeer::Request> notices = m_peer.RequestsOf(3118);
    for (; m_nNoticesSeen < notices.size(); ++m_nNoticesSeen) {
        const PeerBytes& r = notices[m_nNoticesSeen].record;
        if (r.size() < 258) continue;
        // The slot follows from the request's position: the first replaces the notice set at the
        // start, and the sixth (5 % 5 = 0) comes back to that slot.
        const size_t slot = m_nNoticesSeen % m_guildNotices.size();
        m_guildNotices[slot].assign(reinterpret_cast<const char*>(r.data() + 2),
                                    strnlen(reinterpret_cast<const char*>(r.data() + 2), 256));
        m_peer.SendRecord(GuildNoticeStore());
        lines.push_back("guild notice " + std::to_string(slot + 1) + " written");
    }
    // The guild window's information tab asks for the store as it stands.
    const size_t asked = m_peer.RequestsOf(3116).size();
    // Each ask gets its own reply, sent after the writes above so that it includes them.
    for (; m_nNoticeAsksSeen < asked; ++m_nNoticeAsksSeen) m_peer.SendRecord(GuildNoticeStore());
}

}  // namespace fixture
