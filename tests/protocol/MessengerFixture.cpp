/*
 * Puts the messenger's program-wide state into a known start for each test and supplies the
 * helpers that connect, pump and inspect. Window messages carry the socket events, so whatever
 * waits for the server goes through PumpUntil. What the client logged is read from m_monitor, and
 * what it sent from the peer's request list.
 */
#include "MessengerFixture.h"

#include <new>
#include <chrono>
#include <thread>

#include "core/MapNumbers.h"
#include "scenes/CommandLine.h"
#include "support/MyInfoStateReset.h"
#include "support/ProfileCharacter.h"
#include "protocol/CMessengerServer.h"
#include "net/CPacketCipher.h"
#include "support/PumpMessages.h"
#include "platform/MessageBox.h"
#include "scenes/Scenes.h"

namespace nettest {

void MessengerTest::SetUp() {
    plat::win::ResetForTest();
    plat::win::SetMainThread();
    plat::dialog::SetHeadless(true);
    m_wnd = m_probe.Create();
    ASSERT_NE(m_wnd, 0u);
    g_pMonitorWnd = &m_monitor;
    // Ends a link that an earlier test may have left, since the server object is global.
    g_MessengerServer.Disconnect();
    g_MessengerServer.m_nWarState = 0;
    fixture::SetProfileCharacter(false);
    fixture::ResetMyInfoState();
    g_nTheme = 0;
    // The scene holds a thread and cannot be copied: it is built again in place.
    g_MyCharSelect.~MyCharSelect();
    new (&g_MyCharSelect) MyCharSelect();
    // The whole buffer is cleared first because the copy below writes no terminator.
    std::fill(std::begin(g_szAccountId), std::end(g_szAccountId), u'\0');
    const std::u16string account = u"tester";
    std::copy(account.begin(), account.end(), g_szAccountId);
}

void MessengerTest::TearDown() {
    // Disconnects while the monitor is still set; the pointer is cleared afterwards because
    // m_monitor dies with the fixture.
    g_MessengerServer.Disconnect();
    g_MessengerServer.m_pRecordLog = nullptr;
    g_pMonitorWnd = nullptr;
    plat::win::ResetForTest();
}

bool MessengerTest::PumpUntil(const std::function<bool()>& done, int ms) {
    return fixture::PumpMessagesUntil(done, ms);
}

fixture::PeerBytes NameRecord(uint16_t opcode, const std::string& name) {
    fixture::PeerBytes b(22, 0);
    b[0] = static_cast<uint8_t>(opcode);
    b[1] = static_cast<uint8_t>(opcode >> 8);
    // Names are cut at 20 bytes, and one of exactly 20 leaves no terminator. Opcode 3206 with
    // "Bob" gives 86 0C, the three letters and 17 zeros.
    for (size_t i = 0; i < name.size() && i < 20; ++i) b[2 + i] = static_cast<uint8_t>(name[i]);
    return b;
}

std::vector<fixture::PeerBytes> MessengerTest::SentBy(fixture::LoopbackMessengerPeer& peer,
                                                      const std::function<void()>& act) {
    // Earlier requests must have arrived by now, or they would be counted as sent by act.
    const size_t before = peer.Requests().size();
    act();
    g_MessengerServer.SendBareRequest(MSG_REQ_BARE{3914});
    EXPECT_TRUE(PumpUntil([&] {
        const auto all = peer.Requests();
        // The size test keeps a 3914 left by an earlier call from ending the wait at once.
        return all.size() > before && all.back().Opcode() == 3914;
    }));
    std::vector<fixture::PeerBytes> sent;
    const auto all = peer.Requests();
    // Stops one short to leave out the 3914; writing i + 1 avoids wrapping below zero on an empty
    // list.
    for (size_t i = before; i + 1 < all.size(); ++i) {
        EXPECT_TRUE(all[i].checksumOk && all[i].crcOk);
        sent.push_back(all[i].record);
    }
    return sent;
}

void MessengerTest::PumpFor(int ms) {
    // The condition never holds, so messages are handled until the time runs out.
    PumpUntil([] { return false; }, ms);
}

bool MessengerTest::ConnectTo(fixture::LoopbackMessengerPeer& peer, bool started) {
    if (!g_MessengerServer.Connect("127.0.0.1", peer.PortText().c_str())) return false;
    if (!started) return true;
    // Connect resets the gate, so an open gate here can only come from this connection's start
    // reply.
    return PumpUntil([] { return g_MessengerServer.CanSend(); });
}

int MessengerTest::CountLines(const std::u16string& text) const {
    int n = 0;
    for (const auto& l : m_monitor.ListLines()) n += l == text;
    return n;
}

int MessengerTest::CountStarting(const std::u16string& prefix) const {
    int n = 0;
    // Searching backwards from position 0 can match only at the start of the line.
    for (const auto& l : m_monitor.ListLines()) n += l.rfind(prefix, 0) == 0;
    return n;
}

bool MessengerTest::AnyLineContains(const std::u16string& part) const {
    for (const auto& l : m_monitor.ListLines()) {
        if (l.find(part) != std::u16string::npos) return true;
    }
    return false;
}

}  // namespace nettest
