#include "support/SampleProject.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/FixtureDir.h"
#include "support/GridFileWriter.h"
#include "support/MotionWriter.h"
#include "support/SampleDressedGuard.h"
#include "support/SampleScenery.h"
#include "support/SpriteWriter.h"

namespace fixture {

std::vector<uint8_t> SampleGrid(int width, int height, int groundRow) {
    std::vector<GridCellSpec> cells;
    for (int c = 0; c < width; ++c)
        for (int r = groundRow; r < height; ++r) cells.push_back({1, c, r, (c + r) % 4, 1, r == groundRow ? 0 : -1});
    for (int r = 0; r < groundRow; ++r) {
        cells.push_back({1, 0, r, 3, 4, -1});
        cells.push_back({1, width - 1, r, 3, 4, -1});
    }
    return WriteGridFile(width, height, cells);
}

namespace {

// A tile sheet of four 32 x 32 tiles in one row of 32 (the sheet is 1024 pixels wide). The
// pixels are A1R5G5B5: each colour carries the opaque bit.
std::vector<uint8_t> SampleTileSet() {
    static const uint16_t kColours[4] = {0xC208, 0xEB4D, 0xB186, 0x8410};
    std::vector<uint16_t> px(1024 * 32, 0xF81F);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 128; ++x) px[static_cast<size_t>(y) * 1024 + x] = kColours[x / 32];
    const ImageRecord sheet = Image16(1, 1024, 32, px);
    return WriteTileFile(1, &sheet);
}

// A sprite whose stored name is the name the records use for it, and a one-action motion.
std::vector<uint8_t> TwoLookSprite(const std::string& name, uint16_t pixel, int w, int h) {
    FrameRecord f;
    f.body = {{0, 0, w, h}};
    f.hasImage = true;
    f.image = Image16(1, w, h, std::vector<uint16_t>(static_cast<size_t>(w) * h, pixel));
    return WriteSprite(name, name, {f, f});
}

}  // namespace

std::vector<uint8_t> DriftMotion(const std::string& name) {
    MotionRecord m;
    m.name = name;
    for (int i = 0; i < 24; ++i) m.actions.push_back({i, "drift" + std::to_string(i), {Frame(6, i % 2)}});
    return WriteMotion(m);
}

namespace {

struct ProjectSampleFile {
    std::string name;  // as the project names it, from the data folder "."
    std::vector<uint8_t> bytes;
};

std::vector<ProjectSampleFile> SampleFiles() {
    std::vector<ProjectSampleFile> files;
    files.push_back({"/Data/Map/login.til", SampleTileSet()});
    files.push_back({"/Data/Map/login.map", SampleGrid(40, 24, 19)});
    files.push_back({"/Data/Map/t1_s1.til", SampleTileSet()});
    files.push_back({"/Data/Map/t1_s1.map", SampleGrid(64, 24, 20)});
    files.push_back({"/Data/Map/t1_1.bg", WriteImageRecord(Image16(1, 64, 48, std::vector<uint16_t>(64 * 48, 0x9CE7)))});
    files.push_back({"/Data/Map/login_bg.bg", WriteImageRecord(Image16(1, 64, 48, std::vector<uint16_t>(64 * 48, 0xA945)))});
    const struct {
        const char* base;
        uint16_t pixel;
        int w, h;
    } sprites[] = {
        {"/Data/OBJ/Object/tree", 0x83E0, 48, 96},  {"/Data/OBJ/Object/cloud", 0xFFFF, 64, 24},
        {"/Data/OBJ/Object/lamp", 0xFFE0, 16, 48},  {"/Data/OBJ/Monster/M000101", 0xF800, 40, 40},
        {"/Data/OBJ/NPC/guard", 0x801F, 32, 64},    {"/Data/OBJ/Other/chest", 0xA145, 32, 24},
        {kSampleGuardFigure, 0x801F, 24, 48},       {kSampleGuardTalkPoint, 0x0000, 24, 48},
    };
    for (const auto& s : sprites) {
        const std::string spr = std::string(s.base) + ".spr", mot = std::string(s.base) + ".mot";
        files.push_back({spr, TwoLookSprite(spr, s.pixel, s.w, s.h)});
        files.push_back({mot, SimpleMotion({Frame(6, 0), Frame(6, 1)}, mot)});
    }
    files.push_back({"/Data/OBJ/Object/drift.spr", TwoLookSprite("/Data/OBJ/Object/drift.spr", 0xEF7D, 64, 24)});
    files.push_back({"/Data/OBJ/Object/drift.mot", DriftMotion("/Data/OBJ/Object/drift.mot")});
    return files;
}

DefinitionSpec Definition(const std::string& name, int32_t id, const std::string& base, uint8_t flag = 0) {
    DefinitionSpec d;
    d.name = name;
    d.id = id;
    d.sprite = base + ".spr";
    d.motion = base + ".mot";
    d.flag = flag;
    return d;
}

PlacementSpec SampleProjectAt(const std::string& name, int32_t kind, int32_t x, int32_t y, int8_t direction = 1) {
    PlacementSpec p;
    p.name = name;
    p.kind = kind;
    p.x = x;
    p.y = y;
    p.direction = direction;
    return p;
}

}  // namespace

