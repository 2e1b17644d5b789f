// The common add-a-button step of the NPC dialog's script buttons.
#include "game/NpcDialogButtons.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "gui/CGUIButton.h"
#include "ui/NpcDialogPending.h"

int32_t g_nNpcWarpValue = 0;

int AddNpcDialogButton(lua_State* L, int controlId, const char16_t* caption) {
    const int npc = static_cast<int>(luaL_checknumber(L, -1));
    lua_settop(L, -2);
    CGUIControl* last = g_NpcDialog.GetLastControl();
    if (!last) return 0;
    const int y = last->m_nID == CNpcDialogPending::kSpeechStatic ? g_NpcDialog.GetSpeechBottom() + 15
                                                                   : last->GetY() + 15;
    CGUIButton* button = nullptr;
    if (g_NpcDialog.AddTextButton(controlId, 140, y, caption, false, &button) && button) button->m_nKeptValue = npc;
    g_NpcDialog.UpdateRects();
    return 0;
}
