/*
 * Collects rows in memory and turns them into a table file in one pass, with the column list
 * deciding how each cell is stored. TblLayout and TblGeneratedRow supply matching columns and
 * cells from a bare record layout. Bytes leaves the writer unchanged, so it may be called again
 * after more rows are added.
 */
#include "support/TblWriter.h"

#include <algorithm>
#include <cstring>

#include "platform/ByteReader.h"
#include "core/TextUtil.h"
#include "tables/CTblChart.h"

namespace fixture {

namespace {

bool IsText(int32_t code) { return code == 7 || code == 12; }

}  // namespace

TblWriter::TblWriter(std::vector<TblColumn> columns) : m_columns(std::move(columns)) {}

TblWriter& TblWriter::Lang(std::string tag) {
    m_lang = std::move(tag);
    return *this;
}

TblWriter& TblWriter::Row(std::vector<TblCell> cells) {
    m_rows.push_back(std::move(cells));
    return *this;
}

TblWriter& TblWriter::DeclaredCount(int32_t count) {
    m_hasDeclared = true;
    m_declared = count;
    return *this;
}

std::vector<uint8_t> TblWriter::StoredText(std::string_view utf8) {
    std::vector<uint8_t> v(utf8.begin(), utf8.end());
    ScrambleText(v.data(), static_cast<int>(v.size()));
    vd::ByteWriter w;
    // The length counts UTF-8 bytes, not characters, and must fit 16 bits.
    w.U16(static_cast<uint16_t>(v.size())).Bytes(v);
    return w.Take();
}

std::vector<uint8_t> TblWriter::Bytes() const {
    vd::ByteWriter w;
    // One buffer serves every text, each written as StoredText writes it: a vector of its own per
    // text took two allocations, most of the writing of a table of many texts.
    std::vector<uint8_t> text;
    const auto putText = [&](std::string_view utf8) {
        text.assign(utf8.begin(), utf8.end());
        ScrambleText(text.data(), static_cast<int>(text.size()));
        w.U16(static_cast<uint16_t>(text.size())).Bytes(text);
    };
    uint8_t header[32] = {'V', 'D', 'T', 'B', 'L', 0, 1, 0};
    // The tag has the 24 bytes after the 8 fixed ones; a longer tag is cut and a shorter one is
    // followed by zeros.
    std::memcpy(header + 8, m_lang.data(), std::min<size_t>(m_lang.size(), 24));
    w.Bytes(header, sizeof header);
    w.I32(static_cast<int32_t>(m_columns.size()));
    for (const auto& c : m_columns) w.I32(c.code);
    // Only the number changes with DeclaredCount; the rows written below stay as they were added.
    w.I32(m_hasDeclared ? m_declared : static_cast<int32_t>(m_rows.size()));
    for (const auto& c : m_columns) putText(c.name);
    for (const auto& row : m_rows) {
        for (size_t i = 0; i < m_columns.size(); ++i) {
            int32_t code = m_columns[i].code;
            const TblCell* cell = i < row.size() ? &row[i] : nullptr;
            if (IsText(code)) {
                const std::string* s = cell ? std::get_if<std::string>(cell) : nullptr;
                // A missing cell, or a number in a text column, still writes a zero length, so the
                // columns after it keep their place.
                putText(s ? std::string_view(*s) : std::string_view());
                continue;
            }
            int size = TblColumnSize(code);
            if (size <= 0) continue;
            // Starts as zeros, which is what a missing cell or a text in a number column leaves.
            uint8_t bytes[8] = {};
            if (cell) {
                if (const auto* d = std::get_if<double>(cell)) {
                    if (size == 4) {
                        float f = static_cast<float>(*d);
                        std::memcpy(bytes, &f, 4);
                    } else {
                        std::memcpy(bytes, d, std::min<size_t>(size, 8));
                    }
                } else if (const auto* n = std::get_if<int64_t>(cell)) {
                    // Copies the low bytes, on a little-endian machine: 301 in a one-byte column
                    // is stored as 45.
                    std::memcpy(bytes, n, static_cast<size_t>(size));
                }
            }
            w.Bytes(bytes, static_cast<size_t>(size));
        }
    }
    return w.Take();
}

// Walks the record from its start, placing a text where an offset says so and filling gaps with
// the widest integers that fit. Offsets may come in any order, but must lie at least 4 bytes apart
// and beyond the key, since one that is stepped over gets no column.
std::vector<TblColumn> TblLayout(size_t recordSize, int keyWidth, const std::vector<size_t>& textOffsets) {
    std::vector<TblColumn> cols;
    auto isText = [&](size_t off) { return std::find(textOffsets.begin(), textOffsets.end(), off) != textOffsets.end(); };
    size_t pos = 0;
    int n = 0;
    auto name = [&]() { return n++ == 0 ? std::string("nID") : "col" + std::to_string(n - 1); };
    if (!isText(0)) {
        cols.push_back({keyWidth == 1 ? 1 : keyWidth == 2 ? 3 : 5, name()});
        pos = static_cast<size_t>(keyWidth == 1 ? 1 : keyWidth == 2 ? 2 : 4);
    }
    while (pos < recordSize) {
        if (isText(pos)) {
            cols.push_back({7, name()});
            pos += 4;
            continue;
        }
        size_t next = recordSize;
        for (size_t t : textOffsets)
            if (t > pos && t < next) next = t;
        size_t gap = next - pos;
        // A gap of 7 becomes columns of 4, 2 and 1, so the position lands exactly on the next
        // text.
        size_t width = gap >= 4 ? 4 : gap >= 2 ? 2 : 1;
        cols.push_back({width == 4 ? 5 : width == 2 ? 3 : 1, name()});
        pos += width;
    }
    return cols;
}

std::vector<TblCell> TblGeneratedRow(const std::vector<TblColumn>& columns, int64_t key, const std::string& prefix,
                                     int64_t seed) {
    std::vector<TblCell> row;
    for (size_t i = 0; i < columns.size(); ++i) {
        // Text is tested before the key, so a leading text column gets prefix and "0" in place of
        // the key.
        if (IsText(columns[i].code))
            row.emplace_back(prefix + std::to_string(i));
        else if (i == 0)
            row.emplace_back(key);
        else
            row.emplace_back(seed + static_cast<int64_t>(i));
    }
    return row;
}

}  // namespace fixture
