#pragma once
// A window of the test's own on the real message queue, with a connection bound to it, so
// socket notifications travel poller -> queue -> window procedure as in the client.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

#include "net/MyTcp.h"
#include "platform/Net.h"
#include "platform/Window.h"

namespace nettest {

constexpr uint32_t kMsg = 1026;

struct Note {
    uint32_t msg;
    int socket;
    int event;
    int error;
};

class NetLoopbackTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Dispatches queued messages until done() holds or ms pass; true when it held.
    bool PumpUntil(const std::function<bool()>& done, int ms = 5000);
    void PumpFor(int ms);
    int Count(int event) const;

    plat::win::Wnd m_wnd = 0;
    static NetLoopbackTest* s_current;
    std::vector<Note> m_notes;
    // What the window procedure does on FD_READ: by default, read and cut packets.
    MyTcp* m_conn = nullptr;
    bool m_readOnNotify = true;
    std::vector<std::vector<uint8_t>> m_packets;

private:
    static intptr_t Proc(plat::win::Wnd, uint32_t msg, uintptr_t wp, intptr_t lp);
};

}  // namespace nettest
