/*
 * Stores bytes in a ring that PutData fills and grows, Peek copies from and Skip consumes. A
 * reader peeks first and skips once it has what it needs.
 */
#include "net/CCircularBuffer.h"

#include <cstring>

#include "core/CLog.h"

// At least 2, because one byte always stays free and a ring of 1 could hold nothing.
CCircularBuffer::CCircularBuffer(int size) : m_nSize(size > 1 ? size : 2), m_pData(new uint8_t[m_nSize]()) {}

void CCircularBuffer::PutData(const void* bytes, int count) {
    if (count <= 0 || !bytes) {
        g_Log.Write("CCircularBuffer::PutData len is <=0");
        return;
    }
    // Equality grows too, since a completely full ring would have write equal to read and look
    // empty. With size 8 and 5 used, adding 3 bytes doubles it to 16.
    while (count >= m_nSize - GetUsed()) {
        const int oldSize = m_nSize;
        // The size doubles until the bytes fit; a size that would pass what an int holds is
        // refused rather than wrapped.
        if (oldSize > (1 << 29)) {
            g_Log.Write("CCircularBuffer::PutData: %d more bytes refused, the ring holds %d", count, m_nSize);
            return;
        }
        std::unique_ptr<uint8_t[]> grown(new uint8_t[static_cast<size_t>(oldSize) * 2]());
        std::memcpy(grown.get(), m_pData.get(), static_cast<size_t>(oldSize));
        // With size 8, read 6 and write 2, the bytes at 0 and 1 move to 8 and 9 and write becomes
        // 10, so the 4 used bytes are contiguous.
        if (m_nWrite < m_nRead) {
            // The data wrap: the part before the write position moves to just after the old end.
            std::memcpy(grown.get() + oldSize, m_pData.get(), static_cast<size_t>(m_nWrite));
            m_nWrite += oldSize;
        }
        m_pData = std::move(grown);
        m_nSize = oldSize * 2;
    }
    const uint8_t* src = static_cast<const uint8_t*>(bytes);
    // Copies up to the storage's end, then puts the rest at the start.
    const int first = count < m_nSize - m_nWrite ? count : m_nSize - m_nWrite;
    std::memcpy(m_pData.get() + m_nWrite, src, static_cast<size_t>(first));
    if (count > first) std::memcpy(m_pData.get(), src + first, static_cast<size_t>(count - first));
    m_nWrite = (m_nWrite + count) % m_nSize;
}

int CCircularBuffer::Peek(void* dst, int count) const {
    const int used = GetUsed();
    if (!dst || count <= 0) return 0;
    if (count > used) count = used;
    uint8_t* out = static_cast<uint8_t*>(dst);
    const int first = count < m_nSize - m_nRead ? count : m_nSize - m_nRead;
    std::memcpy(out, m_pData.get() + m_nRead, static_cast<size_t>(first));
    if (count > first) std::memcpy(out + first, m_pData.get(), static_cast<size_t>(count - first));
    return count;
}

bool CCircularBuffer::Skip(int count) {
    const int used = GetUsed();
    if (count > used) count = used;
    // A zero or negative count leaves the position alone.
    if (count > 0) m_nRead = (m_nRead + count) % m_nSize;
    return GetUsed() > 0;
}
