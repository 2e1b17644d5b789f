/*
 * Runs a test against a field peer and a messenger peer and collects what the client sends to
 * each. SetUp opens the field session first and then logs in to the messenger. SentBy runs a piece
 * of work, sends a marker request on both links and returns what arrived ahead of the markers.
 */
#include "SmallFeatureSession.h"

#include <cstring>

#include "net/CFieldServer.h"
#include "platform/Window.h"
#include "protocol/CMessengerServer.h"
#include "support/PumpMessages.h"
#include "support/RecordImage.h"

namespace smallfix {

namespace {
constexpr uint16_t kFieldMarker = 228;
constexpr uint16_t kMessengerMarker = 3914;
}  // namespace

void SmallFeatureSession::SetUp() {
    FieldSessionTest::SetUp();
    // A failed ASSERT in the base SetUp returns only from that function, so it is checked here.
    if (HasFatalFailure()) return;
    const plat::win::Wnd wnd = m_messengerWnd.Create();
    ASSERT_NE(wnd, 0u);
    m_app.m_hWnd = wnd;
    m_pSavedApp = g_pWinApp;
    g_pWinApp = &m_app;
    g_MessengerServer.Disconnect();
    Start();
    ASSERT_TRUE(g_MessengerServer.Connect("127.0.0.1", messenger.PortText().c_str()));
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_MessengerServer.CanSend(); }, 5000));
    ASSERT_TRUE(messenger.WaitRequests(2, 5000));  // the login and the option
}

void SmallFeatureSession::TearDown() {
    g_MessengerServer.Disconnect();
    // SetUp may have stopped before the swap, when m_pSavedApp was not yet set.
    if (g_pWinApp == &m_app) g_pWinApp = m_pSavedApp;
    FieldSessionTest::TearDown();
}

SmallFeatureSession::Sent SmallFeatureSession::SentBy(const std::function<void()>& work) {
    const size_t fieldBefore = peer.Requests().size();
    const size_t msgrBefore = messenger.Requests().size();
    work();
    g_FieldServer.SendReq228(0);
    g_MessengerServer.SendBareRequest(MSG_REQ_BARE{kMessengerMarker});
    const auto fieldDone = [&] {
        const auto all = peer.Requests();
        return all.size() > fieldBefore && all.back().packet.size() >= 4 &&
               (all.back().packet[2] | all.back().packet[3] << 8) == kFieldMarker;
    };
    const auto msgrDone = [&] {
        const auto all = messenger.Requests();
        return all.size() > msgrBefore && all.back().Opcode() == kMessengerMarker;
    };
    EXPECT_TRUE(fixture::PumpMessagesUntil([&] { return fieldDone() && msgrDone(); }, 5000));
    Sent out;
    const auto field = peer.Requests();
    // The bound leaves out the marker: with 3 requests before and 6 after, entries 3 and 4 are
    // returned.
    for (size_t i = fieldBefore; i + 1 < field.size(); ++i) out.field.push_back(field[i].packet);
    const auto msgr = messenger.Requests();
    for (size_t i = msgrBefore; i + 1 < msgr.size(); ++i) {
        EXPECT_TRUE(msgr[i].checksumOk && msgr[i].crcOk);
        out.messenger.push_back(msgr[i].record);
    }
    return out;
}

Bytes SmallFeatureSession::FieldRequest(uint16_t id, const Bytes& body, const Bytes& sent) {
    uint32_t seq = 0;
    // The sequence number is taken from the sent packet, so comparing whole packets does not
    // depend on it; a packet under 12 bytes gives 0.
    if (sent.size() >= 12) std::memcpy(&seq, sent.data() + 8, 4);
    fixture::RecordImage r(12 + body.size());
    r.GameHeader(id, static_cast<uint16_t>(12 + body.size()), seq);
    if (!body.empty()) std::memcpy(r.bytes.data() + 12, body.data(), body.size());
    return r.bytes;
}

}  // namespace smallfix
