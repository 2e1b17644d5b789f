#pragma once
// The messenger's receive ring. It grows in 64 KB steps so that one byte always stays free
// (equal indices mean empty, never full) and never shrinks.
#include <cstdint>

class CCircularBufferSC {
public:
    static constexpr uint32_t kGrowStep = 65536;

    explicit CCircularBufferSC(uint32_t capacity);
    virtual ~CCircularBufferSC();
    CCircularBufferSC(const CCircularBufferSC&) = delete;
    CCircularBufferSC& operator=(const CCircularBufferSC&) = delete;

    // False for n < 1 (or a ring that cannot grow); grows first when the bytes would fill it.
    bool Append(const void* bytes, int n);
    // Copies n bytes in at the write index, wrapping; the caller has made room.
    void Write(const void* bytes, int n);
    // Moves the held bytes, in order, to the start of a new storage; false (ring unchanged)
    // when the storage cannot be had or is too small for them.
    bool Grow(uint32_t newCapacity);
    // Copies n bytes starting offset bytes after the read index; the caller keeps within
    // the held bytes.
    void Peek(void* dst, int n, int offset) const;
    // The byte offset bytes after the read index.
    uint8_t PeekByte(int offset) const;
    // False when fewer than n bytes are held, else drops them.
    bool Skip(int n);
    int GetDataSize() const;
    uint32_t GetCapacity() const { return m_nCapacity; }

private:
    uint32_t m_nCapacity;
    uint8_t* m_pData;
    int m_nRead = 0;
    int m_nWrite = 0;
};
