/*
 * Runs the worker loop that opens the channel, character-select, field and messenger connections
 * for the scenes. Each pass reads the shared scene and phase numbers and does the work that pair
 * calls for; a pair left unchanged is worked again on the next pass. Message boxes are handed to
 * the main thread instead of being shown here. The login helpers fill the channel request from the
 * last login's shared values and wipe its texts afterwards. The end of the loop is marked under a
 * lock, and the destructor waits for that mark.
 */
#include "protocol/CConnectThread.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>

#include "scenes/CommandLine.h"
#include "core/FramePacing.h"
#include "core/MainThreadCall.h"
#include "core/SceneState.h"
#include "core/SceneIndex.h"
#include "core/CMonitorWnd.h"
#include "core/TextUtil.h"
#include "protocol/CChannelServer.h"
#include "protocol/CCharSelServer.h"
#include "protocol/LoginState.h"
#include "protocol/NetNotice.h"
#include "net/CFieldServer.h"
#include "protocol/CMessengerServer.h"
#include "net/PacketRecords.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/Crt.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"
#include "objects/WorldObjects.h"
#include "protocol/GameClock.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/handlers/session/CharacterSelectReturn.h"

CConnectThread* g_pConnectThread = nullptr;

namespace {

constexpr int kKindOkConnectThread = 31102;
constexpr int kKindNoticeConnectThread = 31103;
constexpr int kEnterRecordBytes = 268, kEnterTextBytes = 256;

std::u16string TextConnectThread(int id) {
    const char16_t* t = GetStringText(id);
    return t ? t : u"";
}

uint32_t LaunchFileNumber() { return static_cast<uint32_t>(plat::Atoi(ReadLaunchFileLine().c_str())); }

constexpr size_t kLoginTextMostBytes = 255;
// Losses met with a count of 0 or 1 lead back to character select; one met with a count of 2 ends
// the program.
constexpr int kReturnsBeforeExit = 2;
std::atomic<int> g_nFieldReturnCount{0};

// The writes go through a volatile pointer because a plain fill just before clear() could be
// dropped as having no effect. clear() alone resets the length and would leave the characters in
// memory.
void WipeLoginText(std::string& s) {
    volatile char* p = s.data();
    for (size_t i = 0; i < s.size(); ++i) p[i] = 0;
    s.clear();
}

}  // namespace

int GetFieldReturnCount() { return g_nFieldReturnCount.load(); }
void SetFieldReturnCount(int count) { g_nFieldReturnCount = count; }

// Can return false with the account already in the request, so the caller has to wipe it whatever
// the result. The digest is measured before it is copied: 255 bytes pass, 256 are refused.
bool FillChannelLoginRequest(CPacketLogin& login) {
    char account[64] = {};
    WideToAnsi(account, g_szAccountId, plat::text::kCpAnsi, static_cast<int>(sizeof account));
    login.m_strAccount = account;
    if (g_strLastLoginDigest.size() > kLoginTextMostBytes) {
        CMonitorWnd::Print("The login digest of %d bytes is longer than a request holds", int(g_strLastLoginDigest.size()));
        return false;
    }
    login.m_strTicket = g_strLastLoginDigest;
    login.m_wValueA = g_nLastLoginKey;
    login.m_wServiceCode = static_cast<uint16_t>(plat::Atoi(g_szServiceCode));
    login.m_dwValueC = g_nLastLoginMask;
    login.m_dwClientVersion = LaunchFileNumber();
    return true;
}

void WipeChannelLoginRequest(CPacketLogin& login) {
    WipeLoginText(login.m_strAccount);
    WipeLoginText(login.m_strTicket);
}

bool CheckLauncherFile() {
    ReadLaunchFileLine();
    return true;
}

CConnectThread::CConnectThread() = default;

// A thread that was never started passes straight through, since m_bLoopEnded begins as true. The
// lock is released around the closes because the worker needs it in MarkLoopEnded; the wait tests
// the flag again, so an end marked in between is not missed.
CConnectThread::~CConnectThread() {
    Stop();
    std::unique_lock<std::mutex> g(m_EndLock);
    if (!m_bLoopEnded) {
        g.unlock();
        // A connect in progress ends when its socket is closed under it.
        g_ChannelServer.Close();
        g_CharSelServer.Close();
        g.lock();
        m_EndSignal.wait(g, [this] { return m_bLoopEnded; });
    }
}

