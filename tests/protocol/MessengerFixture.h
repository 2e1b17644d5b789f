#pragma once
// The messenger connection against the loopback messenger server: a main window of the
// test's own that handles the connection's socket events as the client's does, the monitor
// window's lines, and the connection's program-wide values at a start.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/CMonitorWnd.h"
#include "platform/Window.h"
#include "support/MessengerPeer.h"
#include "support/MessengerWindowProbe.h"

namespace nettest {

// A 22-byte name record: the opcode, then the name's bytes in a 20-byte field.
fixture::PeerBytes NameRecord(uint16_t opcode, const std::string& name);

class MessengerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    bool PumpUntil(const std::function<bool()>& done, int ms = 5000);
    void PumpFor(int ms);
    // Connects g_MessengerServer to the peer and waits for reply 3000 (started) or not.
    bool ConnectTo(fixture::LoopbackMessengerPeer& peer, bool started = true);
    // The requests that act sends, up to a 3914 sent behind them, whose arrival shows that
    // everything before it has arrived too (each with its checksum and check word tested).
    std::vector<fixture::PeerBytes> SentBy(fixture::LoopbackMessengerPeer& peer, const std::function<void()>& act);
    int CountLines(const std::u16string& text) const;
    int CountStarting(const std::u16string& prefix) const;
    bool AnyLineContains(const std::u16string& part) const;

    fixture::MessengerWindowProbe m_probe;
    plat::win::Wnd m_wnd = 0;
    CMonitorWnd m_monitor;
};

}  // namespace nettest
