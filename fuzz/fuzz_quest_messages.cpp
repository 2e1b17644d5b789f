// The quest messages of the field server (121 quest list, 128 quest update, 634 quest item
// window, 700 whereabouts) through the message table with arbitrary bodies and lengths, and
// the viewed-quest file (.oqd) on arbitrary bytes. The first byte chooses; the quest scripts
// answer from the input's own numbers.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "FuzzBytes.h"
#include "core/LocalePath.h"
#include "core/ResourceConfig.h"
#include "game/MyInfoState.h"
#include "stage/MyStage.h"
#include "game/ScriptEngine.h"
#include "net/GameHeader.h"
#include "platform/FileSystem.h"
#include "protocol/FieldMessageTable.h"
#include "support/QuestMessages.h"
#include "support/ScopedCwd.h"

namespace {

// Answers that reach every goal: kills, deliveries and NPCs met for every quest.
constexpr const char* kQuestChunk = R"(
function getLimitTime(id) return id * 65537 end
function getkillMonsterID(id) return 2000000 + id end
function getdeliveryNpcID(id) return 4000000 + id end
function getdeliveryItemID(id) return 8800000 + id end
function getmeetNpcID(id, n) return n end
function getRewardItemKind(id) return 9 end
function getRewardItem(id, n) return 8010000 + n end
function getRewardItemCount(id, n) return n end
function getName(id) return "q" end
)";

struct World {
    World() {
        g_nNation = 0;
        cfg.CheckResourcePaths();
        g_pResourceCfg = &cfg;
        L = OpenScriptState();
        if (L) luaL_dostring(L, kQuestChunk);
        const char16_t name[] = u"fuzz";
        std::memcpy(g_MyInfoState.m_szName, name, sizeof name);
        // Between inputs the fuzzer's own folder is the working one: its corpus paths are relative.
        std::filesystem::current_path(home);
    }
    std::filesystem::path home = std::filesystem::current_path();
    fixture::ScopedCwd cwd{"fuzzquest"};
    CResourceCfg cfg{kResourceCfgPath};
    lua_State* L = nullptr;
};

World& TheWorld() {
    static World world;
    return world;
}

// The world's folder is the working folder while an input runs, and only then.
struct InWorldFolder {
    InWorldFolder() { std::filesystem::current_path(TheWorld().cwd.Path()); }
    ~InWorldFolder() { std::filesystem::current_path(TheWorld().home); }
};

void CheckQuests() {
    for (const auto& [id, q] : g_MyInfoState.m_QuestData) {
        if (q.state > 2) std::abort();
        if (q.meetNpc.size() > 127) std::abort();
    }
}

void Message(uint16_t id, const uint8_t* body, size_t size) {
    std::vector<uint8_t> packet(12 + size);
    WriteGameHeader(packet.data(), kGameMagic, id, static_cast<uint16_t>(packet.size()), 0);
    if (size) std::memcpy(packet.data() + 12, body, size);
    HandleFieldPacket(id, packet.data(), static_cast<int>(packet.size()));
}

void ViewedFile(const uint8_t* data, size_t size) {
    const std::filesystem::path file = TheWorld().cwd.Path() / "Data" / "0_fuzz.oqd";
    std::filesystem::create_directories(file.parent_path());
    TheWorld().cwd.Dir().Write("Data/0_fuzz.oqd", std::vector<uint8_t>(data, data + size));
    plat::fs::InvalidateCache();
    g_MyInfoState.LoadViewedQuests();
    // Each index takes four bytes; a cut one is not read.
    if (g_MyInfoState.m_mapViewedQuest.size() > size / 4) std::abort();
    const auto loaded = g_MyInfoState.m_mapViewedQuest;
    g_MyInfoState.SaveViewedQuests();
    g_MyInfoState.LoadViewedQuests();
    if (g_MyInfoState.m_mapViewedQuest != loaded) std::abort();
    g_MyInfoState.CountNewQuests();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InWorldFolder inWorld;
    // Each input starts from no quests and nothing viewed: an update found the list an earlier
    // input had left, and the kept trigger and check calls grew with every list. Their nodes
    // are kept for the next list, as the client keeps them.
    g_MyInfoState.ClearQuests();
    g_MyInfoState.m_mapViewedQuest.clear();
    g_MyStage.ShowHint(0, 0);
    vdfuzz::Bytes in{data, size};
    const uint8_t choice = in.Byte();
    g_MyInfoState.m_bLoaded = (choice & 0x80) == 0;
    // The body may be cut anywhere or longer than its record.
    const size_t cap = 2400;
    const size_t n = in.n < cap ? in.n : cap;
    switch (choice & 7) {
        case 0: Message(121, in.p, n); break;
        case 1: Message(128, in.p, n); break;
        case 2: Message(634, in.p, n); break;
        case 3: Message(700, in.p, n); break;
        case 4: ViewedFile(in.p, n); break;
        default:
            // A list, then updates of its quests from the rest.
            Message(121, in.p, n);
            for (size_t at = 0; at + 16 <= n; at += 16) Message(128, in.p + at, 16);
            break;
    }
    CheckQuests();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    const auto with = [](uint8_t choice, std::vector<uint8_t> body) {
        body.insert(body.begin(), choice);
        return body;
    };
    out->push_back(with(0, fixture::QuestListBody({{.kills = 3, .info = 2, .questId = 6, .state = 1, .met = 4},
                                                   {.questId = 1112, .state = 1}},
                                                  {{5, 'E'}, {1005, ':'}, {7, '3'}})));
    out->push_back(with(1, fixture::QuestUpdateBody({.kills = 9, .info = 1, .questId = 6, .state = 2, .met = 1})));
    out->push_back(with(2, {}));
    out->push_back(with(3, fixture::PlayerLocationBody("Kim", 0, 5, 0)));
    out->push_back(with(3, fixture::PlayerLocationBody(std::string(20, 'N'), -2, -2, -2)));
    out->push_back(with(4, fixture::ViewedQuestFile({4, 900, -7}, 2)));
    out->push_back(with(5, fixture::QuestListBody({{.questId = 6, .state = 1, .met = 127}}, {}, 'F')));
    out->push_back(with(0x80, fixture::QuestListBody({})));
}
