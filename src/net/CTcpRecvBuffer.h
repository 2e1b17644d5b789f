#pragma once
// A connection's linear receive stream, cut into game packets by their header.
#include <cstddef>
#include <cstdint>
#include <memory>

class CTcpRecvBuffer {
public:
    static constexpr int kCapacity = 0x20000;

    CTcpRecvBuffer();
    // 1 when the bytes fit behind the fill; 0, nothing changed, for null, length <= 0 or
    // more than capacity minus fill.
    int Append(const void* bytes, int length);
    void Reset();
    // The next complete packet, unpacked, into dst (at least dstSize bytes, 131,072 for the
    // connections): its length, 0 when none is complete or dst is null. Bytes before a
    // header whose check word fails are dropped one by one.
    int GetPacket(uint8_t* dst, int dstSize = kCapacity);

    int Fill() const { return m_nFill - m_nHead; }
    int Capacity() const { return m_nCapacity; }
    int Free() const { return m_nCapacity - Fill(); }
    // The oldest unread byte.
    const uint8_t* Data() const { return m_pData.get() + m_nHead; }

private:
    std::unique_ptr<uint8_t[]> m_pData;
    int m_nCapacity = kCapacity;
    // Unread bytes lie in [head, fill): taking a packet moves the head, and the bytes move
    // to the front only when an append needs the room, so cutting a read costs one pass.
    int m_nHead = 0;
    int m_nFill = 0;
};
