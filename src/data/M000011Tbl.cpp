#include "data/M000011Tbl.h"

#include <cstring>

#include "platform/ByteReader.h"
#include "data/CFileCipher.h"
#include "data/CountCheck.h"
#include "data/DataLog.h"
#include "data/ScrambledCell.h"
#include "platform/Crt.h"

M000011Tbl g_M000011Tbl;

namespace {

constexpr size_t kDescriptionBytes = 256;
// 11 value cells, the effect count, the description and 7 closing cells.
constexpr size_t kMinRecordBytes = 19 * kCellBytes + kDescriptionBytes;
constexpr size_t kEffectBytes = (1 + kSkillLevels) * kCellBytes;

}  // namespace

bool M000011Tbl::Load(const char16_t* path) {
    if (!path) return false;
    DataFileBytes bytes;
    if (!CFileCipher::ReadDataFile(path, kFileKind, bytes)) return false;
    return LoadBytes(bytes.data(), bytes.size);
}

bool M000011Tbl::LoadBytes(const uint8_t* data, size_t size) {
    vd::ByteReader r(data, size);
    const int32_t count = ReadSkillInt(r);
    if (!CountFitsBytes(count, r.Remaining(), kMinRecordBytes)) {
        DataLog("skill data claims %d records that the file cannot hold, refused", count);
        return false;
    }
    CGrowArray<SkillDataRec> records;
    records.ReserveForAppends(count);
    for (int32_t n = 0; n < count; ++n) {
        SkillDataRec rec;
        rec.b1 = static_cast<uint8_t>(ReadSkillInt(r));
        rec.v2 = ReadSkillInt(r);
        rec.v3 = ReadSkillInt(r);
        rec.b4 = static_cast<uint8_t>(ReadSkillInt(r));
        rec.id = ReadSkillInt(r);
        plat::WcsCopy(rec.name, 32, ReadSkillText(r).c_str());
        rec.byHitExtra = static_cast<uint8_t>(ReadSkillInt(r));
        rec.byHitCount = static_cast<uint8_t>(ReadSkillInt(r));
        rec.f9 = ReadSkillFloat(r);
        rec.v10 = ReadSkillInt(r);
        rec.b11 = static_cast<uint8_t>(ReadSkillInt(r));
        const int32_t effects = ReadSkillInt(r);
        if (!CountFitsBytes(effects, r.Remaining(), kEffectBytes)) {
            DataLog("skill %d claims %d effects that the file cannot hold, refused", rec.id, effects);
            return false;
        }
        rec.effects.reserve(static_cast<size_t>(effects));
        for (int32_t e = 0; e < effects; ++e) {
            SkillEffect fx;
            fx.kind = static_cast<uint16_t>(ReadSkillInt(r));
            for (float& v : fx.values) v = ReadSkillFloat(r);
            rec.effects.push_back(fx);
        }
        char16_t description[128] = {};
        const size_t have = r.Remaining() < kDescriptionBytes ? r.Remaining() : kDescriptionBytes;
        if (have) r.ReadBytes(description, have);
        description[127] = 0;
        plat::WcsCopy(rec.description, 128, description);
        rec.t1 = ReadSkillInt(r) != 0;
        rec.t2 = ReadSkillInt(r);
        rec.t3 = ReadSkillInt(r);
        rec.t4 = ReadSkillInt(r) != 0;
        rec.t5 = static_cast<uint8_t>(ReadSkillInt(r));
        rec.t6 = static_cast<uint8_t>(ReadSkillInt(r));
        rec.t7 = static_cast<uint8_t>(ReadSkillInt(r));
        records.Append(std::move(rec));
    }
    // Into an empty table the records move whole: appending them would grow it, from nothing,
    // to the capacity they were reserved at, and hold the same records in the same order.
    if (m_Records.GetCapacity() == 0) {
        m_Records = std::move(records);
        return true;
    }
    m_Records.ReserveForAppends(records.GetCount());
    for (auto& rec : records) m_Records.Append(std::move(rec));
    return true;
}

const SkillDataRec* M000011Tbl::Find(int32_t id) const {
    if (id <= 0) return nullptr;
    for (const SkillDataRec& r : m_Records)
        if (r.id == id) return &r;
    return nullptr;
}

const SkillEffect* M000011Tbl::GetValueRow(const SkillDataRec* record, int i) {
    if (!record || i < 0 || static_cast<size_t>(i) >= record->effects.size()) return nullptr;
    return &record->effects[static_cast<size_t>(i)];
}
