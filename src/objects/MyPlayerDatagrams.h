#pragma once
// The local player's peer datagrams: built in place with the header and the sequence word
// every datagram carries, and their copies to the game server with the own id in that word.
#include <cstdint>

#include "core/PlayerIndex.h"
#include "net/CUdpClient.h"
#include "net/PacketSeq.h"
#include "net/UdpPeerMessages.h"

namespace myplayer {

template <typename T>
T Datagram() {
    T r;
    r.Init();
    r.template Set<uint32_t>(8, g_PacketSeq);
    return r;
}

template <typename T>
void ToServer(T& r) {
    r.template Set<int32_t>(8, g_nMyPlayerIndex);
    g_UdpClient.SendToServer(r.Data(), T::kSize);
}

}  // namespace myplayer
