#include "net/CTcpRecvBuffer.h"

#include <cstring>

#include "core/CLog.h"
#include "net/GameHeader.h"
#include "net/PacketWrapper.h"

// Left unzeroed: only the filled part between head and fill is ever read.
CTcpRecvBuffer::CTcpRecvBuffer() : m_pData(new uint8_t[kCapacity]) {}

int CTcpRecvBuffer::Append(const void* bytes, int length) {
    if (!bytes || length <= 0 || length > Free()) return 0;
    if (length > m_nCapacity - m_nFill) {
        std::memmove(m_pData.get(), m_pData.get() + m_nHead, static_cast<size_t>(Fill()));
        m_nFill -= m_nHead;
        m_nHead = 0;
    }
    std::memcpy(m_pData.get() + m_nFill, bytes, static_cast<size_t>(length));
    m_nFill += length;
    return 1;
}

void CTcpRecvBuffer::Reset() {
    std::memset(m_pData.get(), 0, kCapacity);
    m_nHead = m_nFill = 0;
    m_nCapacity = kCapacity;
}

int CTcpRecvBuffer::GetPacket(uint8_t* dst, int dstSize) {
    if (!dst || dstSize <= 0) return 0;
    const uint8_t* data = m_pData.get();
    // Skipped bytes only move the head, so a long run of garbage costs one pass.
    int off = m_nHead;
    int result = 0;
    while (m_nFill - off >= kGameHeaderSize) {
        const GameHeader h = ReadGameHeader(data + off);
        if (h.wCheck != GameCheckWord(h.wMagic, h.wId, h.wLength) || h.wLength == 0) {
            ++off;
            continue;
        }
        const int avail = m_nFill - off;
        if (h.wId == kWrapperId) {
            if (avail < h.wLength + kGameHeaderSize) break;
            const int unpacked = UnpackServerWrapper(data + off, h.wLength + kGameHeaderSize, dst, dstSize);
            off += h.wLength + kGameHeaderSize;
            if (unpacked < 0) continue;  // refused with a log line: look for the next packet
            result = unpacked;
            break;
        }
        if (avail < h.wLength) break;
        const int n = h.wLength <= dstSize ? h.wLength : dstSize;
        std::memcpy(dst, data + off, static_cast<size_t>(n));
        off += h.wLength;
        result = n;
        break;
    }
    m_nHead = off;
    if (m_nHead == m_nFill) m_nHead = m_nFill = 0;
    return result;
}