int CConnectThread::Start() {
    if (m_bActive.load()) return 0;
    m_bActive = 1;
    PrepareNetNotices();
    {
        // Has to come before the thread starts: set afterwards, it could overwrite the mark of a
        // loop that had already ended, and the destructor would wait for ever.
        std::lock_guard<std::mutex> g(m_EndLock);
        m_bLoopEnded = false;
    }
    try {
        Thread::Start();
    } catch (...) {
        m_bActive = 0;
        MarkLoopEnded();
        throw;
    }
    return 1;
}

int CConnectThread::Stop() {
    if (!m_bActive.load()) return 0;
    m_bActive = 0;
    Thread::Stop();
    return 1;
}

void CConnectThread::MarkLoopEnded() {
    {
        std::lock_guard<std::mutex> g(m_EndLock);
        m_bLoopEnded = true;
    }
    m_EndSignal.notify_all();
}

int CConnectThread::Run() {
    plat::clock::Sleep(100);
    while (m_bActive.load()) {
        plat::clock::Sleep(10);
        Step();
    }
    MarkLoopEnded();
    return 0;
}

void CConnectThread::Step() {
    const int scene = g_nScene.load();
    const int phase = g_nScenePhase.load();
    switch (scene) {
    case 1:
        if (phase == 1) g_nScenePhase = 3;
        break;
    case 2:
        if (phase == 1) LoginOnChannel();
        break;
    case 3:
        if (phase == 1) ConnectCharacterSelect();
        break;
    case 5:
        if (phase == 1)
            ConnectField();
        else if (phase == 4)
            RunStage();
        else if (phase == kPhaseFieldLost)
            ReturnAfterLostField();
        break;
    default:
        break;
    }
}

// Makes up to four connects, changing the port after each failure. Starting from 16102, a failure
// marks that entry and the order goes on with 16101, 16103 and 16104. A connection that is already
// open counts as success.
void CConnectThread::LoginOnChannel() {
    bool tried[4] = {};
    bool connected = false;
    for (int attempt = 0; attempt < 4 && !connected; ++attempt) {
        if (g_ChannelServer.IsConnected() ||
            g_ChannelServer.Connect(g_szChannelServerIp.c_str(), g_szChannelServerPort.c_str())) {
            connected = true;
            break;
        }
        const int port = plat::Atoi(g_szChannelServerPort.c_str());
        for (int i = 0; i < 4; ++i) {
            if (kChannelPorts[i] == port && g_szChannelServerPort == std::to_string(port)) {
                tried[i] = true;
                g_szChannelServerPort.clear();
            }
        }
        for (int i = 0; i < 4; ++i) {
            if (!tried[i]) {
                g_szChannelServerPort = std::to_string(kChannelPorts[i]);
                break;
            }
        }
    }
    if (!connected) {
        const int text = g_ChannelServer.GetLastStep() == MyTcp::kStepSocket ? 1150010 : 1150066;
        PostGameMessageBox(TextConnectThread(text), kKindNoticeConnectThread);
        // Phase 2 is set on failure too, since a phase left at 1 would start the attempts again on
        // the next pass.
        g_nScenePhase = 2;
        return;
    }
    plat::clock::Sleep(200);
    g_nLoginNumber = static_cast<uint16_t>(plat::Rand() % 9000 + 1000);
    // Repeats the login scene's last request: its key, mask and digest text.
    CPacketLogin login;
    if (FillChannelLoginRequest(login)) g_ChannelServer.SendMessage(login);
    WipeChannelLoginRequest(login);
    g_fFrameAccum = 0.0f;
    g_fFramePeriod = PacingFramePeriod(FrameOption());
    g_bInCharacterStage = false;
    g_nScenePhase = 2;
}

