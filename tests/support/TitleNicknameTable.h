#pragma once
// The title table (tb_TitleNickName.tbl) of our own writer: the file's bytes, and the table
// loaded into g_pTitleNicknameTbl for the life of an object (the table that was there before
// comes back afterwards).
#include <cstdint>
#include <string>
#include <vector>

#include "support/FixtureDir.h"
#include "support/TblWriter.h"

class TitleNicknameTbl;

namespace fixture {

// One title: its id, the listing flag (the first byte after the name) and its name (empty: the
// record has no name).
struct TitleNicknameRow {
    int32_t id = 0;
    int listed = 0;
    std::string name;
    int32_t target = 0;  // the count the title asks for (bytes 9-12)
    // What the title gives: its price (bytes 13-14), five 16-bit stats (15-24), four 8-bit
    // stats (25-28) and two 8-bit percentages (29-30).
    uint16_t price = 0;
    int16_t wideStats[5] = {};
    int8_t byteStats[4] = {};
    int8_t percents[2] = {};
    std::string text, secondText;  // the texts at 39 and 43
};

// The record's columns in file order: the 32-bit id, the name, 31 bytes (the listing flag
// first) and two further texts; 47 bytes as loaded.
std::vector<TblColumn> TitleNicknameColumns();
std::vector<uint8_t> TitleNicknameTblFile(const std::vector<TitleNicknameRow>& rows);

// The titles the sample client lists: a few flagged ones and one that is not.
std::vector<TitleNicknameRow> SampleTitleRows();

class ScopedTitleNicknameTable {
public:
    explicit ScopedTitleNicknameTable(const std::vector<TitleNicknameRow>& rows);
    ~ScopedTitleNicknameTable();
    ScopedTitleNicknameTable(const ScopedTitleNicknameTable&) = delete;
    ScopedTitleNicknameTable& operator=(const ScopedTitleNicknameTable&) = delete;
    bool Loaded() const { return m_pTable != nullptr; }

private:
    FixtureDir m_dir{"titlenickname"};
    TitleNicknameTbl* m_pTable = nullptr;
    TitleNicknameTbl* m_pPrevious = nullptr;
};

}  // namespace fixture
