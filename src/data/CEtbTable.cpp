#include "data/CEtbTable.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>

#include "platform/ByteReader.h"
#include "data/DataFileKeys.h"
#include "data/DataLog.h"
#include "core/Lzf.h"
#include "data/CFileCipher.h"
#include "platform/FileSystem.h"

namespace {

// One LZF back reference of 3 bytes yields at most 264 bytes.
constexpr uint64_t kMaxLzfRatio = 88;
constexpr uint64_t kMaxUnpackedSize = 512ull << 20;
// Bound on rows when the rows carry no bytes to bound them by.
constexpr uint64_t kMaxEmptyRows = 65536;

const char16_t kEmpty[] = u"";

// Text field: UTF-16 units up to LF or a zero unit, CR dropped, at most 511 units kept.
bool ReadText(vd::ByteReader& r, std::u16string& out) {
    out.clear();
    // A text whose end is in the bytes is found first and kept in one go: the cells of a
    // table are read by the hundred thousand.
    const uint8_t* at = r.Cursor();
    const size_t units = r.Remaining() / 2;
    size_t end = 0, kept = 0;
    for (; end < units; ++end) {
        const uint16_t u = static_cast<uint16_t>(at[2 * end] | at[2 * end + 1] << 8);
        if (u == 0x000A || u == 0x0000) break;
        if (u != 0x000D) ++kept;
    }
    if (end < units && kept <= CEtbTable::kMaxTextUnits) {
        out.resize(kept);
        for (size_t i = 0, k = 0; i < end; ++i) {
            const auto u = static_cast<char16_t>(at[2 * i] | at[2 * i + 1] << 8);
            if (u != 0x000D) out[k++] = u;
        }
        r.Skip(2 * (end + 1));
        return true;
    }
    // Any other text, read a unit at a time, ends early or is too long.
    for (;;) {
        const uint16_t u = r.U16();
        if (r.Failed()) return false;
        if (u == 0x000A || u == 0x0000) return true;
        if (u == 0x000D) continue;
        if (out.size() >= CEtbTable::kMaxTextUnits) return false;
        out.push_back(static_cast<char16_t>(u));
    }
}

size_t MinCellBytes(int32_t type) {
    switch (type) {
        case 0:
        case 1: return 4;
        case 2: return 2;
        default: return 0;
    }
}

}  // namespace

void CEtbTable::Clear() {
    m_Columns.clear();
    m_Cells.reset();
    m_CellCount = 0;
    m_Texts.clear();
    m_ColumnIndex.clear();
    std::fill(std::begin(m_LetterColumn), std::end(m_LetterColumn), -1);
}

void CEtbTable::Reset() {
    Clear();
    m_nRowCount = 0;
    m_nReserved = 0;
    m_nLinesPerRow = 1;
    m_nColumnCount = 0;
}

bool CEtbTable::Load(const std::u16string& path) {
    std::vector<uint8_t> bytes;
    if (!plat::fs::ReadAll(path, bytes)) return false;
    return LoadFromMemory(bytes.data(), bytes.size());
}

