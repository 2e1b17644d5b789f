/*
 * Loads scrambled cells into skill and count pairs and looks them up by skill id. Load reads the
 * whole file and hands it to LoadBytes, whose first cell is the pair count.
 */
#include "data/SkillCountTable.h"

#include <vector>

#include "platform/ByteReader.h"
#include "data/CountCheck.h"
#include "data/DataLog.h"
#include "data/ScrambledCell.h"
#include "platform/FileSystem.h"

SkillCountTable g_SkillCountTable;

bool SkillCountTable::Load(const char16_t* path) {
    if (!path) return false;
    std::vector<uint8_t> bytes;
    if (!plat::fs::ReadAll(path, bytes)) return false;
    return LoadBytes(bytes.data(), bytes.size());
}

bool SkillCountTable::LoadBytes(const uint8_t* data, size_t size) {
    vd::ByteReader r(data, size);
    const int32_t count = ReadSkillInt(r);
    constexpr size_t kPairBytes = 2 * kCellBytes;
    // Checked before the loop, on the bytes left after the count cell: three pairs need 3 * 128 =
    // 384.
    if (!CountFitsBytes(count, r.Remaining(), kPairBytes)) {
        DataLog("skill counts claim %d pairs that the file cannot hold, refused", count);
        return false;
    }
    for (int32_t i = 0; i < count; ++i) {
        SkillCountPair p;
        p.skillId = ReadSkillInt(r);
        p.count = ReadSkillInt(r);
        m_Pairs.Append(p);
    }
    return true;
}

const SkillCountPair* SkillCountTable::Find(int32_t id) const {
    // Ids of zero or less never match, even if a pair holds one.
    if (id <= 0) return nullptr;
    for (const SkillCountPair& p : m_Pairs)
        if (p.skillId == id) return &p;
    return nullptr;
}
