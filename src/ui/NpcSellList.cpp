#include "ui/NpcSellList.h"

#include <cstdio>
#include <map>
#include <string>

#include "core/CLog.h"
#include "game/LuaDispatcher.h"
#include "game/ScriptEngine.h"
#include "game/ScriptFiles.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "ui/GameDialogs.h"
#include "ui/events/items/ShopButtons.h"
#include "ui/events/npc/NpcEventKit.h"

uint8_t g_bSellListOpen = 0;

namespace npcselllist {
constexpr int32_t kScriptNpcBase = 4000000;
}  // namespace npcselllist

void OpenNpcSellList(int32_t npcId) {
    g_bNpcShopScriptOpen = 0;
    // Only a script number makes a file name: anything else would name no NPC's script.
    if (npcId <= npcselllist::kScriptNpcBase) {
        g_Log.Write("sell list of NPC %d refused: not an NPC id", npcId);
        return;
    }
    char file[32];
    std::snprintf(file, sizeof file, "npc_%d.luc", npcId - npcselllist::kScriptNpcBase);
    const std::string path = ScriptFilePath(file);
    if (path.empty() || !g_pLuaState) return;
    if (RunScriptFile(g_pLuaState, path.c_str()) != 0) return;
    std::map<int, int> list;
    {
        LuaDispatcher call(g_pLuaState, "getsell", 2);
        // Results come off last first: the second, unread, goes before the list.
        int unread = 0;
        call.PopInt(unread);
        call.PopIntMap(list);
    }
    if (list.empty()) return;
    CGUIDialog& sell = g_Dialog27000;
    npcflows::FillGoods(sell, list);
    npcflows::KeepNpc(sell, npcId);
    npcflows::ShowShopBeside(sell);
    if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusOut();
    sell.m_bFocus = true;
    // Set only now that the window is up, so that a list that never opened leaves no flag.
    g_bSellListOpen = 1;
}
