/*
 * Plays a second player over a UDP socket of its own. Entry, PartyMember and BalloonMessage
 * describe it for the servers' lists, while Step moves it and sends datagrams straight to the
 * client. Both Step and TakeEmotes first drain the socket, which yields the client's port and its
 * emotes; until a port is known, nothing is sent. The walk, the call count and the sync count live
 * in the object, so Step's timing depends on its being called steadily.
 */
#include "support/SampleSecondPlayer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>
#include <string>
#include <utility>

#include "support/MotionWriter.h"
#include "support/PeerDatagrams.h"
#include "support/PlayerStateWriter.h"

namespace fixture {

namespace {
template <typename T>
void PutSecond(Datagram& d, size_t at, T v) {
    std::memcpy(&d[at], &v, sizeof v);
}
constexpr float kWestEnd = 640.0f, kEastEnd = 900.0f, kStride = 24.0f;
constexpr int16_t kGroundY = 640;
constexpr char kSecondPlayerName[] = "Brisk";
constexpr uint8_t kSecondPlayerLevel = 7, kSecondPlayerJob = 2;  // as the character list and the friends list him
}  // namespace

MapPlayer SampleSecondPlayer::Entry(const WornSet& worn) const {
    MapPlayer p;
    p.entry.Id(kIndex).Name(kSecondPlayerName).Pos(static_cast<int16_t>(m_x), kGroundY).Gender(2).Level(kSecondPlayerLevel).Jobs(kSecondPlayerJob, 0).ShowAll().Worn(worn).Body(kBody);
    p.address.portNet = NetPort(m_socket.Port());
    // The address is in host order, so the highest byte is taken first: 0x7F000002 becomes 127, 0,
    // 0, 2. The public and the local address are the same.
    const uint32_t a = m_socket.Address();
    for (uint8_t* ip : {p.address.publicIp, p.address.localIp})
        for (int i = 0; i < 4; ++i) ip[i] = static_cast<uint8_t>(a >> (24 - 8 * i));
    return p;
}

SamplePartyMember SampleSecondPlayer::PartyMember() const {
    SamplePartyMember m;
    m.index = kIndex;
    m.level = kSecondPlayerLevel;
    m.name = kSecondPlayerName;
    m.jobs[0] = kSecondPlayerJob;
    m.portNet = NetPort(m_socket.Port());
    const uint32_t a = m_socket.Address();
    for (int i = 0; i < 4; ++i) m.address[i] = static_cast<uint8_t>(a >> (24 - 8 * i));
    return m;
}

std::vector<uint8_t> SampleSecondPlayer::BalloonMessage() {
    PlayerStateEntry e = DefaultPlayerStateEntry(kIndex);
    const std::string text = kSampleSecondPlayerBalloon;
    // The copy includes the terminating zero, so the text and one byte more must fit szBalloon.
    std::memcpy(e.szBalloon, text.c_str(), text.size() + 1);
    e.nBalloonItem = kSampleBalloonItem;
    return PlayerStateMessage(1, {e});
}

void SampleSecondPlayer::LearnClientPort() {
    // The client's own sync, broadcast when it enters, tells the port it bound; its emotes are
    // kept for the servers' log.
    uint8_t buffer[512];
    sockaddr_in from{};
    socklen_t size = sizeof from;
    ssize_t n = 0;
    // MSG_DONTWAIT ends the loop once the queue is empty instead of stalling the caller. The
    // latest sender's port wins, whatever its datagram holds.
    while ((n = ::recvfrom(m_socket.Socket(), buffer, sizeof buffer, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &size)) > 0) {
        m_clientPort = ntohs(from.sin_port);
        // recvfrom overwrites size with the length it stored, so it is reset before the next call.
        size = sizeof from;
        // The length is tested first because the type is read from bytes 2 and 3 and the two ints
        // end at byte 20.
        if (n < 20 || (buffer[2] | buffer[3] << 8) != 204) continue;
        int32_t index = 0, emote = 0;
        std::memcpy(&index, buffer + 12, 4);
        std::memcpy(&emote, buffer + 16, 4);
        m_emotes.emplace_back(index, emote);
    }
}

std::vector<std::pair<int32_t, int32_t>> SampleSecondPlayer::TakeEmotes() {
    // Picks up emotes that arrived since the last Step before the list is handed over and emptied.
    LearnClientPort();
    return std::exchange(m_emotes, {});
}

void SampleSecondPlayer::Step() {
    LearnClientPort();
    // Calls made before the port is known are not counted, so the first sync comes on the tenth
    // call after that.
    if (m_clientPort == 0 || ++m_calls % 10 != 0) return;
    m_x += kStride * static_cast<float>(m_dir);
    // Turns after stepping past an end: from 700 it reaches 916, then goes back down to 628. The
    // overshoot is less than one stride, so the next step is inside again and it doesn't turn
    // twice.
    if (m_x >= kEastEnd || m_x <= kWestEnd) m_dir = -m_dir;
    Datagram sync = UdpMessage(38, 124, kIndex);
    PutSecond(sync, 16, m_x);
    PutSecond(sync, 20, static_cast<float>(kGroundY));
    PutSecond(sync, 24, 4.0f);  // a walk
    // 255 is -1 as a signed byte, the same facing the move below carries.
    sync[28] = m_dir > 0 ? 1 : 255;
    PutSecond(sync, 32, int32_t{0});
    m_socket.SendTo(m_clientPort, sync);
    // Its walk as its moves say it, a jump every fourth step and an attack every sixth.
    MoveFields walk;
    walk.x = m_x;
    walk.y = static_cast<float>(kGroundY);
    walk.speed = 4.0f;
    walk.facing = static_cast<int8_t>(m_dir);
    m_socket.SendTo(m_clientPort, PlayerMove(39, kIndex, walk));
    // m_syncs still counts the earlier syncs here, so 3 means the fourth; the twelfth sync brings
    // both a jump and an attack.
    if (m_syncs % 4 == 3)
        m_socket.SendTo(m_clientPort, PlayerJump(42, kIndex, 1, m_x, static_cast<float>(kGroundY), 4.0f, -12.0f, 0, 0));
    if (m_syncs % 6 == 5) {
        AttackFields swing;
        swing.step = 1;
        swing.first = 0;
        swing.second = 0;
        m_socket.SendTo(m_clientPort, PlayerAttack(43, kIndex, swing));
    }
    if (++m_syncs == 3) {
        Datagram chat = UdpMessage(23, 240, kIndex);
        const std::string line = kSampleSecondPlayerChat;
        std::memcpy(&chat[40], line.c_str(), line.size() + 1);
        m_socket.SendTo(m_clientPort, chat);
    }
}

}  // namespace fixture
