#include "support/SampleSecondPlayer.h"

#include <cstring>
#include <string>

namespace fixture {

namespace {
template <typename T>
void PutSecond(Datagram& d, size_t at, T v) {
    std::memcpy(&d[at], &v, sizeof v);
}
constexpr float kWestEnd = 640.0f, kEastEnd = 900.0f, kStride = 24.0f;
constexpr int16_t kGroundY = 640;
}  // namespace

MapPlayer SampleSecondPlayer::Entry() const {
    MapPlayer p;
    p.entry.Id(kIndex).Name("Brisa").Pos(static_cast<int16_t>(m_x), kGroundY).Gender(2).Level(12).ShowAll();
    p.address.portNet = NetPort(m_socket.Port());
    return p;
}

void SampleSecondPlayer::Step() {
    if (++m_calls % 10 != 0) return;
    m_x += kStride * static_cast<float>(m_dir);
    if (m_x >= kEastEnd || m_x <= kWestEnd) m_dir = -m_dir;
    Datagram sync = UdpMessage(38, 124, kIndex);
    PutSecond(sync, 16, m_x);
    PutSecond(sync, 20, static_cast<float>(kGroundY));
    PutSecond(sync, 24, 4.0f);  // a walk
    sync[28] = m_dir > 0 ? 1 : 255;
    PutSecond(sync, 32, int32_t{0});
    m_socket.SendTo(m_clientPort, sync);
    if (++m_syncs == 3) {
        Datagram chat = UdpMessage(23, 240, kIndex);
        const std::string line = "Good day to you!";
        std::memcpy(&chat[40], line.c_str(), line.size() + 1);
        m_socket.SendTo(m_clientPort, chat);
    }
}

}  // namespace fixture
