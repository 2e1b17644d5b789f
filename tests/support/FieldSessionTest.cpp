/*
 * Runs the client's own connection code against the loopback peer. SetUp makes a window and resets
 * the connection globals, Start connects, and socket events reach g_FieldServer through Proc while
 * messages are pumped, which Start, Received and RequestsSinceLast do. A test that changes welcome
 * must do so before Start, which hands the peer a copy. TearDown ends the connection and then
 * resets the window layer.
 */
#include "support/FieldSessionTest.h"

#include "core/AccountGrade.h"
#include "core/AccountId.h"
#include "core/Edition.h"
#include "core/LaunchArgs.h"
#include "net/CFieldServer.h"
#include "net/CPacketCipher.h"
#include "net/CUdpClient.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "platform/MessageBox.h"
#include "platform/WinCodes.h"
#include "protocol/FieldMessageTable.h"
#include "protocol/LoginState.h"
#include "protocol/ProtocolNetHooks.h"
#include "scenes/MyCharSelect.h"
#include "support/MessageBoxProbe.h"
#include "support/PumpMessages.h"

namespace fixture {

void FieldSessionTest::SetUp() {
    ASSERT_TRUE(m_texts.Loaded());
    plat::win::ResetForTest();
    plat::win::SetMainThread();
    plat::dialog::SetHeadless(true);
    if (!plat::win::ClassExists("FieldSession")) { ASSERT_TRUE(plat::win::RegisterClass("FieldSession", Proc, 0)); }
    ASSERT_NE(plat::win::CreateWindow("FieldSession", "field", plat::WS_CAPTION, 0, 0, 320, 240, 0, 1252), 0u);
    ResetMessageBox();
    ResetFieldSession(welcome);
}

void FieldSessionTest::TearDown() {
    EndFieldSession();
    plat::win::ResetForTest();
}

void ResetFieldSession(FieldWelcome& welcome) {
    RegisterProtocolNetHooks();
    g_FieldServer.ResetForTest();
    // The peer copies this cipher when it accepts a client, so key B has to be in place before
    // Connect.
    g_FieldCipher = CPacketCipher{};
    g_FieldCipher.SetKeyB(g_StartupKeyB[0], g_StartupKeyB[1]);
    g_PacketSeq = 1;
    g_PacketSeqStep = 0;
    g_nAccountGrade = 0;
    g_nClientVersion = 812;
    welcome.version = 812;
    g_MyCharSelect.m_nServerIndex = 0;
    // Without an account and a ticket the connection start sends no login: a test that wants
    // the login sets both after this (an earlier test's channel login leaves a ticket behind).
    std::fill(std::begin(g_szAccountId), std::end(g_szAccountId), u'\0');
    g_strTicketDigest.clear();
}

void EndFieldSession() {
    g_FieldServer.Disconnect();
    g_FieldServer.ResetForTest();
    g_UdpClient.Close();
    g_FieldCipher = CPacketCipher{};
    g_PacketSeq = 1;
    g_PacketSeqStep = 0;
    g_nClientVersion = -1;
    g_MyCharSelect.m_nServerIndex = 0;
}

void FieldSessionTest::Start() {
    // The peer reads the welcome as it accepts, so it must be set before Connect.
    peer.SetWelcome(welcome);
    ASSERT_EQ(g_FieldServer.Connect(LoopbackFieldPeer::Ip(), peer.Port()), 1);
    // Works because ResetFieldSession left the counter at 1; any other value there would end the
    // wait before the welcome was handled.
    ASSERT_TRUE(PumpMessagesUntil([] { return g_PacketSeq != 1; }, 3000));
}

intptr_t FieldSessionTest::Proc(plat::win::Wnd w, uint32_t msg, uintptr_t wp, intptr_t lp) {
    if (msg == kFieldSocketMessage) {
        // The low word is the socket event and the high word its error, as Winsock's
        // WSAAsyncSelect packs them.
        g_FieldServer.OnSocketEvent(plat::win::LoWord(static_cast<uintptr_t>(lp)),
                                    plat::win::HiWord(static_cast<uintptr_t>(lp)));
        return 0;
    }
    return plat::win::DefProc(w, msg, wp, lp);
}

std::vector<std::vector<uint8_t>> FieldSessionTest::Received(uint16_t id) { return Received(id, 1); }

std::vector<std::vector<uint8_t>> FieldSessionTest::Received(uint16_t id, size_t n) {
    std::vector<std::vector<uint8_t>> out;
    PumpMessagesUntil(
        [&] {
            // The predicate can run many times, so the list is rebuilt from empty to avoid
            // duplicates. On a timeout it holds what has come, maybe fewer than n.
            out.clear();
            for (const ClientRequest& r : peer.Requests())
                if (r.packet.size() >= 4 && (r.packet[2] | r.packet[3] << 8) == id) out.push_back(r.packet);
            return out.size() >= n;
        },
        3000);
    return out;
}

std::vector<std::vector<uint8_t>> FieldSessionTest::RequestsSinceLast() {
    constexpr uint16_t kMarker = 449;
    uint8_t marker[12];
    if (InitRecord(kMarker, marker, sizeof marker)) g_FieldServer.Send(marker, sizeof marker);
    // Received counts markers from the whole test, so the third call waits for three; waiting for
    // one would be met by an old marker.
    Received(kMarker, ++m_nMarkers);
    std::vector<std::vector<uint8_t>> out;
    const auto all = peer.Requests();
    for (size_t i = m_nSeen; i < all.size(); ++i) {
        const std::vector<uint8_t>& p = all[i].packet;
        if (p.size() >= 4 && (p[2] | p[3] << 8) != kMarker) out.push_back(p);
    }
    // Taken from the snapshot, so requests that arrive after it are left for the next call.
    m_nSeen = all.size();
    return out;
}

}  // namespace fixture
