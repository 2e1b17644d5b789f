/*
 * Runs the client from start to exit. WinMain picks the edition from the command line, loads
 * configuration, checks whether the program may start, creates the window, brings up the engine
 * through InitEngine, starts network and scripts, and enters the message loop. Each step leaves
 * its results in globals that later steps read, so their order matters. Refusals before the window
 * exists free only the configuration; after the loop the program takes either the short WM_QUIT
 * exit or the full teardown.
 */
#include "app/WinMain.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <system_error>
#include <vector>

#include "app/BaseSprites.h"
#include "core/CIniFile.h"
#include "features/duel/CDuelMatch.h"
#include "scenes/CommandLine.h"
#include "core/ResourceConfig.h"
#include "app/QuestListScript.h"
#include "app/ServiceSelect.h"
#include "core/NarrowText.h"
#include "app/FrameMove.h"
#include "app/Housekeeping.h"
#include "tables/PathTables.h"
#include "app/MainWndProc.h"
#include "core/QuitFlag.h"
#include "app/SceneDriver.h"
#include "app/ShellSeams.h"
#include "app/Shutdown.h"
#include "core/jWinApp.h"
#include "core/CLog.h"
#include "core/CMonitorWnd.h"
#include "core/CSystemReport.h"
#include "core/MiniDumper.h"
#include "core/ModelPathTables.h"
#include "core/MonsterModelTable.h"
#include "core/ConfigText.h"
#include "core/TextUtil.h"
#include "core/WordFilter.h"
#include "app/InitGameData.h"
#include "features/fatewar/CFateWar.h"
#include "features/CChaosWar.h"
#include "features/CChaosWarAttackDialog.h"
#include "features/CADRaidRanking.h"
#include "features/CInfinityDungeon.h"
#include "features/CVLMSoulPanel.h"
#include "features/WebCtrl.h"
#include "game/ScriptEngine.h"
#include "gui/UILoaders.h"
#include "ui/GuiGameRules.h"
#include "app/FrameRender.h"
#include "scenes/LaunchSettings.h"
#include "app/ScreenGeometry.h"
#include "media/device/AngleTables.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jDib16.h"
#include "media/text/jFontManager.h"
#include "media/input/cInputLayer.h"
#include "media/sound/CMSound.h"
#include "media/CCursorSet.h"
#include "media/CParticleManager.h"
#include "net/CUdpClient.h"
#include "net/CFieldServer.h"
#include "net/CPacketCipher.h"
#include "net/InitNetwork.h"
#include "protocol/CConnectThread.h"
#include "objects/RegisterObjects.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/DisplayMode.h"
#include "platform/IniProfile.h"
#include "platform/MessagePump.h"
#include "platform/Crt.h"
#include "platform/Thread.h"
#include "platform/MessageBox.h"
#include "platform/WinCodes.h"
#include "protocol/ProtocolNetHooks.h"
#include "protocol/OptionData.h"
#include "scenes/CrashFilter.h"
#include "protocol/UdpAppliers.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"
#include "world/jProjectEnv.h"
#include "world/jProject.h"
#include "platform/Input.h"
#include "platform/SdlWindow.h"
#include "stage/StageMediaHooks.h"
#include "ui/UiMediaHooks.h"
#include "ui/UiTableHooks.h"
#include "world/WorldMediaHooks.h"

using namespace plat;

std::string g_szFieldServerIp;
std::string g_szFieldServerPort;
win::DisplayMode g_aDisplayModes[kMaxDisplayModes];
// Number of valid entries in g_aDisplayModes, never above kMaxDisplayModes.
int g_nDisplayModeCount = 0;
win::Rect g_rcView;
jDib16* g_pScratchImage = nullptr;

