// The dictionary's records and the name and piece lookups.
#include "features/MonsterDictionary.h"

#include <cstdlib>
#include <cwchar>

#include "data/CEtbTable.h"
#include "platform/MessageBox.h"
#include "tables/StringTbl.h"

MonsterDictionary g_MonsterDictionary;
int g_nMonDicPageState = 0;

namespace {

// Copies at most size - 1 units and the terminator.
void CopyCut(char16_t* out, size_t size, const char16_t* text) {
    if (!out || size == 0) return;
    size_t n = 0;
    // A null text falls through to the terminator and gives an empty string.
    if (text)
        while (n + 1 < size && text[n]) out[n] = text[n], ++n;
    out[n] = 0;
}

// The variant is a remainder of 10, so variant + 10 lies between 1 and 19 and stays below 32: two
// groups can't share a key. Group 41 with variant 1 gives 41 * 32 + 11 = 1323.
int64_t IndexKey(int group, int variant) { return static_cast<int64_t>(group) * 32 + (variant + 10); }

// Kinds that another kind stands for in the names and counts.
int Replaced(int k) {
    switch (k) {
    case 1004111: return 1004101;
    case 1010021: return 1010005;
    case 1010023: return 1010006;
    case 1010024: return 1010007;
    default: return k;
    }
}

// The higher range is tested first because its numbers also exceed 1000000. Both 1100345 and
// 1000345 become 345.
int NumberOf(int k) {
    if (k > 1100000) return k - 1100000;
    if (k > 1000000) return k - 1000000;
    return 0;
}

int FixedNameText(int k) {
    switch (k) {
    case 1005803: return 1031011;
    case 1005804: return 1031012;
    case 1005805: return 1031013;
    case 1060001: return 1031008;
    case 1060002: return 1031009;
    case 1060003: return 1031010;
    case 1090016: return 1140100;
    case 1090035: return 1112009;
    case 1090038: return 1140344;
    // Zero tells the callers to go on to the records.
    default: return 0;
    }
}

// Returns true even when the table or the string is missing and an empty name is written, so
// GetDisplayName can pass the result straight on.
bool WriteText(int id, char16_t* buffer, size_t size) {
    const char16_t* t = g_pStringTbl ? g_pStringTbl->String(id) : nullptr;
    CopyCut(buffer, size, t ? t : u"");
    return true;
}

}  // namespace

MonsterDictionary::MonsterDictionary() {
    // The page array has no initializer of its own, and -1 marks an empty entry.
    for (int& e : m_anPage) e = -1;
}

MonsterDictionary::~MonsterDictionary() {
    Clear();
    RemoveRecords();
}

void MonsterDictionary::RemoveRecords() {
    // The records hold raw sprite pointers and do not delete them, so the sprites must go before
    // the vector is cleared. The index goes too, as it holds positions in that vector.
    ClearPieceSprites();
    m_aRecords.clear();
    m_Index.clear();
}

void MonsterDictionary::LoadData(const std::u16string& path) {
    CEtbTable t;
    if (!t.Load(path)) {
        // A failed load leaves the dictionary empty instead of keeping the old records.
        RemoveRecords();
        m_nRowCount = 0;
        plat::dialog::MessageBox(u"error_MonExecl88888", u"", plat::dialog::kMbOk);
        return;
    }
    LoadRows(t);
}

void MonsterDictionary::LoadRows(const CEtbTable& t) {
    RemoveRecords();
    m_nRowCount = t.GetRowCount() > 0 ? t.GetRowCount() : 0;
    m_aRecords.reserve(static_cast<size_t>(m_nRowCount));
    for (int row = 0; row < m_nRowCount; ++row) {
        MonsterDictionaryRecord r;
        r.m_nKind = t.GetInt(row, 0, u"A");
        CopyCut(r.m_szName, std::size(r.m_szName), t.GetString(row, 0, u"B"));
        r.m_nGroup = t.GetInt(row, 0, u"C");
        CopyCut(r.m_szInfo, std::size(r.m_szInfo), t.GetString(row, 0, u"D"));
        const std::u16string info2 = std::u16string(t.GetString(row, 0, u"E")) + u" / " + t.GetString(row, 0, u"F");
        CopyCut(r.m_szInfo2, std::size(r.m_szInfo2), info2.c_str());
        CopyCut(r.m_szDesc, std::size(r.m_szDesc), t.GetString(row, 0, u"G"));
        r.m_nImageFrame = t.GetInt(row, 0, u"H");
        std::string digits;
        // Units outside ASCII become '?', where strtol stops reading.
        for (const char16_t* p = t.GetString(row, 0, u"I"); *p && digits.size() < 16; ++p)
            digits.push_back(*p < 0x80 ? static_cast<char>(*p) : '?');
        r.m_nValueI = static_cast<int32_t>(std::strtol(digits.c_str(), nullptr, 10));
        // emplace keeps the first record of a key, so later duplicates are not found by Match. It
        // runs before push_back because the current size is the position the new record will get.
        m_Index.emplace(IndexKey(r.m_nGroup, r.m_nKind % 10), static_cast<int>(m_aRecords.size()));
        m_aRecords.push_back(r);
    }
}

