/*
 * Keeps table rows as variants and turns them into bytes only when asked. AddRow, AddNamedRow and
 * Set fill the cells; Body writes the header, the column descriptions and the cells, and Plain and
 * Packed wrap that body in their own envelope. Values are fitted to the column types only in Body,
 * so a mismatched cell is accepted when stored.
 */
#include "support/EtbWriter.h"

#include <lzf.h>

#include <stdexcept>

#include "platform/ByteReader.h"
#include "data/DataFileKeys.h"
#include "net/CPacketCipher.h"

namespace fixture {

// Letters act as digits without a zero, hence the decrement before each division: index 27 becomes
// 28, then 27 gives B and leaves 1, which gives A, so the name is AB.
std::u16string EtbColumnName(int index) {
    std::u16string s;
    ++index;
    while (index > 0) {
        --index;
        s.insert(s.begin(), static_cast<char16_t>(u'A' + index % 26));
        index /= 26;
    }
    return s;
}

std::vector<EtbColumnSpec> EtbLetterColumns(int count, int32_t type) {
    std::vector<EtbColumnSpec> cols;
    for (int i = 0; i < count; ++i) cols.push_back({EtbColumnName(i), type, 0, u""});
    return cols;
}

EtbWriter::EtbWriter(std::vector<EtbColumnSpec> columns, int32_t linesPerRow)
    : m_columns(std::move(columns)), m_lines(linesPerRow) {}

void EtbWriter::AddRow(const std::vector<EtbValue>& cells) {
    std::vector<EtbValue> row(static_cast<size_t>(m_lines) * m_columns.size(), EtbValue{int32_t{0}});
    for (size_t i = 0; i < cells.size() && i < row.size(); ++i) row[i] = cells[i];
    m_rows.push_back(std::move(row));
}

void EtbWriter::AddNamedRow(const std::vector<std::pair<std::u16string, EtbValue>>& cells) {
    AddRow({});
    for (const auto& [name, value] : cells) Set(RowCount() - 1, 0, name, value);
}

// The first column of that name wins if names repeat; a row or line out of range makes at() throw
// std::out_of_range.
void EtbWriter::Set(int row, int line, const std::u16string& column, EtbValue value) {
    for (size_t c = 0; c < m_columns.size(); ++c) {
        if (m_columns[c].name == column) {
            m_rows.at(static_cast<size_t>(row)).at(static_cast<size_t>(line) * m_columns.size() + c) = std::move(value);
            return;
        }
    }
    throw std::invalid_argument("EtbWriter: no such column");
}

namespace {
void PutText(vd::ByteWriter& w, const std::u16string& s) {
    w.U16String(s);
    w.U16(0x000A);
}
// Floats are cut toward zero, 2.9 to 2 and -2.9 to -2; text in an int column becomes 0.
int32_t AsInt(const EtbValue& v) {
    if (auto* i = std::get_if<int32_t>(&v)) return *i;
    if (auto* f = std::get_if<float>(&v)) return static_cast<int32_t>(*f);
    return 0;
}
float AsFloat(const EtbValue& v) {
    if (auto* f = std::get_if<float>(&v)) return *f;
    if (auto* i = std::get_if<int32_t>(&v)) return static_cast<float>(*i);
    return 0.0f;
}
}  // namespace

std::vector<uint8_t> EtbWriter::Body() const {
    vd::ByteWriter w;
    w.I32(static_cast<int32_t>(m_rows.size())).U32(0).I32(m_lines).I32(static_cast<int32_t>(m_columns.size()));
    for (const auto& c : m_columns) {
        w.U8(c.flag);
        PutText(w, c.name);
        w.I32(c.type).I32(INT32_MIN).I32(INT32_MAX).F32(0.0f).F32(1.0e6f);
        PutText(w, c.description);
    }
    for (const auto& row : m_rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            const int32_t type = m_columns[i % m_columns.size()].type;
            if (type == 0) w.I32(AsInt(row[i]));
            else if (type == 1) w.F32(AsFloat(row[i]));
            else if (type == 2) {
                const auto* s = std::get_if<std::u16string>(&row[i]);
                PutText(w, s ? *s : std::u16string());
            }
        }
    }
    return w.Take();
}

std::vector<uint8_t> EtbWriter::Plain() const {
    vd::ByteWriter w;
    w.I32(1).Bytes(Body());
    return w.Take();
}

std::vector<uint8_t> EtbWriter::Packed(uint32_t key0, uint32_t key1) const {
    return PackEtbBody(Body(), key0, key1);
}

std::vector<uint8_t> PackEtbBody(const std::vector<uint8_t>& body, uint32_t key0, uint32_t key1) {
    // LZF can grow data that does not compress, so the buffer has slack: a 1600-byte body gets
    // 1768 bytes, of which 1764 are offered to lzf_compress and 4 stay for the check word.
    std::vector<uint8_t> block(body.size() + body.size() / 16 + 64 + 4);
    const unsigned int n = body.empty() ? 0 : lzf_compress(body.data(), static_cast<unsigned int>(body.size()),
                                                           block.data(), static_cast<unsigned int>(block.size() - 4));
    if (!body.empty() && n == 0) throw std::runtime_error("PackEtbBody: compression failed");
    block.resize(n + 4);
    CPacketCipher cipher;
    const auto& keyB = DataFileKeys().etbKeyB;
    cipher.SetKeyB(keyB[0], keyB[1]);
    cipher.SetKeyA(key0, key1);
    std::vector<uint8_t> enc(block.size());
    cipher.EncryptWithCrc(static_cast<int>(block.size()), block.data(), enc.data());
    vd::ByteWriter w;
    // Key A and the unpacked size go in the clear for the reader; key B is not in the file and has
    // to come from DataFileKeys.
    w.I32(2).U32(key0).U32(key1).U32(static_cast<uint32_t>(body.size())).Bytes(enc);
    return w.Take();
}

}  // namespace fixture