namespace {

constexpr const char16_t* kClassName = u"Vardelune";

// A missing text becomes an empty string, so callers can build captions and messages without a
// null test.
std::u16string StartupText(int id) {
    const char16_t* t = GetStringText(id);
    return t ? std::u16string(t) : std::u16string();
}

void Box(const std::u16string& text, const std::u16string& caption) { plat::dialog::MessageBox(text, caption, plat::dialog::kMbOk); }

// Gives an empty string for a line without tokens, which no service keyword matches.
std::string FirstToken(const std::string& line) {
    auto t = SplitCommandTokens(line, 1);
    return t.empty() ? std::string() : t[0];
}

// The portal's two login servers of the QTR_GG form: settings of ./Config/Launch.cfg,
// section [PORTAL], keys GG_SERVER1 and GG_SERVER2 (loopback by default).
struct PortalLoginServers {
    std::string first, second;
};
PortalLoginServers PortalServers() {
    PortalLoginServers s;
    s.first = plat::ini::GetStringA("./Config/Launch.cfg", "PORTAL", "GG_SERVER1", "127.0.0.1", 64, g_nCodePage);
    s.second = plat::ini::GetStringA("./Config/Launch.cfg", "PORTAL", "GG_SERVER2", "127.0.0.2", 64, g_nCodePage);
    return s;
}

}  // namespace

// Rewrites a QTR_GG line into the QTR form; keeps the account and key it carries.
std::string RewritePortalLine(const std::string& line) {
    // Keeps the line as received for now; WinMain stores the rewritten line over it before
    // parsing.
    g_szCommandLine = line;
    std::vector<std::string> tok = SplitCommandTokens(line, 12);
    // Counts tokens from 1 and answers an empty string for a missing one, so a short line gives
    // empty values instead of an access past the end.
    auto token = [&](size_t n) { return n >= 1 && n <= tok.size() ? tok[n - 1] : std::string(); };
    AnsiToWide(g_szAccountId, token(5).c_str(), g_nCodePage, static_cast<int>(kAccountIdChars + 1));
    AnsiToWide(g_szLaunchKey, token(4).c_str(), g_nCodePage, static_cast<int>(kLaunchKeyChars + 1));
    PortalLoginServers servers = PortalServers();
    std::string rewritten;
    // A second token equal to the first server gives "QTR", that server, 15001 and GGLOGIN.
    // Anything else, an empty token included, selects the second server with 15003.
    if (token(2) == servers.first) rewritten = "QTR " + servers.first + " 15001 GGLOGIN";
    else rewritten = "QTR " + servers.second + " 15003 GGLOGIN";
    g_bPortalMode = 1;
    return rewritten;
}

// The start-up key pair shared with the servers: settings of ./Config/Launch.cfg, section
// [CIPHER], keys KEYB1 and KEYB2 (hexadecimal); the built-in pair is only the default.
void ReadStartupKeyPair() {
    // The two halves are handled separately: a missing or malformed setting keeps the built-in
    // value of that half only.
    for (int i = 0; i < 2; ++i) {
        std::string key = i == 0 ? "KEYB1" : "KEYB2";
        std::string v = plat::ini::GetStringA("./Config/Launch.cfg", "CIPHER", key, "", 16, g_nCodePage);
        if (v.empty()) continue;
        char* end = nullptr;
        unsigned long n = std::strtoul(v.c_str(), &end, 16);
        // The whole text must be hexadecimal: "1A2B" gives 6699, while "12G4" stops at the G and
        // is ignored. The upper bound matters where unsigned long has 64 bits, since the cast
        // would otherwise drop the high part.
        if (end && *end == '\0' && n <= 0xFFFFFFFFul) g_StartupKeyB[i] = static_cast<uint32_t>(n);
    }
}

