// TODO(app): replaced by the command line and configuration.
#include "app/ConfigPending.h"

#include <sstream>
#include <vector>

std::string g_szChannelServerIp;
std::string g_szChannelServerPort;
std::string g_szLaunchToken;
std::u16string g_szAccountId;
std::u16string g_szLaunchKey;
std::string g_szSavedCommandLine;
bool g_bPortalMode = false;
CIniFile* g_pOptions = nullptr;
CResourceCfg* g_pResourceCfg = nullptr;
CFontCfg* g_pFontCfg = nullptr;

bool SelectService(const std::string& keyword) { return !keyword.empty(); }

// Splits on whitespace and skips the first word: "a b c d" gives server b, port c and token d.
void ParseCommandLine(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> tok;
    for (std::string t; in >> t;) tok.push_back(t);
    // A missing server or port keeps its earlier value, while a missing token is emptied: "a b"
    // changes the server, leaves the port and clears the token.
    if (tok.size() > 1) g_szChannelServerIp = tok[1];
    if (tok.size() > 2) g_szChannelServerPort = tok[2];
    g_szLaunchToken = tok.size() > 3 ? tok[3] : std::string();
}

int ParsePortalArgs(const std::string&) { return 0; }
