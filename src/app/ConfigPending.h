#pragma once
// TODO(app): the command line, options file and resource/font configuration replace this.
#include <string>

extern std::string g_szChannelServerIp;
extern std::string g_szChannelServerPort;
extern std::string g_szLaunchToken;
extern std::u16string g_szAccountId;
extern std::u16string g_szLaunchKey;
extern std::string g_szSavedCommandLine;
extern bool g_bPortalMode;

// False (after its box) when the keyword names no service.
bool SelectService(const std::string& keyword);
void ParseCommandLine(const std::string& line);
// Below 0 when the portal arguments are refused.
int ParsePortalArgs(const std::string& savedLine);

class CIniFile {
public:
    explicit CIniFile(const std::u16string& path) : m_path(path) {}
    void ReadDebugOptions() {}
    std::u16string m_path;
    bool m_bOption = false;
    bool m_bMonitorWindow = false;
    int m_nLog = 0;
    float m_fFrame = 0.0f;
};
extern CIniFile* g_pOptions;

class CResourceCfg {
public:
    explicit CResourceCfg(const std::u16string&) {}
    void CheckResourcePaths() {}
    std::u16string TableFolder() const { return u"./Data/Table"; }
};
extern CResourceCfg* g_pResourceCfg;

class CFontCfg {
public:
    explicit CFontCfg(const std::u16string&) {}
    void Read() {}
};
extern CFontCfg* g_pFontCfg;
