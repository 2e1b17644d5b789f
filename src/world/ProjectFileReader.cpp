// The record readers of the map project file and the checked reading of a whole file.
#include <climits>

#include "platform/ByteReader.h"
#include "core/CLog.h"
#include "media/device/MediaFile.h"
#include "world/ProjectFile.h"

namespace {

// A text field of n bytes as at most n wide characters (never more than a jString holds).
void ReadText(vd::ByteReader& r, size_t bytes, jString& out) {
    // The buffer is as long as the widest text field, so bytes must not exceed kFileNameBytes
    // (128); the 80 and 20 byte names use only its start.
    uint8_t raw[prj::kFileNameBytes] = {};
    r.ReadBytes(raw, bytes);
    const size_t cap = bytes + 1 < jString::kCapacity ? bytes + 1 : jString::kCapacity;
    out.Set(CodePageField(raw, bytes, cap).c_str());
}

bool SectionRead(const vd::ByteReader& r, const char* what) {
    if (r.Ok()) return true;
    g_Log.Write("project file refused: it ends inside %s", what);
    return false;
}

// A count of `what`: refused when negative, above the capacity (cap < 0: none) or larger than
// the records that what is left of the file could hold.
bool CheckCount(vd::ByteReader& r, const char* what, int32_t count, int cap, size_t recordBytes) {
    // After a failed read the count means nothing, so this comes first and the log reports the
    // early end instead of a wrong count.
    if (!r.Ok()) return SectionRead(r, what);
    if (count < 0 || (cap >= 0 && count > cap)) {
        g_Log.Write("project file refused: %s count %d is outside 0-%d", what, count, cap >= 0 ? cap : INT32_MAX);
        return false;
    }
    // Callers allocate by count right after this, so a count the remaining bytes cannot hold has
    // to be refused here: 3 gates need 480 bytes, and with 479 left the list is refused.
    if (!r.NeedItems(static_cast<uint64_t>(count), recordBytes)) {
        g_Log.Write("project file refused: %d records of %s do not fit in the %zu bytes left", count, what,
                    r.Remaining());
        return false;
    }
    return true;
}

// A list of count records: exactly count (none for 0) when capacity < 0, else capacity records.
template <typename T, typename ReadOne>
bool ReadList(vd::ByteReader& r, const char* what, int capacity, size_t recordBytes, RecordArray<T>& out,
              ReadOne readOne) {
    const int32_t count = r.I32();
    if (!CheckCount(r, what, count, capacity, recordBytes)) return false;
    // slots is what gets allocated, nCount what gets filled: 5 entries of definition list A give
    // 100 records, of which the last 95 keep their default state. With capacity -1 and count 0
    // nothing is allocated, and p stays null in a fresh ProjectFileData.
    const int32_t slots = capacity < 0 ? count : capacity;
    out.nCount = count;
    if (slots > 0) out.p = std::make_unique<T[]>(static_cast<size_t>(slots));
    for (int32_t i = 0; i < count; ++i) readOne(r, out.p[i]);
    return SectionRead(r, what);
}

bool ReadPlacements(vd::ByteReader& r, const char* what, int capacity, RECT* extent, RecordArray<PlacementRecord>& out) {
    const int32_t count = r.I32();
    // The extent lies between the count and the first record, so it has to be read before
    // CheckCount measures the bytes left for the records. The file holds only two numbers for it;
    // the left and top edges are set to 0.
    if (extent) {
        extent->left = extent->top = 0;
        extent->right = r.I32();
        extent->bottom = r.I32();
    }
    if (!CheckCount(r, what, count, capacity, prj::kPlacementBytes)) return false;
    out.nCount = count;
    out.p = std::make_unique<PlacementRecord[]>(static_cast<size_t>(capacity));
    for (int32_t i = 0; i < count; ++i) ReadPlacementRecord(r, out.p[i]);
    return SectionRead(r, what);
}

void ReadFileName(vd::ByteReader& r, jString& out) { ReadText(r, prj::kFileNameBytes, out); }

// What every definition record starts with: name, id, a value (not in list D), sprite and
// motion file names.
template <typename Definition>
void ReadDefinitionHead(vd::ByteReader& r, Definition& out, int32_t* value) {
    ReadFileName(r, out.szName);
    out.nId = r.I32();
    // Null skips no bytes: records of list D lack the field, so their head takes 388 bytes against
    // 392 for the others.
    if (value) *value = r.I32();
    ReadFileName(r, out.szSpriteName);
    ReadFileName(r, out.szMotionName);
}

// The fields a placement and a monster record share.
template <typename Record>
void ReadPlacementFields(vd::ByteReader& r, Record& out) {
    // The fields take 20 + 4 + 1 + 4 + 4 + 4 = 37 bytes, which is kPlacementBytes. A field added
    // or removed here must change that constant too, since CheckCount measures with it.
    ReadText(r, prj::kPlacementNameBytes, out.szName);
    out.nKind = r.I32();
    out.cDirection = r.I8();
    out.fScale = r.F32();
    out.nX = r.I32();
    out.nY = r.I32();
    out.pDefinition = nullptr;
}

}  // namespace

