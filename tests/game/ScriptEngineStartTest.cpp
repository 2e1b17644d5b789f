// Start-up of the script state: the libraries scripts may use, the names the engine registers,
// the traceback handler, the older library's forms, the quest chunk (and the end of the
// process when it cannot run) and the running of chunk files.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ScriptFixture.h"
#include "core/CLog.h"
#include "support/FixtureDir.h"
#include "game/LuaDispatcher.h"
#include "game/ScriptFiles.h"
#include "support/ScriptWriter.h"

namespace {

using Start = scriptfix::ScriptFixture;

TEST_F(Start, OnlyTheSafeLibrariesAreOpen) {
    for (const char* name : {"io", "os", "debug", "package", "require", "dofile", "loadfile", "load", "loadstring"})
        EXPECT_EQ(GlobalType(name), LUA_TNIL) << name;
    for (const char* name : {"string", "table", "math", "coroutine"}) EXPECT_EQ(GlobalType(name), LUA_TTABLE) << name;
    for (const char* name : {"pairs", "ipairs", "pcall", "tonumber", "tostring", "setmetatable", "select", "unpack"})
        EXPECT_EQ(GlobalType(name), LUA_TFUNCTION) << name;
}

TEST_F(Start, TheEngineRegistersItsNamesAndTheBinding) {
    for (const char* name : {"_TRACEBACK", "ADD_10YEAR_TRADE_SHOP_BTN", "INFINITY_DUNGEON_1P"})
        EXPECT_EQ(GlobalType(name), LUA_TFUNCTION) << name;
    EXPECT_NE(GlobalType("qData"), LUA_TNIL);
    EXPECT_EQ(GlobalType("QUESTDATA"), LUA_TTABLE);
    // Only the tenth anniversary's shop exists in this edition.
    EXPECT_EQ(GlobalType("ADD_9YEAR_SHOP"), LUA_TNIL);
    EXPECT_NE(Run("ADD_9YEAR_SHOP(1)").find("attempt to call global 'ADD_9YEAR_SHOP' (a nil value)"), std::string::npos);
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(Start, NoCFunctionIsBoundToTwoNames) {
    std::map<lua_CFunction, std::string> owners;
    lua_pushnil(L);
    while (lua_next(L, LUA_GLOBALSINDEX) != 0) {
        if (lua_type(L, -2) == LUA_TSTRING && lua_iscfunction(L, -1)) {
            const std::string name = lua_tostring(L, -2);
            const auto [it, added] = owners.emplace(lua_tocfunction(L, -1), name);
            EXPECT_TRUE(added) << name << " and " << it->second;
        }
        lua_pop(L, 1);
    }
    EXPECT_GT(owners.size(), 3u);
}

TEST_F(Start, ButtonFunctionsYieldNoValue) {
    EXPECT_EQ(Run("n1 = select('#', INFINITY_DUNGEON_1P(5)); n2 = select('#', ADD_10YEAR_TRADE_SHOP_BTN(7))"), "");
    EXPECT_EQ(Global("n1"), "0");
    EXPECT_EQ(Global("n2"), "0");
    // They take a number like the buttons they stand for.
    EXPECT_NE(Run("INFINITY_DUNGEON_1P({})").find("number expected"), std::string::npos);
}

TEST_F(Start, TracebackReportsTheMessageAndTheCallingLevels) {
    EXPECT_EQ(Run("function inner() error('boom') end\n"
                  "function outer() inner() end\n"
                  "ok, report = xpcall(outer, _TRACEBACK)"),
              "");
    const std::string report = Global("report");
    EXPECT_EQ(report.rfind("test:1: boom\nstack traceback:\n\t", 0), 0u) << report;
    EXPECT_NE(report.find("in function 'inner'"), std::string::npos) << report;
    EXPECT_NE(report.find("test:2: in function <test:2>"), std::string::npos) << report;
    EXPECT_NE(report.find("test:3: in main chunk"), std::string::npos) << report;
    // A value that is no text passes through untouched, as the library's traceback does.
    EXPECT_EQ(Run("ok, t = xpcall(function() error({}) end, _TRACEBACK); kind = type(t)"), "");
    EXPECT_EQ(Global("kind"), "table");
    // Called without a message it still gives the traceback.
    EXPECT_EQ(Run("plain = _TRACEBACK()"), "");
    EXPECT_EQ(Global("plain").rfind("stack traceback:", 0), 0u);
}

TEST_F(Start, DeepStacksKeepTheirFirstAndLastLevels) {
    EXPECT_EQ(Run("function down(n) if n == 0 then error('deep') end down(n - 1) end\n"
                  "ok, report = xpcall(function() down(40) end, _TRACEBACK)"),
              "");
    const std::string report = Global("report");
    EXPECT_NE(report.find("\n\t..."), std::string::npos);
    size_t lines = 0;
    for (char c : report) lines += c == '\n';
    EXPECT_LT(lines, 30u) << report;
}

// Each form of the older library and what it gave there.
TEST_F(Start, TheOlderLibraryFormsGiveTheirOldResults) {
    for (const auto& f : fixture::OldFormFunctions()) ASSERT_EQ(Run(f.text), "") << f.name;
    const struct {
        std::string expression, expected;
    } cases[] = {
        {"oldVararg(4, 5, 6)", "3;4;6"},
        {"oldVararg()", "0;nil;nil"},
        {"oldGfind('ab cd, ef')", "ab;cd;ef;"},
        {"oldMod(7, 3)", "1"},
        {"oldMod(-7, 3)", "-1"},
        {"oldMod(7, -3)", "1"},
        {"oldGetn()", "3"},
        {"oldSetn()", "3"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Run("local a, b, c = " + c.expression +
                      "\nlocal out = tostring(a)\nif b ~= nil or c ~= nil or select('#', " + c.expression +
                      ") > 1 then out = out .. ';' .. tostring(b) .. ';' .. tostring(c) end\nresult = out"),
                  "")
            << c.expression;
        EXPECT_EQ(Global("result"), c.expected) << c.expression;
    }
    // Setting another size is accepted and leaves the table as it is (the older library kept
    // the size given; the scripts only ever give the real one).
    EXPECT_EQ(Run("local t = {1, 2}; table.setn(t, 10); size = table.getn(t)"), "");
    EXPECT_EQ(Global("size"), "2");
}

TEST_F(Start, RunScriptFileRunsSourceChunksAndKeepsThemCompiled) {
    WriteScript("count.luc", "runs = (runs or 0) + 1\n");
    EXPECT_EQ(RunScriptFile(L, ScriptPath("count.luc").c_str()), 0);
    // The file is compiled once: a change on disk is not read again, the chunk runs again.
    WriteScript("count.luc", "runs = 100\n");
    EXPECT_EQ(RunScriptFile(L, ScriptPath("count.luc").c_str()), 0);
    EXPECT_EQ(Global("runs"), "2");
    // Folder names are matched whatever their case.
    EXPECT_EQ(RunScriptFile(L, "./ZKOREA/script/count.luc"), 0);
    EXPECT_EQ(Global("runs"), "100");
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(Start, AFirstLineStartingWithAHashIsSkipped) {
    WriteScript("hash.luc", "#!/usr/bin/lua\nfunction where() error('here') end\n");
    ASSERT_EQ(RunScriptFile(L, ScriptPath("hash.luc").c_str()), 0);
    EXPECT_NE(Run("where()").find("hash.luc:2: here"), std::string::npos) << Run("where()");
}

TEST_F(Start, RunScriptFileRefusesWhatCannotRun) {
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"syntax.luc", "function broken( end"},
        {"runtime.luc", "before = 1\nerror('stop')\nafter = 1\n"},
        {"binary.luc", std::string("\x1bLua\x51\x00\x01\x04\x08\x04\x08\x00", 12) + "before = 2"},
    };
    for (const auto& c : cases) {
        WriteScript(c.name, c.text);
        EXPECT_EQ(RunScriptFile(L, ScriptPath(c.name).c_str()), 1) << c.name;
        EXPECT_EQ(lua_gettop(L), 0) << c.name;
    }
    EXPECT_EQ(Global("before"), "1") << "the runtime error stops the chunk where it is";
    EXPECT_EQ(GlobalType("after"), LUA_TNIL);
    EXPECT_EQ(RunScriptFile(L, ScriptPath("missing.luc").c_str()), 1);
    EXPECT_EQ(RunScriptFile(L, ""), 1);
    EXPECT_EQ(RunScriptFile(nullptr, ScriptPath("missing.luc").c_str()), 1);
}

TEST_F(Start, FailuresAreLoggedOnceEach) {
    static int run = 0;  // a new text for each run of the test in one process
    const std::string first = "start test: first failure " + std::to_string(++run);
    const std::string second = "start test: second failure " + std::to_string(run);
    EXPECT_TRUE(LogScriptFailureOnce(first.c_str()));
    EXPECT_FALSE(LogScriptFailureOnce(first.c_str()));
    EXPECT_TRUE(LogScriptFailureOnce(second.c_str()));
    EXPECT_FALSE(LogScriptFailureOnce(nullptr));
}

TEST_F(Start, TheQuestChunkRunsWithTheShellFunctionsInPlace) {
    WriteScript("quest.luc", fixture::QuestChunk());
    static int shellCalls = 0;
    shellCalls = 0;
    g_pfnRegisterShellScripts = [](lua_State* state) {
        RegisterScriptFunction(state, "ADD_QUEST_LIST_DIALOG", [](lua_State*) -> int {
            ++shellCalls;
            return 0;
        });
    };
    InitScriptEngine();
    L = g_pLuaState;
    ASSERT_NE(L, nullptr);
    EXPECT_EQ(shellCalls, 4) << "the sample quest chunk adds its four quest list entries while it runs";
    std::u16string name;
    {
        LuaDispatcher call(L, "getName", 1, 1);
        call.PopWString(name);
    }
    EXPECT_EQ(name, u"[First steps]");
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(Start, EveryFunctionTheClientCallsIsInTheSampleChunks) {
    std::vector<std::string> names;
    for (const auto& f : fixture::QuestChunkFunctions()) names.push_back(f.name);
    for (const char* name : {"chkQState", "getAnswer", "getContents", "getExchange", "getGoalItem", "getGoalItemCount",
                             "getGoalItemKind", "getInfo", "getLimitTime", "getName", "getNeedLevel", "getNPCid",
                             "getNpcSay", "getRewardExp", "getRewardFame", "getRewardItem", "getRewardItemCount",
                             "getRewardItemKind", "getRewardMileage", "getRewardMoney", "getRewardPvpPoint",
                             "getRewardSkill", "getdeliveryItemID", "getdeliveryNpcID", "getdress",
                             "getkillMonsterCount", "getkillMonsterID", "getmeetNpcID", "getother", "getpet",
                             "getsell", "getspend", "getweapon", "npcchat", "npcsay", "saycanleanskill", "saychjob"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    EXPECT_EQ(names.size(), 37u);
}

TEST_F(Start, TheSampleNpcTalksAsTheStageClickAsksIt) {
    ASSERT_TRUE(fixture::WriteSampleScripts(m_cwd.Path()));
    plat::fs::InvalidateCache();
    // The click runs the NPC's own chunk, then its npcsay with the NPC id.
    ASSERT_EQ(RunScriptFile(L, ScriptPath(fixture::NpcChunkFileName(2000001)).c_str()), 0);
    LuaDispatcher say(L, "npcsay", 0, 2000001);
    EXPECT_TRUE(say.Succeeded());
    EXPECT_EQ(Global("CURRENT_NPC"), "2000001");
}

using StartExit = scriptfix::ScriptFixture;

// The process ends with code 0 when the quest chunk cannot run, after a log line naming it.
// The child of the death test shares the parent's working folder (no re-execution), so the
// parent reads the log the child wrote.
TEST_F(StartExit, AQuestChunkThatCannotRunEndsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "fast");
    const struct {
        const char* what;
        std::string text;  // empty: no file
    } cases[] = {
        {"missing", ""},
        {"syntax error", "function ("},
        {"runtime error", "error('no quests')"},
        {"precompiled", std::string("\x1bLua\x51", 5)},
    };
    const auto log = m_cwd.Path() / "Vesk.log";
    for (const auto& c : cases) {
        std::error_code ec;
        std::filesystem::remove(m_cwd.Path() / "zKorea" / "Script" / "quest.luc", ec);
        std::filesystem::remove(log, ec);
        if (!c.text.empty()) WriteScript("quest.luc", c.text);
        plat::fs::InvalidateCache();
        EXPECT_EXIT(
            {
                g_Log.OpenFromStart();
                InitScriptEngine();
            },
            ::testing::ExitedWithCode(0), "")
            << c.what;
        const std::vector<uint8_t> bytes = fixture::ReadAll(log);
        const std::string text(bytes.begin(), bytes.end());
        EXPECT_NE(text.find("quest script could not be run: ./zKorea/Script/quest.luc: the client ends"),
                  std::string::npos)
            << c.what << ": " << text;
    }
}

}  // namespace
