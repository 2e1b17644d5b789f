#pragma once
// Writer of map project files (.prj): the 22 sections in file order from readable values.
// Texts are narrow (client code page) and always end inside their field. Every list count can
// be forced to another value than the number of records, to write the broken files the reader
// must refuse.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

struct GateSpec {
    std::string name;
    std::array<int32_t, 4> rect{};  // left, top, right, bottom
    std::array<int32_t, 4> values{};
};

// The fields every definition list has; the writer puts them where each list keeps them.
struct DefinitionSpec {
    std::string name;
    int32_t id = 0;
    std::string sprite;
    std::string motion;
    int32_t action = 0;
    float speed = 0.0f;
    int32_t value = 0;  // the 16-bit value (object, monster lists), the first int otherwise
    uint8_t flag = 0;   // the ground flag or the list's flag byte
    // Definition list D only: the equipment item ids e1 to e11 (e1 the eyes, e4 the hair, e5 the
    // hat, e6 the dress, e8 the weapon ...); the file holds all but e10, which readers take as none.
    std::array<int32_t, 11> equipment{};
};

struct PlacementSpec {
    std::string name;
    int32_t kind = 0;
    int8_t direction = 1;
    float scale = 1.0f;
    int32_t x = 0;
    int32_t y = 0;
    std::vector<std::pair<int32_t, int32_t>> points;  // monster list only
    std::optional<int32_t> pointCount;
};

struct PlacementListSpec {
    int32_t width = 0, height = 0;  // background layers only
    std::vector<PlacementSpec> records;
    std::optional<int32_t> count;
};

struct ProjectSpec {
    std::string name = "project";
    int32_t mapNumber = 0, theme = 0, stage = 0;

    std::vector<std::string> backgroundNames;
    std::string tileData, mapData;
    std::vector<std::string> sprites, motions;
    std::optional<int32_t> backgroundNameCount, spriteCount, motionCount;

    int32_t mapKind = 1, mapWidth = 0, mapHeight = 0;
    std::string mapTileData, mapMapData;
    std::vector<std::string> mapBackgrounds;
    std::optional<int32_t> mapBackgroundCount;

    std::vector<GateSpec> gates;
    std::vector<std::array<int32_t, 4>> values;
    std::vector<DefinitionSpec> objectDefinitions, monsterDefinitions, npcDefinitions, otherDefinitions,
        equipNpcDefinitions;
    std::optional<int32_t> gateCount, valueCount, objectDefinitionCount, monsterDefinitionCount, npcDefinitionCount,
        otherDefinitionCount, equipNpcDefinitionCount;

    // Object placements of pools 1-8 (index pool - 1); pools 1, 2, 3 and 8 are background layers.
    PlacementListSpec objects[8];
    PlacementListSpec monsters, npcs, others, equipNpcs;
};

std::vector<uint8_t> WriteProjectFile(const ProjectSpec& spec);

// One entry of the map environment file: the project file name and its eight values.
struct ProjectEnvSpec {
    std::string name;
    std::array<int32_t, 8> values{};
};

// The map environment file: the count (the number of entries unless forced), then 64 bytes an
// entry.
std::vector<uint8_t> WriteProjectEnvFile(const std::vector<ProjectEnvSpec>& entries,
                                         std::optional<int32_t> count = std::nullopt);

}  // namespace fixture
