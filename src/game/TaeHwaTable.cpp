/*
 * Loads the rows of taehwaskill.etb into memory and answers lookups on them by key or skill id.
 * Load builds the path, has ReadFile replace the rows, then fetches the display texts even when
 * the file failed. The lookups scan the rows in file order, so before a load they find nothing and
 * answer null, false or 0.
 */
#include "game/TaeHwaTable.h"

#include <cstring>

#include "core/LocalePath.h"
#include "data/CEtbTable.h"
#include "platform/Crt.h"
#include "platform/MessageBox.h"
#include "tables/StringTbl.h"

namespace {

constexpr char16_t kFileName[] = u"taehwaskill.etb";

// The skill id ranges of the job skills.
constexpr int32_t kJobSkillRanges[][2] = {
    {13101, 13111}, {13201, 13211}, {13301, 13311}, {13401, 13411}, {13501, 13511}, {13601, 13609},
    {14101, 14111}, {14201, 14211}, {14301, 14311}, {14401, 14411}, {14501, 14511},
};

// Both ends of a range count: 13609 passes, while 13610 falls between two ranges and fails.
bool IsJobSkill(int32_t id) {
    for (const auto& r : kJobSkillRanges)
        if (id >= r[0] && id <= r[1]) return true;
    return false;
}

}  // namespace

void TaeHwaTable::Load() {
    char16_t path[260];
    BuildLocalePath(path, kFileName);
    ReadFile(path);
    for (int i = 0; i < kTextCount; ++i) m_apText[i] = GetStringText(kFirstTextId + i);
}

void TaeHwaTable::ReadFile(const char16_t* path) {
    // A second load replaces the rows; the storage is kept for the next one.
    m_Rows.clear();
    CEtbTable etb;
    if (!path || !etb.Load(path)) {
        plat::dialog::MessageBox(u"TaeHwaTable Loading Fail", u"ERROR", plat::dialog::kMbOk);
        return;
    }
    const int rows = etb.GetRowCount();
    // A negative count cast to size_t would become a huge reservation, so it reserves nothing; the
    // loop below then adds no rows.
    m_Rows.reserve(rows > 0 ? static_cast<size_t>(rows) : 0);
    for (int i = 0; i < rows; ++i) {
        TaeHwaRow row;
        std::memset(&row, 0, sizeof row);
        row.nA = etb.GetInt(i, 0, u"A");
        row.nSkillID = etb.GetInt(i, 0, u"B");
        // A longer text is cut to the field (31 units and the zero).
        plat::WcsCopy(row.szC, etb.GetString(i, 0, u"C"));
        row.nKey = etb.GetInt(i, 0, u"D");
        plat::WcsCopy(row.szE, etb.GetString(i, 0, u"E"));
        row.nF = etb.GetInt(i, 0, u"F");
        m_Rows.push_back(row);
    }
    etb.Clear();
}

const char16_t* TaeHwaTable::GetText(int index) const {
    if (index < 0 || index >= kTextCount || !m_apText[index]) return u"";
    return m_apText[index];
}

// When keys repeat, the first row in file order wins. The pointer refers into m_Rows and goes
// stale at the next ReadFile.
const TaeHwaRow* TaeHwaTable::FindKey(int key) const {
    for (const TaeHwaRow& r : m_Rows)
        if (r.nKey == key) return &r;
    return nullptr;
}

bool TaeHwaTable::IsJobSkillKey(int mode, int key) const {
    if (mode != 1) return false;
    const TaeHwaRow* r = FindKey(key);
    return r && IsJobSkill(r->nSkillID);
}

bool TaeHwaTable::HasSkill(int skillId) const {
    for (const TaeHwaRow& r : m_Rows)
        if (r.nSkillID == skillId) return true;
    return false;
}

int TaeHwaTable::GetColumnA(int key) const {
    const TaeHwaRow* r = FindKey(key);
    // The cast keeps the low 16 bits: 65537 gives 1 and -1 gives 65535.
    return r ? static_cast<uint16_t>(r->nA) : 0;
}

int TaeHwaTable::GetColumnF(int key) const {
    const TaeHwaRow* r = FindKey(key);
    return r ? r->nF : 0;
}
