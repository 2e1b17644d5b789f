// The return to character select after a lost field: the refusals in their order (with what
// runs before them), the interface taken down and the scene switched, the launcher's login
// sent again to the loopback channel peer marked as a re-login, a failed connect reported, and
// the connect thread's watch of the lost field.
#include "ui/handlers/session/CharacterSelectReturn.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../../events/services/ServicesSession.h"
#include "core/LaunchArgs.h"
#include "core/MapNumbers.h"
#include "core/SceneIndex.h"
#include "core/SceneState.h"
#include "core/ScreenSize.h"
#include "features/CSeanceAlbum.h"
#include "features/CInfinityDungeon.h"
#include "features/CVLMSoulPanel.h"
#include "features/fatewar/CFateWar.h"
#include "features/duel/CDuelMatch.h"
#include "ui/events/SharedHandlerOps.h"
#include "game/MyInfoState.h"
#include "net/CPacket.h"
#include "net/CFieldServer.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"
#include "protocol/CChannelServer.h"
#include "protocol/CConnectThread.h"
#include "protocol/LoginState.h"
#include "stage/MyStageLeave.h"
#include "support/ProtocolPeers.h"
#include "support/ScopedCwd.h"
#include "ui/events/LeavingSequences.h"

namespace {

using fixture::Bytes;
using fixture::PumpMessagesUntil;

// Starts each test on the stage in phase 8 with a remembered login, and with a loopback peer
// standing in for the channel server. g_bAutoRelogin stays down unless a test raises it, and
// without it no channel connection is opened.
class CharacterSelectReturn : public fixture::ServicesSession {
protected:
    void SetUp() override {
        ServicesSession::SetUp();
        m_cwd.emplace("charselect_return");
        m_theme = g_nTheme;
        g_nTheme = 5;
        SwitchScene(kSceneStage, 8);
        g_szChannelServerIp = "127.0.0.1";
        // The peer is a member, so it is already listening when SetUp runs and its port can be
        // read here.
        g_szChannelServerPort = login.PortText();
        // These three values are what the repeated login must carry; the re-login test reads them
        // back from the packet.
        g_strLastLoginDigest = "digest";
        g_nLastLoginKey = 0x1234;
        g_nLastLoginMask = 0x01020304;
    }
    void TearDown() override {
        g_nTheme = m_theme;
        g_nTimedQuestActive = 0;
        g_anMiniGamePlayers[0] = g_anMiniGamePlayers[1] = -1;
        g_nMemberGrade = 0;
        g_MyInfoState.m_nGuildWarState = 0;
        g_MyInfoState.m_abyModeFlag[0] = 0;
        g_FateWar.m_nState = 0;
        g_bAutoRelogin = false;
        g_bLoginPending = 0;
        g_strLastLoginDigest.clear();
        // Replaces the channel server object, so a connection opened by one test is not carried
        // into the next.
        g_ChannelServer = CChannelServer();
        // The count lives outside the fixture and the third lost field ends the program, so
        // returns left over from one test would change the next.
        SetFieldReturnCount(0);
        SwitchScene(kSceneStage, kPhaseRun);
        ServicesSession::TearDown();
        m_cwd.reset();
    }
    // Whether the program was told to end; the queue is emptied.
    static bool QuitPosted() {
        // Reads the queue to its end even after a quit has been seen, so a second call reports
        // false unless another quit is posted.
        plat::win::Msg m;
        bool quit = false;
        while (plat::win::PeekMessage(m, true)) quit = quit || m.msg == plat::WM_QUIT;
        return quit;
    }
    // The phase is compared with the 8 that SetUp chose, so this fits only tests that have not
    // switched the scene since.
    bool Stayed() const { return g_nScene.load() == kSceneStage && g_nScenePhase.load() == 8; }

