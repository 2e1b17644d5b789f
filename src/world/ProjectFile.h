#pragma once
// Reading a map project file (.prj) into a staging copy. The whole file is checked before the
// project takes any of it: a negative count, one above a list's capacity, a background count
// above 1 or a file that ends early refuses the file with a log line, so that a bad file never
// leaves half a world behind. The lists are allocated as the project keeps them (exactly count
// records, or the list's capacity), so that taking them over moves only pointers.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "world/jProject.h"

namespace vd {
class ByteReader;
}

namespace prj {
// Bytes of each record in the file.
constexpr size_t kGateBytes = 160;
constexpr size_t kValueBytes = 16;
constexpr size_t kObjectDefinitionBytes = 425;
constexpr size_t kMonsterDefinitionBytes = 437;
constexpr size_t kNPCDefinitionBytes = 417;
constexpr size_t kOtherDefinitionBytes = 429;
constexpr size_t kEquipNPCDefinitionBytes = 446;
constexpr size_t kPlacementBytes = 37;
// A monster record without its points; each point adds 8.
constexpr size_t kMonsterRecordHeadBytes = 41;
constexpr size_t kPointBytes = 8;
// Widths of the text fields.
constexpr size_t kProjectNameBytes = 80;
constexpr size_t kFileNameBytes = 128;
constexpr size_t kPlacementNameBytes = 20;
// Capacities.
constexpr int kBackgroundNames = 1;
constexpr int kResourceNames = 300;
constexpr int kMonsterDefinitions = 100;
constexpr int kMonsterRecords = 60;
constexpr int kDefinitionPlacements = 100;  // placement lists B, C and D

// Capacity of the placement list of object pool 1-8 (0 for another number).
int ObjectPlacementCapacity(int pool);
}  // namespace prj

template <typename T>
struct RecordArray {
    std::unique_ptr<T[]> p;
    int32_t nCount = 0;
};

struct ProjectFileData {
    // Section 1.
    jString szName;
    int32_t nMapNumber = 0, nTheme = 0, nStage = 0;
    // Section 2.
    int32_t nBackgroundNameCount = 0;
    jString szBackgroundName;
    jString szTileDataName, szMapDataName;
    RecordArray<jString> SpriteNames, MotionNames;
    // Section 3.
    std::unique_ptr<jMapRecord> pMapRecord;
    // Sections 4-10: exactly count records (none for 0), definition list A at its capacity.
    RecordArray<GateArea> Gates;
    RecordArray<ProjectValueRecord> Values;
    RecordArray<ObjectDefinitionRecord> ObjectDefinitions;
    RecordArray<MonsterDefinitionRecord> DefinitionsA;
    RecordArray<NPCDefinitionRecord> DefinitionsB;
    RecordArray<OtherDefinitionRecord> DefinitionsC;
    RecordArray<EquipNPCDefinitionRecord> DefinitionsD;
    // Sections 11-22, each at its capacity: the object placements of pools 1-8 (index pool - 1)
    // with the extents of background layers 1, 2, 3 and 8, the monster list and lists B-D.
    RecordArray<PlacementRecord> Objects[8];
    RECT rcLayer[8] = {};
    RecordArray<MonsterPlacementRecord> Monsters;
    RecordArray<PlacementRecord> PlacementsB, PlacementsC, PlacementsD;
};

// The record readers: one record in file order at the reader's position. A read past the end
// marks the reader failed; the caller checks once per section.
void ReadGateRecord(vd::ByteReader& r, GateArea& out);
void ReadValueRecord(vd::ByteReader& r, ProjectValueRecord& out);
void ReadObjectDefinition(vd::ByteReader& r, ObjectDefinitionRecord& out);
void ReadDefinitionA(vd::ByteReader& r, MonsterDefinitionRecord& out);
void ReadDefinitionB(vd::ByteReader& r, NPCDefinitionRecord& out);
void ReadDefinitionC(vd::ByteReader& r, OtherDefinitionRecord& out);
void ReadDefinitionD(vd::ByteReader& r, EquipNPCDefinitionRecord& out);
void ReadPlacementRecord(vd::ByteReader& r, PlacementRecord& out);

// The name, map number, theme and stage at the start of a file; then everything after them.
// False, with a log line naming the section, when the bytes are refused.
bool ReadProjectHeader(vd::ByteReader& r, ProjectFileData& out);
bool ReadProjectBody(vd::ByteReader& r, ProjectFileData& out);
// The whole file image; false (with a log line naming the section) when it is refused.
bool ReadProjectFile(const uint8_t* data, size_t size, ProjectFileData& out);
