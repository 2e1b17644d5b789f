/*
 * Gives each test a window whose procedure logs socket notifications and, on a read event, empties
 * the bound connection into m_packets. Proc is static, so it finds the running test through
 * s_current, which SetUp sets before creating the window.
 */
#include "support/NetLoopback.h"

#include <thread>

#include "support/PumpMessages.h"
#include "platform/WinCodes.h"

namespace nettest {

NetLoopbackTest* NetLoopbackTest::s_current = nullptr;

void NetLoopbackTest::SetUp() {
    plat::win::ResetForTest();
    plat::win::SetMainThread();
    s_current = this;
    ASSERT_TRUE(plat::win::RegisterClass("NetTest", Proc, 0));
    m_wnd = plat::win::CreateWindow("NetTest", "net", plat::WS_CAPTION, 0, 0, 320, 240, 0, 1252);
    ASSERT_NE(m_wnd, 0u);
}

void NetLoopbackTest::TearDown() {
    // Cleared before the reset, so a message reaching Proc from here on goes to the default
    // procedure and not to a finished test.
    s_current = nullptr;
    plat::win::ResetForTest();
}

intptr_t NetLoopbackTest::Proc(plat::win::Wnd w, uint32_t msg, uintptr_t wp, intptr_t lp) {
    NetLoopbackTest* t = s_current;
    if (!t || msg != kMsg) return plat::win::DefProc(w, msg, wp, lp);
    const int event = plat::win::LoWord(static_cast<uintptr_t>(lp));
    t->m_notes.push_back({msg, static_cast<int>(wp), event, plat::win::HiWord(static_cast<uintptr_t>(lp))});
    if (event == plat::net::FdRead && t->m_readOnNotify && t->m_conn) {
        t->m_conn->Receive();
        std::vector<uint8_t> buf(CTcpRecvBuffer::kCapacity);
        // One notification can stand for several packets, so cutting goes on until GetPacket
        // returns zero or less.
        for (int n; (n = t->m_conn->RecvBuffer().GetPacket(buf.data())) > 0;) t->m_packets.emplace_back(buf.begin(), buf.begin() + n);
    }
    return 0;
}

bool NetLoopbackTest::PumpUntil(const std::function<bool()>& done, int ms) {
    return fixture::PumpMessagesUntil(done, ms);
}

void NetLoopbackTest::PumpFor(int ms) {
    PumpUntil([] { return false; }, ms);
}

int NetLoopbackTest::Count(int event) const {
    int n = 0;
    for (const Note& x : m_notes) n += x.event == event ? 1 : 0;
    return n;
}

}  // namespace nettest
