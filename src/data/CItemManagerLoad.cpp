// Loaders of the item data: the item data file and the pet, pet-saying and help-tip tables.
#include <algorithm>
#include <cstring>
#include <type_traits>

#include "platform/ByteReader.h"
#include "data/CEtbTable.h"
#include "data/CFileCipher.h"
#include "data/CItemManager.h"
#include "data/CountCheck.h"
#include "data/DataLog.h"
#include "data/StreamStore.h"
#include "platform/Crt.h"

HelpSayRow g_HelpSayTable[kHelpSayRows];

namespace {

constexpr int kSectionCategory[kItemFileSections] = {1,  3,  4,  5,  6,  7,  11, 15, 8,  17, 16, 9,  10,
                                                     14, 18, 20, 24, 13, 19, 2,  12, 22, 23, 25, 26, 27};
constexpr int kItemFileKind = 2;
// Highest say number a pet-saying table may use.
constexpr int32_t kMaxSayNumber = 65535;

}  // namespace

namespace {

// Why an item data file was refused, told only once the file is known to be whole: a file whose
// check word fails is told as that, not as the counts its damaged bytes happen to claim.
struct CItemManagerLoadRefusal {
    enum Kind { kNone, kShort, kSection, kHeld } kind = kNone;
    size_t size = 0;
    int section = 0;
    int32_t count = 0;
    void Log() const {
        if (kind == kShort) DataLog("item file of %zu bytes is shorter than its slot table, refused", size);
        if (kind == kSection)
            DataLog("item file section %d claims %d records that the file cannot hold, refused", section, count);
        if (kind == kHeld) DataLog("item file section %d of %d records cannot be held, refused", section, count);
    }
};

// The slot table and record sections of the content that in hands out (a DataFileStream or
// DataFileMemory), a record at a time, each read right after it is deciphered.
template <class Source>
bool CItemManagerLoadSections(Source& in, int32_t (&slots)[10][5], ItemArrays& items, CItemManagerLoadRefusal& why) {
    if (in.Remaining() < kItemSlotTableBytes) {
        why = {CItemManagerLoadRefusal::kShort, in.Remaining()};
        return false;
    }
    vd::ByteReader r = in.Next(kItemSlotTableBytes);
    for (auto& row : slots)
        for (auto& v : row) v = r.I32();
    for (int section = 0; section < kItemFileSections && !in.Failed(); ++section) {
        r = in.Next(4);
        const int32_t count = r.Remaining() >= 4 ? r.I32() : 0;
        bool ok = true;
        items.Visit(kSectionCategory[section], [&](auto& arr) {
            using R = std::remove_cvref_t<decltype(arr[0])>;
            constexpr size_t recSize = RecordFileSize<R>();
            if (count <= 0) return;
            // The last record may be cut short; any more than that cannot be in the file.
            if (!CountFitsBytes(count, in.Remaining(), recSize)) {
                why = {CItemManagerLoadRefusal::kSection, 0, section + 1, count};
                ok = false;
                return;
            }
            R* slot = arr.AppendUnwrittenSlots(count);
            if (!slot) {
                why = {CItemManagerLoadRefusal::kHeld, 0, section + 1, count};
                ok = false;
                return;
            }
            using Array = std::remove_cvref_t<decltype(arr)>;
            // Whole records are made a run at a time in a stage that stays in the first-level
            // cache, each byte once (the padding zeroed between the fields), and each run is then
            // streamed into its slots past the caches: the section's megabytes are written once,
            // where clearing the slots and then copying the fields into them had every line
            // fetched from memory to be overwritten. A cut record is made T() in its slot and read
            // field by field, zeros past the bytes that are there.
            if (WholeRecordWritable<R>()) {
                constexpr int32_t kStage = static_cast<int32_t>(sizeof(R) < 8192 ? 8192 / sizeof(R) : 1);
                alignas(64) unsigned char stage[kStage * sizeof(R)];
                R* const staged = reinterpret_cast<R*>(stage);
                // A run's bytes are asked for at once: a call to the source for each record
                // cost more than the record's own copy.
                for (int32_t i = 0; i < count;) {
                    const int32_t run = std::min(kStage, count - i);
                    r = in.Next(static_cast<size_t>(run) * recSize);
                    const auto whole = static_cast<int32_t>(std::min<size_t>(static_cast<size_t>(run), r.Remaining() / recSize));
                    const uint8_t* at = r.Cursor();
                    for (int32_t k = 0; k < whole; ++k, at += recSize) WriteWholeRecord(at, staged[k]);
                    StreamStoreBytes(slot, stage, static_cast<size_t>(whole) * sizeof(R));
                    r.Skip(static_cast<size_t>(whole) * recSize);
                    slot += whole;
                    i += whole;
                    // The bytes end inside this run: the record they cut keeps what is there,
                    // and any after it are T().
                    for (const int32_t end = i + (run - whole); i < end; ++i, ++slot) {
                        Array::MakeValue(slot, 1);
                        ReadRecord(r, *slot);
                    }
                }
                StreamStoresDone();
                return;
            }
            // Otherwise every field of a record is read where it will lie, the slots cleared
            // 16 KB at a time right before their fields are read, while that run is still in
            // the first-level cache.
            constexpr int32_t kRun = static_cast<int32_t>(sizeof(R) < 16384 ? 16384 / sizeof(R) : 1);
            for (int32_t i = 0; i < count;) {
                const int32_t run = std::min(kRun, count - i);
                Array::MakeValue(slot, static_cast<size_t>(run));
                for (const int32_t end = i + run; i < end; ++i, ++slot) {
                    r = in.Next(recSize);
                    if (r.Remaining() >= recSize) ReadWholeRecord(r.Cursor(), *slot);
                    else ReadRecord(r, *slot);
                }
            }
        });
        if (!ok) return false;
    }
    return !in.Failed();
}

}  // namespace

