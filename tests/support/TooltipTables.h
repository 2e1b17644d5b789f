#pragma once
// The set-equipment tables and the gift-pocket table of our own writer, loaded into their
// globals for the life of the object (the tables that were there come back afterwards); the
// writers also give the sample data folder its files.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/FixtureDir.h"

class GiftPocketTbl;
class SetequipitemTbl;
class SetequipitemTblValue;

namespace fixture {

// One piece of a set: the set id, the equipment slot it is worn in, the item.
struct SetPieceRow {
    int32_t row;  // the table key (the set id; several rows share it)
    int8_t slot;
    int32_t item;
};
// A set's name row (pieces 0) or one of its bonuses (pieces 2-4, option kind 1-18, value).
struct SetValueRow {
    int32_t set;
    int16_t pieces;
    int8_t kind;
    int32_t value;
    std::string name;  // UTF-8
};
// One item a gift pocket holds.
struct GiftRow {
    int32_t row, pocket, item;
    uint8_t count;
    int32_t duration, extra;
};

std::vector<uint8_t> SetPieceTableBytes(const std::vector<SetPieceRow>& rows);
std::vector<uint8_t> SetValueTableBytes(const std::vector<SetValueRow>& rows);
std::vector<uint8_t> GiftPocketTableBytes(const std::vector<GiftRow>& rows);

// The sample data's tooltip texts, sets and gift pockets (the training sword and robe, a gift
// pocket of potions).
std::vector<std::pair<int32_t, std::string>> TooltipSampleTexts();
std::vector<SetPieceRow> SampleSetPieces();
std::vector<SetValueRow> SampleSetValues();
std::vector<GiftRow> SampleGiftRows();

class ScopedTooltipTables {
public:
    ScopedTooltipTables(const std::vector<SetPieceRow>& pieces, const std::vector<SetValueRow>& values,
                        const std::vector<GiftRow>& gifts);
    ~ScopedTooltipTables();
    ScopedTooltipTables(const ScopedTooltipTables&) = delete;
    ScopedTooltipTables& operator=(const ScopedTooltipTables&) = delete;
    bool Loaded() const { return m_pPieces && m_pValues && m_pGifts; }

private:
    FixtureDir m_dir{"tooltips"};
    SetequipitemTbl* m_pPieces = nullptr;
    SetequipitemTblValue* m_pValues = nullptr;
    GiftPocketTbl* m_pGifts = nullptr;
    SetequipitemTbl* m_pPrevPieces = nullptr;
    SetequipitemTblValue* m_pPrevValues = nullptr;
    GiftPocketTbl* m_pPrevGifts = nullptr;
};

}  // namespace fixture