int prj::ObjectPlacementCapacity(int pool) {
    static constexpr int kCap[8] = {100, 100, 100, 200, 200, 100, 200, 100};
    // The range test keeps the index inside the table: pool 4 gives kCap[3], which is 200, while 0
    // or 9 gives 0 without reading it.
    return pool >= 1 && pool <= 8 ? kCap[pool - 1] : 0;
}

void ReadGateRecord(vd::ByteReader& r, GateArea& out) {
    ReadFileName(r, out.szName);
    out.rc.left = r.I32();
    out.rc.top = r.I32();
    out.rc.right = r.I32();
    out.rc.bottom = r.I32();
    for (int32_t& v : out.anValue) v = r.I32();
    // Not stored in the file: the name (128), the rectangle (16) and the values (16) already make
    // up the 160 bytes of a gate.
    out.nState = 0;
}

void ReadValueRecord(vd::ByteReader& r, ProjectValueRecord& out) {
    for (int32_t& v : out.anValue) v = r.I32();
}

void ReadObjectDefinition(vd::ByteReader& r, ObjectDefinitionRecord& out) {
    ReadDefinitionHead(r, out, &out.nValue);
    out.nAction = r.I32();
    out.fWalkSpeed = r.F32();
    out.nValue16 = r.I32();
    out.byGround = r.U8();
    // The head takes 392 bytes and the fields above 13; the rest of the 425 is kept as raw bytes,
    // which also brings the reader to the next record.
    r.ReadBytes(out.abReserved, sizeof out.abReserved);
}

// Compared with an object definition, nValue4, nByte1 and nByte2 add 12 bytes, hence 437 against
// 425. The last two are 32-bit in the file despite their names.
void ReadDefinitionA(vd::ByteReader& r, MonsterDefinitionRecord& out) {
    ReadDefinitionHead(r, out, &out.nValue);
    out.nAction = r.I32();
    out.fWalkSpeed = r.F32();
    out.nValue16 = r.I32();
    out.nValue4 = r.I32();
    out.byGround = r.U8();
    out.nByte1 = r.I32();
    out.nByte2 = r.I32();
    r.ReadBytes(out.abReserved, sizeof out.abReserved);
}

void ReadDefinitionB(vd::ByteReader& r, NPCDefinitionRecord& out) {
    ReadDefinitionHead(r, out, &out.nValue);
    out.nAction = r.I32();
    out.byValue = r.U8();
    out.sValue1 = r.I16();
    out.sValue2 = r.I16();
    out.nValue2 = r.I32();
    r.ReadBytes(out.abReserved, sizeof out.abReserved);
}

