/*
 * Drives the game at a fixed step rate, separate from the drawing rate. FrameMove adds the
 * measured pass time to g_fFrameAccum, which is negative while the next step is still in the
 * future, runs at most one UpdateStep per pass and draws only once the accumulator is below zero
 * again. GetFrameTime and FrameMoveIdleMs share g_time: the first moves the reference time on, the
 * second only reads it. The present thread trades two events with RenderFrame, so drawing and
 * presenting take turns.
 */
#include "app/FrameMove.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "core/CIniFile.h"
#include "core/QuitFlag.h"
#include "app/SceneDriver.h"
#include "app/ShellRecords.h"
#include "core/jWinApp.h"
#include "media/misc/CSystemMsg.h"
#include "features/CNoticeBox.h"
#include "gui/MessageBox.h"
#include "app/FrameRender.h"
#include "app/ScreenGeometry.h"
#include "media/device/jD3DDevice.h"
#include "media/text/jFontManager.h"
#include "media/input/cInputLayer.h"
#include "media/sound/CMSound.h"
#include "media/CCursorSet.h"
#include "media/CParticleManager.h"
#include "net/CUdpClient.h"
#include "core/AccountGrade.h"
#include "net/CFieldServer.h"
#include "platform/Clock.h"
#include "platform/RefreshClock.h"
#include "platform/Thread.h"

// Counts update steps: -1 is off, a positive value drops by one per step, and 0 requests the exit.
// With the 0.025 s period, 40 gives about one second.
int g_nQuitCountdown = -1;
// True makes RenderFrame present by itself; false makes it hand each frame to the present thread
// through the two events below.
bool g_bMultiProcessor = false;
plat::thread::AutoResetEvent* g_hFrameReadyEvent = nullptr;
plat::thread::AutoResetEvent* g_hPresentDoneEvent = nullptr;

namespace {

constexpr uint32_t kKeepAliveMs = 60000;
constexpr int kFrameCountWrap = 2400;
constexpr int kDikInsert = 0xD2;

// Reference point of the last GetFrameTime call. Only one pair is in use: the counter with its
// frequency, or prevSeconds when no counter frequency is reported.
struct FrameTimeState {
    bool first = true;
    bool counter = false;
    int64_t frequency = 0;
    int64_t prevCounter = 0;
    double prevSeconds = 0.0;
};
FrameTimeState g_time;
bool g_keepAliveStarted = false;
uint32_t g_keepAliveTime = 0;

plat::thread::OsThread g_presentThread;
std::atomic<bool> g_presentStop{false};

bool SameFolderIgnoringCase(const std::u16string& a, const std::u16string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char16_t x = a[i], y = b[i];
        // Only A to Z are folded; any other letter must match exactly.
        if (x >= u'A' && x <= u'Z') x = static_cast<char16_t>(x - u'A' + u'a');
        if (y >= u'A' && y <= u'Z') y = static_cast<char16_t>(y - u'A' + u'a');
        if (x != y) return false;
    }
    return true;
}

// The working folder as the program compares it with the work folder: the system's bytes as
// UTF-16, cut to 259 units.
std::u16string FolderText(const std::filesystem::path& p) {
    std::u16string out = p.u16string();
    if (out.size() > 259) out.resize(259);
    return out;
}

std::u16string CurrentFolder() {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::current_path(ec);
    // An empty result never equals a work folder that is set, so a failed query leads to the
    // folder being set again.
    if (ec) return {};
    return FolderText(p);
}

// The working folder's bytes last found to be the work folder, with that work folder: each
// update step finds the same bytes again, which need no conversion and no compare.
struct KeptFolder {
    // Kept beside the bytes so that a changed g_szWorkDir makes the remembered match invalid.
    std::u16string work;
    std::string bytes;
};
KeptFolder g_keptFolder;

}  // namespace

