#pragma once
// Running the script chunks of the Script folder in the script state, and the log of script
// failures that is written once per distinct failure.
#include <string>

struct lua_State;

// Loads the chunk at path (client code page; a path under the client's folder) and runs it
// under the traceback handler. Source only: a precompiled chunk is refused (the library does
// not verify bytecode). A compiled chunk is kept in the state and run again on the next call
// of the same path. 0 on success; a failure is logged and gives 1.
int RunScriptFile(lua_State* L, const char* path);

// The path "<Script folder>/<file>" in the client code page.
std::string ScriptFilePath(const char* file);

// Writes the text to the log the first time it is reported (true); the same text later is
// dropped (false), so a script called every frame cannot fill the log.
bool LogScriptFailureOnce(const char* text);
