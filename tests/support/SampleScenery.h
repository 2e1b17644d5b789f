#pragma once
// The sample maps' own pictures drawn so that each looks like what it is: a sky behind the login
// map, grass over earth for its floor and stone for the first stage's, trees with trunks and
// crowns, clouds, a lamp on its post, a slime of a monster, a guard with his spear, a chest, an
// elder with her staff, the pedlar with his pack, Tilda with her lantern and a portal's arch.
// They replace the plain blocks of the map fixtures in the sample folder that scripts/run shows,
// under the same names and sizes; the map tests keep the blocks.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fixture {

// The pixels (0xAARRGGBB, row by row, 0 clear) of frame `frame` of the named thing, w x h as the
// map fixtures give it. Known names: "tree", "cloud", "lamp", "slime", "guard", "chest",
// "elder", "pedlar", "tilda", "portal".
std::vector<uint32_t> SceneryLook(const std::string& thing, int frame, int w, int h);
// The four 32 x 32 tiles of a floor: "grass" (tile 0 the grass edge, 1-3 earth) or "stone".
std::vector<uint32_t> FloorTile(const std::string& floor, int tile);
// The login map's sky, w x h, light towards its foot.
std::vector<uint32_t> SkyLook(int w, int h);

// The pictures (paths without the .spr / .mot ending) of the pedlar and of Tilda, and the colours
// that only their figures wear: his coat and his pack, her dress.
constexpr char kSamplePedlarFigure[] = "/Data/OBJ/NPC/pedlar";
constexpr char kSampleTildaFigure[] = "/Data/OBJ/NPC/festival";
constexpr uint32_t kSamplePedlarCoatRgb = 0x2A6F9E, kSamplePedlarPackRgb = 0xC89858, kSampleTildaDressRgb = 0xD8406A;
// The elder's robe, as her figure wears it.
constexpr uint32_t kSampleElderRobeRgb = 0x2E7D52;

// The login map's floor: grass along its surface row, earth below.
constexpr int kGrassTile = 0;

// Writes the drawn pictures over the sample projects' plain ones under root, with the motions
// that stand the things on their places.
bool WriteSampleScenery(const std::filesystem::path& root);

}  // namespace fixture
