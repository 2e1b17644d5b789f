#pragma once
// Messenger request records: a 16-bit id first, the messenger connection frames them.
#include <cstdint>
#include <cstring>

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
#pragma pack(pop)
static_assert(sizeof(MSG_REQ_3212) == 228);
static_assert(offsetof(MSG_REQ_3212, nLength) == 24 && offsetof(MSG_REQ_3212, szText) == 28);
