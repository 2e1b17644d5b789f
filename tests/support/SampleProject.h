#pragma once
// The map projects of the sample data: the character select's scenery ("Data/Project/login.prj")
// and two small stages ("Data/Project/t1_s1.prj", "t1_s2.prj"), with their tile sets, grids,
// background pictures, sprites and motions, and the map environment file.
#include <filesystem>
#include <string>
#include <vector>

#include "support/ProjectFileWriter.h"

namespace fixture {

// A grid of width x height cells with solid ground (attribute 1, surface at the cell top) from
// row groundRow down, tiles 0-3 along it, and a wall column at each end.
std::vector<uint8_t> SampleGrid(int width, int height, int groundRow);

ProjectSpec SampleLoginProject();
ProjectSpec SampleStageProject();
// The login layout of the sample folder that scripts/run shows: as SampleLoginProject, but
// kRunLoginColumns cells (the screen's 1024 pixels) wide, with its floor pictures behind the
// scene's buttons. The tests of the map code keep SampleLoginProject.
constexpr int kRunLoginColumns = 32;
constexpr int kRunLoginGroundY = 529;
ProjectSpec SampleRunLoginProject();
std::vector<uint8_t> SampleRunLoginGrid();
// The scene draws its panels and marks before the tile layers, and some reach below the floor's
// top (y 512): the creation panel down to y 550, the empty slot's tag, the marks under the
// character slots (y 541) and under the new character. The floor's top two rows of tiles from
// kRunLoginPatchColumn on are therefore a picture of the back object layer instead
// (kRunLoginPatchBase, object kRunLoginPatchId), drawn before them.
constexpr int kRunLoginPatchColumn = 0, kRunLoginPatchRows = 2;
constexpr int32_t kRunLoginPatchId = 3109008;
inline constexpr char kRunLoginPatchBase[] = "/Data/OBJ/Object/loginfloor";
// The floor tile of a cell, and whether the cell lies in that picture instead.
int RunLoginFloorTile(int column, int row);
bool InRunLoginFloorPatch(int column, int row);
std::vector<uint8_t> SampleRunLoginFloorPatch();
// Writes it over the login layout of WriteSampleProjects, with the drawn pictures of the
// sample maps (WriteSampleScenery).
bool WriteSampleRunLogin(const std::filesystem::path& root);
// The small stage again as "t1_s2.prj" with a background that drifts scenery across it, a
// second NPC and an equipment NPC.
ProjectSpec SampleSceneryStageProject();
// A motion of the 24 actions the drifting scenery plays, one frame each.
std::vector<uint8_t> DriftMotion(const std::string& name);
// The entries of "Data/Project/proenv.env" for the three projects.
std::vector<ProjectEnvSpec> SampleProjectEnv();

// Writes both projects and every file they name under root.
bool WriteSampleProjects(const std::filesystem::path& root);

}  // namespace fixture
