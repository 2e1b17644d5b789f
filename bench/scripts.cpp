// The quest scripts' costs on the main thread: the quest list message (121), whose state block
// asks getLimitTime once for each of its 4,000 quests (target 5 ms), and the quest-mark refresh
// of a map of 50 NPCs, each asked through its own dialogue chunk, compiled once and kept
// (target 5 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "core/LocalePath.h"
#include "core/ResourceConfig.h"
#include "game/MyInfoState.h"
#include "game/QuestMarks.h"
#include "game/ScriptEngine.h"
#include "net/PacketRecords.h"
#include "objects/jObject_NPC.h"
#include "platform/FileSystem.h"
#include "stage/MyStage.h"
#include "support/GameFraming.h"
#include "support/QuestMessages.h"
#include "support/ScopedCwd.h"
#include "world/NpcRegistry.h"

namespace {

constexpr const char* kQuestChunk = R"(
function getLimitTime(id) return 100 + id end
function getkillMonsterID(id) return 0 end
function getdeliveryNpcID(id) return 0 end
function getdeliveryItemID(id) return 0 end
function getmeetNpcID(id, n) return 0 end
function getNeedLevel(id) return 1 end
function getGoalItemKind(id) return 0 end
)";

// A script state opened as start-up opens it, in a scratch folder with a Script folder.
struct ScriptWorld {
    ScriptWorld() {
        g_nNation = 0;
        cfg.CheckResourcePaths();
        g_pResourceCfg = &cfg;
        L = OpenScriptState();
        luaL_loadbuffer(L, kQuestChunk, std::char_traits<char>::length(kQuestChunk), "=bench");
        lua_pcall(L, 0, 0, 0);
        g_MyInfoState.m_bLoaded = true;
    }
    ~ScriptWorld() {
        CloseScriptState();
        g_pResourceCfg = nullptr;
        g_mapNpcByKind.clear();
        g_MyInfoState.m_QuestData.clear();
    }
    fixture::ScopedCwd cwd{"benchscripts"};
    CResourceCfg cfg{kResourceCfgPath};
    lua_State* L = nullptr;
};

void BM_QuestListMessage(benchmark::State& state) {
    ScriptWorld world;
    std::vector<fixture::QuestRecordSpec> records;
    for (int i = 0; i < 14; ++i) records.push_back({.kills = i, .info = i, .questId = static_cast<int16_t>(i + 1), .state = 1});
    const auto packet = fixture::GamePacket(121, fixture::QuestListBody(records, {{5, 'E'}}));
    PKT_QUEST_LIST r;
    r.Read(packet.data(), packet.size());
    for (auto _ : state) {
        g_MyInfoState.SetQuest(r);
        benchmark::DoNotOptimize(g_MyInfoState.m_QuestData.size());
    }
    state.counters["getLimitTime"] = 4000;
}
BENCHMARK(BM_QuestListMessage)->Unit(benchmark::kMillisecond);

void BM_RefreshNpcQuestMarks(benchmark::State& state) {
    ScriptWorld world;
    static jSprite* marks[3] = {};
    for (int i = 0; i < 3; ++i) g_MyStage.m_apQuestMarkSprite[i] = marks[i];
    std::vector<std::unique_ptr<jObject_NPC>> npcs;
    for (int i = 0; i < 50; ++i) {
        const int id = 4000001 + i;
        const std::string file = "npc_" + std::to_string(id - 4000000) + ".luc";
        // Each NPC checks three quests of its own and reports a mark for each.
        world.cwd.Dir().Write("zKorea/Script/" + file,
                              "function chkQState(npc)\n"
                              "  for q = 1, 3 do\n"
                              "    local s = qData[q].state\n"
                              "    if s == 1 then QSTATE(npc, 1) elseif s == 2 then QSTATE(npc, 2) else QSTATE(npc, 0) end\n"
                              "  end\n"
                              "end\n");
        auto npc = std::make_unique<jObject_NPC>();
        npc->m_nKind = id;
        npc->m_strScript = "./zKorea/Script/" + file;
        g_mapNpcByKind[id] = npc.get();
        npcs.push_back(std::move(npc));
    }
    plat::fs::InvalidateCache();
    for (int q = 1; q <= 3; ++q) g_MyInfoState.m_QuestData[q].state = static_cast<uint8_t>(q - 1);
    RefreshNpcQuestMarks();  // the chunks are compiled here once and kept
    for (auto _ : state) RefreshNpcQuestMarks();
    state.counters["npcs"] = 50;
    g_mapNpcByKind.clear();
}
BENCHMARK(BM_RefreshNpcQuestMarks)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
