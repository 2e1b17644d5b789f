/*
 * Gives each scene test a known process-wide state and puts it back afterwards. SetUp starts the
 * base harness, then writes the sprite files into a working folder and sets the login globals;
 * TearDown resets those globals and leaves the folder and the harness to last. A test that needs a
 * server calls UseChannelPeer first, and LoginRequests then reads back what that peer received.
 */
#include "SceneFixture.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "scenes/CommandLine.h"
#include "net/CPacket.h"
#include "core/SceneState.h"
#include "core/Edition.h"
#include "core/QuitFlag.h"
#include "gui/GUISprites.h"
#include "media/device/jSprite.h"
#include "media/device/jD3DDevice.h"
#include "protocol/CChannelServer.h"
#include "protocol/LoginState.h"
#include "scenes/CMyChapter.h"
#include "support/SampleGuiSprites.h"
#include "support/SampleSceneSprites.h"

namespace fixture {

void SceneFixture::SetUp() {
    GuiHarness::SetUp();
    m_cwd = std::make_unique<ScopedCwd>("vdscenes");
    // Without the resource path table the scenes' file names are plain paths of this folder.
    m_cwd->Dir().Write("Login.spr", LoginPictureBytes());
    m_cwd->Dir().Write("intro.spr", LogoBytes());
    for (const GuiSpriteFile& f : SampleGuiSpriteFiles()) m_cwd->Dir().Write(f.name, GuiSpriteFileBytes(f.number));
    ResetLoginState();
    g_szAccountId[0] = 0;
    g_szLaunchKey[0] = 0;
    g_bDirectLogin = 1;
    g_nClientVersion = 202508137;
    g_nScreenAlpha = 255;
    // A scene that quits (the intro's or the login's exit) leaves the flag up, and work handed
    // to the main thread is given up while it is.
    SetGameExit(0);
    SwitchScene(kSceneLogin, kPhaseRun);
}

void SceneFixture::TearDown() {
    // The connection object is replaced while the peer still exists; the peer goes only after it.
    g_ChannelServer = CChannelServer();
    m_peer.reset();
    for (const GuiSpriteFile& f : SampleGuiSpriteFiles()) g_GUISprites[f.number].Clear();
    ResetLoginState();
    g_szChannelServerIp.clear();
    g_szChannelServerPort.clear();
    g_szAccountId[0] = 0;
    g_szLaunchKey[0] = 0;
    g_bDirectLogin = 0;
    g_nScreenAlpha = 255;
    SetGameExit(0);
    SwitchScene(kSceneIntro, kPhaseChange);
    m_cwd.reset();
    GuiHarness::TearDown();
}

int SceneFixture::DrawScene(CMyChapter& scene) {
    m_device->Clear(0xFF000000u, 1.0f);
    m_device->BeginScene();
    // The value is held until EndScene has run, so that each BeginScene has its match.
    const int drew = scene.Render();
    m_device->EndScene();
    return drew;
}

void SceneFixture::UseChannelPeer() {
    // The peer must exist before its port can be asked for. A second call replaces it, and the
    // requests it held go with it.
    m_peer = std::make_unique<LoopbackChannelPeer>();
    g_szChannelServerIp = LoopbackChannelPeer::Ip();
    g_szChannelServerPort = m_peer->PortText();
}

std::string SceneFixture::ClosedPort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which lets bind pick a free one; getsockname then tells which.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    ::close(s);
    return std::to_string(ntohs(a.sin_port));
}

std::vector<LoginFields> SceneFixture::LoginRequests() {
    std::vector<LoginFields> out;
    if (!m_peer) return out;
    for (const auto& r : m_peer->RequestsOf('0')) {
        CPacketLogin p;
        // EXPECT rather than ASSERT, since a function that returns a value cannot use ASSERT; a
        // record that fails to parse is still added.
        EXPECT_TRUE(p.ReadFrom(r.body.data(), static_cast<int>(r.body.size())));
        // The order must follow the members of LoginFields, as they are filled by position.
        out.push_back({p.m_strAccount, p.m_strTicket, p.m_wValueA, p.m_wServiceCode, p.m_dwValueC, p.m_dwClientVersion});
    }
    return out;
}

}  // namespace fixture
