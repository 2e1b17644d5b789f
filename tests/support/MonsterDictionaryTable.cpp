/*
 * Keeps a static list of rows and one of piece ids, and rebuilds the global dictionary from both
 * after each change to them. The rows are written as a packed table, read back by the client's
 * table class and loaded into the dictionary; the pieces are then marked on the loaded records.
 * LoadMonsterRows called directly bypasses both lists, so the next change made through them
 * replaces its rows.
 */
#include "support/MonsterDictionaryTable.h"

#include <new>

#include "data/CEtbTable.h"
#include "features/MonsterDictionary.h"
#include "support/EtbWriter.h"

namespace fixture {

namespace {

std::vector<MonsterRow>& Rows() {
    static std::vector<MonsterRow> rows;
    return rows;
}
std::vector<int32_t>& Pieces() {
    static std::vector<int32_t> pieces;
    return pieces;
}

// The larger base is tested first because piece ids also exceed 1000000: 1100215 gives 215,
// 1000205 gives 205, and ids up to 1000000 give 0.
int32_t NumberOf(int32_t k) { return k > 1100000 ? k - 1100000 : k > 1000000 ? k - 1000000 : 0; }

void Reload() {
    LoadMonsterRows(Rows());
    for (int32_t id : Pieces()) {
        // Piece id 1100215 leaves 215: group 2, piece 1, variant 5. That marks entry 0 of record
        // 1000205; a piece digit of 0 or an absent record marks nothing.
        const int32_t a = id - 1100000;
        MonsterDictionaryRecord* r = g_MonsterDictionary.FindRecord(1000000 + a / 100 * 100 + a % 10);
        const int piece = a / 10 % 10;
        if (r && piece >= 1) r->m_abPiece[piece - 1] = 1;
    }
}

void AddRecordOf(int32_t kindOrPiece, const std::u16string* name) {
    const int32_t b = NumberOf(kindOrPiece);
    // Dropping the tens digit, which numbers the piece, makes 1100215 and 1000205 share record
    // 1000205.
    const int32_t kind = 1000000 + b / 100 * 100 + b % 10;
    for (MonsterRow& r : Rows())
        if (r.kind == kind) {
            // A null name keeps the record's present name, so registering a piece never erases
            // one.
            if (name) r.name = *name;
            return;
        }
    MonsterRow r;
    r.kind = kind;
    r.group = b / 100;
    if (name) r.name = *name;
    Rows().push_back(r);
}

}  // namespace

std::vector<uint8_t> MonDataFile(const std::vector<MonsterRow>& rows) {
    EtbWriter w({{u"A", 0}, {u"B", 2}, {u"C", 0}, {u"D", 2}, {u"E", 2}, {u"F", 2}, {u"G", 2}, {u"H", 0}, {u"I", 2}});
    for (const MonsterRow& r : rows)
        w.AddRow({r.kind, r.name, r.group, r.info, r.speed, r.range, r.desc, r.imageFrame, r.valueI});
    return w.Packed();
}

std::vector<uint8_t> MobListFile(const std::vector<int32_t>& kinds, uint32_t count) {
    std::vector<uint8_t> b;
    auto put = [&b](uint32_t v) {
        // Low byte first: 258 is stored as 2, 1, 0, 0.
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    put(count);
    for (int32_t k : kinds) put(static_cast<uint32_t>(k));
    return b;
}

std::vector<uint8_t> MobListFile(const std::vector<int32_t>& kinds) {
    return MobListFile(kinds, static_cast<uint32_t>(kinds.size()));
}

void LoadMonsterRows(const std::vector<MonsterRow>& rows) {
    const std::vector<uint8_t> file = MonDataFile(rows);
    CEtbTable t;
    if (!rows.empty()) t.LoadFromMemory(file.data(), file.size());
    g_MonsterDictionary.Clear();
    g_MonsterDictionary.LoadRows(t);
}

void SetMonsterName(int32_t kindOrPiece, const std::u16string& name) {
    AddRecordOf(kindOrPiece, &name);
    Reload();
}

void RegisterMonsterPiece(int32_t pieceId) {
    AddRecordOf(pieceId, nullptr);
    Pieces().push_back(pieceId);
    Reload();
}

void SetRegisteredPiece(int32_t pieceId) {
    Pieces().clear();
    if (pieceId > 0) AddRecordOf(pieceId, nullptr), Pieces().push_back(pieceId);
    Reload();
}

void ResetMonsterDictionary() {
    Rows().clear();
    Pieces().clear();
    // The book also keeps the band and the spread it last showed: a fresh one forgets them.
    g_MonsterDictionary.~MonsterDictionary();
    new (&g_MonsterDictionary) MonsterDictionary();
    LoadMonsterRows({});
}

}  // namespace fixture