ProjectSpec SampleLoginProject() {
    ProjectSpec s;
    s.name = "login";
    s.mapNumber = 0;
    s.theme = -1;  // the character select builds no minimap
    s.stage = -1;
    s.backgroundNames = {"/Data/Map/login_bg.bg"};
    s.tileData = "/Data/Map/login.til";
    s.mapData = "/Data/Map/login.map";
    s.sprites = {"/Data/OBJ/Object/tree.spr", "/Data/OBJ/Object/cloud.spr", "/Data/OBJ/Object/lamp.spr"};
    s.motions = {"/Data/OBJ/Object/tree.mot", "/Data/OBJ/Object/cloud.mot", "/Data/OBJ/Object/lamp.mot"};
    s.mapKind = 1;
    s.mapWidth = 40 * 32;
    s.mapHeight = 24 * 32;
    s.mapTileData = s.tileData;
    s.mapMapData = s.mapData;
    s.mapBackgrounds = {"/Data/Map/login_bg.bg"};
    s.objectDefinitions = {Definition("tree", 3100001, "/Data/OBJ/Object/tree", 1),
                           Definition("cloud", 3109007, "/Data/OBJ/Object/cloud"),
                           Definition("lamp", 3100002, "/Data/OBJ/Object/lamp", 1)};
    s.objects[0] = {1280, 768, {SampleProjectAt("cloud", 3109007, 120, 80), SampleProjectAt("cloud", 3109007, 700, 120)}, {}};
    s.objects[1] = {1280, 768, {}, {}};
    s.objects[2] = {1280, 768, {}, {}};
    s.objects[3] = {0, 0, {SampleProjectAt("tree", 3100001, 200, 608), SampleProjectAt("tree", 3100001, 980, 608, -1)}, {}};
    s.objects[6] = {0, 0, {SampleProjectAt("lamp", 3100002, 520, 608)}, {}};
    s.objects[7] = {1280, 768, {}, {}};
    return s;
}

ProjectSpec SampleRunLoginProject() {
    ProjectSpec s = SampleLoginProject();
    // As wide as the 1024-pixel screen: the server list moves the camera to (100, 100), and
    // only a map no wider than the screen holds it at 0, where the buttons meet their panels.
    s.mapWidth = kRunLoginColumns * 32;
    for (int layer : {0, 1, 2, 7}) s.objects[layer].width = s.mapWidth;
    // The trees stand in the floor's grass at the screen's edges, clear of the page arrows (180
    // and 890); the lamp, drawn over everything the scene draws, stands on the ground between the
    // left page arrow and the first character slot (330), clear of the channel list's panel
    // (390-648).
    s.objects[3].records = {SampleProjectAt("tree", 3100001, 80, kRunLoginGroundY - 5), SampleProjectAt("tree", 3100001, 960, kRunLoginGroundY - 5, -1)};
    s.objects[6].records = {SampleProjectAt("lamp", 3100002, 250, kRunLoginGroundY)};
    // The floor's top is a picture of the back layer, which the scene draws before its panels
    // and marks, instead of tiles, which it draws after them.
    const std::string patch = kRunLoginPatchBase;
    s.sprites.push_back(patch + ".spr");
    s.motions.push_back(patch + ".mot");
    s.objectDefinitions.push_back(Definition("floor", kRunLoginPatchId, patch));
    const int patchW = (kRunLoginColumns - kRunLoginPatchColumn) * 32, patchH = kRunLoginPatchRows * 32;
    s.objects[2].records = {SampleProjectAt("floor", kRunLoginPatchId, kRunLoginPatchColumn * 32 + patchW / 2,
                               kRunLoginGroundY / 32 * 32 + patchH / 2)};
    return s;
}

