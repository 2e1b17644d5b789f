#pragma once
// Game packet records: fixed-size, packed, opened by the game header. One table gives every
// record's id, size, sequence kind and body defaults; one initialiser and one reader serve
// all of them.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "net/RecordBytes.h"

enum RecordSeq : uint8_t { SEQ_ZERO = 0, SEQ_COUNTER = 1 };

struct RecordRow {
    uint16_t wId;
    uint32_t dwSize;
    RecordSeq seq;
    const char* szName;    // null for the records kept by size only
    const char* szLayout;  // null for the records kept by size only
};

// The row of an id, or null for an id the client has no record of.
const RecordRow* FindRecordRow(uint16_t id);
// Every row in table order.
const RecordRow* RecordRows(size_t* count);
// The record size of an id, 0 when unknown.
uint32_t RecordSize(uint16_t id);

// Writes the header words and every body default of record id into dst, which must hold
// exactly the record's size; false (nothing written) for an unknown id or a wrong size.
bool InitRecord(uint16_t id, void* dst, size_t dstSize);
// Writes the 12-byte header-only form of record id (length 12, the row's sequence kind), in
// which a few senders send a record whose row has a body (325); false for an unknown id or a
// dst of another size than 12.
bool InitHeaderOnlyRecord(uint16_t id, void* dst, size_t dstSize);
// Initialises record id, then takes min(received, size) bytes of the packet and zeroes the
// rest; false for an unknown id or a wrong size.
bool ReadRecord(uint16_t id, const void* packet, size_t received, void* dst, size_t dstSize);
// Checks a layout against its record size; the table's own test runs it on every row.
bool CheckRecordLayout(const char* layout, uint32_t size, const char** error);

// The typed form of a record: the name of each table row is one of these.
template <uint16_t Id, uint32_t Size>
struct GameRecord : RecordBytes<Size> {
    static constexpr uint16_t kId = Id;
    static constexpr uint32_t kSize = Size;

    GameRecord& Init() {
        InitRecord(Id, this->m_abData, Size);
        return *this;
    }
    bool Read(const void* packet, size_t received) { return ReadRecord(Id, packet, received, this->m_abData, Size); }
    // Zeroes everything after the header; the header stays as it was.
    void ClearBody() { std::memset(this->m_abData + 12, 0, Size - 12); }
};

#define VD_RECORD(id, size, seq, name, layout) \
    struct name : GameRecord<id, size> {};     \
    static_assert(sizeof(name) == size);
#define VD_RECORD_SIZE(id, size)
#include "net/PacketRecordTable.inc"
#undef VD_RECORD
#undef VD_RECORD_SIZE