void ReadDefinitionC(vd::ByteReader& r, OtherDefinitionRecord& out) {
    ReadDefinitionHead(r, out, &out.nValue);
    out.nAction = r.I32();
    out.nInt1 = r.I32();
    out.fWalkSpeed = r.F32();
    out.nInt2 = r.I32();
    out.byGround = r.U8();
    r.ReadBytes(out.abReserved, sizeof out.abReserved);
}

// Unlike the other four definition readers, this one passes no value to the head and reads no
// reserved block at the end.
void ReadDefinitionD(vd::ByteReader& r, EquipNPCDefinitionRecord& out) {
    ReadDefinitionHead(r, out, nullptr);
    for (int32_t& v : out.anValue) v = r.I32();
    out.nValue1 = r.I32();
    out.nValue2 = r.I32();
    out.byValue1 = r.U8();
    out.sValue1 = r.I16();
    out.sValue2 = r.I16();
    out.nValue3 = r.I32();
    out.byValue2 = r.U8();
    out.nValue4 = r.I32();
}

void ReadPlacementRecord(vd::ByteReader& r, PlacementRecord& out) { ReadPlacementFields(r, out); }

// A monster record varies in length: 41 bytes, then 8 for each point, so one with 3 points takes
// 65. It returns a result, unlike the plain record readers, because its own count must be checked
// before the vector grows.
bool jProject::ReadPointListRecord(vd::ByteReader& r, MonsterPlacementRecord& out) {
    ReadPlacementFields(r, out);
    const int32_t points = r.I32();
    out.Points.clear();
    // The -1 sets no fixed limit, so only the bytes left in the file bound the resize below.
    if (!CheckCount(r, "the points of a monster record", points, -1, prj::kPointBytes)) return false;
    out.Points.resize(static_cast<size_t>(points));
    for (MonsterPoint& p : out.Points) {
        p.x = r.I32();
        p.y = r.I32();
    }
    return SectionRead(r, "a monster record");
}

bool ReadProjectHeader(vd::ByteReader& r, ProjectFileData& out) {
    ReadText(r, prj::kProjectNameBytes, out.szName);
    out.nMapNumber = r.I32();
    out.nTheme = r.I32();
    out.nStage = r.I32();
    return SectionRead(r, "the header");
}

bool ReadProjectFile(const uint8_t* data, size_t size, ProjectFileData& out) {
    vd::ByteReader r(data, size);
    // Nothing of an earlier file survives in out. After a refusal it still holds the sections read
    // until then, so the caller must use it only when the result is true.
    out = ProjectFileData{};
    return ReadProjectHeader(r, out) && ReadProjectBody(r, out);
}