bool CEtbTable::LoadFromMemory(const uint8_t* data, size_t size) {
    Reset();
    m_nFileType = 0;
    vd::ByteReader r(data, size);
    const int32_t type = r.I32();
    if (r.Failed()) {
        DataLog("etb: file shorter than its type word, refused");
        return false;
    }
    if (type == kTypePlain) {
        m_nFileType = type;
        if (Parse(r.Cursor(), r.Remaining())) return true;
        Reset();
        return false;
    }
    if (type != kTypePacked) return false;
    m_nFileType = type;
    if (size < kPackedHeaderSize + 4) {
        DataLog("etb: packed file of %zu bytes is shorter than its header, refused", size);
        return false;
    }
    const uint32_t key0 = r.U32();
    const uint32_t key1 = r.U32();
    const uint32_t unpacked = r.U32();
    const size_t blockSize = r.Remaining();
    if (blockSize > 0x7FFFFFFFu) return false;

    const auto& keyB = DataFileKeys().etbKeyB;
    g_FileCipher.SetKeyB(keyB[0], keyB[1]);
    g_FileCipher.SetKeyA(key0, key1);
    // Neither buffer is cleared first: the keystream writes every byte of the block, and the
    // body is parsed only when the stream filled all of it.
    auto block = std::make_unique_for_overwrite<uint8_t[]>(blockSize);
    const int streamSize = g_FileCipher.DecryptWithCrc(static_cast<int>(blockSize), r.Cursor(), block.get());
    if (streamSize < 0) {
        DataLog("etb: check word does not match, refused");
        return false;
    }
    if (unpacked > kMaxUnpackedSize || unpacked > static_cast<uint64_t>(streamSize) * kMaxLzfRatio) {
        DataLog("etb: unpacked size %u impossible for a %d-byte stream, refused", unpacked, streamSize);
        return false;
    }
    const auto body = std::make_unique_for_overwrite<uint8_t[]>(unpacked);
    // The check word is not part of the stream: only the stream itself is decompressed.
    const size_t produced = unpacked == 0 ? 0 : LzfDecompress(block.get(), static_cast<size_t>(streamSize), body.get(), unpacked);
    if (produced != unpacked) {
        DataLog("etb: packed stream damaged (%zu of %u bytes), refused", produced, unpacked);
        return false;
    }
    block.reset();
    if (Parse(body.get(), unpacked)) return true;
    Reset();
    return false;
}

bool CEtbTable::Parse(const uint8_t* body, size_t size) {
    vd::ByteReader r(body, size);
    const int32_t rows = r.I32();
    const uint32_t reserved = r.U32();
    const int32_t lines = r.I32();
    const int32_t columns = r.I32();
    if (r.Failed()) {
        DataLog("etb: body shorter than its counts");
        return false;
    }
    if (rows < 0 || lines < 0 || columns < 0) {
        DataLog("etb: negative count (rows %d, lines %d, columns %d), refused", rows, lines, columns);
        return false;
    }
    // A column definition takes at least 25 bytes.
    if (!r.NeedItems(static_cast<uint64_t>(columns), 25)) {
        DataLog("etb: %d columns do not fit the body, refused", columns);
        return false;
    }
    m_Columns.resize(static_cast<size_t>(columns));
    size_t minRowLineBytes = 0;
    bool bad = false;
    for (int c = 0; c < columns && !bad; ++c) {
        EtbColumn& col = m_Columns[static_cast<size_t>(c)];
        col.flag = r.U8();
        if (!ReadText(r, col.name)) {
            bad = true;
            break;
        }
        col.type = r.I32();
        col.intMin = r.I32();
        col.intMax = r.I32();
        col.floatMin = r.F32();
        col.floatMax = r.F32();
        if (!ReadText(r, col.description)) {
            bad = true;
            break;
        }
        m_ColumnIndex[col.name] = c;
        if (col.name.size() == 1 && col.name[0] < std::size(m_LetterColumn)) m_LetterColumn[col.name[0]] = c;
        minRowLineBytes += MinCellBytes(col.type);
    }
    if (bad || r.Failed()) {
        DataLog("etb: column definitions end early or hold an over-long text, refused");
        return false;
    }
    const uint64_t rowLines = static_cast<uint64_t>(rows) * static_cast<uint64_t>(lines);
    if (minRowLineBytes == 0 || lines == 0) {
        if (rows > static_cast<int32_t>(kMaxEmptyRows) || rowLines > kMaxEmptyRows) {
            DataLog("etb: %d rows without data, refused", rows);
            return false;
        }
    } else if (!r.NeedItems(rowLines, minRowLineBytes)) {
        DataLog("etb: %d rows of %d lines do not fit the body, refused", rows, lines);
        return false;
    }
    const uint64_t cellCount = rowLines * static_cast<uint64_t>(columns);
    // Not cleared first: the loop below writes every cell, and a table it leaves short is
    // dropped whole.
    m_Cells = std::make_unique_for_overwrite<EtbCell[]>(static_cast<size_t>(cellCount));
    m_CellCount = static_cast<size_t>(cellCount);
    // The column types side by side, not a column definition apart each.
    std::vector<int32_t> types(static_cast<size_t>(columns));
    size_t textColumns = 0;
    for (size_t c = 0; c < types.size(); ++c) {
        types[c] = m_Columns[c].type;
        textColumns += types[c] == 2;
    }
    // Every text cell is kept: the store is made once at their count, not grown by doublings
    // that move every text so far.
    m_Texts.reserve(static_cast<size_t>(rowLines) * textColumns);
    // The cells through a cursor, an output pointer and the types of their own, kept in
    // registers: through the reader and the vector, each cell stored and loaded them again, a
    // chain of memory round trips longer than the cell's own work. A cell that the bytes left
    // cannot hold ends the table as a read past the end does.
    const uint8_t* at = r.Cursor();
    const uint8_t* const end = at + r.Remaining();
    EtbCell* cell = m_Cells.get();
    const int32_t* const cellTypes = types.data();
    for (uint64_t rl = 0; rl < rowLines && !bad; ++rl) {
        for (int c = 0; c < columns; ++c, ++cell) {
            const int32_t type = cellTypes[c];
            cell->type = static_cast<uint8_t>(type);
            if (type == 0 || type == 1) {
                if (end - at < 4) {
                    bad = true;
                    break;
                }
                std::memcpy(&cell->value, at, 4);
                at += 4;
            } else if (type == 2) {
                // Read where it is kept; a table with a bad text is dropped whole.
                cell->value = static_cast<uint32_t>(m_Texts.size());
                vd::ByteReader text(at, static_cast<size_t>(end - at));
                if (!ReadText(text, m_Texts.emplace_back())) {
                    bad = true;
                    break;
                }
                at = text.Cursor();
            } else {
                cell->value = 0;
            }
        }
    }
    if (bad) {
        DataLog("etb: cells end early or hold an over-long text, refused");
        return false;
    }
    m_nRowCount = rows;
    m_nReserved = reserved;
    m_nLinesPerRow = lines;
    m_nColumnCount = columns;
    return true;
}