    std::optional<fixture::ScopedCwd> m_cwd;
    fixture::LoopbackChannelPeer login;
    int m_theme = 0;
    fixture::ScopedTextTables m_texts{{{1032016, "A timed quest runs."},
                                       {1030034, "A mini-game runs."},
                                       {1064024, "Not in a dungeon."},
                                       {1061010, "Your guild is at war."},
                                       {1150063, "The connection was lost."},
                                       {1150066, "No channel server."}},
                                      {}};
};

TEST_F(CharacterSelectReturn, EachRefusalKeepsThePlayerInTheGame) {
    struct Case {
        const char* name;
        void (*set)();
        // The number of the message box expected. Two of the refusals share 31102, so the text is
        // needed to tell them apart.
        int kind;
        const char16_t* text;
    };
    const Case cases[] = {
        {"timed quest", [] { g_nTimedQuestActive = 1; }, 16020, u"A timed quest runs."},
        {"timed mini-game", [] { g_anMiniGamePlayers[0] = 3, g_anMiniGamePlayers[1] = 4; }, 31102, u"A mini-game runs."},
        {"dungeon", [] { g_nTheme = 1200; }, 31102, u"Not in a dungeon."},
        {"guild war", [] { g_nMemberGrade = 9, g_MyInfoState.m_nGuildWarState = 2; }, 37602, u"Your guild is at war."},
    };
    for (const Case& c : cases) {
        fixture::ResetMessageBox();
        // Raised again in each round because the call resets it even when it goes on to refuse.
        g_FateWar.m_nState = 2;
        c.set();
        ReturnToCharacterSelect();
        EXPECT_TRUE(fixture::MessageBoxShows(c.kind)) << c.name;
        EXPECT_EQ(fixture::MessageBoxText(), c.text) << c.name;
        EXPECT_TRUE(Stayed()) << c.name;
        EXPECT_EQ(g_FateWar.m_nState, 0) << c.name << ": the FateWar state is reset before any check";
        // Undone by hand inside the loop, since TearDown runs once after all cases. A timed quest
        // left active would refuse the next case first.
        g_nTimedQuestActive = 0;
        g_anMiniGamePlayers[0] = g_anMiniGamePlayers[1] = -1;
        g_nTheme = 5;
        g_nMemberGrade = 0;
        g_MyInfoState.m_nGuildWarState = 0;
    }
}

// The auto re-login flag is down here, so the return stops at kPhaseChange. With the flag up and a
// working connect, the next test ends in kPhaseRun.
TEST_F(CharacterSelectReturn, TheGameIsLeftForCharacterSelectWithATradeCancelled) {
    g_MyInfoState.m_abyModeFlag[0] = 1;
    ReturnToCharacterSelect();
    EXPECT_EQ(g_nScene.load(), kSceneServerSelect);
    EXPECT_EQ(g_nScenePhase.load(), kPhaseChange);
    EXPECT_EQ(g_nTheme, 0);
    // Request 150 cancels the open trade and goes to the field server; login is the separate
    // channel peer.
    const auto sent = SentIds(150);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 12u);
    EXPECT_EQ(login.ClientCount(), 0) << "without the launcher's login no channel connection is opened";
}

TEST_F(CharacterSelectReturn, TheLaunchersLoginIsSentAgainAsAReLogin) {
    // The first round has no launcher file and the second has one. The client version sent shows
    // the difference: 0, then 4321.
    for (const bool launcherFile : {false, true}) {
        // The number is the file's first line. The second line is there to show that reading stops
        // at the line's end.
        if (launcherFile) m_cwd->Dir().Write("DATA/common.dat", std::string("4321\r\nrest"));
        // Starts the round with a new channel server object, so the login goes out over a
        // connection made in this round.
        g_ChannelServer = CChannelServer();
        // Counts every request so far but is compared with the logins alone below. The two agree
        // as long as the return sends nothing but its login.
        const size_t before = login.Requests().size();
        SwitchScene(kSceneStage, 8);
        // Raised in each round because the return uses it up; a later test checks that it is down
        // afterwards.
        g_bAutoRelogin = true;
        ReturnToCharacterSelect();
        EXPECT_EQ(g_nScene.load(), kSceneServerSelect);
        EXPECT_EQ(g_nScenePhase.load(), kPhaseRun);
        EXPECT_EQ(g_bLoginPending.load(), 1);
        ASSERT_TRUE(login.WaitRequests(before + 1, 3000));
        const auto requests = login.RequestsOf('0');
        ASSERT_EQ(requests.size(), before + 1);
        CPacketLogin got;
        // Decodes the body with the program's own packet class, so the fields are checked by
        // meaning and not by offset.
        ASSERT_TRUE(got.ReadFrom(requests.back().body.data(), static_cast<int>(requests.back().body.size())));
        EXPECT_EQ(got.m_strTicket, "digest");
        EXPECT_EQ(got.m_wValueA, 0x1234);
        EXPECT_EQ(got.m_dwValueC, 0x01020304u);
        EXPECT_EQ(got.m_dwClientVersion, launcherFile ? 4321u : 0u);
        EXPECT_EQ(got.m_byRelogin, 1);
        // Nothing in this test answers the login, so the pending mark is lowered by hand before
        // the next round.
        g_bLoginPending = 0;
    }
}

