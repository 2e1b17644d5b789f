/*
 * Sends the packets with a marker message behind them and keeps the calling thread in the message
 * pump until the client's state shows the marker.
 */
#include "support/FieldDelivery.h"

#include <cstring>

#include "game/MyInfoState.h"
#include "support/FieldPeer.h"
#include "support/GameFraming.h"
#include "support/PumpMessages.h"

namespace fixture {

bool DeliverInOrder(LoopbackFieldPeer& peer, std::vector<std::vector<uint8_t>> packets, bool wrapped) {
    static int64_t marker = 5000;
    // A repeated value could already stand in m_i64Money and end the wait at once.
    const int64_t want = ++marker;
    std::vector<uint8_t> money(16, 0);
    std::memcpy(money.data(), &want, 8);
    packets.push_back(GamePacket(107, money));
    if (!peer.SendMerged(packets, wrapped)) return false;
    return PumpMessagesUntil([want] { return g_MyInfoState.m_i64Money == want; }, 5000);
}

}  // namespace fixture
