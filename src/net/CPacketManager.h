#pragma once
// Takes messenger frames out of the receive ring: 0xAA 0x55, a 32-bit body length L, the L
// body bytes, 0x55 0xAA. Garbage before a frame head is skipped and counted.
#include <cstdint>

class CCircularBufferSC;

class CPacketManager {
public:
    // The largest whole frame; the destination of GetPacket holds its body.
    static constexpr uint32_t kMaxFrame = 65536;
    static constexpr uint32_t kMaxBody = kMaxFrame - 8;

    explicit CPacketManager(uint32_t ringCapacity);
    virtual ~CPacketManager();
    CPacketManager(const CPacketManager&) = delete;
    CPacketManager& operator=(const CPacketManager&) = delete;

    // The next complete frame's body into dst (kMaxBody bytes) and its length; false when no
    // whole frame is held yet (what is held stays for the next call).
    bool GetPacket(uint8_t* dst, int* outLength);
    CCircularBufferSC& Ring() { return *m_pRing; }

private:
    CCircularBufferSC* m_pRing;
};
