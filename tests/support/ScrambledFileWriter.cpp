/*
 * Builds data files in memory as a run of fixed-size text cells. Numbers are printed as decimal
 * text and go through the same cell writers as strings. Skill and emoticon cells differ in their
 * scramble value and in how the text's end is shown, so the two kinds of writer can't be
 * exchanged. Encipher is a separate last step over finished bytes.
 */
#include "support/ScrambledFileWriter.h"

#include <cstdio>
#include <iterator>
#include <stdexcept>

#include "data/CFileCipher.h"
#include "data/ScrambledCell.h"

namespace fixture {

namespace {
std::u16string Ascii(const char* s) {
    std::u16string out;
    while (*s) out.push_back(static_cast<char16_t>(*s++));
    return out;
}
}  // namespace

// Text units are XORed with the scramble value and closed by a marker. "12" gives two scrambled
// units, the marker, then filler up to kCellUnits. Text that is too long throws before anything is
// written.
void PutSkillCell(vd::ByteWriter& w, const std::u16string& text) {
    if (text.size() > kCellTextUnits) throw std::invalid_argument("skill cell text too long");
    // A whole cell goes out at once: the tables written per fuzz input hold thousands of cells.
    uint16_t cell[kCellUnits];
    size_t i = 0;
    for (; i < text.size(); ++i) cell[i] = static_cast<uint16_t>(text[i] ^ kSkillCellScramble);
    // The marker is stored as it is, without the XOR.
    if (i < kCellUnits) cell[i++] = kSkillCellMarker;
    for (; i < kCellUnits; ++i) cell[i] = 0x1234;  // units after the marker are ignored
    w.Bytes(cell, sizeof cell);
}

void PutSkillInt(vd::ByteWriter& w, int64_t v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
    PutSkillCell(w, Ascii(buf));
}

void PutSkillFloat(vd::ByteWriter& w, float v) {
    char buf[32];
    // Nine significant digits are enough to bring any float back exactly: 0.1f is written as
    // 0.100000001.
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    PutSkillCell(w, Ascii(buf));
}

void PutEmoticonCell(vd::ByteWriter& w, const std::u16string& text) {
    if (text.size() > kCellTextUnits) throw std::invalid_argument("emoticon cell text too long");
    // Zeroed first, because here plain zero units follow the text instead of a marker and filler.
    uint16_t cell[kCellUnits] = {};
    for (size_t i = 0; i < text.size(); ++i) cell[i] = static_cast<uint16_t>(text[i] ^ kEmoticonCellScramble);
    w.Bytes(cell, sizeof cell);
}

// Fields go out in a fixed order with nothing to name them, so moving one line shifts all that
// follows. A record without effects takes 19 cells plus its description.
std::vector<uint8_t> SkillDataFile(const std::vector<SkillDataRec>& records) {
    vd::ByteWriter w;
    PutSkillInt(w, static_cast<int64_t>(records.size()));
    for (const SkillDataRec& r : records) {
        PutSkillInt(w, r.b1);
        PutSkillInt(w, r.v2);
        PutSkillInt(w, r.v3);
        PutSkillInt(w, r.b4);
        PutSkillInt(w, r.id);
        PutSkillCell(w, r.name);
        PutSkillInt(w, r.byHitExtra);
        PutSkillInt(w, r.byHitCount);
        PutSkillFloat(w, r.f9);
        PutSkillInt(w, r.v10);
        PutSkillInt(w, r.b11);
        // The count must come before the effects, as their number varies from record to record.
        PutSkillInt(w, static_cast<int64_t>(r.effects.size()));
        for (const SkillEffect& e : r.effects) {
            PutSkillInt(w, e.kind);
            for (float v : e.values) PutSkillFloat(w, v);
        }
        // The description is copied as raw bytes of its full array, not as a cell.
        w.Bytes(r.description, sizeof r.description);
        PutSkillInt(w, r.t1);
        PutSkillInt(w, r.t2);
        PutSkillInt(w, r.t3);
        PutSkillInt(w, r.t4);
        PutSkillInt(w, r.t5);
        PutSkillInt(w, r.t6);
        PutSkillInt(w, r.t7);
    }
    return w.Take();
}

std::vector<uint8_t> SkillCountFile(const std::vector<SkillCountPair>& pairs) {
    vd::ByteWriter w;
    PutSkillInt(w, static_cast<int64_t>(pairs.size()));
    for (const auto& p : pairs) {
        PutSkillInt(w, p.skillId);
        PutSkillInt(w, p.count);
    }
    return w.Take();
}

std::vector<uint8_t> EmoticonFile(const std::vector<EmoticonWord> (&lists)[CEmoticonWordTable::kLists]) {
    vd::ByteWriter w;
    auto putInt = [&](int64_t v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
        PutEmoticonCell(w, Ascii(buf));
    };
    // Every list writes its count, so an empty one still takes a cell holding 0.
    for (const auto& list : lists) {
        putInt(static_cast<int64_t>(list.size()));
        for (const EmoticonWord& e : list) {
            putInt(e.id);
            PutEmoticonCell(w, e.keyword);
            putInt(e.value1);
            putInt(e.value2);
        }
    }
    return w.Take();
}

std::vector<uint8_t> EmoticonWordFile(int32_t id, const std::u16string& keyword) {
    std::vector<EmoticonWord> lists[CEmoticonWordTable::kLists];
    EmoticonWord word;
    word.id = id;
    // Longer keywords are cut without an error, leaving the array's last unit free.
    keyword.copy(word.keyword, std::size(word.keyword) - 1);
    lists[1].push_back(word);
    return EmoticonFile(lists);
}

std::vector<uint8_t> Encipher(const std::vector<uint8_t>& plain, int kind, uint32_t keyWord) {
    CFileCipher cipher;
    std::vector<uint8_t> out;
    // The cipher's refusal becomes an exception, so a caller never gets a half-made result.
    if (!cipher.EncryptBytes(plain, kind, keyWord, out)) throw std::invalid_argument("Encipher: bad kind");
    return out;
}

}  // namespace fixture
