// One answer page of NPC speech: NPC_QSAY called from a script on a list of 20 lines (a long
// text page, its answer block and more pages), which asks getNpcSay for the list, speaks the
// page and lays out its previous-page and four answer buttons. Target: at most 200 us a page.
// The baseline is the same script asking getNpcSay alone.
#include <benchmark/benchmark.h>

#include <string>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "game/ScriptEngine.h"
#include "objects/jObject_NPC.h"
#include "support/TestDisplay.h"
#include "support/NpcDialogSetUp.h"
#include "ui/NpcDialog.h"
#include "world/NpcRegistry.h"

namespace {

constexpr int kSpeakingNpc = 4210002;

// Twenty lines: page 2 is a long text after a text page, followed by six answer lines (four
// give buttons) and more text pages.
const char* const kSpeechChunk =
    "LINES = { 'Welcome, PLAYERNAME.',\n"
    "  'The old road runs east past the mill, over the river and up into the hills where the "
    "shepherds keep their flocks; ask for the keeper of the tower when you get there, PLAYERNAME.',\n"
    "  'ANSWER_YES:I will go at once', 'ANSWER_NO:Not today', 'ANSWER_END:Goodbye',\n"
    "  'ANSWER_YES:Tell me more about the tower', 'ANSWER_IF_NO:later', 'ANSWER_NO:No',\n"
    "  'Page four.', 'Page five.', 'Page six.', 'Page seven.', 'Page eight.', 'Page nine.',\n"
    "  'Page ten.', 'Page eleven.', 'Page twelve.', 'Page thirteen.', 'Page fourteen.', 'The end.' }\n"
    "function getNpcSay(q) return LINES end\n"
    "function page() NPC_QSAY(4210002, 0, 7, 2) end\n"
    "function listOnly() local t = getNpcSay(7) end\n";

class NpcSpeechScene {
public:
    NpcSpeechScene() : display(640, 480) {
        if (!display.Ready()) return;
        L = OpenScriptState();
        if (!L || luaL_dostring(L, kSpeechChunk) != 0) return;
        fixture::BuildNpcDialog();
        fixedControls = g_NpcDialog.GetControlCount();
        npc.m_nKind = kSpeakingNpc;
        g_mapNpcByKind[kSpeakingNpc] = &npc;
        ready = true;
    }
    ~NpcSpeechScene() {
        g_mapNpcByKind.clear();
        fixture::DestroyNpcDialog();
        CloseScriptState();
    }
    bool Call(const char* function) {
        lua_getglobal(L, function);
        return lua_pcall(L, 0, 0, 0) == 0;
    }

    fixture::TestDisplay display;
    jObject_NPC npc;
    lua_State* L = nullptr;
    int fixedControls = 0;
    bool ready = false;
};

void BM_QSayPageOf20Lines(benchmark::State& state) {
    NpcSpeechScene scene;
    if (!scene.ready) return state.SkipWithError("no script state");
    for (auto _ : state) {
        g_NpcDialog.RemoveTempControls();
        if (!scene.Call("page")) return state.SkipWithError("NPC_QSAY failed");
    }
    // The page's previous-page button and its four answers.
    if (g_NpcDialog.GetControlCount() != scene.fixedControls + 5) state.SkipWithError("the page did not lay out its five buttons");
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_QSayPageOf20Lines)->Unit(benchmark::kMicrosecond);

void BM_BaselineGetNpcSayOnly(benchmark::State& state) {
    NpcSpeechScene scene;
    if (!scene.ready) return state.SkipWithError("no script state");
    for (auto _ : state)
        if (!scene.Call("listOnly")) return state.SkipWithError("getNpcSay failed");
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_BaselineGetNpcSayOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
