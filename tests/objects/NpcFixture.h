#pragma once
// A world for NPC tests: a scratch folder with an NPC sprite and motion under Data/OBJ, the
// resource configuration's script folder (./zKorea/Script), a script state with the standard
// libraries, and a current project. Scripts are Lua source files, which the engine runs alike.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include "core/ResourceConfig.h"
#include "core/LocalePath.h"
#include "game/NpcChat.h"
#include "game/ScriptEngine.h"
#include "platform/FileSystem.h"
#include "support/MotionWriter.h"
#include "support/ScopedCwd.h"
#include "support/SpriteWriter.h"
#include "world/NpcRegistry.h"
#include "world/jProject.h"

namespace npcfix {

inline int32_t FloatBits(float f) {
    int32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

// Five actions (idle, second idle, walk, rise, fall) of two frames each.
inline std::vector<uint8_t> FiveActionMotion() {
    fixture::MotionRecord motion;
    motion.name = "npc";
    for (const char* name : {"idle", "idle2", "walk", "rise", "fall"})
        motion.actions.push_back({0, name, {fixture::Frame(2, 0), fixture::Frame(2, 0)}, -1});
    return fixture::WriteMotion(motion);
}

class NpcWorld {
public:
    NpcWorld() {
        cwd.Dir().Write("Data/OBJ/npc.spr", fixture::WriteSprite("npc", "npc2", std::vector<fixture::FrameRecord>(1)));
        cwd.Dir().Write("Data/OBJ/npc.mot", FiveActionMotion());
        plat::fs::InvalidateCache();
        g_nNation = 0;
        cfg.CheckResourcePaths();
        g_pResourceCfg = &cfg;
        L = OpenScriptState();
        project->m_DataFolder = u".";
        g_pProject = project.get();
        g_mapNpcByKind.clear();
    }
    ~NpcWorld() {
        g_mapNpcByKind.clear();
        project->m_pMap = nullptr;
        g_pProject = nullptr;
        CloseScriptState();
        g_pResourceCfg = nullptr;
    }

    // An NPC script under the script folder; plat::fs sees it at once.
    void WriteScript(const std::string& file, const std::string& source) {
        cwd.Dir().Write("zKorea/Script/" + file, source);
        plat::fs::InvalidateCache();
    }
    // Every NPC script records its chkQState calls in the global text `calls`.
    void WriteRecordingScript(int npcNumber) {
        WriteScript("npc_" + std::to_string(npcNumber) + ".luc",
                    "function chkQState(id) calls = (calls or '') .. id .. ';' end\n");
    }
    std::string Global(const char* name) {
        lua_getglobal(L, name);
        const char* s = lua_tostring(L, -1);
        std::string out = s ? s : "";
        lua_pop(L, 1);
        return out;
    }

    NPCDefinitionRecord Npc(int32_t id, int32_t key) const {
        NPCDefinitionRecord d;
        d.szName = u"Guard";
        d.nId = id;
        d.nValue = key;
        d.szSpriteName = u"/Data/OBJ/npc.spr";
        d.szMotionName = u"/Data/OBJ/npc.mot";
        d.nAction = 0;
        return d;
    }
    EquipNPCDefinitionRecord EquipNpc(int32_t id, int32_t key) const {
        EquipNPCDefinitionRecord d;
        d.szName = u"Smith";
        d.nId = id;
        d.nValue4 = key;
        d.szSpriteName = u"/Data/OBJ/npc.spr";
        d.szMotionName = u"/Data/OBJ/npc.mot";
        for (int32_t& e : d.anValue) e = -1;
        d.nValue1 = -1;
        return d;
    }
    static PlacementRecord At(void* def, int x, int y, int8_t direction = 1, float scale = 1.0f) {
        PlacementRecord r;
        r.pDefinition = def;
        r.cDirection = direction;
        r.fScale = scale;
        r.nX = x;
        r.nY = y;
        return r;
    }

    fixture::ScopedCwd cwd{"npcs"};
    CResourceCfg cfg{kResourceCfgPath};
    lua_State* L = nullptr;
    std::unique_ptr<jProject> project = std::make_unique<jProject>();
};

}  // namespace npcfix
