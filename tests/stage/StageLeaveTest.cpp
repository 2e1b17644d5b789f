// The leave sequence: its countdown, the return to character select at the base screen, the
// quit, and the relogin's login frame as the loopback channel server receives it.
#include "StageClocksFixture.h"

#include <algorithm>
#include <filesystem>

#include "support/LoopbackPeers.h"

#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "platform/FileSystem.h"
#include "support/ScopedCwd.h"

using clocksfix::Bytes;
using clocksfix::Le;

namespace {

class Leave : public clocksfix::StageClocks {
protected:
    void SetUp() override {
        StageClocks::SetUp();
        g_nResolution = 0;
        g_strLastLoginDigest = "0123456789abcdef";
        g_nLastLoginKey = 0x1234;
        g_nLastLoginMask = 0xA5A55A5Au;
        std::snprintf(g_szServiceCode, sizeof g_szServiceCode, "%s", "190");
        const std::u16string typed = u"hunter2";
        std::fill(std::begin(g_szLaunchKey), std::end(g_szLaunchKey), u'\0');
        std::copy(typed.begin(), typed.end(), g_szLaunchKey);
    }
    void TearDown() override {
        std::fill(std::begin(g_szLaunchKey), std::end(g_szLaunchKey), u'\0');
        // The way back to character select leaves its edit box focused.
        CGUIDialog::ClearFocus();
        g_bEditFocus = false;
        plat::fs::InvalidateCache();
        StageClocks::TearDown();
    }
    // Arms a leave with its countdown and steps it as the update does.
    void RunLeave(int kind, int countdown, int steps) {
        g_MyStage.m_nLeaveKind = kind;
        g_MyStage.m_nLeaveCountdown = countdown;
        for (int i = 0; i < steps; ++i) g_MyStage.UpdateLeave();
    }
    void WriteCommonDat(const std::string& text) {
        cwd.Dir().Write("DATA/common.dat", Bytes(text.begin(), text.end()));
        plat::fs::InvalidateCache();
    }
    // A channel string: u16 byte count, then the bytes.
    static Bytes Str(const std::string& s) {
        Bytes out = Le({{static_cast<int64_t>(s.size()), 2}});
        out.insert(out.end(), s.begin(), s.end());
        return out;
    }
    // The login body the relogin must send: the kept account, digest and key pair, the
    // service code, the second-password flag 1 and the client number.
    static Bytes LoginBody(uint32_t number) {
        Bytes b{'0'};
        auto add = [&b](const Bytes& part) { b.insert(b.end(), part.begin(), part.end()); };
        add(Str("tester"));
        add(Str("0123456789abcdef"));
        add(Le({{0x1234, 2}, {190, 2}, {0xA5A55A5A, 4}, {0, 2}, {1, 1}, {number, 4}, {0, 1}, {0, 1}, {0, 8}}));
        add(Str(""));
        add(Le({{0, 1}}));
        add(Str(""));
        add(Str(""));
        add(Str(""));
        return b;
    }
    static Bytes Framed(const Bytes& body) {
        Bytes f{0xAA, 0x55};
        const Bytes n = Le({{static_cast<int64_t>(body.size()), 2}});
        f.insert(f.end(), n.begin(), n.end());
        f.insert(f.end(), body.begin(), body.end());
        f.push_back(0x55);
        f.push_back(0xAA);
        return f;
    }
    fixture::ScopedCwd cwd{"leave"};
};

int g_nApplied = 0;
void CountApply() { ++g_nApplied; }

}  // namespace

TEST_F(Leave, AReturnWaitsItsCountdownThenGoesToCharacterSelect) {
    RunLeave(1, 200, 199);
    EXPECT_EQ(g_nScene.load(), kSceneStage);
    EXPECT_EQ(g_MyStage.m_nLeaveKind, 1);
    g_MyStage.UpdateLeave();
    EXPECT_EQ(g_nScene.load(), kSceneServerSelect);
    EXPECT_EQ(g_nScenePhase.load(), kPhaseChange);
    EXPECT_EQ(g_MyStage.m_nLeaveKind, 0);
    EXPECT_EQ(g_MyStage.m_nLeaveCountdown, 0);
    // Nothing is asked of the channel server without a pending relogin.
    EXPECT_EQ(channel.ClientCount(), 0);
}

