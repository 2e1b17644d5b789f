#pragma once
// A byte ring that grows by doubling: received channel bytes wait here until a whole frame
// is in. used = (write - read) mod size; the ring is full at size - 1 used bytes.
#include <cstdint>
#include <memory>

class CCircularBuffer {
public:
    explicit CCircularBuffer(int size);
    virtual ~CCircularBuffer() = default;
    CCircularBuffer(const CCircularBuffer&) = delete;
    CCircularBuffer& operator=(const CCircularBuffer&) = delete;

    // Appends count bytes, doubling the storage first while they would not fit.
    void PutData(const void* bytes, int count);
    int GetUsed() const { return (m_nWrite - m_nRead + m_nSize) % m_nSize; }
    int GetSize() const { return m_nSize; }
    // Copies count bytes (at most the used count) from the read position without consuming.
    // Gives the count copied.
    int Peek(void* dst, int count) const;
    // Advances the read position by at most the used count; true when bytes remain.
    bool Skip(int count);
    // Empties the ring; its grown size stays.
    void Clear() { m_nRead = m_nWrite = 0; }

private:
    int m_nSize;
    std::unique_ptr<uint8_t[]> m_pData;
    int m_nRead = 0;
    int m_nWrite = 0;
};
