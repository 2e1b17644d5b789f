#pragma once
// The records the chat line sends. The field records are rows of the game packet
// table (one initialiser serves them all); the messenger records open with their 16-bit id
// and the messenger connection frames them.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "net/PacketRecords.h"

// Field packet 16: a game-master command, 60 bytes of text in the client code page.
using PKT_GM_COMMAND = GameRecord<16, 72>;
// Field packet 470: the header alone.
using PKT_CS_470 = GameRecord<470, 12>;

constexpr size_t kGmCommandTextAt = 12;
constexpr size_t kGmCommandTextBytes = 60;
constexpr size_t kChatTextAt = 40;
constexpr size_t kChatTextBytes = 200;

#pragma pack(push, 1)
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
