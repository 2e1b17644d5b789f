#pragma once
// The field and messenger connections against their loopback servers at once, as in the game:
// what a command sends is read back from the servers byte for byte. A marker request sent
// behind the work shows when everything before it has arrived.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "core/jWinApp.h"
#include "support/FieldSessionTest.h"
#include "support/MessengerPeer.h"
#include "support/MessengerWindowProbe.h"

namespace smallfix {

using Bytes = std::vector<uint8_t>;

class SmallFeatureSession : public fixture::FieldSessionTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs work, then returns the field requests and the messenger records it sent.
    struct Sent {
        std::vector<Bytes> field;
        std::vector<Bytes> messenger;
    };
    Sent SentBy(const std::function<void()>& work);
    // A field request as sent: the game header of id and length with the sequence word the
    // request carries, and the body.
    static Bytes FieldRequest(uint16_t id, const Bytes& body, const Bytes& sent);

    fixture::LoopbackMessengerPeer messenger;

private:
    // The messenger talks to the application's window, the field connection to the first one.
    jWinApp m_app;
    jWinApp* m_pSavedApp = nullptr;
    fixture::MessengerWindowProbe m_messengerWnd;
};

}  // namespace smallfix
