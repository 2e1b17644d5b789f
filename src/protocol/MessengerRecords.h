#pragma once
// Messenger request records: a 16-bit id first, the messenger connection frames them. Every
// record is built in a zeroed buffer; integers are little-endian; a name is a 20-byte field of
// at most 19 bytes and its terminator.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "net/RecordBytes.h"

// Writes wide text into a text field of fieldBytes bytes in the code page, cut to at most
// fieldBytes - 1 bytes (a double-byte character is never split) and terminated.
void WriteMsgText(void* field, int fieldBytes, const char16_t* wide, int codePage);
// The same for a field whose text may fill it whole (a room password): up to fieldBytes bytes,
// never a split character, a terminator only when the text is shorter.
void WriteMsgTextFull(void* field, int fieldBytes, const char16_t* wide, int codePage);

// Writes the few body defaults a request record starts with that are not 0 (a "none" id -1, a
// count, a page byte 255); nothing for the others or for a record too short to hold them.
void WriteMsgDefaults(uint16_t opcode, void* record, int size);

// A request of fixed size with its opcode at 0; the fields are set at their offsets.
template <uint16_t Id, int Size>
struct MsgRecord : RecordBytes<Size> {
    static constexpr uint16_t kId = Id;
    static constexpr int kSize = Size;

    MsgRecord& Init() {
        std::memset(this->m_abData, 0, Size);
        this->template Set<uint16_t>(0, Id);
        WriteMsgDefaults(Id, this->m_abData, Size);
        return *this;
    }
    // A text field of fieldBytes bytes at offset (cut to fit the record).
    void SetText(size_t offset, int fieldBytes, const char16_t* wide, int codePage) {
        if (offset >= Size) return;
        const int room = static_cast<int>(Size - offset);
        WriteMsgText(this->m_abData + offset, fieldBytes < room ? fieldBytes : room, wide, codePage);
    }
    // A 20-byte name field at offset.
    void SetName(size_t offset, const char16_t* wide, int codePage) { SetText(offset, 20, wide, codePage); }
};

#pragma pack(push, 1)
// Messenger chat line: the sender's name and the text, both UTF-8. Only the first 28 bytes
// and the text's L bytes go on the wire.
struct MSG_REQ_3212 {
    static constexpr uint16_t kId = 3212;
    static constexpr int kNameBytes = 20;
    static constexpr int kTextBytes = 200;
    static constexpr int kHeadBytes = 28;

    uint16_t wId;
    char szName[kNameBytes];
    uint8_t abPad[2];
    int32_t nLength;
    char szText[kTextBytes];

    MSG_REQ_3212& Init() {
        std::memset(this, 0, sizeof *this);
        wId = kId;
        return *this;
    }
    // Bytes on the wire: the head and the text; the length is kept within the text field.
    int WireLength() const {
        const int n = nLength < 0 ? 0 : (nLength > kTextBytes ? kTextBytes : nLength);
        return kHeadBytes + n;
    }
};

// A request of its opcode alone (SendBareRequest); the caller sets the opcode.
struct MSG_REQ_BARE {
    uint16_t wId = 0;
};

// 3630: whispers refused (1) or allowed (0).
struct MSG_REQ_3630 {
    static constexpr uint16_t kId = 3630;
    uint16_t wId;
    uint8_t abPad[2];
    int32_t nValue;
    MSG_REQ_3630& Init() {
        std::memset(this, 0, sizeof *this);
        wId = kId;
        return *this;
    }
};

// 3632: a whisper; the partner's name in the client code page, the text in UTF-8.
struct MSG_REQ_3632 {
    static constexpr uint16_t kId = 3632;
    static constexpr int kNameBytes = 20;
    static constexpr int kTextBytes = 200;
    uint16_t wId;
    char szName[kNameBytes];
    char szText[kTextBytes];
    MSG_REQ_3632& Init() {
        std::memset(this, 0, sizeof *this);
        wId = kId;
        return *this;
    }
};

// 3634 (guild) and 3636 (alliance): the sender's slot and name (UTF-8) and the text (UTF-8).
struct MSG_REQ_NAMED_LINE {
    static constexpr int kNameBytes = 20;
    static constexpr int kTextBytes = 200;
    uint16_t wId;
    uint8_t abPad[2];
    int32_t nSlot;
    char szName[kNameBytes];
    char szText[kTextBytes];
    MSG_REQ_NAMED_LINE& Init(uint16_t id) {
        std::memset(this, 0, sizeof *this);
        wId = id;
        return *this;
    }
};
using MSG_REQ_3634 = MSG_REQ_NAMED_LINE;
using MSG_REQ_3636 = MSG_REQ_NAMED_LINE;

// 3932 (master): the same without the padding, so the slot sits unaligned at 2.
struct MSG_REQ_3932 {
    static constexpr uint16_t kId = 3932;
    static constexpr int kNameBytes = 20;
    static constexpr int kTextBytes = 200;
    uint16_t wId;
    int32_t nSlot;
    char szName[kNameBytes];
    char szText[kTextBytes];
    MSG_REQ_3932& Init() {
        std::memset(this, 0, sizeof *this);
        wId = kId;
        return *this;
    }
};
#pragma pack(pop)

static_assert(sizeof(MSG_REQ_3630) == 8);
static_assert(sizeof(MSG_REQ_3632) == 222 && offsetof(MSG_REQ_3632, szText) == 22);
static_assert(sizeof(MSG_REQ_NAMED_LINE) == 228 && offsetof(MSG_REQ_NAMED_LINE, szName) == 8);
static_assert(sizeof(MSG_REQ_3932) == 226 && offsetof(MSG_REQ_3932, nSlot) == 2 && offsetof(MSG_REQ_3932, szText) == 26);
static_assert(sizeof(MSG_REQ_3212) == 228);
static_assert(offsetof(MSG_REQ_3212, nLength) == 24 && offsetof(MSG_REQ_3212, szText) == 28);

// The records without fields of their own are MsgRecord rows of the request table.
#define VD_MSG_SENDER(id, size) using MSG_REQ_##id = MsgRecord<id, size>;
#define VD_MSG_TYPED(id, size) static_assert(sizeof(MSG_REQ_##id) == size);
#define VD_MSG_RECORD(id, size) using MSG_REQ_##id = MsgRecord<id, size>;
#define VD_MSG_BARE(id, size)
#define VD_MSG_OWN(id, size) using MSG_REQ_##id = MsgRecord<id, size>;
#include "protocol/MessengerRequestTable.inc"
#undef VD_MSG_SENDER
#undef VD_MSG_TYPED
#undef VD_MSG_RECORD
#undef VD_MSG_BARE
#undef VD_MSG_OWN

// The record size of a request opcode, 0 for one the table does not hold.
int MessengerRequestSize(uint16_t opcode);