// The sections are read without markers or offsets: each starts where the one before ended, so the
// order of the calls is the file format. The first refusal ends the reading, since every later
// position depends on it.
bool ReadProjectBody(vd::ByteReader& r, ProjectFileData& out) {
    // 2. Resource names.
    const int32_t backgrounds = r.I32();
    if (!CheckCount(r, "background names", backgrounds, prj::kBackgroundNames, prj::kFileNameBytes)) return false;
    out.nBackgroundNameCount = backgrounds;
    // With a count of 0 the file has no bytes for this name; reading one anyway would swallow the
    // tile data name.
    if (backgrounds == 1) ReadFileName(r, out.szBackgroundName);
    ReadFileName(r, out.szTileDataName);
    ReadFileName(r, out.szMapDataName);
    if (!SectionRead(r, "the resource names")) return false;
    if (!ReadList(r, "sprite names", prj::kResourceNames, prj::kFileNameBytes, out.SpriteNames, ReadFileName))
        return false;
    if (!ReadList(r, "motion names", prj::kResourceNames, prj::kFileNameBytes, out.MotionNames, ReadFileName))
        return false;

    // 3. Map header record.
    out.pMapRecord = std::make_unique<jMapRecord>();
    jMapRecord& map = *out.pMapRecord;
    map.nKind = r.I32();
    map.nWidth = r.I32();
    map.nHeight = r.I32();
    ReadFileName(r, map.szTileDataName);
    ReadFileName(r, map.szMapDataName);
    map.nBackgroundCount = r.I32();
    // More than one name would put the rest of the file out of step.
    if (!CheckCount(r, "map backgrounds", map.nBackgroundCount, prj::kBackgroundNames, prj::kFileNameBytes))
        return false;
    for (int i = 0; i < map.nBackgroundCount; ++i) {
        ReadFileName(r, map.szBackgroundNames[i]);
        map.szBackgroundName = map.szBackgroundNames[i];
    }
    if (!SectionRead(r, "the map header")) return false;

    // 4-10. Gates, values and the definition lists.
    if (!ReadList(r, "gates", -1, prj::kGateBytes, out.Gates, ReadGateRecord)) return false;
    if (!ReadList(r, "values", -1, prj::kValueBytes, out.Values, ReadValueRecord)) return false;
    if (!ReadList(r, "object definitions", -1, prj::kObjectDefinitionBytes, out.ObjectDefinitions,
                  ReadObjectDefinition))
        return false;
    if (!ReadList(r, "definition list A", prj::kMonsterDefinitions, prj::kMonsterDefinitionBytes, out.DefinitionsA,
                  ReadDefinitionA))
        return false;
    if (!ReadList(r, "definition list B", -1, prj::kNPCDefinitionBytes, out.DefinitionsB, ReadDefinitionB))
        return false;
    if (!ReadList(r, "definition list C", -1, prj::kOtherDefinitionBytes, out.DefinitionsC, ReadDefinitionC))
        return false;
    if (!ReadList(r, "definition list D", -1, prj::kEquipNPCDefinitionBytes, out.DefinitionsD, ReadDefinitionD))
        return false;

    // 11-16. Background layers 1-3, placement lists 4-6.
    static const char* const kObjectLists[8] = {"background layer 1", "background layer 2", "background layer 3",
                                                "placement list 4",   "placement list 5",   "placement list 6",
                                                "placement list 7",   "background layer 8"};
    // Only layers 1-3 of these six carry an extent. Asking for one in lists 4-6 would take the
    // first 8 bytes of their records for it. Lists 7 and 8 are left out because they stand at the
    // end of the file.
    for (int pool = 1; pool <= 6; ++pool)
        if (!ReadPlacements(r, kObjectLists[pool - 1], prj::ObjectPlacementCapacity(pool),
                            pool <= 3 ? &out.rcLayer[pool - 1] : nullptr, out.Objects[pool - 1]))
            return false;

    // 17. Monster list.
    const int32_t monsters = r.I32();
    // 41 bytes is the least a record can take, so this is only a lower bound; ReadPointListRecord
    // checks the points of each record as it reaches them.
    if (!CheckCount(r, "the monster list", monsters, prj::kMonsterRecords, prj::kMonsterRecordHeadBytes)) return false;
    out.Monsters.nCount = monsters;
    out.Monsters.p = std::make_unique<MonsterPlacementRecord[]>(prj::kMonsterRecords);
    for (int32_t i = 0; i < monsters; ++i)
        if (!jProject::ReadPointListRecord(r, out.Monsters.p[i])) return false;

    // 18-22. Placement lists B, C and D, placement list 7, background layer 8.
    if (!ReadPlacements(r, "placement list B", prj::kDefinitionPlacements, nullptr, out.PlacementsB)) return false;
    if (!ReadPlacements(r, "placement list C", prj::kDefinitionPlacements, nullptr, out.PlacementsC)) return false;
    if (!ReadPlacements(r, "placement list D", prj::kDefinitionPlacements, nullptr, out.PlacementsD)) return false;
    if (!ReadPlacements(r, kObjectLists[6], prj::ObjectPlacementCapacity(7), nullptr, out.Objects[6])) return false;
    // Layer 8 is the fourth list with an extent; rcLayer[3] to rcLayer[6] are never read from the
    // file and stay zero.
    return ReadPlacements(r, kObjectLists[7], prj::ObjectPlacementCapacity(8), &out.rcLayer[7], out.Objects[7]);
}