int RunLoginFloorTile(int column, int row) {
    return row == kRunLoginGroundY / 32 ? kGrassTile : 1 + (column + row) % 3;
}

bool InRunLoginFloorPatch(int column, int row) {
    return column >= kRunLoginPatchColumn && row >= kRunLoginGroundY / 32 && row < kRunLoginGroundY / 32 + kRunLoginPatchRows;
}

std::vector<uint8_t> SampleRunLoginFloorPatch() {
    const int w = (kRunLoginColumns - kRunLoginPatchColumn) * 32, h = kRunLoginPatchRows * 32;
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (int c = kRunLoginPatchColumn; c < kRunLoginColumns; ++c)
        for (int r = 0; r < kRunLoginPatchRows; ++r) {
            const std::vector<uint32_t> tile = FloorTile("grass", RunLoginFloorTile(c, kRunLoginGroundY / 32 + r));
            for (int y = 0; y < 32; ++y)
                std::copy_n(tile.begin() + y * 32, 32,
                            px.begin() + static_cast<ptrdiff_t>(r * 32 + y) * w + (c - kRunLoginPatchColumn) * 32);
        }
    FrameRecord f;
    f.body = {{0, 0, w, h}};
    f.hasImage = true;
    f.image = Image32(w, h, px);
    return WriteSprite(kRunLoginPatchBase + std::string(".spr"), kRunLoginPatchBase + std::string(".spr"), {f, f});
}

std::vector<uint8_t> SampleRunLoginGrid() {
    // The ground (attribute 1) has its surface at kRunLoginGroundY, the feet of the figures
    // in the character slots, whose boxes reach down to y 534; its pictures below its top two
    // rows (a back-layer picture) lie in tile layer 2, which the scene draws before its
    // buttons: the buttons of the bottom row lie over the floor, not under it.
    std::vector<GridCellSpec> cells;
    const int groundRow = kRunLoginGroundY / 32, rows = 24;
    for (int c = 0; c < kRunLoginColumns; ++c)
        for (int r = groundRow; r < rows; ++r) {
            cells.push_back({1, c, r, -1, 1, r == groundRow ? kRunLoginGroundY % 32 : -1});
            if (!InRunLoginFloorPatch(c, r)) cells.push_back({2, c, r, RunLoginFloorTile(c, r), -1, -1});
        }
    for (int r = 0; r < groundRow; ++r) {
        cells.push_back({1, 0, r, -1, 4, -1});
        cells.push_back({1, kRunLoginColumns - 1, r, -1, 4, -1});
    }
    return WriteGridFile(kRunLoginColumns, rows, cells);
}

bool WriteSampleRunLogin(const std::filesystem::path& root) {
    try {
        WriteAll(root / "Data/Map/login.map", SampleRunLoginGrid());
        WriteAll(root / "Data/Project/login.prj", WriteProjectFile(SampleRunLoginProject()));
        const std::string patch = kRunLoginPatchBase;
        WriteAll(root / (patch.substr(1) + ".spr"), SampleRunLoginFloorPatch());
        WriteAll(root / (patch.substr(1) + ".mot"), SimpleMotion({Frame(6, 0), Frame(6, 1)}, patch + ".mot"));
    } catch (const std::exception&) {
        return false;
    }
    // Its things stand on their places only with the motions of the drawn pictures.
    return WriteSampleScenery(root);
}

