#pragma once
// The one script state of the client: start-up, the script API's registrars, shutdown, and
// the text conversion that every string-taking script function uses.
struct lua_State;

// The one script state; null before start-up and after shutdown. Main thread only.
extern lua_State* g_pLuaState;

// Stands for the client's ANSI code page (g_nCodePage at the time of the call) where a code
// page is asked for; any other value is taken as a code page itself (65001 for UTF-8).
inline constexpr int kClientCodePage = 0;

// Opens the state with the libraries scripts may use, the quest data binding and the whole
// script API, and stores it in g_pLuaState (an open state is closed first). Null when no
// state can be made.
lua_State* OpenScriptState();

// Start-up: opens the state, runs the quest chunk of the Script folder and builds the quest
// list. A quest chunk that cannot be loaded or run ends the process with exit code 0.
void InitScriptEngine();

// Shutdown: closes g_pLuaState and sets it to null; nothing when no state is open.
void CloseScriptState();

// The string at the stack index converted from the code page into one shared buffer of 2048
// UTF-16 units (the next call overwrites it; a longer text is cut at 2047); null when the
// value is not a string (numbers are not converted).
const char16_t* LuaToWide(lua_State* L, int index, int codePage = kClientCodePage);

// Registers one C function under a global name (lua_register).
void RegisterScriptFunction(lua_State* L, const char* name, int (*function)(lua_State*));

// A script function's number argument at the stack index (a script error when it is not a
// number), truncated toward zero; out of range gives INT32_MIN as the processor does.
int ScriptIntArg(lua_State* L, int index);
int LuaNumberToInt(double value);

// Script functions of the shell (the quest list entries), which this floor cannot name: the
// shell sets the registrar before start-up.
using ScriptRegistrar = void (*)(lua_State* L);
extern ScriptRegistrar g_pfnRegisterShellScripts;

// The groups of the script API; each group's file registers its own names.
void RegisterScriptQueries(lua_State* L);        // player and inventory queries
void RegisterQuestButtons(lua_State* L);         // quest buttons and quest-state functions
void RegisterNpcSpeech(lua_State* L);            // NPC speech and answers
void RegisterNpcDialogButtons(lua_State* L);     // dialog buttons, warps, shops, events
void RegisterConditionalButtons(lua_State* L);   // buttons added only in some states
void RegisterNpcHelperFunctions(lua_State* L);   // skill learning, help page, event buff