bool CItemManager::LoadItemFile(const char16_t* path) {
    if (!path) return false;
    // A whole enciphered file is read a block at a time and each block's records right after
    // it is deciphered; they are kept once the check word holds. Any other file, or one that
    // cannot be read to the end of the size it had when opened, is read whole.
    if (DataFileStream file; file.Open(path, kItemFileKind)) {
        int32_t slots[10][5];
        ItemArrays items;
        CItemManagerLoadRefusal why;
        const bool read = CItemManagerLoadSections(file, slots, items, why);
        if (CFileCipher::Result result; file.Finish(&result)) {
            if (result != CFileCipher::Result::Deciphered) return false;
            if (!read) {
                why.Log();
                return false;
            }
            KeepItemFile(slots, std::move(items));
            return true;
        }
    }
    DataFileBytes bytes;
    if (!CFileCipher::ReadDataFileWhole(path, kItemFileKind, bytes)) return false;
    return LoadItemBytes(bytes.data(), bytes.size);
}

bool CItemManager::LoadItemBytes(const uint8_t* data, size_t size) {
    DataFileMemory in(data, size);
    int32_t slots[10][5];
    ItemArrays items;
    CItemManagerLoadRefusal why;
    if (!CItemManagerLoadSections(in, slots, items, why)) {
        why.Log();
        return false;
    }
    KeepItemFile(slots, std::move(items));
    return true;
}

void CItemManager::KeepItemFile(const int32_t (&slots)[10][5], ItemArrays&& items) {
    std::memcpy(m_anSlotValue, slots, sizeof slots);
    m_Items = std::move(items);
    BuildAppearanceLists();
}

void CItemManager::BuildAppearanceLists() {
    for (auto& l : m_aAppearanceFirst) l.clear();
    for (auto& l : m_aAppearanceSecond) l.clear();
    // The first kind by its gender byte alone; the second kind's gender byte 0 serves both.
    for (const ItemRec9010000& r : m_Items.cat16) {
        if (r.id == 9192001 || r.id == 9192002) continue;
        if (r.sexLimit == 1 || r.sexLimit == 2) m_aAppearanceFirst[r.sexLimit - 1].push_back(r.id);
    }
    for (const ItemRec9010000& r : m_Items.cat17) {
        if (r.id == 9092001 || r.id == 9092002) continue;
        if (r.sexLimit == 0 || r.sexLimit == 1) m_aAppearanceSecond[0].push_back(r.id);
        if (r.sexLimit == 0 || r.sexLimit == 2) m_aAppearanceSecond[1].push_back(r.id);
    }
}

const std::vector<int32_t>& CItemManager::AppearanceList(bool first, int genderByte) const {
    static const std::vector<int32_t> kNone;
    if (genderByte != 1 && genderByte != 2) return kNone;
    return first ? m_aAppearanceFirst[genderByte - 1] : m_aAppearanceSecond[genderByte - 1];
}