ProjectSpec SampleStageProject() {
    ProjectSpec s;
    s.name = "first stage";
    s.mapNumber = 101;
    s.theme = 1;
    s.stage = 1;
    s.tileData = "/Data/Map/t1_s1.til";
    s.mapData = "/Data/Map/t1_s1.map";
    s.sprites = {"/Data/OBJ/Object/tree.spr"};
    s.motions = {"/Data/OBJ/Object/tree.mot"};
    s.mapKind = 1;
    s.mapWidth = 64 * 32;
    s.mapHeight = 24 * 32;
    s.mapTileData = s.tileData;
    s.mapMapData = s.mapData;
    s.gates = {{"to login", {1960, 560, 2020, 640}, {1, 2, 0, 0}}};
    s.objectDefinitions = {Definition("tree", 3100001, "/Data/OBJ/Object/tree", 1)};
    s.monsterDefinitions = {Definition("M000101", 1000101, "/Data/OBJ/Monster/M000101", 1)};
    s.npcDefinitions = {Definition("guard", 2000001, "/Data/OBJ/NPC/guard")};
    s.otherDefinitions = {Definition("chest", 4000001, "/Data/OBJ/Other/chest", 1)};
    s.objects[3] = {0, 0, {SampleProjectAt("tree", 3100001, 300, 640), SampleProjectAt("tree", 3100001, 1500, 640)}, {}};
    PlacementSpec monster = SampleProjectAt("M000101", 1000101, 800, 640);
    monster.points = {{700, 640}, {900, 640}};
    s.monsters.records = {monster};
    s.npcs.records = {SampleProjectAt("guard", 2000001, 120, 640)};
    s.others.records = {SampleProjectAt("chest", 4000001, 1100, 640)};
    return s;
}

ProjectSpec SampleSceneryStageProject() {
    ProjectSpec s = SampleStageProject();
    s.name = "second stage";
    s.mapNumber = 102;
    s.stage = 2;
    // Layer 1 wider than 1,024 pixels and a background listed for drifting scenery.
    s.backgroundNames = {"\\Data\\Map\\t1_1.bg"};
    s.mapBackgrounds = s.backgroundNames;
    s.objectDefinitions.push_back(Definition("drift", 3109007, "/Data/OBJ/Object/drift"));
    s.objects[0] = {2048, 768, {}, {}};
    // A tree that swings in the wind among the two of the first stage.
    s.objectDefinitions.push_back(Definition("swaying tree", 3146001, "/Data/OBJ/Object/tree", 1));
    s.objects[3].records.push_back(SampleProjectAt("swaying tree", 3146001, 900, 640));
    // The dressed guard wears his coat (e6), helmet (e5), spear (e8) and eyes (e1) over a bare
    // figure.
    DefinitionSpec dressed = Definition(kSampleGuardName, kSampleGuardKind, kSampleGuardFigure);
    dressed.equipment[0] = kSampleGuardEyes;
    dressed.equipment[4] = kSampleGuardHelmet;
    dressed.equipment[5] = kSampleGuardCoat;
    dressed.equipment[7] = kSampleGuardSpear;
    s.equipNpcDefinitions = {dressed};
    s.equipNpcs.records = {SampleProjectAt(kSampleGuardName, kSampleGuardKind, kSampleGuardX, 640, -1)};
    s.npcs.records.push_back(SampleProjectAt("guard", 2000001, 400, 640, -1));
    // The talk key and a click find plain NPCs only: a plain one of the dressed guard's id,
    // standing in his figure's box where he stands, is what they find, and his id then names
    // him, since equipment NPCs are placed after the plain ones and the later of one id holds
    // the registry. Its picture shows nothing, so that only the dressed figure is seen there.
    s.npcDefinitions.push_back(Definition("guard post", kSampleGuardKind, kSampleGuardTalkPoint));
    s.npcs.records.push_back(SampleProjectAt("guard post", kSampleGuardKind, kSampleGuardX, 640, -1));
    return s;
}

std::vector<ProjectEnvSpec> SampleProjectEnv() {
    return {{"login.prj", {0, 0, 0}}, {"t1_s1.prj", {1, 0, 0}}, {"t1_s2.prj", {3, 1, 2}}};
}

bool WriteSampleProjects(const std::filesystem::path& root) {
    try {
        for (const ProjectSampleFile& f : SampleFiles()) WriteAll(root / f.name.substr(1), f.bytes);
        WriteAll(root / "Data/Project/login.prj", WriteProjectFile(SampleLoginProject()));
        WriteAll(root / "Data/Project/t1_s1.prj", WriteProjectFile(SampleStageProject()));
        WriteAll(root / "Data/Project/t1_s2.prj", WriteProjectFile(SampleSceneryStageProject()));
        WriteAll(root / "Data/Project/proenv.env", WriteProjectEnvFile(SampleProjectEnv()));
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

}  // namespace fixture
