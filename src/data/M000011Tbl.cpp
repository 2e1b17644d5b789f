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

// Why a skill data file was refused, told only once the file is known to be whole: a file whose
// check word fails is told as that, not as the counts its damaged bytes happen to claim.
struct M000011Refusal {
    enum Kind { kNone, kRecords, kEffects } kind = kNone;
    int32_t id = 0, count = 0;
    void Log() const {
        if (kind == kRecords) DataLog("skill data claims %d records that the file cannot hold, refused", count);
        if (kind == kEffects) DataLog("skill %d claims %d effects that the file cannot hold, refused", id, count);
    }
};

// The records of the content that in hands out (a DataFileStream or DataFileMemory), a record's
// part at a time, each read right after it is deciphered.
template <class Source>
bool M000011ReadRecords(Source& in, CGrowArray<SkillDataRec>& records, M000011Refusal& why) {
    vd::ByteReader r = in.Next(kCellBytes);
    const int32_t count = ReadSkillInt(r);
    if (!CountFitsBytes(count, in.Remaining(), kMinRecordBytes)) {
        why = {M000011Refusal::kRecords, 0, count};
        return false;
    }
    // Each record is read where it will lie (a T() slot), not built aside and moved in: a
    // refused or failed file drops the whole array, so the slots not reached are never kept.
    SkillDataRec* slots = count > 0 ? records.AppendSlots(count) : nullptr;
    if (count > 0 && !slots) {
        why = {M000011Refusal::kRecords, 0, count};
        return false;
    }
    for (int32_t n = 0; n < count && !in.Failed(); ++n) {
        // The eleven value cells and the effect count.
        r = in.Next(12 * kCellBytes);
        SkillDataRec& rec = slots[n];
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
        if (!CountFitsBytes(effects, in.Remaining(), kEffectBytes)) {
            why = {M000011Refusal::kEffects, rec.id, effects};
            return false;
        }
        // The effects, the description and the seven closing cells.
        r = in.Next(static_cast<size_t>(effects) * kEffectBytes + kDescriptionBytes + 7 * kCellBytes);
        rec.effects.resize(static_cast<size_t>(effects));
        for (SkillEffect& fx : rec.effects) {
            fx.kind = static_cast<uint16_t>(ReadSkillInt(r));
            ReadSkillFloats(r, fx.values, kSkillLevels);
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
    }
    return !in.Failed();
}

}  // namespace

bool M000011Tbl::Load(const char16_t* path) {
    if (!path) return false;
    // A whole enciphered file is read a block at a time and each block's records right after
    // it is deciphered; they are kept once the check word holds. Any other file, or one that
    // cannot be read to the end of the size it had when opened, is read whole.
    if (DataFileStream file; file.Open(path, kFileKind)) {
        CGrowArray<SkillDataRec> records;
        M000011Refusal why;
        const bool read = M000011ReadRecords(file, records, why);
        if (CFileCipher::Result result; file.Finish(&result)) {
            if (result != CFileCipher::Result::Deciphered) return false;
            if (!read) {
                why.Log();
                return false;
            }
            Keep(std::move(records));
            return true;
        }
    }
    DataFileBytes bytes;
    if (!CFileCipher::ReadDataFileWhole(path, kFileKind, bytes)) return false;
    return LoadBytes(bytes.data(), bytes.size);
}

bool M000011Tbl::LoadBytes(const uint8_t* data, size_t size) {
    DataFileMemory in(data, size);
    CGrowArray<SkillDataRec> records;
    M000011Refusal why;
    if (!M000011ReadRecords(in, records, why)) {
        why.Log();
        return false;
    }
    Keep(std::move(records));
    return true;
}

void M000011Tbl::Keep(CGrowArray<SkillDataRec>&& records) {
    // Into an empty table the records move whole: appending them would grow it, from nothing,
    // to the capacity they were reserved at, and hold the same records in the same order.
    if (m_Records.GetCapacity() == 0) {
        m_Records = std::move(records);
        return;
    }
    m_Records.ReserveForAppends(records.GetCount());
    for (auto& rec : records) m_Records.Append(std::move(rec));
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
