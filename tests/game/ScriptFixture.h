#pragma once
// A script state opened as start-up opens it, in a scratch working folder whose Script folder
// the test fills; the state, the quest records and the configuration go again at the end.
#include <gtest/gtest.h>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include <string>

#include "core/ResourceConfig.h"
#include "core/LocalePath.h"
#include "game/MyInfoState.h"
#include "game/ScriptEngine.h"
#include "platform/FileSystem.h"
#include "support/ScopedCwd.h"

namespace scriptfix {

class ScriptFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_previousCfg = g_pResourceCfg;
        m_previousNation = g_nNation;
        g_nNation = 0;
        m_cfg.CheckResourcePaths();
        g_pResourceCfg = &m_cfg;
        g_MyInfoState.m_QuestData.clear();
        L = OpenScriptState();
        ASSERT_NE(L, nullptr);
    }
    void TearDown() override {
        CloseScriptState();
        g_MyInfoState.m_QuestData.clear();
        g_pResourceCfg = m_previousCfg;
        g_nNation = m_previousNation;
        g_pfnRegisterShellScripts = nullptr;
    }

    // Writes a file of the Script folder (./zKorea/Script).
    void WriteScript(const std::string& name, const std::string& text) {
        m_cwd.Dir().Write("zKorea/Script/" + name, text);
        plat::fs::InvalidateCache();
    }
    std::string ScriptPath(const std::string& name) const { return "./zKorea/Script/" + name; }

    // Runs a chunk of source text; the error text, or "" when it ran.
    std::string Run(const std::string& source) {
        const int top = lua_gettop(L);
        std::string error;
        if (luaL_loadbuffer(L, source.data(), source.size(), "=test") != 0 || lua_pcall(L, 0, 0, 0) != 0) {
            const char* message = lua_tostring(L, -1);
            error = message ? message : "(no message)";
        }
        lua_settop(L, top);
        return error;
    }
    // The global as a text ("" when it is no string or number).
    std::string Global(const char* name) {
        lua_getglobal(L, name);
        const char* s = lua_tostring(L, -1);
        std::string out = s ? s : "";
        lua_pop(L, 1);
        return out;
    }
    int GlobalType(const char* name) {
        lua_getglobal(L, name);
        const int type = lua_type(L, -1);
        lua_pop(L, 1);
        return type;
    }

    fixture::ScopedCwd m_cwd{"vdscript"};
    CResourceCfg m_cfg{kResourceCfgPath};
    CResourceCfg* m_previousCfg = nullptr;
    int m_previousNation = 0;
    lua_State* L = nullptr;
};

}  // namespace scriptfix
