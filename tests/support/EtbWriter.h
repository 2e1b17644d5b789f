#pragma once
// Writer of .etb data files in both forms (plain, and enciphered + LZF-packed).
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace fixture {

struct EtbColumnSpec {
    std::u16string name;
    int32_t type = 0;  // 0 int, 1 float, 2 text, other: no data
    uint8_t flag = 0;
    std::u16string description;
};

using EtbValue = std::variant<int32_t, float, std::u16string>;

// Spreadsheet column names: 0 "A", 25 "Z", 26 "AA", ...
std::u16string EtbColumnName(int index);
// count columns "A", "B", ... all of one type.
std::vector<EtbColumnSpec> EtbLetterColumns(int count, int32_t type);

class EtbWriter {
public:
    explicit EtbWriter(std::vector<EtbColumnSpec> columns, int32_t linesPerRow = 1);

    // One row: linesPerRow × columns values, line by line. Missing values are written as 0 /
    // empty; a value of the wrong kind for its column is converted.
    void AddRow(const std::vector<EtbValue>& cells);
    // One row given by column name for line 0 (other cells 0 / empty).
    void AddNamedRow(const std::vector<std::pair<std::u16string, EtbValue>>& cells);
    // Sets one cell of an existing row.
    void Set(int row, int line, const std::u16string& column, EtbValue value);
    int RowCount() const { return static_cast<int>(m_rows.size()); }

    std::vector<uint8_t> Body() const;
    std::vector<uint8_t> Plain() const;
    std::vector<uint8_t> Packed(uint32_t key0 = 0x13572468u, uint32_t key1 = 0x0BADF00Du) const;

private:
    std::vector<EtbColumnSpec> m_columns;
    int32_t m_lines;
    std::vector<std::vector<EtbValue>> m_rows;  // lines × columns each
};

// Packs an arbitrary table body the way the client's packed files are made.
std::vector<uint8_t> PackEtbBody(const std::vector<uint8_t>& body, uint32_t key0, uint32_t key1);

}  // namespace fixture
