#pragma once
// The field connection against the loopback field server: a main window of the test's own
// whose procedure hands the socket message to the connection as the client's does, the
// connection's program-wide values at a start, and the connection start itself.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/Window.h"
#include "support/ConnectionTexts.h"
#include "support/FieldPeer.h"

namespace fixture {

// The field connection's program-wide values at a start, for a welcome of the test's, and back.
void ResetFieldSession(FieldWelcome& welcome);
void EndFieldSession();

class FieldSessionTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Connects and pumps until the connection start has been handled.
    void Start();
    static intptr_t Proc(plat::win::Wnd w, uint32_t msg, uintptr_t wp, intptr_t lp);
    // The requests of the id the server has received, pumped until one is there (3 s at most).
    std::vector<std::vector<uint8_t>> Received(uint16_t id);
    // The same, pumped until at least n are there.
    std::vector<std::vector<uint8_t>> Received(uint16_t id, size_t n);
    // Every request since the last call, once a marker request of the test's own (449, header
    // only) came after them; the markers are left out.
    std::vector<std::vector<uint8_t>> RequestsSinceLast();

    ConnectionStringTable m_texts;
    FieldWelcome welcome;
    LoopbackFieldPeer peer;
    size_t m_nMarkers = 0, m_nSeen = 0;
};

}  // namespace fixture
