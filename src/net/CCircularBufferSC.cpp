/*
 * Keeps a byte queue in one heap block, used as a ring between a read index and a write index.
 * Append makes room through Grow when needed and then stores through Write; a reader looks at
 * bytes with Peek or PeekByte and releases them with Skip. Equal indices mean empty, so each path
 * has to keep one byte free. Nothing here takes a lock.
 */
#include "net/CCircularBufferSC.h"

#include <cstring>
#include <new>

// Capacity 1 would have no usable byte, as one stays free. m_nCapacity must stay declared before
// m_pData, because the allocation reads the raised value.
CCircularBufferSC::CCircularBufferSC(uint32_t capacity)
    : m_nCapacity(capacity < 2 ? 2 : capacity), m_pData(new uint8_t[m_nCapacity]) {}

CCircularBufferSC::~CCircularBufferSC() { delete[] m_pData; }

// With capacity 10, read 8 and write 3 the difference is -5, so 5 bytes are held.
int CCircularBufferSC::GetDataSize() const {
    const int held = m_nWrite - m_nRead;
    return held < 0 ? held + static_cast<int>(m_nCapacity) : held;
}

bool CCircularBufferSC::Append(const void* bytes, int n) {
    if (n < 1 || !bytes) return false;
    const uint64_t held = static_cast<uint64_t>(GetDataSize());
    const uint64_t freeBytes = m_nCapacity - held;
    // Capacity 65536 with 60000 held has 5536 free: 5535 bytes fit, while 5536 would make the
    // indices equal and so grow the ring to 131072.
    if (static_cast<uint64_t>(n) >= freeBytes) {
        // The next 64 KB step above what is needed, so that at least one byte stays free.
        const uint64_t grown = m_nCapacity + ((n + held - m_nCapacity) / kGrowStep) * kGrowStep + kGrowStep;
        if (grown > 0x7FFFFFFFu || !Grow(static_cast<uint32_t>(grown))) return false;
    }
    Write(bytes, n);
    return true;
}

void CCircularBufferSC::Write(const void* bytes, int n) {
    const uint8_t* src = static_cast<const uint8_t*>(bytes);
    // An empty ring restarts at index 0, so the bytes go in with one copy.
    if (m_nRead == m_nWrite) {
        m_nRead = 0;
        std::memcpy(m_pData, src, static_cast<size_t>(n));
        m_nWrite = static_cast<int>(static_cast<uint32_t>(n) % m_nCapacity);
        return;
    }
    const uint32_t toEnd = m_nCapacity - static_cast<uint32_t>(m_nWrite);
    if (static_cast<uint32_t>(n) > toEnd) {
        std::memcpy(m_pData + m_nWrite, src, toEnd);
        std::memcpy(m_pData, src + toEnd, static_cast<size_t>(n) - toEnd);
        m_nWrite = n - static_cast<int>(toEnd);
        return;
    }
    std::memcpy(m_pData + m_nWrite, src, static_cast<size_t>(n));
    m_nWrite = static_cast<int>((static_cast<uint32_t>(m_nWrite) + static_cast<uint32_t>(n)) % m_nCapacity);
}

bool CCircularBufferSC::Grow(uint32_t newCapacity) {
    const int held = GetDataSize();
    if (newCapacity <= static_cast<uint32_t>(held)) return false;
    uint8_t* grown = new (std::nothrow) uint8_t[newCapacity];
    if (!grown) return false;
    // Peek reads the old storage, capacity and read index, so it must run before any of them is
    // replaced.
    if (held > 0) Peek(grown, held, 0);
    delete[] m_pData;
    m_pData = grown;
    m_nCapacity = newCapacity;
    m_nRead = 0;
    m_nWrite = held;
    return true;
}

void CCircularBufferSC::Peek(void* dst, int n, int offset) const {
    if (n <= 0) return;
    uint8_t* out = static_cast<uint8_t*>(dst);
    const uint32_t start = static_cast<uint32_t>((static_cast<uint64_t>(m_nRead) + static_cast<uint32_t>(offset)) % m_nCapacity);
    const uint32_t toEnd = m_nCapacity - start;
    if (static_cast<uint32_t>(n) <= toEnd) {
        std::memcpy(out, m_pData + start, static_cast<size_t>(n));
    } else {
        std::memcpy(out, m_pData + start, toEnd);
        std::memcpy(out + toEnd, m_pData, static_cast<size_t>(n) - toEnd);
    }
}

uint8_t CCircularBufferSC::PeekByte(int offset) const {
    return m_pData[(static_cast<uint64_t>(m_nRead) + static_cast<uint32_t>(offset)) % m_nCapacity];
}

bool CCircularBufferSC::Skip(int n) {
    // Skipping exactly the held count makes the indices equal, which empties the ring.
    if (n < 0 || n > GetDataSize()) return false;
    m_nRead = static_cast<int>((static_cast<uint64_t>(m_nRead) + static_cast<uint32_t>(n)) % m_nCapacity);
    return true;
}