int CEtbTable::ColumnOf(const char16_t* column) const {
    if (column && column[0] && !column[1] && column[0] < std::size(m_LetterColumn))
        return m_LetterColumn[column[0]] >= 0 ? m_LetterColumn[column[0]] : 0;
    if (column) {
        const auto it = m_ColumnIndex.find(std::u16string_view(column));
        if (it != m_ColumnIndex.end()) return it->second;
    }
    return 0;
}

const EtbCell* CEtbTable::CellAt(int row, int line, int column) const {
    if (row < 0 || row >= m_nRowCount || line < 0 || line >= m_nLinesPerRow || m_nColumnCount <= 0) return nullptr;
    if (column < 0 || column >= m_nColumnCount) return nullptr;
    const uint64_t index = (static_cast<uint64_t>(line) + static_cast<uint64_t>(row) * m_nLinesPerRow) * m_nColumnCount + column;
    if (index >= m_CellCount) return nullptr;
    return &m_Cells[static_cast<size_t>(index)];
}

int32_t CEtbTable::GetInt(int row, int line, const char16_t* column) const {
    return GetIntAt(row, line, ColumnOf(column));
}

float CEtbTable::GetFloat(int row, int line, const char16_t* column) const {
    const EtbCell* cell = CellAt(row, line, ColumnOf(column));
    if (!cell || cell->type == 2) return 0.0f;
    float f;
    std::memcpy(&f, &cell->value, sizeof f);
    return f;
}

const char16_t* CEtbTable::GetString(int row, int line, const char16_t* column) const {
    return GetStringAt(row, line, ColumnOf(column));
}

int32_t CEtbTable::GetIntAt(int row, int line, int column) const {
    const EtbCell* cell = CellAt(row, line, column);
    if (!cell || cell->type == 2) return 0;
    return static_cast<int32_t>(cell->value);
}

const char16_t* CEtbTable::GetStringAt(int row, int line, int column) const {
    const EtbCell* cell = CellAt(row, line, column);
    if (!cell || cell->type != 2 || cell->value >= m_Texts.size()) return kEmpty;
    return m_Texts[cell->value].c_str();
}