// In a re-login this method leaves the phase alone, so while it stays at 1 the thread comes back
// about every 100 ms until the re-login step is 3. Otherwise it connects, checks the start
// arguments and sends request 8 with the command line.
void CConnectThread::ConnectCharacterSelect() {
    if (g_bAutoRelogin.load()) {
        plat::clock::Sleep(100);
        if (g_nReloginStep.load() != 3) return;
        // The step shows boxes and changes scenes: the main thread runs it while this one waits.
        RunOnMainThread([] { g_MyStage.ReloginCharSelect(); });
        plat::clock::Sleep(g_nScene.load() == 2 ? 1000 : 100);
        return;
    }
    plat::clock::Sleep(100);
    if (!g_CharSelServer.Connect(g_szCharSelIP, g_szCharSelPort)) {
        PostGameMessageBox(TextConnectThread(1150068), kKindOkConnectThread);
        g_nScene = 2;
        g_nScenePhase = 0;
        CMonitorWnd::Print("Connect Fail to Character - %s[%s]", g_szCharSelIP, g_szCharSelPort);
        return;
    }
    CMonitorWnd::Print("Connect to Character - %s[%s]", g_szCharSelIP, g_szCharSelPort);
    if (g_bLoginDialogFallback && ParsePortalArgs(g_szCommandLine) < 0) {
        // Left at phase 1 with the connection open, the next pass would find it connected and
        // report a failed connect: the refused string closes it and returns to the server list.
        PostGameMessageBox(TextConnectThread(1150063), kKindNoticeConnectThread);
        g_CharSelServer.Disconnect();
        g_nScene = 2;
        g_nScenePhase = 0;
        return;
    }
    uint8_t record[kEnterRecordBytes] = {};
    InitRecord(8, record, sizeof record);
    const std::string& line = g_szCommandLine;
    const size_t n = line.size() < kEnterTextBytes - 1 ? line.size() : kEnterTextBytes - 1;
    // At most 255 bytes are copied from byte 12 on, so the cleared record keeps a closing zero: a
    // line of 300 characters fills bytes 12 to 266 and byte 267 stays 0.
    std::memcpy(record + 12, line.data(), n);
    // The wait for the list starts before the request leaves: its answer, handled on the main
    // thread, may come before this thread runs on, and sets the phase that shows the list.
    g_nScenePhase = 2;
    g_CharSelServer.SendEnterReq(record);
}

void CConnectThread::ConnectField() {
    const std::string port = std::to_string(g_MyCharSelect.GetChannelPort());
    if (g_FieldServer.Connect(g_MyCharSelect.GetChannelAddress(), port.c_str())) {
        g_nScenePhase = 2;
        // The messenger connects about one second later.
        m_dwMessengerTimer = plat::clock::TickMs() - 59000;
        return;
    }
    PostGameMessageBox(TextConnectThread(1150070), kKindOkConnectThread);
    // Scene 3 with phase 1 makes the next pass run ConnectCharacterSelect, so a failed field
    // connect leads to a new character-select connect.
    g_nScene = 3;
    g_nScenePhase = 1;
}

void CConnectThread::ReturnAfterLostField() {
    const uint32_t now = plat::clock::TickMs();
    // The first pass after a loss only records the time, so the box comes more than 10 seconds
    // later and not at once.
    if (!m_bLostFieldMarked) {
        m_bLostFieldMarked = true;
        m_dwLostFieldMark = now;
    }
    if (now - m_dwLostFieldMark <= kLostFieldMarkMs) return;
    m_dwLostFieldMark = now;
    const bool last = g_nFieldReturnCount.load() >= kReturnsBeforeExit;
    const std::u16string text = TextConnectThread(1150063) + u"[code " + (last ? u"4" : u"3") + u"]";
    // The text is captured by reference, which relies on this call returning only after the main
    // thread has run the box.
    RunOnMainThread([&text] { plat::dialog::MessageBox(text, u"Error", plat::dialog::kMbOk); });
    if (last) {
        RunOnMainThread([] { plat::win::PostQuit(0); });
        return;
    }
    // The connections are closed before the return, so that the re-login it may open on the
    // channel connection is not closed under it.
    plat::clock::Sleep(kLostFieldCloseWaitMs);
    g_FieldServer.Close();
    g_CharSelServer.Close();
    g_ChannelServer.Close();
    RunOnMainThread([] { ReturnToCharacterSelect(); });
    g_bAutoRelogin = false;
    // Dropping the mark gives another loss its own 10 seconds. The count rises only after a
    // finished return.
    m_bLostFieldMarked = false;
    ++g_nFieldReturnCount;
}

void CConnectThread::RunStage() {
    UpdateGameClock();
    g_MyStage.m_EventBoardA.TickTimer();
    g_MyStage.m_EventBoardB.TickTimer();
    if (!g_bMessengerEnabled || g_MessengerServer.IsConnected() || !g_pMyPlayer) return;
    // The unsigned difference holds across a wrap of the millisecond clock. ConnectField sets the
    // timer 59000 ms back, so the limit of 60000 is passed just over 1000 ms later.
    if (plat::clock::TickMs() - m_dwMessengerTimer <= kMessengerRetryMs) return;
    g_MessengerServer.Connect(g_szMessengerIP, g_szMessengerPort);
    // Restarted after the connect returns, whatever its outcome, so the time a slow connect takes
    // does not shorten the next pause.
    m_dwMessengerTimer = plat::clock::TickMs();
}
