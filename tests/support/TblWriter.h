#pragma once
// Writes table files (tb_*.tbl) the way the client reads them: header with a language
// tag, column type codes, record count, column names, then the records column by column,
// texts stored as length-prefixed scrambled UTF-8.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fixture {

struct TblColumn {
    int32_t code;      // column type code (0-12)
    std::string name;  // column name, UTF-8
};

// A cell: an integer (stored in the column's width), a float/double, or a UTF-8 text.
using TblCell = std::variant<int64_t, double, std::string>;

class TblWriter {
public:
    explicit TblWriter(std::vector<TblColumn> columns);

    TblWriter& Lang(std::string tag);
    // One record; missing cells are written as zero / empty text.
    TblWriter& Row(std::vector<TblCell> cells);
    // Declares another record count than the rows written (for broken files).
    TblWriter& DeclaredCount(int32_t count);
    size_t Rows() const { return m_rows.size(); }

    std::vector<uint8_t> Bytes() const;

    // The stored form of one text: 16-bit length, then the scrambled bytes.
    static std::vector<uint8_t> StoredText(std::string_view utf8);

private:
    std::vector<TblColumn> m_columns;
    std::vector<std::vector<TblCell>> m_rows;
    std::string m_lang = "CN";
    bool m_hasDeclared = false;
    int32_t m_declared = 0;
};

// Columns for a record of recordSize bytes: a key of keyWidth bytes (1, 2 or 4) first,
// a text column at each given offset, and integer columns filling the rest.
std::vector<TblColumn> TblLayout(size_t recordSize, int keyWidth, const std::vector<size_t>& textOffsets);

// A row for such a layout: the key, then for every text column "<prefix><n>" and for
// every other column the value seed + column index.
std::vector<TblCell> TblGeneratedRow(const std::vector<TblColumn>& columns, int64_t key, const std::string& prefix,
                                     int64_t seed);

}  // namespace fixture
