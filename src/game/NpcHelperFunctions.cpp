#include "game/ScriptEngine.h"

// The functions of this group come with their own change; the registrar exists so that the
// engine can call every group from the start.
void RegisterNpcHelperFunctions(lua_State*) {}
