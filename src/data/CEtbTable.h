#pragma once
// Reader of the spreadsheet-like .etb data files: a grid of typed cells with named columns,
// stored plain (type 1) or enciphered and LZF-packed (type 2). Loaders build one on the stack,
// copy the cells they need and let it go.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct EtbColumn {
    uint8_t flag = 0;
    std::u16string name;
    int32_t type = 0;  // 0 int, 1 float, 2 text, other: no data
    int32_t intMin = INT32_MIN;
    int32_t intMax = INT32_MAX;
    float floatMin = 1.17549435e-38f;
    float floatMax = 3.40282347e+38f;
    std::u16string description;
};

// Made by the parse, which writes both fields of every cell.
struct EtbCell {
    uint8_t type;
    uint32_t value;  // the integer, the float's bits, or for text a handle into the text store
};

class CEtbTable {
public:
    static constexpr int kTypePlain = 1;
    static constexpr int kTypePacked = 2;
    static constexpr size_t kMaxTextUnits = 511;
    static constexpr size_t kPackedHeaderSize = 16;

    CEtbTable() { Clear(); }
    ~CEtbTable() { Clear(); }
    CEtbTable(const CEtbTable&) = delete;
    CEtbTable& operator=(const CEtbTable&) = delete;

    bool Load(const std::u16string& path);
    // The same from the bytes of a whole file.
    bool LoadFromMemory(const uint8_t* data, size_t size);

    int32_t GetRowCount() const { return m_nRowCount; }
    int32_t GetLinesPerRow() const { return m_nLinesPerRow; }
    int32_t GetColumnCount() const { return m_nColumnCount; }
    int32_t GetFileType() const { return m_nFileType; }
    const std::vector<EtbColumn>& Columns() const { return m_Columns; }

    // Out-of-range rows, lines or columns give 0 (or the empty text); a name the table lacks
    // reads column 0; text from a column that is not a text column is the empty text.
    int32_t GetInt(int row, int line, const char16_t* column) const;
    float GetFloat(int row, int line, const char16_t* column) const;
    const char16_t* GetString(int row, int line, const char16_t* column) const;

    // The column a name reads in the getters above (column 0 for a name the table lacks), and
    // the getters by that column: a loader that asks for the same columns in every row and line
    // finds each name once. An out-of-range column gives 0 (or the empty text).
    int ColumnOf(const char16_t* column) const;
    int32_t GetIntAt(int row, int line, int column) const;
    const char16_t* GetStringAt(int row, int line, int column) const;

    void Clear();

private:
    bool Parse(const uint8_t* body, size_t size);
    void Reset();
    const EtbCell* CellAt(int row, int line, int column) const;

    int32_t m_nFileType = 0;
    int32_t m_nRowCount = 0;
    uint32_t m_nReserved = 0;
    int32_t m_nLinesPerRow = 1;
    int32_t m_nColumnCount = 0;
    std::vector<EtbColumn> m_Columns;
    std::unique_ptr<EtbCell[]> m_Cells;
    size_t m_CellCount = 0;
    std::vector<std::u16string> m_Texts;
    std::map<std::u16string, int, std::less<>> m_ColumnIndex;
    // The same index for names of one ASCII unit (the tables' letter columns), which loaders
    // ask for by the ten thousand: the position, or -1 where the index has no such name.
    int32_t m_LetterColumn[128];
};
