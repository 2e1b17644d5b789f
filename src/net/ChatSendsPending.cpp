// TODO(net): replaced by the UDP client of the network transport.
#include "core/CLog.h"
#include "net/NetPending.h"

std::vector<std::vector<uint8_t>> g_UdpSentPending;
bool g_bUdpOverTcp = false;

bool UdpBroadcastToMap(const void* record, int length) {
    if (!record || length < 12 || length > 16384) {
        g_Log.Write("UDP record of %d bytes refused", length);
        return false;
    }
    const uint8_t* p = static_cast<const uint8_t*>(record);
    g_UdpSentPending.emplace_back(p, p + length);
    return true;
}
