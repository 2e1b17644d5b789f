#pragma once
// The launcher's command line: the two parsers that fill the login globals and choose the
// first scene, and the launcher hand-shake. Narrow texts are in the client code page.
#include <string>
#include <string_view>

#include "core/LaunchArgs.h"

// Direct forms: the channel server, the launch token, the first scene and the test flag.
void ParseCommandLine(std::string_view commandLine);
// Portal forms: 0, or -1 when token 1 names none of them ("DOS" included). It runs again on
// g_szCommandLine from the connect thread and the field handler and may rewrite it, so the
// line is taken by reference and read under the parser's lock.
int ParsePortalArgs(const std::string& commandLine);

// Launcher hand-shake: the first line of .\DATA\common.dat must equal g_szLaunchToken byte
// for byte, unless the token is "FBLOGIN" or "BAT". False means the client ends at once,
// silently.
bool IsLaunchTokenAccepted();
