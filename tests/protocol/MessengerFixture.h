#pragma once
// The messenger connection against the loopback messenger server: a main window of the
// test's own whose procedure does with message 1028 what the client's does (read, write,
// close), the monitor window's lines, and the connection's program-wide values at a start.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/CMonitorWnd.h"
#include "platform/Window.h"
#include "support/MessengerPeer.h"

namespace nettest {

class MessengerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    bool PumpUntil(const std::function<bool()>& done, int ms = 5000);
    void PumpFor(int ms);
    // Connects g_MessengerServer to the peer and waits for reply 3000 (started) or not.
    bool ConnectTo(fixture::LoopbackMessengerPeer& peer, bool started = true);
    int CountLines(const std::u16string& text) const;
    int CountStarting(const std::u16string& prefix) const;
    bool AnyLineContains(const std::u16string& part) const;

    plat::win::Wnd m_wnd = 0;
    CMonitorWnd m_monitor;
    int m_nCloses = 0;

private:
    static intptr_t Proc(plat::win::Wnd, uint32_t msg, uintptr_t wp, intptr_t lp);
    static MessengerTest* s_current;
};

}  // namespace nettest