namespace {

// serverinfo.cfg, event_item.cfg and event_monster.cfg through the configuration readers of
// the core (jFile); a missing file, or one short of lines, leaves the defaults.
void ReadServerFiles() {
    // The field server gets fixed starting values here; the file below supplies the channel
    // server's address and port, and only when it was read successfully.
    g_szFieldServerIp = "0.0.0.0";
    g_szFieldServerPort = "8000";
    ServerInfoConfig server;
    if (ReadServerInfoConfig(u"serverinfo.cfg", server)) {
        g_szChannelServerIp = NarrowText(server.address);
        g_szChannelServerPort = NarrowText(server.port);
    }
    // Both watch lists are read with the account id, so WinMain calls this after the command line
    // has been parsed.
    ReadEventWatch(u"event_item.cfg", g_szAccountId, g_ItemWatch);
    ReadEventWatch(u"event_monster.cfg", g_szAccountId, g_MonsterWatch);
}

void ReadDisplayModes() {
    std::vector<win::DisplayMode> modes = win::DisplayModes();
    // Restarting from zero lets a repeated call rebuild the list; modes beyond kMaxDisplayModes
    // are dropped.
    g_nDisplayModeCount = 0;
    for (const win::DisplayMode& m : modes) {
        if (g_nDisplayModeCount >= kMaxDisplayModes) break;
        g_aDisplayModes[g_nDisplayModeCount++] = m;
    }
}

std::u16string StartupFolder() {
    std::error_code ec;
    // The error_code form does not throw for a file system error; the path is then empty. Longer
    // paths are cut to 259 UTF-16 units.
    std::u16string out = std::filesystem::current_path(ec).u16string();
    if (out.size() > 259) out.resize(259);
    return out;
}

}  // namespace

// Creates the configuration objects, the string table and the tables needed before a window
// exists. From here on, each early return in WinMain must call FreeConfigObjects.
void InitConfig() {
    g_pResourceCfg = new CResourceCfg(kResourceCfgPath);
    g_pResourceCfg->CheckResourcePaths();
    g_pFontCfg = new CFontCfg(kFontCfgPath);
    g_pFontCfg->Read();
    g_pStringTbl = new StringTbl;

    auto copyWords = [](const char16_t* file, char (&words)[kFilterWordCount][kFilterWordBytes]) {
        // The table lives only for this call, so its words are copied into the fixed global
        // arrays.
        FilterTbl tbl(file);
        tbl.Load();
        size_t k = 0;
        for (const auto& rec : tbl.Index()) {
            if (k >= kFilterWordCount) break;
            // A record without data or text still takes a slot, as an empty word.
            const char16_t* word = rec.second ? tbl.Text(rec.second->szWord) : nullptr;
            const std::string w = NarrowText(word ? word : u"", kFilterWordBytes);
            // The slot is cleared first and at most kFilterWordBytes - 1 bytes are copied, so each
            // stored word ends in a zero byte.
            std::memset(words[k], 0, kFilterWordBytes);
            std::memcpy(words[k++], w.data(), std::min<size_t>(w.size(), kFilterWordBytes - 1));
        }
    };
    copyWords(u"tb_FilterChat.tbl", g_aszChatFilterWord);
    copyWords(u"tb_FilterName.tbl", g_aszNameFilterWord);

    g_pChatBuffTbl = new ChatBuffTbl;
    g_pChatBuffTbl->Load();
    g_pYangYakTextTbl = new YangYakTextTbl;
    g_pYangYakTextTbl->Load();

    // The interface code of later steps keeps these texts; the first lookup loads the table.
    for (int id : {193003, 1132041}) (void)StartupText(id);
    for (int id = 1140237; id <= 1140242; ++id) (void)StartupText(id);
    g_VLMSoulPanel.Init();
    for (int id = 1180001; id <= 1180014; ++id) (void)StartupText(id);
}

