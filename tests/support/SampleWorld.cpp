#include "support/SampleWorld.h"

#include <algorithm>
#include <system_error>
#include <utility>
#include <vector>

#include "support/FixtureDir.h"
#include "support/SampleDressedGuard.h"
#include "support/SampleElderTrades.h"
#include "support/SampleFigures.h"
#include "support/SampleEventNpc.h"
#include "support/SampleProject.h"
#include "support/SampleScenery.h"
#include "support/SampleTutorialMap.h"
#include "support/GameFraming.h"
#include "support/QuestMessages.h"
#include "support/SampleMonsterFight.h"
#include "support/ScriptWriter.h"
#include "support/SampleStoreNpc.h"

namespace fixture {
namespace {

constexpr int32_t kPortalObject = 3100003;
const char kPortalBase[] = "/Data/OBJ/Object/portal";

DefinitionSpec WorldDefinition(const std::string& name, int32_t id, const std::string& base, uint8_t flag) {
    DefinitionSpec d;
    d.name = name;
    d.id = id;
    d.sprite = base + ".spr";
    d.motion = base + ".mot";
    d.flag = flag;
    return d;
}

PlacementSpec WorldPlacement(const std::string& name, int32_t kind, int32_t x, int32_t y) {
    PlacementSpec p;
    p.name = name;
    p.kind = kind;
    p.x = x;
    p.y = y;
    return p;
}

// The portals of the stage (theme, stage) as its gates, each with the arch that shows where it
// is standing at the middle of its box on the ground.
void AddWorldPortals(ProjectSpec& s) {
    const int ground = SampleGroundY(s.theme, s.stage);
    s.gates.clear();
    s.sprites.push_back(std::string(kPortalBase) + ".spr");
    s.motions.push_back(std::string(kPortalBase) + ".mot");
    s.objectDefinitions.push_back(WorldDefinition("portal", kPortalObject, kPortalBase, 1));
    for (const SamplePortal& p : SampleRunPortals()) {
        if (p.theme != s.theme || p.stage != s.stage) continue;
        s.gates.push_back({"to " + std::to_string(p.toTheme) + "/" + std::to_string(p.toStage),
                           {p.left, p.top, p.right, p.bottom},
                           {p.toTheme, p.toStage, p.toX, p.toY}});
        s.objects[3].records.push_back(WorldPlacement("portal", kPortalObject, (p.left + p.right) / 2, ground));
    }
}

}  // namespace

const std::vector<SamplePortal>& SampleRunPortals() {
    // The boxes reach a little below the ground (640) so that a player standing on it is inside,
    // and on to the map's end, so that one who walks up to the wall stands in the portal; each
    // target point lies on its map's ground outside that map's own portal.
    static const std::vector<SamplePortal> portals = {
        {1, 1, 1940, 560, 2047, 660, 1, 2, 200, 640},
        {1, 2, 0, 560, 110, 660, 1, 1, 1860, 640},
        // The sample dungeon floor's way out, back to the first field.
        {2001, 1, 0, 560, 110, 660, 1, 1, 1860, 640},
        // The sample mall: a portal a few steps east of where the player enters the first field,
        // and the mall's own way back to the entry point (the shop's exit button warps too).
        {1, 1, kSampleMallPortalLeft, 560, kSampleMallPortalLeft + 80, 660, kSampleMallTheme, kSampleMallStage,
         kSampleMallEntryX, kSampleMallGroundY},
        {kSampleMallTheme, kSampleMallStage, 1940, kSampleMallGroundY - 80, 2047, kSampleMallGroundY + 20, 1, 1, 600, 640},
        // The tutorial map: from the second field's east end, and back from its west end.
        {1, 2, 1940, 560, 2047, 660, kSampleTutorialTheme, kSampleTutorialStage, 300, kSampleTutorialGroundY},
        {kSampleTutorialTheme, kSampleTutorialStage, 0, kSampleTutorialGroundY - 80, 110, kSampleTutorialGroundY + 20,
         1, 2, 1860, 640},
        // The quiz hall: from the first field, and back from the hall's east end.
        {1, 1, kSampleQuizHallPortalLeft, 560, kSampleQuizHallPortalLeft + 80, 660, kSampleQuizHallTheme,
         kSampleQuizHallStage, 300, 640},
        {kSampleQuizHallTheme, kSampleQuizHallStage, 1940, 560, 2047, 660, 1, 1, 1300, 640},
        // The faction war's map: from the middle of the second field, and back from its east end.
        {1, 2, kSampleWarPortalLeft, 560, kSampleWarPortalLeft + 80, 660, kSampleWarTheme, kSampleWarStage, 300, 640},
        {kSampleWarTheme, kSampleWarStage, 1940, 560, 2047, 660, 1, 2, 1200, 640},
    };
    return portals;
}

int SampleGroundY(int theme, int stage) {
    if (theme == kSampleMallTheme && (stage == kSampleMallStage || stage == kSampleMallSecondStage))
        return kSampleMallGroundY;
    if (theme == kSampleTutorialTheme && stage == kSampleTutorialStage) return kSampleTutorialGroundY;
    return 32 * kSampleFieldGroundRow;
}

int SampleGroundScreenY(int theme, int stage) {
    const bool mall = theme == kSampleMallTheme && (stage == kSampleMallStage || stage == kSampleMallSecondStage);
    const bool tutorial = theme == kSampleTutorialTheme && stage == kSampleTutorialStage;
    const int rows = mall ? kSampleMallRows : tutorial ? kSampleTutorialRows : kSampleFieldRows;
    return GroundScreenYOf(SampleGroundY(theme, stage), rows);
}

bool IsSampleRunMap(int theme, int stage) {
    return (theme == 1 && (stage == 1 || stage == 2)) || (theme == 2001 && stage == 1) ||
           (theme == kSampleMallTheme && (stage == kSampleMallStage || stage == kSampleMallSecondStage)) ||
           (theme == kSampleTutorialTheme && stage == kSampleTutorialStage) ||
           (theme == kSampleQuizHallTheme && stage == kSampleQuizHallStage) ||
           (theme == kSampleWarTheme && stage == kSampleWarStage);
}

namespace {
// A stage of the sample world on the fields' map, taller than the map tests' own.
ProjectSpec OnTheFieldsMap(ProjectSpec s) {
    s.mapHeight = kSampleFieldRows * 32;
    return s;
}
}  // namespace

ProjectSpec SampleRunFirstStage() {
    ProjectSpec s = OnTheFieldsMap(SampleStageProject());
    // Under the same sky as the login map.
    s.backgroundNames = {"/Data/Map/t1_1.bg"};
    s.mapBackgrounds = s.backgroundNames;
    AddWorldPortals(s);
    // The sample NPC stands between the guard and the point the player enters at (600).
    s.npcDefinitions.push_back(WorldDefinition(kSampleNpcName, kSampleNpcKind, "/Data/OBJ/NPC/elder", 0));
    s.npcs.records.push_back(WorldPlacement(kSampleNpcName, kSampleNpcKind, kSampleNpcX, 640));
    // The event NPC west of the guard, in her own figure.
    s.npcDefinitions.push_back(WorldDefinition(kSampleEventNpcName, kSampleEventNpcKind, kSampleTildaFigure, 0));
    s.npcs.records.push_back(WorldPlacement(kSampleEventNpcName, kSampleEventNpcKind, kSampleEventNpcX, 640));
    // The pedlar stands between the sample NPC and the entry point.
    AddSampleStoreNpc(s);
    return s;
}

ProjectSpec SampleRunSecondStage() {
    ProjectSpec s = OnTheFieldsMap(SampleSceneryStageProject());
    AddWorldPortals(s);
    return s;
}

ProjectSpec SampleRunDungeonFloor() {
    ProjectSpec s = OnTheFieldsMap(SampleSceneryStageProject());
    s.theme = 2001;
    s.stage = 1;
    AddWorldPortals(s);
    return s;
}

namespace {
ProjectSpec SampleMallProjectOf(int16_t stage) {
    ProjectSpec s = SampleSceneryStageProject();
    s.name = "mall";
    s.theme = kSampleMallTheme;
    s.stage = stage;
    s.mapData = s.mapMapData = stage == kSampleMallStage ? kSampleMallMap : kSampleMallSecondMap;
    if (stage != kSampleMallStage) s.mapWidth = kSampleMallSecondMapW;
    // Nobody and nothing stands in the mall: the shop covers the screen but for its try-on window.
    s.monsters.records.clear();
    s.npcs.records.clear();
    s.equipNpcs.records.clear();
    s.others.records.clear();
    s.objects[3].records.clear();
    AddWorldPortals(s);
    return s;
}
}  // namespace

ProjectSpec SampleRunMall() { return SampleMallProjectOf(kSampleMallStage); }
ProjectSpec SampleRunMallSecondStage() { return SampleMallProjectOf(kSampleMallSecondStage); }

ProjectSpec SampleRunQuizHall() {
    ProjectSpec s = OnTheFieldsMap(SampleSceneryStageProject());
    s.name = "quiz hall";
    s.theme = kSampleQuizHallTheme;
    s.stage = kSampleQuizHallStage;
    // An empty hall: the players run between its O and X sides. The dressed guard stays, and
    // with him the plain NPC of his id at his place, by which he is talked to.
    s.monsters.records.clear();
    std::erase_if(s.npcs.records, [&s](const PlacementSpec& npc) {
        return std::none_of(s.equipNpcs.records.begin(), s.equipNpcs.records.end(),
                            [&npc](const PlacementSpec& dressed) { return dressed.kind == npc.kind; });
    });
    s.others.records.clear();
    AddWorldPortals(s);
    return s;
}

ProjectSpec SampleRunWarMap() {
    ProjectSpec s = OnTheFieldsMap(SampleSceneryStageProject());
    s.name = "war";
    s.theme = kSampleWarTheme;
    s.stage = kSampleWarStage;
    AddWorldPortals(s);
    return s;
}

ProjectSpec SampleRunTutorialMap() {
    ProjectSpec s = SampleStageProject();
    s.name = "tutorial field";
    s.mapNumber = 191;
    s.theme = kSampleTutorialTheme;
    s.stage = kSampleTutorialStage;
    s.mapData = s.mapMapData = "/Data/Map/t1_s91.map";
    s.mapWidth = kSampleTutorialColumns * 32;
    s.mapHeight = kSampleTutorialRows * 32;
    s.backgroundNames = {"/Data/Map/t1_1.bg"};
    s.mapBackgrounds = s.backgroundNames;
    // Nothing of the first field stands here but the way back.
    s.objects[3].records.clear();
    s.monsters.records.clear();
    s.npcs.records.clear();
    s.others.records.clear();
    AddWorldPortals(s);
    for (PlacementSpec& r : s.objects[3].records) r.y = kSampleTutorialGroundY;
    return s;
}

std::string SampleNpcScriptName() { return NpcChunkFileName(kSampleNpcKind); }

std::string SampleNpcScript() {
    // Its quest-state check has nothing to mark. Under its speech: the paid trip to the first
    // town, a warp offer to the helper on this map, the enchant service, an event exchange, the
    // dungeon and the auction house, its hell exchange with what it offers, the dungeon entry,
    // the appearance window, the parcel window, the ranking rewards and the first sample quest.
    return ScriptChunk({{"chkQState", "function chkQState(npc)\nend\n"},
                        {"getExchange", SampleNpcExchangeGoods()},
                        {"npcsay", std::string("function npcsay(npc)\n  CURRENT_NPC = npc\n  NPC_SAY(npc, 0, \"") +
                                       kSampleNpcLine + "\")\n" + SampleNpcServiceButtons() + "end\n"}});
}

std::string SampleNpcServiceButtons() {
    // The paid trip to the first town (1,000 gold), asked with its box first. Its button lays
    // itself out in two columns, beside the button before it unless it follows the speech: first,
    // it has a line of its own like every other answer.
    return "  NPC_WARP_THEME_1(npc)\n"
           "  NPC_WARP_TO_HELPER_IN_CHUNG_UM_GOAN(npc)\n"
           "  ADD_ENCHANT_BTN(npc)\n"
           "  ADD_EVENT_BTN_A(npc)\n"
           "  INFINITY_DUNGEON_1P(npc)\n"
           "  ADD_AUCTION_OPEN(npc)\n"
           "  ADD_HELL_EXCHANGE(npc)\n"
           "  HELL_ENTER(npc)\n"
           "  ADD_BEAUTYSHOP_BTN(npc)\n"
           // The parcel window and the ranking event's rewards.
           "  ADD_PARCEL_SERVICE_BTN(npc)\n"
           "  BTN_CURRENT_RANKING(npc)\n"
           // Her quest last, under her services.
           "  ADD_QUEST_BTN(1, \"First steps\")\n";
}

std::string SampleNpcExchangeGoods() {
    std::string goods;
    for (const SampleExchangeGood& g : SampleElderExchangeGoods())
        goods += (goods.empty() ? "[" : ", [") + std::to_string(g.item) + "] = " + std::to_string(g.price);
    return "function getExchange()\n  return {" + goods + "}, " + std::to_string(kSampleNpcKind) + "\nend\n";
}

std::vector<uint8_t> SampleQuestListPacket(bool firstTaken) {
    // The kill quest in progress and the first quest, which the sample NPC offers, taken or not.
    QuestRecordSpec kill, first;
    kill.questId = kSampleKillQuest;
    kill.state = 1;
    first.questId = 1;
    first.state = firstTaken ? 1 : 0;
    // The goal quest in progress: its goal lines show in the quest windows.
    QuestRecordSpec goals;
    goals.questId = 3;
    goals.state = 1;
    // The state block after the records is what the client keeps as each quest's state (it
    // overrides the records'): each of these quests' own character, at its id - 1 (the low state
    // of a byte; the high one is quest id + 1000, none of the sample's).
    std::vector<std::pair<int, char>> states;
    for (const QuestRecordSpec& q : {kill, first, goals}) states.emplace_back(q.questId - 1, QuestStateChar(0, q.state));
    return GamePacket(121, QuestListBody({kill, first, goals}, states));
}

bool WriteSampleWorld(const std::filesystem::path& root) {
    try {
        WriteAll(root / "Data/Project/t1_s1.prj", WriteProjectFile(SampleRunFirstStage()));
        WriteAll(root / "Data/Project/t1_s2.prj", WriteProjectFile(SampleRunSecondStage()));
        WriteAll(root / "Data/Project/t2001_s1.prj", WriteProjectFile(SampleRunDungeonFloor()));
        WriteAll(root / "Data/Project/t77_s1.prj", WriteProjectFile(SampleRunMall()));
        WriteAll(root / "Data/Project/t77_s2.prj", WriteProjectFile(SampleRunMallSecondStage()));
        WriteAll(root / std::string(kSampleMallSecondMap).substr(1),
                 SampleGrid(kSampleMallSecondMapW / 32, kSampleMallRows, kSampleMallGroundRow));
        WriteAll(root / std::string(kSampleMallMap).substr(1), SampleGrid(64, kSampleMallRows, kSampleMallGroundRow));
        WriteAll(root / "Data/Project/t1_s91.prj", WriteProjectFile(SampleRunTutorialMap()));
        WriteAll(root / "Data/Project/t100_s40.prj", WriteProjectFile(SampleRunQuizHall()));
        WriteAll(root / "Data/Project/t10_s22.prj", WriteProjectFile(SampleRunWarMap()));
        // The fields' map in place of the map tests' one of the same name, which is as high as
        // the screen.
        WriteAll(root / "Data/Map/t1_s1.map", SampleGrid(64, kSampleFieldRows, kSampleFieldGroundRow));
        if (!WriteSampleTutorialGrid(root)) return false;
        // The dressed guard's bare figure, and his talk point's box with nothing in it; both stand
        // on their place as the pieces he wears do.
        for (const char* base : {kSampleGuardFigure, kSampleGuardTalkPoint}) {
            const std::string spr = std::string(base) + ".spr", mot = std::string(base) + ".mot";
            WriteAll(root / spr.substr(1), base == kSampleGuardFigure ? BareFigureSprite(spr) : ClearFigureSprite(spr));
            WriteAll(root / mot.substr(1), BareFigureMotion(mot));
        }
        const std::string script = SampleNpcScript();
        WriteAll(root / "zKorea" / "Script" / SampleNpcScriptName(), std::vector<uint8_t>(script.begin(), script.end()));
        if (!WriteSampleEventNpc(root)) return false;
        if (!WriteSampleStoreNpc(root)) return false;
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

}  // namespace fixture