void KeepCurrentFolder() {
    if (g_szWorkDir.empty()) return;
    char bytes[4096];
    if (::getcwd(bytes, sizeof bytes)) {
        if (g_keptFolder.work == g_szWorkDir && g_keptFolder.bytes == bytes) return;
        if (SameFolderIgnoringCase(FolderText(std::filesystem::path(bytes)), g_szWorkDir)) {
            g_keptFolder = {g_szWorkDir, bytes};
            return;
        }
    } else if (SameFolderIgnoringCase(CurrentFolder(), g_szWorkDir)) {
        return;
    }
    std::error_code ec;
    // An error is dropped here; the next update step compares and tries again.
    std::filesystem::current_path(std::filesystem::path(g_szWorkDir), ec);
}

namespace {

void SendKeepAliveIfDue() {
    uint32_t now = plat::clock::Ms();
    if (!g_keepAliveStarted) {
        g_keepAliveStarted = true;
        g_keepAliveTime = now;
    }
    // The unsigned difference stays right when the millisecond clock wraps: from 0xFFFFFFF0 to
    // 0x10 it gives 32.
    if (now - g_keepAliveTime < kKeepAliveMs) return;
    if (g_FieldServer.IsInGame()) {
        PKT_KEEP_ALIVE pkt{};
        pkt.Init();
        pkt.grade = static_cast<int16_t>(g_nAccountGrade);
        g_FieldServer.Send(&pkt, sizeof(pkt));
    }
    // Restarted outside the game too, so the first packet after entering comes at the next due
    // time and not at once.
    g_keepAliveTime = plat::clock::Ms();
}

void StealthSwitch() {
    int scene = g_nScene.load();
    if ((g_nAccountGrade != 1 && g_nAccountGrade != 2) || (scene != 2 && scene != 3)) return;
    if (!g_pInputLayer || !g_pInputLayer->IsKeyPressed(kDikInsert)) return;
    g_bStealthMode = !g_bStealthMode;
    ShowMessageBox(g_bStealthMode ? u"StealthMode ON" : u"StealthMode OFF", 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
}

void UpdateStep() {
    // Comes first so that whatever the rest of the step opens by a relative path is looked up in
    // the work folder.
    KeepCurrentFolder();
    StealthSwitch();
    ChangeScene();
    UpdateCursorObject();
    if (g_nQuitCountdown > 0) --g_nQuitCountdown;
    // Stays true on later steps as long as the countdown is 0, so the request is simply repeated.
    if (g_nQuitCountdown == 0) SetGameExit(1);
    RunScenePhase();
    if (g_NoticeBox.IsActive()) g_NoticeBox.Update();
    g_SystemMsg2.Tick();
    g_SystemMsg3.Tick();
    // Runs after StealthSwitch and the scene, which therefore work with the key state from before
    // this refresh.
    if (g_pInputLayer) g_pInputLayer->Update();
    if (g_bWindowsCursor) {
        if (g_pCursorSet) g_pCursorSet->UpdateIdleHide();
    } else {
        UpdateCursorVisibility();
    }
    // The count runs from 0 to 2400 inclusive, then starts again at 0.
    if (++g_nFrameCount > kFrameCountWrap) g_nFrameCount = 0;
}

}  // namespace

float GetFrameTime() {
    if (g_time.first) {
        g_time.first = false;
        g_time.frequency = plat::clock::PerfFrequency();
        g_time.counter = g_time.frequency > 0;
    }
    plat::clock::Sleep(0);
    if (g_time.counter) {
        int64_t now = plat::clock::PerfCounter();
        int64_t delta = now - g_time.prevCounter;
        // The first call measures from 0, which normally gives a huge time; FrameMove drops it by
        // its one-second limit.
        g_time.prevCounter = now;
        return static_cast<float>(static_cast<long double>(delta) / static_cast<long double>(g_time.frequency));
    }
    double t = static_cast<double>(plat::clock::Ms()) * 0.001;
    float r = static_cast<float>(t - g_time.prevSeconds);
    g_time.prevSeconds = t;
    return r;
}

uint32_t FrameMoveIdleMs(uint32_t maxMs) {
    // Before the first GetFrameTime call there is no reference time to measure from, so the loop
    // must not sleep.
    if (g_time.first || !g_pWinApp || g_pWinApp->m_bRunning == 0) return 0;
    double elapsed;
    if (g_time.counter) {
        elapsed = static_cast<double>(plat::clock::PerfCounter() - g_time.prevCounter) /
                  static_cast<double>(g_time.frequency);
    } else {
        elapsed = static_cast<double>(plat::clock::Ms()) * 0.001 - g_time.prevSeconds;
    }
    // The picture only changes in a step: a pass before the next step is due would draw and
    // present the frame just shown once more, so the loop sleeps until the step instead. The
    // frame drawn after the step still keeps to the display's refresh when it is presented.
    const double untilStep = -(static_cast<double>(g_fFrameAccum) + elapsed);
    if (!(untilStep > 0.0)) return 0;
    // Rounded up so the sleep does not end just before the step: an accumulator of -0.020 with
    // 0.0125 s elapsed leaves 7.5 ms, which becomes 8.
    const double stepMs = std::ceil(untilStep * 1000.0);
    return stepMs < static_cast<double>(maxMs) ? static_cast<uint32_t>(stepMs) : maxMs;
}

int FrameMove() {
    g_fFrameTime = GetFrameTime();
    FieldNetworkUpkeep();
    SendKeepAliveIfDue();
    if (!g_pWinApp || g_pWinApp->m_bRunning == 0) return 1;
    // A time of zero, below zero, or of a second or more skips the pass without touching the
    // accumulator, so a long stall is not caught up step by step.
    if (!(g_fFrameTime > 0.0f && g_fFrameTime < 1.0f)) return 1;
    g_fFrameAccum = g_fFrameAccum + g_fFrameTime;
    if (g_fFrameAccum >= 0.0f) {
        // Subtracting the period instead of clearing keeps the remainder. With a period of 0.025,
        // an accumulator of -0.005 plus 0.016 gives 0.011, then -0.014 after the step, and the
        // frame is drawn. A pass of 0.060 would leave 0.030, so nothing is drawn yet.
        g_fFrameAccum = g_fFrameAccum - g_fFramePeriod;
        UpdateStep();
    }
    if (g_fFrameAccum >= 0.0f) return 1;  // behind: the next pass steps again at once
    RenderFrame();
    CheckScreenshotKey();
    return 1;
}

void PresentThreadProc() {
    for (;;) {
        if (g_hFrameReadyEvent) g_hFrameReadyEvent->Wait();
        // Tested after the wait because StopPresentThread sets the event just to wake the thread;
        // no frame is presented then.
        if (g_presentStop.load()) return;
        if (g_pD3DDevice) g_pD3DDevice->Present();
        if (g_hPresentDoneEvent) g_hPresentDoneEvent->Set();
    }
}

bool StartPresentThread() {
    if (g_presentThread.IsRunning()) return false;
    // Cleared before the start, or a thread started after an earlier stop would end at its first
    // wake-up.
    g_presentStop = false;
    if (!g_presentThread.Start([] {
            PresentThreadProc();
            return 0;
        }))
        return false;
    g_presentThread.SetTimeCritical();
    return true;
}

void StopPresentThread() {
    if (!g_presentThread.IsRunning()) return;
    // The flag must be set before the event. The other way round, the thread could wake, miss the
    // flag and wait again, and the join would never return.
    g_presentStop = true;
    if (g_hFrameReadyEvent) g_hFrameReadyEvent->Set();
    g_presentThread.Join(plat::thread::AutoResetEvent::kInfinite);
}

bool IsPresentThreadRunning() { return g_presentThread.IsRunning(); }

// The present thread, its events, g_bMultiProcessor and the remembered folder keep their state.
void ResetFrameStateForTest() {
    g_time = FrameTimeState{};
    g_keepAliveStarted = false;
    g_keepAliveTime = 0;
    g_fFrameTime = 0.0f;
    g_fFrameAccum = 0.0f;
    g_fFramePeriod = 0.025f;
    g_nFrameCount = 0;
    g_nQuitCountdown = -1;
    g_bStealthMode = false;
}
