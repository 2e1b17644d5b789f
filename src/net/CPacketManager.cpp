#include "net/CPacketManager.h"

#include "core/CMonitorWnd.h"
#include "net/CCircularBufferSC.h"

CPacketManager::CPacketManager(uint32_t ringCapacity) : m_pRing(new CCircularBufferSC(ringCapacity)) {}

CPacketManager::~CPacketManager() { delete m_pRing; }

bool CPacketManager::GetPacket(uint8_t* dst, int* outLength) {
    CCircularBufferSC& ring = *m_pRing;
    if (ring.GetDataSize() == 0 || !dst || !outLength) return false;
    *outLength = 0;
    int dropped = 0;
    bool got = false;
    for (;;) {
        const int held = ring.GetDataSize();
        if (held < 8) break;
        if (ring.PeekByte(0) != 0xAA || ring.PeekByte(1) != 0x55) {
            ring.Skip(1);
            ++dropped;
            continue;
        }
        uint8_t len[4];
        ring.Peek(len, 4, 2);
        const uint32_t L = uint32_t(len[0]) | uint32_t(len[1]) << 8 | uint32_t(len[2]) << 16 | uint32_t(len[3]) << 24;
        // In 64 bits: a length near 2^32 must not wrap past the check.
        if (static_cast<uint64_t>(L) + 8 > kMaxFrame) {
            CMonitorWnd::Print("Packet Invalid DataLen(%d)", static_cast<int>(L));
            ring.Skip(2);
            dropped += 2;
            continue;
        }
        if (static_cast<int>(L) + 8 > held) break;
        if (ring.PeekByte(static_cast<int>(L) + 6) != 0x55 || ring.PeekByte(static_cast<int>(L) + 7) != 0xAA) {
            CMonitorWnd::Print("Invalid Packet End");
            ring.Skip(2);
            dropped += 2;
            continue;
        }
        *outLength = static_cast<int>(L);
        ring.Peek(dst, static_cast<int>(L), 6);
        ring.Skip(static_cast<int>(L) + 8);
        if (ring.GetDataSize() > 0 && ring.PeekByte(0) != 0xAA) CMonitorWnd::Print("Wrong read data");
        got = true;
        break;
    }
    if (dropped > 0) CMonitorWnd::Print("Dropped %d bytes from packet circular buffer", dropped);
    return got;
}
