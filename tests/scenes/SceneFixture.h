#pragma once
// The scenes on the headless GUI harness: the scene sprites in a working folder of their own,
// the login globals and the channel connection put back after each test, and a loopback
// channel server the connection can log in to.
#include <memory>
#include <string>

#include "scenes/CMyChapter.h"
#include "support/GuiHarness.h"
#include "support/ProtocolPeers.h"
#include "support/ScopedCwd.h"

namespace fixture {

// The fields of a login request as the peer received it.
struct LoginFields {
    std::string account, ticket;
    uint16_t valueA = 0, serviceCode = 0;
    uint32_t valueC = 0, clientVersion = 0;
};

class SceneFixture : public GuiHarness {
protected:
    void SetUp() override;
    void TearDown() override;
    // One frame of the scene alone on a black back buffer; its Render's value.
    int DrawScene(CMyChapter& scene);
    // Points the channel address at the peer.
    void UseChannelPeer();
    // A port nobody listens on.
    static std::string ClosedPort();
    // The login requests the peer received, read back as the client's own record.
    std::vector<LoginFields> LoginRequests();

    std::unique_ptr<ScopedCwd> m_cwd;
    std::unique_ptr<LoopbackChannelPeer> m_peer;
};

}  // namespace fixture