bool CItemManager::LoadPets(const char16_t* path) {
    if (!path) return false;
    m_PetItems.Clear();
    CEtbTable t;
    if (!t.Load(path)) return false;
    // Each column's name is found once for the table, not once per row and line.
    const int colA = t.ColumnOf(u"A"), colB = t.ColumnOf(u"B"), colC = t.ColumnOf(u"C"), colD = t.ColumnOf(u"D");
    const int colE = t.ColumnOf(u"E"), colF = t.ColumnOf(u"F"), colG = t.ColumnOf(u"G"), colH = t.ColumnOf(u"H");
    const int colJ = t.ColumnOf(u"J"), colK = t.ColumnOf(u"K"), colL = t.ColumnOf(u"L"), colV = t.ColumnOf(u"V");
    const int colW = t.ColumnOf(u"W"), colX = t.ColumnOf(u"X"), colY = t.ColumnOf(u"Y"), colZ = t.ColumnOf(u"Z");
    static const char16_t* const kGroupCols[9] = {u"M", u"N", u"O", u"P", u"Q", u"R", u"S", u"T", u"U"};
    int colGroup[9];
    for (int m = 0; m < 9; ++m) colGroup[m] = t.ColumnOf(kGroupCols[m]);
    // One growth to the capacity the appends reach, not a doubling and a move of every record
    // so far each time.
    m_PetItems.ReserveForAppends(t.GetRowCount());
    for (int row = 0; row < t.GetRowCount(); ++row) {
        PetItemRec rec;
        rec.id = t.GetIntAt(row, 0, colA);
        plat::WcsCopy(rec.name, 31, t.GetStringAt(row, 0, colB));
        rec.kind = static_cast<uint16_t>((static_cast<uint32_t>(rec.id) - 9210000u) / 10u);
        rec.c = static_cast<uint8_t>(t.GetIntAt(row, 0, colC));
        for (int line = 0; line < 10; ++line) {
            PetLineGroup& g = rec.lines[line];
            g.j = t.GetIntAt(row, line, colJ);
            g.k = t.GetIntAt(row, line, colK);
            g.l = t.GetIntAt(row, line, colL);
            for (int m = 0; m < 9; ++m) g.mu[m] = static_cast<uint16_t>(t.GetIntAt(row, line, colGroup[m]));
            g.v = static_cast<float>(t.GetIntAt(row, line, colV)) / 100.0f;
        }
        rec.d = static_cast<uint8_t>(t.GetIntAt(row, 0, colD));
        rec.e = static_cast<uint8_t>(t.GetIntAt(row, 0, colE));
        rec.one = 1;
        rec.f = static_cast<uint8_t>(t.GetIntAt(row, 0, colF));
        rec.g = static_cast<uint8_t>(t.GetIntAt(row, 0, colG));
        rec.classValue = 0;
        rec.classCode = static_cast<uint16_t>(t.GetIntAt(row, 0, colH));
        rec.classFlag = 0;
        rec.w = t.GetIntAt(row, 0, colW);
        rec.x = t.GetIntAt(row, 0, colX);
        rec.y = t.GetIntAt(row, 0, colY);
        rec.closingFlag = static_cast<uint8_t>(t.GetIntAt(row, 0, colZ));
        m_PetItems.Append(rec);
    }
    return true;
}

bool CItemManager::LoadPetSay(const char16_t* path) {
    if (!path) return false;
    CEtbTable t;
    if (!t.Load(path)) return false;
    int32_t highest = 0;
    for (int row = 0; row < t.GetRowCount(); ++row) highest = std::max(highest, t.GetInt(row, 0, u"B"));
    if (highest > kMaxSayNumber) {
        DataLog("pet sayings use say number %d, above %d, refused", highest, kMaxSayNumber);
        return false;
    }
    const int32_t entries = highest + 1;
    if (m_PetSay.GetCount() < entries) m_PetSay.Resize(entries);
    static const char16_t* const kCols[kPetSaySituations] = {u"C", u"D", u"E", u"F", u"G", u"H",
                                                             u"I", u"J", u"K", u"L", u"M"};
    for (int row = 0; row < t.GetRowCount(); ++row) {
        const int32_t k = t.GetInt(row, 0, u"B");
        if (k < 0) continue;
        PetSayEntry& entry = m_PetSay[k];
        for (int line = 0; line < 10; ++line) {
            const int variant = line < 5 ? 0 : 1;
            for (int x = 0; x < kPetSaySituations; ++x) {
                const char16_t* text = t.GetString(row, line, kCols[x]);
                if (text[0] != 0) entry.lists[2 * x + variant].Append(std::u16string(text));
            }
        }
    }
    return true;
}

bool CItemManager::LoadHelpSay(const char16_t* path) {
    if (!path) return false;
    CEtbTable t;
    if (!t.Load(path)) return false;
    static const char16_t* const kCols[16] = {u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H",
                                              u"I", u"J", u"K", u"L", u"M", u"N", u"O", u"P"};
    const int rows = std::min(t.GetRowCount(), kHelpSayRows);
    for (int row = 0; row < rows; ++row) {
        HelpSayRow& h = g_HelpSayTable[row];
        for (int c = 0; c < 16; ++c) h.values[c] = t.GetInt(row, 0, kCols[c]);
        plat::WcsCopy(h.text, kHelpSayTextUnits + 1, t.GetString(row, 0, u"Q"));
    }
    return true;
}
