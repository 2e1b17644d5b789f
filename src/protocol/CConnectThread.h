#pragma once
// The worker that opens the server connections the scenes ask for, so that connecting never
// blocks the message loop. A scene sets phase 1 and leaves the connection alone until the
// thread moves the phase on; the thread's boxes are shown by the main thread.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "net/Monitor.h"

class CConnectThread : public Thread {
public:
    static constexpr int kChannelPorts[4] = {16101, 16102, 16103, 16104};
    // The stage tries the messenger again at most this often while it is down.
    static constexpr uint32_t kMessengerRetryMs = 60000;

    CConnectThread();
    // Stops the loop and waits for it: a connect still in progress is cut short by closing
    // the connection sockets first.
    ~CConnectThread() override;
    // 0 when already active; otherwise 1 with the loop started.
    int Start();
    // 0 when not active; otherwise the loop is told to end (waited for up to the stop wait), 1.
    int Stop();
    bool IsActive() const { return m_bActive.load() != 0; }
    int Run() override;
    // One pass over the current scene and phase (what the loop does every 10 ms).
    void Step();

    // The in-game scene's lost field (phase 8): at most once per 10 s the main thread shows
    // "%s[code %d]" (1150063, code 3), the connections are closed after this wait, and the
    // main thread runs the return to character select between frames; from the third time on
    // the code is 4 and the program ends.
    static constexpr uint32_t kLostFieldMarkMs = 10000;
    static constexpr uint32_t kLostFieldCloseWaitMs = 2000;

private:
    void LoginOnChannel();
    void ConnectCharacterSelect();
    void ConnectField();
    void RunStage();
    void ReturnAfterLostField();
    void MarkLoopEnded();

    std::atomic<int> m_bActive{0};
    std::mutex m_EndLock;
    std::condition_variable m_EndSignal;
    bool m_bLoopEnded = true;
    uint32_t m_dwMessengerTimer = 0;
    uint32_t m_dwLostFieldMark = 0;
    bool m_bLostFieldMarked = false;
};

// The count of returns to character select after a lost field (the reconnection counter).
int GetFieldReturnCount();
void SetFieldReturnCount(int count);

class CPacketLogin;
// The channel login request as the login scene last sent it (account, digest, key, service
// code, mask, launcher number); false when a login text is longer than a request holds.
bool FillChannelLoginRequest(CPacketLogin& login);
// Overwrites the request's login texts once it is sent.
void WipeChannelLoginRequest(CPacketLogin& login);

// Opens .\DATA\common.dat and reads its first line; true (its callers rely on that alone).
bool CheckLauncherFile();

extern CConnectThread* g_pConnectThread;
