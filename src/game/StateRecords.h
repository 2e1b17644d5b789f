#pragma once
// The small fixed-layout records the local player state keeps, and the cell references many
// records and lists share. Each Init writes the value that means nothing selected: 255 for
// bytes, -1 for 16- and 32-bit fields, where the record has one; everything else, padding
// included, is 0, as the records are copied and compared as bytes.
#include <cstdint>
#include <cstring>

template <typename T>
void ZeroRecord(T& r) {
    std::memset(static_cast<void*>(&r), 0, sizeof r);
}

// An item by id, page and slot.
struct REC_ID_PAGE_SLOT {
    int32_t nItemID = -1;
    uint8_t byPage = 0xFF;
    uint8_t bySlot = 0xFF;
    void Init() {
        ZeroRecord(*this);
        nItemID = -1;
        byPage = bySlot = 0xFF;
    }
};
static_assert(sizeof(REC_ID_PAGE_SLOT) == 8);

// An item by id and slot.
struct REC_ID_SLOT {
    int32_t nItemID = -1;
    uint8_t bySlot = 0xFF;
    void Init() {
        ZeroRecord(*this);
        nItemID = -1;
        bySlot = 0xFF;
    }
};
static_assert(sizeof(REC_ID_SLOT) == 8);

// A page and slot pair of 16-bit values.
struct REC_CELL16 {
    int16_t sPage = -1;
    int16_t sSlot = -1;
    void Init() { sPage = sSlot = -1; }
};
static_assert(sizeof(REC_CELL16) == 4);

struct REC_12 {
    int32_t anValue[3] = {};
    void Init() { ZeroRecord(*this); }
};
static_assert(sizeof(REC_12) == 12);

// One binding of the quick slots.
struct _QUICKSLOT_INFO {
    int32_t anValue[6] = {};
    uint8_t bySlot = 0xFF;
    void Init() {
        ZeroRecord(*this);
        bySlot = 0xFF;
    }
};
static_assert(sizeof(_QUICKSLOT_INFO) == 28);

struct REC_3502 {
    int16_t sKind = 3502;
    uint8_t byValue = 0xFF;
    int32_t nValue = 0;
    int16_t asValue[2] = {-1, -1};
    void Init() {
        ZeroRecord(*this);
        sKind = 3502;
        ResetForStage();
    }
    // The stage's reset keeps the kind.
    void ResetForStage() {
        byValue = 0xFF;
        nValue = 0;
        asValue[0] = asValue[1] = -1;
    }
};
static_assert(sizeof(REC_3502) == 12);

struct REC_3503 {
    int16_t sKind = 3503;
    int16_t sValue2 = 0;
    int32_t nValue4 = 0;
    int16_t sValue8 = 0;
    int16_t asValue10[4] = {-1, -1, -1, -1};
    int16_t sValue18 = 0;
    void Init() {
        ZeroRecord(*this);
        sKind = 3503;
        for (int16_t& v : asValue10) v = -1;
    }
    // The stage's reset keeps the kind and marks the value at 4 as none.
    void ResetForStage() {
        sValue2 = 0;
        nValue4 = -1;
        sValue8 = 0;
        for (int16_t& v : asValue10) v = -1;
        sValue18 = 0;
    }
};
static_assert(sizeof(REC_3503) == 20);

struct REC_128 {
    int32_t nValue0 = 0;
    uint8_t byValue4 = 0;
    uint8_t abyValue5[10] = {};
    uint8_t abyValue15[17] = {};
    int32_t nValue32 = 0;
    int32_t nValue36 = 0;
    int32_t nValue40 = -1;
    int32_t nValue44 = 0;
    int32_t nValue48 = 0;
    uint8_t abyValue52[20] = {};
    int16_t sValue72 = -1;
    uint8_t abyValue76[52] = {};
    void Init() {
        ZeroRecord(*this);
        nValue40 = -1;
        sValue72 = -1;
    }
};
static_assert(sizeof(REC_128) == 128);

struct REC_3632 {
    int16_t sKind = 3632;
    uint8_t abyBody[220] = {};
    void Init() {
        ZeroRecord(*this);
        sKind = 3632;
    }
};
static_assert(sizeof(REC_3632) == 222);

struct REC_144 {
    int16_t sValue0 = 0;
    int32_t nValue4 = 0;
    uint8_t abyText8[64] = {};
    int32_t nValue72 = 0;
    uint8_t abyText76[64] = {};
    int32_t nValue140 = 0;
    void Init() { ZeroRecord(*this); }
};
static_assert(sizeof(REC_144) == 144);
