#pragma once
// The element rate tables of the property data file: a count, then records of fifteen 32-bit
// values (five the client does not use, then the success rates of levels 1-10 in 1/10000).
// Records 0-4 are the weapon elements 1-5, records 5-9 the armour elements 1-5.
#include <cstddef>
#include <cstdint>
#include <vector>

class PropertyRateTable {
public:
    static constexpr int kFileKind = 6;  // the data-file cipher's key set of this file
    static constexpr int kMaxRows = 10;
    static constexpr int kLevels = 10;
    static constexpr int kRecordInts = 15;

    // False when the file cannot be read or has no record count; the table is then empty. A
    // count above ten or above the records the bytes hold is cut to them.
    bool Load(const char16_t* path);
    bool LoadBytes(const uint8_t* data, size_t size);
    void Clear() { m_Rows.clear(); }

    int Rows() const { return static_cast<int>(m_Rows.size()); }
    // Row 1-10 (a record the file held) at level 1-10.
    bool Has(int row, int level) const { return row >= 1 && row <= Rows() && level >= 1 && level <= kLevels; }
    // The rate, 0 outside the table.
    uint32_t Rate(int row, int level) const { return Has(row, level) ? m_Rows[row - 1][level - 1] : 0; }

private:
    std::vector<std::vector<uint32_t>> m_Rows;
};
