#pragma once
// TODO(game): the message and state record layouts replace these; the record keeps them as
// members, so they stand in with their sizes, headers and reset values.
#include <cstdint>

#include "net/RecordBytes.h"

// A kept message record: the 12-byte frame header (sequence word 0) and a zero body.
template <uint16_t Id, uint32_t Size>
struct KeptRecordPending : RecordBytes<Size> {
    static constexpr uint16_t kId = Id;
    static constexpr uint32_t kSize = Size;
    KeptRecordPending() { Init(); }
    void Init() {
        for (uint8_t& b : this->m_abData) b = 0;
        this->template Set<uint16_t>(0, 0x0105);
        this->template Set<uint16_t>(2, Id);
        this->template Set<uint16_t>(4, static_cast<uint16_t>(Size));
        this->template Set<uint16_t>(6, static_cast<uint16_t>(0x0105 + Id + Size));
    }
};

struct PKT_624 : KeptRecordPending<624, 56> {};
struct PKT_283 : KeptRecordPending<283, 64> {};
struct PKT_720 : KeptRecordPending<720, 2604> {};
struct PKT_304 : KeptRecordPending<304, 2424> {
    // The three int32 at 12 and both 1200-byte areas; the header stays.
    void ClearBody() {
        for (uint32_t i = 12; i < kSize; ++i) m_abData[i] = 0;
    }
};

struct REC_CELL16 {
    int16_t sPage = -1;
    int16_t sSlot = -1;
};
static_assert(sizeof(REC_CELL16) == 4);

struct _QUICKSLOT_INFO {
    int32_t anValue[6] = {};
    uint8_t bySlot = 0xFF;
    void Init() { *this = _QUICKSLOT_INFO{}; }
};
static_assert(sizeof(_QUICKSLOT_INFO) == 28);

struct REC_3502 {
    int16_t sKind = 3502;
    uint8_t byValue = 0xFF;
    int32_t nValue = 0;
    int16_t asValue[2] = {-1, -1};
    void Init() { *this = REC_3502{}; }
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
    void Init() { *this = REC_3503{}; }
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
    void Init() { *this = REC_128{}; }
};
static_assert(sizeof(REC_128) == 128);
