#include "data/M000011Tbl.h"

#include <cstring>
#include <iterator>

#include "platform/ByteReader.h"
#include "data/CFileCipher.h"
#include "data/CountCheck.h"
#include "data/DataLog.h"
#include "data/ScrambledCell.h"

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
        // The number cells a run at a time through a cursor of their own (ReadSkillInts), and
        // the name read into its field: the slot is T(), and a cell's text of at most 31 units
        // and its terminator are what copying it in would leave there.
        int32_t head[5], mid[2], tail[3];
        ReadSkillInts(r, head, 5);
        rec.b1 = static_cast<uint8_t>(head[0]);
        rec.v2 = head[1];
        rec.v3 = head[2];
        rec.b4 = static_cast<uint8_t>(head[3]);
        rec.id = head[4];
        static_assert(std::size(SkillDataRec{}.name) == kCellTextUnits + 1);
        ReadSkillText(r, rec.name);
        ReadSkillInts(r, mid, 2);
        rec.byHitExtra = static_cast<uint8_t>(mid[0]);
        rec.byHitCount = static_cast<uint8_t>(mid[1]);
        rec.f9 = ReadSkillFloat(r);
        ReadSkillInts(r, tail, 3);
        rec.v10 = tail[0];
        rec.b11 = static_cast<uint8_t>(tail[1]);
        const int32_t effects = tail[2];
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
        // The description's units up to its first zero, at most 127, straight into the T()
        // field; a unit cut by the end of the bytes keeps its low byte, as a cut copy did.
        const size_t have = r.Remaining() < kDescriptionBytes ? r.Remaining() : kDescriptionBytes;
        const uint8_t* text = r.Cursor();
        for (size_t u = 0; u < 127; ++u) {
            const size_t b = 2 * u;
            const auto unit = static_cast<char16_t>((b < have ? text[b] : 0) | (b + 1 < have ? text[b + 1] : 0) << 8);
            if (unit == 0) break;
            rec.description[u] = unit;
        }
        r.Skip(have);
        int32_t closing[7];
        ReadSkillInts(r, closing, 7);
        rec.t1 = closing[0] != 0;
        rec.t2 = closing[1];
        rec.t3 = closing[2];
        rec.t4 = closing[3] != 0;
        rec.t5 = static_cast<uint8_t>(closing[4]);
        rec.t6 = static_cast<uint8_t>(closing[5]);
        rec.t7 = static_cast<uint8_t>(closing[6]);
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