TEST_F(CharacterSelectReturn, AFailedChannelConnectIsReported) {
    // Points the login at port 1 instead of the peer's own port, so the connect fails.
    g_szChannelServerPort = "1";
    g_bAutoRelogin = true;
    ReturnToCharacterSelect();
    EXPECT_TRUE(fixture::MessageBoxShows(31103));
    EXPECT_EQ(fixture::MessageBoxText(), u"No channel server.");
    // The scene has changed although the connect failed: the game is left first, and the failure
    // is then reported from server select.
    EXPECT_EQ(g_nScene.load(), kSceneServerSelect);
    EXPECT_EQ(g_nScenePhase.load(), kPhaseWaitReply);
}

TEST_F(CharacterSelectReturn, TheConnectThreadReturnsOnlyAfterTenSecondsOfALostField) {
    // The harness runs on the virtual clock: the thread's passes see only the time advanced here.
    plat::dialog::ClearRecords();
    CConnectThread thread;
    // This pass just notes the time. Without a pass before the clock is moved, the ten seconds
    // would have no start.
    thread.Step();
    EXPECT_TRUE(Stayed()) << "the first pass marks the time";
    plat::clock::AdvanceVirtual(CConnectThread::kLostFieldMarkMs);
    thread.Step();
    EXPECT_TRUE(Stayed()) << "ten seconds are not more than ten";
    // One millisecond more than the limit, so the comparison is strictly greater than: at 10,000
    // the player stays, at 10,001 the return runs.
    plat::clock::AdvanceVirtual(1);
    const uint32_t before = plat::clock::TickMs();
    thread.Step();
    EXPECT_EQ(g_nScene.load(), kSceneServerSelect);
    EXPECT_EQ(GetFieldReturnCount(), 1);
    // Nothing here moves the clock between the two readings, so the whole difference is the wait
    // made inside Step.
    EXPECT_GE(plat::clock::TickMs() - before, CConnectThread::kLostFieldCloseWaitMs) << "the connections close after the wait";
    const auto boxes = plat::dialog::Records();
    std::vector<std::u16string> errors;
    for (const auto& b : boxes)
        if (b.caption == u"Error") errors.push_back(b.text);
    // One error box with code 3. When the limit of returns is reached the same text carries code
    // 4.
    EXPECT_EQ(errors, std::vector<std::u16string>{u"The connection was lost.[code 3]"});
}

TEST_F(CharacterSelectReturn, AFieldServerThatClosesSendsThePlayerBackAndLogsInAgain) {
    // The shell keeps the program when the server ends the game (its reconnect allowance).
    struct HooksBack {
        FieldServerHooks saved = g_FieldServerHooks;
        ~HooksBack() { g_FieldServerHooks = saved; }
    } hooksBack;
    g_FieldServerHooks.reconnectAllowance = [] { return 1; };
    g_FieldServerHooks.quietClose = nullptr;
    // SetUp starts in phase 8. Here the stage is running, so the closed connection itself has to
    // move the phase to kPhaseFieldLost.
    SwitchScene(kSceneStage, kPhaseRun);
    g_bAutoRelogin = true;
    fixture::ResetMessageBox();
    // The server's end closes first, and the client learns of it through its message queue. That
    // is why the next line pumps messages instead of reading the phase at once.
    peer.CloseClient();
    ASSERT_TRUE(PumpMessagesUntil([] { return g_nScenePhase.load() == kPhaseFieldLost; }, 3000));
    EXPECT_EQ(g_nScene.load(), kSceneStage);
    EXPECT_TRUE(g_FieldServer.IsConnectionLost());
    EXPECT_FALSE(g_FieldServer.IsConnected());
    EXPECT_TRUE(fixture::MessageBoxShows(31103)) << "the box that lets the program stay";
    // The allowance hook returned 1, so the loss must not have posted a quit.
    EXPECT_FALSE(QuitPosted());

    // Counted after the loss and before the thread runs, so the login found later was sent by the
    // thread's return.
    const size_t before = login.RequestsOf('0').size();
    CConnectThread thread;
    thread.Step();
    plat::clock::AdvanceVirtual(CConnectThread::kLostFieldMarkMs + 1);
    thread.Step();
    EXPECT_EQ(g_nScene.load(), kSceneServerSelect);
    EXPECT_EQ(g_nScenePhase.load(), kPhaseRun) << "waiting for the channel's login reply";
    ASSERT_TRUE(login.WaitRequests(before + 1, 3000));
    const auto requests = login.RequestsOf('0');
    ASSERT_EQ(requests.size(), before + 1);
    CPacketLogin got;
    ASSERT_TRUE(got.ReadFrom(requests.back().body.data(), static_cast<int>(requests.back().body.size())));
    EXPECT_EQ(got.m_byRelogin, 1);
    EXPECT_EQ(got.m_strTicket, "digest");
    // The flag serves for one return: after the login has been sent again it is down.
    EXPECT_FALSE(g_bAutoRelogin.load());
    EXPECT_EQ(GetFieldReturnCount(), 1);
}

