#pragma once
// The field messages the client handles: one row per id gives the bytes it needs, its record,
// the fields whose values are ranged and its handler. One decoder checks a packet against its
// row and builds the record; handlers get typed records and never read the packet's bytes.
#include <cstddef>
#include <cstdint>

// A field whose value must lie in [lo, hi] (counts, indexes, text lengths).
struct FieldRange {
    uint16_t offset;
    uint8_t width;  // 1, 2 or 4 bytes, signed
    int32_t lo, hi;
};

enum class FieldRowKind : uint8_t {
    Handled,  // decoded and handed to its handler, then relayed
    Ignored,  // relayed only
    Silent,   // nothing at all, not even the relay
};

struct FieldMessageRow {
    uint16_t id;
    FieldRowKind kind;
    uint16_t minLength;    // what the handler reads unconditionally, header included
    uint32_t recordSize;   // the record the packet is copied over; 0 for no record
    const FieldRange* ranges;
    uint8_t rangeCount;
    // A counted list: the count at countOffset (signed 32-bit), entries of entrySize from
    // entryOffset; the count is bounded by the bytes received and by maxEntries.
    int16_t countOffset;
    uint16_t entryOffset, entrySize, maxEntries;
    void (*handler)(const void* record);
    // A list that keeps what it can: the count becomes min(count, maxEntries, entries received)
    // (a negative one 0), written back into the record, instead of dropping the message.
    bool boundCount = false;
    // A fixed-size message taken only at exactly its record's length; any other is dropped.
    bool exactLength = false;
};

// The row of an id, or null.
const FieldMessageRow* FindFieldRow(int id);
const FieldMessageRow* FieldRows(size_t* count);

// Checks a packet against its row and builds the record into out (recordSize bytes): the
// record's defaults, the bytes received up to its size, zeros behind them. False (with a log
// line, counted) when the packet is shorter than the row's minimum or a field is out of range.
bool DecodeFieldRecord(const FieldMessageRow& row, const uint8_t* packet, int received, uint8_t* out);
// Packets refused by the decoder since start.
int FieldDecodeRefusals();

// The dispatcher: the case of the id, then the relay step.
void HandleFieldPacket(int id, const uint8_t* packet, int received);
// Called by a handler whose path ends the message without the relay step.
void SkipFieldRelay();
// Installs the dispatcher and the game's answers on the field connection.
void RegisterFieldServerHooks();

// Typed handler thunk: a row names Handler<Record, Function>.
template <typename Record, void (*F)(const Record&)>
void FieldHandler(const void* record) {
    F(*static_cast<const Record*>(record));
}