// Returns 1 on success and -1 on failure. A failure undoes nothing: what was created so far stays
// in its globals for ShutdownGame. The message pump runs between the slow steps so that the window
// keeps handling messages during loading.
int InitEngine() {
    g_nResolution = 0;
    g_pWinApp->SetWindowMode(true, GetScreenWidth(), GetScreenHeight());
    PumpMessages();
    CMonitorWnd::Print("WinShell 3D Init");
    // The device comes before everything that draws; the font manager further down is built on it.
    if (!CreateDisplayDevice(g_pWinApp->m_hWnd, true)) {
        Box(StartupText(1150016), u"ERROR");
        return -1;
    }
    PumpMessages();
    RegisterGuiGameRules();
    if (!LoadBaseSprites()) return -1;
    LoadOptionData();
    if (g_pInputLayer) {
        g_pInputLayer->SetupDevices(nullptr);
        g_pInputLayer->Update();
    }
    g_pMSound = new CMSound;
    g_pMSound->Init();
    PumpMessages();
    g_fFramePeriod = EngineFramePeriod(FrameOption());
    g_rcView = {0, 0, GetScreenWidth(), GetScreenHeight()};
    g_pProject = new jProject;
    g_pProject->m_DataFolder = u".";
    g_pParticleManager = new CParticleManager;
    g_pParticleManager->Start();
    if (g_pD3DDevice) g_pFontManager = new jFontManager(g_pD3DDevice);
    // Deleting first avoids a leak if a dialog already exists; on a null pointer it does nothing.
    delete g_pChaosWarAttackDialog;
    g_pChaosWarAttackDialog = new CChaosWarAttackDialog;
    RecreateADRaidRanking();
    g_pScratchImage = new jDib16;
    // Must agree with the format of the texture created on the next line, as the sizes below must
    // agree with its 256 by 256 pixels.
    g_pScratchImage->m_nFormat = 3;  // A1R5G5B5
    CreateDibTexture(g_pScratchImage->m_pTexture, 256, 256, plat::gfx::Fmt::A1R5G5B5, nullptr, 0);
    g_pScratchImage->m_nWidth = g_pScratchImage->m_nHeight = 256;
    g_pScratchImage->m_nDrawWidth = g_pScratchImage->m_nDrawHeight = 256;
    g_SystemReport.WriteAll(g_pWinApp->m_hWnd);
    plat::clock::Sleep(10);
    PumpMessages();
    LoadNewTables();
    // A failure here leaves the feature sprites below unloaded.
    if (InitGameData() == -1) return -1;
    PumpMessages();
    g_pCaptureLib = new CCaptureLib;
    g_FateWar.LoadResources();
    g_ChaosWar.LoadSprites();
    g_InfinityDungeon.LoadSprites();
    g_DuelMatch.LoadSprites();
    return 1;
}