TEST_F(CharacterSelectReturn, TheFieldFeaturesAndTheScreenSizeAreResetForCharacterSelect) {
    // Restores the resolution and the apply hook when the test ends. The hook must not stay, since
    // it would go on calling this test's lambda.
    struct Restore {
        int resolution = g_nResolution;
        void (*apply)() = g_pfnStageApplyResolution;
        ~Restore() {
            g_nResolution = resolution;
            g_pfnStageApplyResolution = apply;
            g_InfinityDungeon.ResetAll();
            g_VLMSoulPanel.Reset();
        }
    } restore;
    // Static because the hook is a plain function pointer, so its lambda cannot capture locals.
    // Both are set anew in each round.
    static int s_applied, s_widthApplied;
    for (const int resolution : {0, 3}) {
        SCOPED_TRACE(resolution);
        s_applied = 0;
        s_widthApplied = -1;
        g_pfnStageApplyResolution = [] {
            ++s_applied;
            // Read inside the hook, so it shows the width in force at the moment of applying. The
            // new size must be set before the hook is called.
            s_widthApplied = GetScreenWidth();
        };
        g_nResolution = resolution;
        // From here to the scene switch each feature gets a value its reset must change. A reset
        // that was skipped then shows up as the old value.
        g_InfinityDungeon.SetFloor(7);
        g_InfinityDungeon.SetTotalTime(90);
        g_VLMSoulPanel.m_nSelected = 2;
        // A card on the mouse: the album's reset lets it go.
        g_SeanceAlbum.SetHeldCard(1, 6800001, 0, 1, 3);
        ASSERT_EQ(g_SeanceAlbum.HeldMaxStep(), 3);
        g_DuelMatch.m_nRemaining = 50;
        g_bPvpAllowed = 1;
        SwitchScene(kSceneStage, 8);
        ReturnToCharacterSelect();
        ASSERT_EQ(g_nScene.load(), kSceneServerSelect);
        EXPECT_EQ(g_SeanceAlbum.HeldMaxStep(), 0) << "the album reset";
        EXPECT_EQ(g_DuelMatch.m_nRemaining, 0) << "the duel reset";
        EXPECT_EQ(g_bPvpAllowed, 0);
        EXPECT_EQ(g_InfinityDungeon.GetFloor(), 0);
        EXPECT_EQ(g_InfinityDungeon.GetTotalTime(), 0);
        EXPECT_EQ(g_VLMSoulPanel.m_nSelected, -1);
        EXPECT_EQ(g_nResolution, 0);
        // Only a screen wider or narrower than 1024 is set back, and then it is applied at 1024.
        EXPECT_EQ(s_applied, resolution == 0 ? 0 : 1);
        // With resolution 0 the hook is not called and the width stays at -1, so there is nothing
        // to compare.
        if (resolution != 0) EXPECT_EQ(s_widthApplied, 1024);
    }
}

TEST_F(CharacterSelectReturn, TheThirdLostFieldEndsTheProgramInsteadOfReturning) {
    plat::dialog::ClearRecords();
    // Two returns have already been made, so this lost field is the third.
    SetFieldReturnCount(2);
    CConnectThread thread;
    thread.Step();
    plat::clock::AdvanceVirtual(CConnectThread::kLostFieldMarkMs + 1);
    // The same wait as for a normal return, more than ten seconds after the first pass. The count
    // is weighed only once the wait is over.
    thread.Step();
    EXPECT_TRUE(Stayed()) << "no return";
    // The count stays at 2, because it goes up with a return and none was made.
    EXPECT_EQ(GetFieldReturnCount(), 2);
    std::vector<std::u16string> errors;
    for (const auto& b : plat::dialog::Records())
        if (b.caption == u"Error") errors.push_back(b.text);
    EXPECT_EQ(errors, std::vector<std::u16string>{u"The connection was lost.[code 4]"});
    // The end is asked for by a quit message in the queue. QuitPosted takes it out, so it does not
    // reach the next test.
    EXPECT_TRUE(QuitPosted()) << "the program is told to end";
}

}  // namespace