// Splits b into group (b / 100) and variant (last digit) and ignores the tens digit, where piece
// ids carry the piece number. 4101 and 4131 both find group 41, variant 1. The pointer holds only
// until the records are replaced.
const MonsterDictionaryRecord* MonsterDictionary::Match(int b) const {
    const auto it = m_Index.find(IndexKey(b / 100, b % 10));
    return it == m_Index.end() ? nullptr : &m_aRecords[static_cast<size_t>(it->second)];
}

MonsterDictionaryRecord* MonsterDictionary::FindRecord(int kind) {
    for (MonsterDictionaryRecord& r : m_aRecords)
        if (r.m_nKind == kind) return &r;
    return nullptr;
}

void MonsterDictionary::GetMonsterName(int k, char16_t* buffer, size_t size) const {
    if (!buffer || size == 0) return;
    // These kinds are refused before the replacement below: 1004101 itself writes nothing, while
    // 1004111 turns into 1004101 and takes the name of group 41, variant 1.
    if (k == 1004101 || k == 1010005 || k == 1010006 || k == 1010007 || k == 1090001) return;
    k = Replaced(k);
    if (k == 1090002 || k == 1090003) return;
    if (const int text = FixedNameText(k)) {
        WriteText(text, buffer, size);
        return;
    }
    if (const MonsterDictionaryRecord* r = Match(NumberOf(k))) CopyCut(buffer, size, r->m_szName);
}

bool MonsterDictionary::GetDisplayName(int k, char16_t* buffer, size_t size) const {
    if (!buffer || size == 0) return false;
    const bool unnamed = k == 1004101 || (k >= 1006003 && k <= 1006013) || k == 1010003 ||
                         (k >= 1010005 && k <= 1010007) || (k >= 1010201 && k <= 1010203);
    // Tested on the kind as given, since a replaced kind may become one of these and still has a
    // name.
    if (unnamed) return false;
    k = Replaced(k);
    if (k == 1090001 || k == 1090002 || k == 1090003) return false;
    if (k == 1099801 || k == 1099802) return WriteText(1031014, buffer, size);
    if (const int text = FixedNameText(k)) return WriteText(text, buffer, size);
    const MonsterDictionaryRecord* r = Match(NumberOf(k));
    if (!r) return false;
    CopyCut(buffer, size, r->m_szName);
    return true;
}

bool MonsterDictionary::HasPiece(int pieceId) const {
    if (pieceId < 1100000) return false;  // no piece id, and no subtraction that could overflow
    const int a = pieceId - 1100000;
    const MonsterDictionaryRecord* r = Match(a);
    // For 1104135 a is 4135: group 41, variant 5, piece 3, stored at index 2. A tens digit of 0
    // names no piece and would give index -1.
    const int piece = (a / 10) % 10;
    return r && piece >= 1 && r->m_abPiece[piece - 1] == 1;
}

// Returns -1 when the kind is refused or has no record, and 0 when it has a record but no piece.
// It compares the full kind, not the group and variant.
int MonsterDictionary::CountPieces(int kind) const {
    if (kind == 1004101 || kind == 1010005 || kind == 1010006 || kind == 1010007) return -1;
    kind = Replaced(kind);
    for (const MonsterDictionaryRecord& r : m_aRecords) {
        if (r.m_nKind != kind) continue;
        int n = 0;
        for (uint8_t p : r.m_abPiece) n += p != 0;
        return n;
    }
    return -1;
}

void MonsterDictionary::SetFocusFromPiece(int pieceId) {
    if (pieceId < 1100000) return;
    const int a = pieceId - 1100000;
    // A record without pieces clears the focus; an id that matches no record leaves the old focus.
    if (const MonsterDictionaryRecord* r = Match(a)) m_nFocusKind = TestPieces(*r, 0) ? -1 : r->m_nKind;
}

// Mode 0 asks for no piece, 1 for at least one and 2 for all nine; other modes answer false.
bool MonsterDictionary::TestPieces(const MonsterDictionaryRecord& r, int mode) {
    int n = 0;
    for (uint8_t p : r.m_abPiece) n += p != 0;
    switch (mode) {
    case 0: return n == 0;
    case 1: return n > 0;
    case 2: return n == 9;
    default: return false;
    }
}
