// The common add-a-button step of the NPC dialog's script buttons and their placement.
#include "game/NpcDialogButtons.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "game/ScriptEngine.h"
#include "gui/CGUIButton.h"
#include "ui/NpcDialog.h"

// Places each button from the dialog's current last control, so the order of the script calls
// decides the layout. Only this warp value outlives a call apart from the dialog; 0 means none is
// pending.
int32_t g_nNpcWarpValue = 0;

void RequireScriptArgs(lua_State* L, int count) {
    // luaL_error does not return, so callers read the stack only when the arguments exist.
    if (lua_gettop(L) < count) luaL_error(L, "bad argument #%d (value expected)", count);
}

int ScriptIntFromEnd(lua_State* L, int fromEnd) {
    RequireScriptArgs(L, -fromEnd);
    return ScriptIntArg(L, fromEnd);
}

int NextNpcButtonRowY(int step) {
    CGUIControl* last = g_NpcDialog.GetLastControl();
    if (!last || last->m_nID == CNpcDialog::kSpeechStatic) return g_NpcDialog.GetSpeechBottom() + step;
    return last->GetY() + step;
}

void NextNpcButtonColumn(int left, int right, int& x, int& y, int afterSpeechStep) {
    CGUIControl* last = g_NpcDialog.GetLastControl();
    if (!last || last->m_nID == CNpcDialog::kSpeechStatic) {
        x = left;
        y = g_NpcDialog.GetSpeechBottom() + afterSpeechStep;
    } else if (last->GetX() == right) {
        x = left;
        // With columns 140 and 300, a last control at 300, 95 leads to 140, 110.
        y = last->GetY() + 15;
    } else {
        x = right;
        y = last->GetY();
    }
}

CGUIButton* AddNpcAnswerButton(int controlId, int x, int y, const char16_t* caption, int answer) {
    CGUIButton* button = nullptr;
    // Success is checked twice, since the next line writes through the pointer.
    if (!g_NpcDialog.AddTextButton(controlId, x, y, caption, false, &button) || !button) return nullptr;
    button->m_nKeptValue = answer;
    return button;
}

int AddNpcDialogButton(lua_State* L, int controlId, const char16_t* caption) {
    const int npc = ScriptIntFromEnd(L, -1);
    // Removes the argument only after it was read.
    lua_settop(L, -2);
    AddNpcAnswerButton(controlId, 140, NextNpcButtonRowY(15), caption, npc);
    g_NpcDialog.UpdateRects();
    return 0;
}