TEST_F(Leave, AReturnEndsTheDuelAndReleasesTheBoards) {
    MyStage& s = g_MyStage;
    s.m_bDuel = 1, s.m_bDuelLong = 1;
    s.m_nDuelTimeLeft = 400, s.m_nDuelTimeTotal = 2400;
    s.m_EventBoardA.SetState(0, 1);
    s.m_EventBoardB.SetClock(2, 30);
    ASSERT_TRUE(s.m_EventBoardA.m_bActive.load());
    RunLeave(1, 200, 200);
    EXPECT_EQ(s.m_bDuel, 0);
    EXPECT_EQ(s.m_bDuelLong, 0);
    EXPECT_EQ(s.m_nDuelTimeLeft, 0);
    EXPECT_EQ(s.m_nDuelTimeTotal, 0);
    EXPECT_EQ(s.m_PVP.m_nState, -2);
    EXPECT_FALSE(s.m_EventBoardA.m_bActive.load());
    EXPECT_FALSE(s.m_EventBoardB.m_bActive.load());
    EXPECT_EQ(s.m_EventBoardA.m_nState, 0);
}

TEST_F(Leave, AWideScreenGoesBackTo1024By768AndTheSettingIsKept) {
    g_nResolution = 3;  // 1600 x 900
    g_nApplied = 0;
    g_pfnStageApplyResolution = CountApply;
    RunLeave(1, 200, 200);
    EXPECT_EQ(g_nResolution, 0);
    EXPECT_EQ(GetScreenWidth(), 1024);
    EXPECT_EQ(g_MyStage.m_nSavedResolution, 3);
    EXPECT_EQ(g_nApplied, 1);
    // At the base width nothing is applied again.
    RunLeave(1, 200, 200);
    EXPECT_EQ(g_nApplied, 1);
    EXPECT_EQ(g_MyStage.m_nSavedResolution, 3);
}

TEST_F(Leave, AQuitEndsTheGameWhenItsCountdownRunsOut) {
    RunLeave(2, 200, 199);
    EXPECT_FALSE(g_bGameExit.load());
    g_MyStage.UpdateLeave();
    EXPECT_TRUE(g_bGameExit.load());
    EXPECT_EQ(g_nScene.load(), kSceneStage);
}

TEST_F(Leave, TheReloginSendsTheKeptLoginInOneChannelFrame) {
    struct Case {
        const char* name;
        bool file;
        std::string text;
        uint32_t number;
    };
    const Case cases[] = {
        {"number on the first line", true, "4711\r\nrest", 4711},
        {"no file", false, "", 0},
        // Only the first 255 bytes are read: a number that goes on past them is cut there.
        {"long line", true, std::string(250, ' ') + "123456789", 12345},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixture::LoopbackChannelPeer peer;
        std::filesystem::remove_all(cwd.Path() / "DATA");
        if (c.file) WriteCommonDat(c.text);
        plat::fs::InvalidateCache();
        g_szChannelServerIp = "127.0.0.1";
        g_szChannelServerPort = peer.PortText();
        g_bAutoRelogin = true;
        g_nReloginStep = 0;
        g_bReloginServerSent = true;  // an earlier relogin's server choice
        RunLeave(1, 200, 200);
        EXPECT_EQ(g_nReloginStep.load(), 1);
        EXPECT_FALSE(g_bReloginServerSent.load()) << "a new relogin asks for its server again";
        EXPECT_EQ(g_nScenePhase.load(), kPhaseRun);
        ASSERT_TRUE(peer.WaitRequests(1, 5000));
        const Bytes got = peer.Received();
        EXPECT_EQ(got, Framed(LoginBody(c.number)));
        // The typed password never goes out, in any form the client holds it.
        const std::string typed = "hunter2";
        EXPECT_EQ(std::search(got.begin(), got.end(), typed.begin(), typed.end()), got.end());
        g_ChannelServer.Disconnect();
    }
}

TEST_F(Leave, AReloginThatCannotReachTheChannelServerShowsItsBox) {
    std::string port;
    {
        // A port that was just free: nothing listens there any more.
        fixture::LoopbackTcpServer gone;
        port = gone.PortText();
    }
    g_szChannelServerIp = "127.0.0.1";
    g_szChannelServerPort = port;
    g_bAutoRelogin = true;
    fixture::ResetMessageBox();
    RunLeave(1, 200, 200);
    EXPECT_EQ(g_nScenePhase.load(), kPhaseWaitReply);
    EXPECT_EQ(g_nReloginStep.load(), 0);
    EXPECT_TRUE(fixture::MessageBoxShows(31103));
    EXPECT_EQ(fixture::MessageBoxText(), u"No channel server");
    fixture::ResetMessageBox();
}