// Returns 0 when start-up is refused and otherwise the code from the message loop.
int WinMain(void* instance, void* prevInstance, const char* cmdLineArg, int cmdShow) {
    // A crash from here on closes the connections and may leave a report.
    RegisterCrashFilter();
    // A null argument counts as an empty command line.
    std::string cmdLine = cmdLineArg ? cmdLineArg : "";
    RegisterShellSeams();
    // Our pump removes the message it dispatches, so a click during loading is handled once.
    plat::SetMessagePumpHook([] { return static_cast<int>(win::PumpOneMessage()); });
    // Typed text arrives as UTF-8 and goes through wide text into the edition's code page. The
    // function reads g_nCodePage at each call, so it may be registered before SelectService sets
    // it.
    win::SetInputTextConverter([](std::string_view utf8) {
        return plat::text::ToMbString(g_nCodePage, plat::text::ToWideString(plat::text::kCpUtf8, utf8));
    });
    AddFirewallException();
    // Must come before SelectService, because "QTR_GG" is not in its keyword table while the
    // rewritten line starts with "QTR", which is.
    if (FirstToken(cmdLine) == "QTR_GG") cmdLine = RewritePortalLine(cmdLine);
    if (!SelectService(FirstToken(cmdLine))) return 0;
    InitConfig();
    LoadPathTables();
    // The timer resolution needs no setting: our clock is exact to the millisecond.
    g_szWorkDir = StartupFolder();
    // When an update was applied, this process only shows the message and ends. The text comes
    // from the string table, so InitConfig must have run.
    if (ApplySelfUpdate()) {
        Box(StartupText(1150011), u"Message");
        FreeConfigObjects();
        return 0;
    }
    std::error_code ec;
    // With an error code passed in, a folder that already exists or cannot be made does not throw,
    // and start-up goes on.
    std::filesystem::create_directory("UserData", ec);
    // What the engine asks of the game is answered by the game's registered hooks.
    RegisterUiMediaHooks();
    RegisterUiTableHooks();
    RegisterStageMediaHooks();
    RegisterWorldMediaHooks();
    DeleteListedFiles();
    g_szCommandLine = cmdLine;
    ParseCommandLine(g_szCommandLine);
    // The crash report and the system report are named after the account.
    MiniDumper::PrepareNames(g_szAccountId);
    CSystemReport::SetAccount(g_szAccountId);
    if (!IsLaunchTokenAccepted()) {
        FreeConfigObjects();
        return 0;
    }

    // Read before the SetKeyB calls, so that both ciphers receive the configured pair and not just
    // the built-in one.
    ReadStartupKeyPair();
    g_FieldCipher.UpdateKey();
    g_MessengerCipher.UpdateKey();
    g_FieldCipher.SetKeyB(g_StartupKeyB[0], g_StartupKeyB[1]);
    g_MessengerCipher.SetKeyB(g_StartupKeyB[0], g_StartupKeyB[1]);

    // The result is judged only after the instance check, so a second instance gets its own
    // message first even when the portal arguments are bad.
    int portal = ParsePortalArgs(g_szCommandLine);
    // The single-instance check applies only below account grade 1 and without the "BAT" token, so
    // other starts may run side by side.
    if (g_szLaunchToken != "BAT" && g_nAccountGrade < 1) {
        std::string title = NarrowText(StartupText(100010));
        if (!CheckSingleInstance("Vardelune", title)) {
            Box(StartupText(1150006), u"Message");
            FreeConfigObjects();
            return 0;
        }
    }
    if (portal < 0) {
        Box(StartupText(1150059), u"ERROR");
        FreeConfigObjects();
        return 0;
    }
    plat::Srand(static_cast<uint32_t>(std::time(nullptr)));
    DrawCrashReport();
    g_UdpClient.LoadSettings(kLaunchSettingsPath);
    InstallUdpGame();
    RegisterProtocolNetHooks();
    ReadServerFiles();
    ReadDisplayModes();
    plat::win::SaveDesktopMode();
    g_nResolution = 0;
    g_rcScreen = {0, 0, GetScreenWidth(), GetScreenHeight()};

    g_pWinApp = new jWinApp;
    g_pWinApp->Init(instance, prevInstance, cmdLineArg, cmdShow);
    g_pWinApp->RegisterWndClass(MainWndProc, 0, kClassName);
    new cInputLayer(true);  // registers itself as g_pInputLayer
    // The keyboard and controller state of the input layer is fed from the window's SDL events.
    static const bool s_inputFed = [] {
        // Runs inside the initialiser of a static, so the hook is added once per process even if
        // WinMain is entered again; a second hook would feed each event twice.
        win::AddSdlEventHook([](const SDL_Event& e, void*) { plat::input::HandleSdlEvent(e); }, nullptr);
        return true;
    }();
    (void)s_inputFed;
    // Centres the window: a 1920-pixel desktop and a 1024-pixel screen give winX = (1920 - 1024) /
    // 2 = 448. A desktop smaller than the screen size gives a negative position.
    int winX = (win::Metric(SM_CXSCREEN) - GetScreenWidth()) / 2;
    int winY = (win::Metric(SM_CYSCREEN) - GetScreenHeight()) / 2;
    g_pWinApp->CreateWnd(StartupText(100010).c_str(), WS_VISIBLE | WS_CLIPCHILDREN | WS_CAPTION, winX, winY,
                         GetBaseScreenWidth(), GetBaseScreenHeight(), 0);
    win::ShowWindow(g_pWinApp->m_hWnd, SW_SHOW);

    g_pOptions = new CIniFile(kOptionsPath);
    g_pOptions->ReadDebugOptions();
    if (g_pOptions->GetOption() && g_pOptions->GetMonitorWindow()) {
        g_pMonitorWnd = new CMonitorWnd;
        // Placed 16 pixels to the right of the game screen: 448 + 1024 + 16 = 1488 in the example
        // above.
        g_pMonitorWnd->Create(instance, 127, winX + GetScreenWidth() + 16, winY, 200, 200, g_pOptions->GetLog() ? 1 : 0,
                              u"\uace0\ub515");
    }
    // Set before InitEngine, which writes the system report. The query looks at the pointer when
    // it is called, so it answers true once the device has been created.
    CSystemReport::SetDisplayDeviceQuery([] { return g_pD3DDevice != nullptr; });
    // A failed engine start does not return here. It sets the exit flag and carries on, so the
    // objects already made are released by the normal path after the loop.
    if (InitEngine() == -1) {
        Box(u"Start fail", u"error");
        SetGameExit(1);
    }
    RegisterWebCtrlClass();
    LoadWebPortalConfig();
    RegisterObjectsRules();
    InitMonsterModelTable();
    BuildSeanceModelTable();
    BuildPetModelTable();
    BuildDollModelTable();
    BuildShopNpcModelTable();
    g_hMainWnd = g_pWinApp->m_hWnd;
    // AppRunningPending reports this flag, so it is raised before the present thread can start.
    g_pWinApp->m_bRunning = 1;
    InitSinCosTables();
    plat::clock::Sleep(100);
    g_ProjectEnv.Load(u"./Data/Project/proenv.env");
    BuildChatFilterList();
    BuildNameFilterList();
    // Owned by this function and lent to the message loop; it has to outlive every connection.
    auto winsock = std::make_unique<CWinsockHolder>();
    InitNetwork(*winsock);
    g_nScreenAlpha = 255;
    g_pConnectThread = new CConnectThread;
    g_pConnectThread->Start();
    // Assigned before InitScriptEngine so that the shell's script function is already known when
    // the engine starts.
    g_pfnRegisterShellScripts = [](lua_State* L) {
        RegisterScriptFunction(L, "ADD_QUEST_LIST_DIALOG", ADD_QUEST_LIST_DIALOG);
    };
    InitScriptEngine();
    // Both events must exist before StartPresentThread, since the present thread uses them.
    g_hFrameReadyEvent = new plat::thread::AutoResetEvent(false);
    g_hPresentDoneEvent = new plat::thread::AutoResetEvent(true);
    g_bMultiProcessor = win::ProcessorCount() >= 2;
    // The present thread is started only on a machine with a single processor; with two or more,
    // none is started here.
    if (!g_bMultiProcessor) StartPresentThread();

    bool quitMessage = false;
    int code = RunMessageLoop(winsock, quitMessage);
    g_Log.Write("Shutdown start");
    // No global object is freed on this path. The local Winsock holder is still destroyed on
    // return, after both threads have stopped.
    if (quitMessage) {
        // WM_QUIT ends the program at once; the worker threads must still not outlive it.
        StopWorkerThreads();
        g_Log.Write("Shutdown end (%d)", code);
        return code;
    }
    // Written before the teardown, which disconnects the field server.
    if (IsGameMaster()) {
        CFieldServer::WriteTrafficStats();
        g_UdpClient.WriteStats();
    }
    ShutdownAfterLoop();
    // Released only now because ShutdownAfterLoop still closes the server connections.
    winsock.reset();
    g_Log.Write("Shutdown end (%d)", code);
    return code;
}
