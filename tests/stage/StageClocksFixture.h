/*
 * Gives each test a freshly reset client whose global connections talk to peers owned by the
 * fixture. SetUp creates the window first, then a test opens a connection with StartField or
 * StartMessenger. Socket events reach the connections only as window messages, which Proc hands on
 * while PumpMessagesUntil runs, so a test that waits without pumping sees nothing arrive. The
 * stage, the connections and most other state are globals that outlive a test, which is why the
 * same resets run both before and after it.
 */
#pragma once
// The stage's clocks and message methods against the loopback servers: one main window of the
// test's own whose procedure does with the field, channel and messenger sockets' notifications
// what the client's does, the virtual clock, texts of our own, the global stage over a map, and
// everything these tests change put back afterwards.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "core/AccountGrade.h"
#include "core/AccountId.h"
#include "core/Edition.h"
#include "core/LaunchArgs.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/QuitFlag.h"
#include "core/SceneIndex.h"
#include "core/SceneState.h"
#include "core/ScreenSize.h"
#include "core/TextUtil.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/MessageBox.h"
#include "media/device/jSprite.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/CPacketCipher.h"
#include "net/GameHeader.h"
#include "net/PacketSeq.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/Net.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"
#include "protocol/CChannelServer.h"
#include "protocol/CMessengerServer.h"
#include "protocol/FieldMessageTable.h"
#include "protocol/LoginState.h"
#include "protocol/ProtocolNetHooks.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "stage/MyStageLeave.h"
#include "stage/MyStageTimers.h"
#include "support/FieldPeer.h"
#include "support/GameFraming.h"
#include "support/MessageBoxProbe.h"
#include "support/MessengerPeer.h"
#include "support/ProtocolPeers.h"
#include "support/PumpMessages.h"
#include "support/ScopedTextTables.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace clocksfix {

using Bytes = std::vector<uint8_t>;

// Our own texts for the ids the clocks and methods show, with their format directives.
inline std::vector<std::pair<int32_t, std::string>> Texts() {
    // Code that shows one of these ids gets this text and fills in the directives, so 1064025 with
    // the value 5 reads "Result 5". A test can then compare whole lines, as SystemLines does.
    return {{1064025, "Result %d"},        {1010200, "Refused"},       {1074023, "%s has ended"},
            {1074024, "Service %s"},       {1032024, "Quest cleared"}, {1010204, "Letter refused"},
            {1140398, "No guild state"},   {1010186, "Waiting"},       {1010135, "Ready"},
            {1074016, "%d/%d %d:%d"},      {1150010, "No socket"},     {1150066, "No channel server"},
            {1140346, "Alpha"},            {1074142, "Beta"},          {1074565, "Gamma"},
            {1074566, "Delta"},            {1010035, "Epsilon"},       {1015050, "Zeta"},
            {1015054, "Eta"}};
}

// Little-endian bytes of values of the given widths.
inline Bytes Le(std::initializer_list<std::pair<int64_t, int>> fields) {
    // The lowest byte goes first: {0x0105, 2}, {29, 2} gives 05 01 1D 00. Bits above the width are
    // dropped, and -1 in two bytes gives FF FF. Widths must not exceed 8, as the value has 64
    // bits.
    Bytes out;
    for (const auto& [v, w] : fields)
        for (int i = 0; i < w; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
    return out;
}

// The peers, map, project and dialogs are members, so every test gets new ones, while globals
// point at some of them. TearDown has to clear those pointers before the members are destroyed.
class StageClocks : public ::testing::Test {
protected:
    // The order matters: the window must exist before a connection is opened, because Proc
    // receives the socket events. If an ASSERT fails here, the test body is skipped but TearDown
    // still runs, so TearDown must cope with a half-finished start.
    void SetUp() override {
        ASSERT_TRUE(texts.Loaded());
        plat::win::ResetForTest();
        plat::win::SetMainThread();
        plat::dialog::SetHeadless(true);
        // The class is registered only when it is absent, so a class left from an earlier test is
        // not registered twice.
        if (!plat::win::ClassExists("StageClocks")) { ASSERT_TRUE(plat::win::RegisterClass("StageClocks", Proc, 0)); }
        ASSERT_NE(plat::win::CreateWindow("StageClocks", "clocks", plat::WS_CAPTION, 0, 0, 320, 240, 0, 1252), 0u);
        fixture::ResetMessageBox();
        RegisterProtocolNetHooks();
        RegisterFieldServerHooks();
        g_FieldServer.ResetForTest();
        g_FieldCipher = CPacketCipher{};
        // Key B is set after the cipher has been replaced, as the replacement would wipe it.
        g_FieldCipher.SetKeyB(g_StartupKeyB[0], g_StartupKeyB[1]);
        // StartField waits for this counter to leave 1, so 1 is also its mark for "not connected
        // yet".
        g_PacketSeq = 1;
        g_PacketSeqStep = 0;
        g_nClientVersion = 812;
        welcome.version = 812;
        g_ChannelServer = CChannelServer{};
        g_ChannelServer.RecvBuffer().Reset();
        g_MessengerServer.Disconnect();
        // The object is destroyed and built again at the same address, so pointers to the global
        // stay valid and every member returns to its initial value. Nothing may use it between
        // these two lines.
        g_MyCharSelect.~MyCharSelect();
        new (&g_MyCharSelect) MyCharSelect();
        g_MyCharSelect.m_nServerIndex = 0;
        ResetLoginState();
        // Time stands at 100000 until a test moves it, so the timers do not depend on how fast the
        // test runs.
        plat::clock::UseVirtualClock(true, 100000);
        g_nCodePage = 1252;
        map.SetBounds(RECT{0, 0, 2000, 1000});
        project.m_pMap = &map;
        g_pProject = &project;
        g_nTheme = 2, g_nStage = 1;
        g_nMyPlayerIndex = 77;
        g_nAccountGrade = 0;
        g_SystemMsg = CSystemMsg{};
        ResetStage(g_MyStage);
        ResetGlobals();
        SetAccount(u"tester");
    }
    // The connections are closed while the window still exists, and the window system is reset
    // last. The stage is reset while the project and its map are still attached.
    void TearDown() override {
        g_FieldServer.Disconnect();
        g_FieldServer.ResetForTest();
        g_ChannelServer.Disconnect();
        g_MessengerServer.Disconnect();
        g_FieldCipher = CPacketCipher{};
        g_PacketSeq = 1;
        g_PacketSeqStep = 0;
        g_nClientVersion = -1;
        ResetStage(g_MyStage);
        ResetGlobals();
        // The manager's list holds plain pointers to dialogs that the dialogs member owns. It is
        // emptied here because those dialogs are destroyed with the fixture.
        g_GUIManager.m_Dialogs.RemoveAll();
        ResetLoginState();
        g_SystemMsg = CSystemMsg{};
        g_pProject = nullptr;
        project.m_pMap = nullptr;
        g_nTheme = g_nStage = 0;
        g_nMyPlayerIndex = -1;
        g_nAccountGrade = 0;
        plat::clock::UseVirtualClock(false);
        plat::win::ResetForTest();
    }
    // What these tests change on the global stage, back at its start.
    static void ResetStage(MyStage& s) {
        // Several start values are not zero, such as the bar step of 60, the leave countdown of
        // 200 and the -1 of the report countdown, so clearing everything to zero would not do.
        // When a test changes another field of the stage, that field must be added here or its
        // value carries over to the next test.
        s.m_nHourFrames = 0;
        s.m_wPlayHours = 0;
        s.m_dwTimedBarStart = 0;
        s.m_nTimedBarStep = 60;
        s.m_bTimedBarActive = 0;
        s.m_nReportCountdown = -1;
        s.m_nReportValue = 0;
        s.m_fReportValue = 0.0f;
        s.m_nMessengerKeepAlive = 0;
        s.m_nGameTipCountdown = MyStage::kGameTipSteps;
        s.m_nLeaveKind = 0;
        s.m_nLeaveCountdown = 200;
        s.m_nSavedResolution = 0;
        s.m_bFullScreenToggled = 0;
        s.m_nResourceResets = 0;
        s.m_nLinkTargetId = -1;
        s.m_abyLinkBytes[0] = s.m_abyLinkBytes[1] = 255;
        s.m_bLinkFlag = 0;
        s.m_nBoxReplyId = -1;
        s.ReleaseBigHit();
        s.StopFadePanel();
        s.m_nNoticeCode = s.m_nNoticeTime = s.m_nNoticeAlpha = s.m_nNoticeValue = 0;
        s.m_bInputLock3 = s.m_bCameraShake = 0;
        s.m_nQuestNpcStep = 0;
        s.m_bDimLightPending = 0;
        std::memset(s.m_aCastleState, 0, sizeof s.m_aCastleState);
        s.ClearCastleInfo();
        s.m_DoBuff.bLoaded = 0;
        s.m_DoBuff.pSprite.reset();
        std::memset(s.m_DoBuff.aszNames, 0, sizeof s.m_DoBuff.aszNames);
        std::memset(s.m_DoBuff.anExpiry, 0, sizeof s.m_DoBuff.anExpiry);
        s.m_DoBuff.nValue = 0;
        // This pointer and m_pMyPlayer are only cleared, not deleted, so a test that sets one
        // keeps ownership of the object.
        g_pVLKeeper = nullptr;
        s.m_pMyPlayer = nullptr;
        s.m_bDuel = s.m_bDuelLong = 0;
        s.m_EventBoardA.Release();
        s.m_EventBoardB.Release();
        s.m_bCashShopOpen = 0;
    }
    // The scene is set to a running stage, and as TearDown calls this too, it stays so after a
    // test.
    static void ResetGlobals() {
        g_bHourElapsed = 0;
        g_bResourceResetCycle = 1;
        g_nResourceResetSteps = 0;
        g_nMsgBoxAutoCountdown = -1;
        g_wReloginSteps = 0;
        g_bAutoRelogin = false;
        g_nReloginStep = 0;
        g_nFieldErrorCode = 0;
        g_nResolution = 0;
        g_bGameExit = false;
        g_nScene = kSceneStage;
        g_nScenePhase = kPhaseRun;
        g_pfnStageApplyResolution = nullptr;
        g_szChannelServerIp.clear();
        g_szChannelServerPort.clear();
    }
    static void SetAccount(const std::u16string& account) {
        // The whole array is cleared first, so a short name leaves no tail of a longer one and
        // ends with a zero. The length is not checked: the name must be at least one character
        // shorter than the array.
        std::fill(std::begin(g_szAccountId), std::end(g_szAccountId), u'\0');
        std::copy(account.begin(), account.end(), g_szAccountId);
    }
    // The field connection to the loopback field server, its connection start handled.
    void StartField() {
        // The welcome must be in place before Connect, since the peer uses it to start the
        // connection. These ASSERTs return only from this helper, so a test that must stop on a
        // failure has to check for it after the call.
        field.SetWelcome(welcome);
        ASSERT_EQ(g_FieldServer.Connect(fixture::LoopbackFieldPeer::Ip(), field.PortText().c_str()), 1);
        ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_PacketSeq != 1; }, 3000));
    }
    // Connecting is not enough to send: the wait pumps messages until the connection reports that
    // it can. The result is false if Connect fails or if that takes more than 5 seconds.
    bool StartMessenger() {
        if (!g_MessengerServer.Connect("127.0.0.1", messenger.PortText().c_str())) return false;
        return fixture::PumpMessagesUntil([] { return g_MessengerServer.CanSend(); }, 5000);
    }
    // The requests of one id the field server has received, their packets as the client built them.
    std::vector<Bytes> FieldRequests(uint16_t id) const {
        // The id is in bytes 2 and 3, low byte first: 947 arrives as B3 03, and 0xB3 | 0x03 << 8
        // is 947 again. Packets under 4 bytes have no full id and are passed over.
        std::vector<Bytes> out;
        for (const auto& r : field.Requests())
            if (r.packet.size() >= 4 && (r.packet[2] | r.packet[3] << 8) == id) out.push_back(r.packet);
        return out;
    }
    // A marker request that goes after whatever the step sent, so a wait for it waits for both.
    static void SendMarker() {
        // The 12 is the buffer size, the length written in the header and the number of bytes
        // sent, so the three must change together. It travels on the same connection as the
        // requests, which keeps the order.
        uint8_t marker[12];
        WriteGameHeader(marker, kGameMagic, 947, 12, 0);
        g_FieldServer.Send(marker, 12);
    }
    // The count covers all markers the peer has received, not just new ones. After a second
    // SendMarker the test must wait for 2; waiting for 1 would return at once and prove nothing
    // about the second step.
    bool WaitMarker(size_t markers) {
        return fixture::PumpMessagesUntil([&] { return FieldRequests(947).size() >= markers; }, 5000);
    }
    // Counts lines equal to the whole text, not lines that contain it. Entries without text give
    // null and are skipped before the comparison.
    static int SystemLines(const std::u16string& text) {
        int n = 0;
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (const char16_t* t = g_SystemMsg.GetText(i); t && text == t) ++n;
        return n;
    }
    // The dialog starts hidden, so a test can tell when the client shows it. The returned
    // reference stays valid as more dialogs are added, because a growing vector moves the owning
    // pointers and not the dialogs.
    CGUIDialog& Dialog(int id) {
        dialogs.push_back(std::make_unique<CGUIDialog>(id));
        CGUIDialog& d = *dialogs.back();
        d.m_bVisible = false;
        g_GUIManager.m_Dialogs.Add(&d);
        return d;
    }

    // The low word of lp is the event and the high word the error: 0x27460020 means event 0x20
    // with error 10054. Being static, the procedure can reach the global connections but none of
    // the fixture's members.
    static intptr_t Proc(plat::win::Wnd w, uint32_t msg, uintptr_t wp, intptr_t lp) {
        const int event = plat::win::LoWord(static_cast<uintptr_t>(lp));
        const int error = plat::win::HiWord(static_cast<uintptr_t>(lp));
        // The field connection gets the event and the error together and sorts them out itself,
        // unlike the two below, which are sorted here.
        if (msg == kFieldSocketMessage) {
            g_FieldServer.OnSocketEvent(event, error);
            return 0;
        }
        if (msg == CChannelServer::kSocketMessage) {
            // The error is tested before the event, so a read notice that carries an error closes
            // the connection instead of reading from it. Other events are swallowed.
            if (error || event == plat::net::FdClose) {
                g_ChannelServer.Close();
            } else if (event == plat::net::FdRead) {
                g_ChannelServer.Receive();
            }
            return 0;
        }
        if (msg == CMessengerServer::kSocketMessage) {
            // An error closes the connection from this side, while a close without an error goes
            // to OnServerClose, so the two endings stay distinct.
            if (error) {
                g_MessengerServer.Close();
            } else if (event == plat::net::FdRead) {
                g_MessengerServer.Receive();
            } else if (event == plat::net::FdWrite) {
                g_MessengerServer.OnWritable();
            } else if (event == plat::net::FdClose) {
                g_MessengerServer.OnServerClose();
            }
            return 0;
        }
        return plat::win::DefProc(w, msg, wp, lp);
    }

    // Declared first, so the texts are loaded before the other members are built and are released
    // after them.
    fixture::ScopedTextTables texts{Texts(), {}};
    fixture::FieldWelcome welcome;
    fixture::LoopbackFieldPeer field;
    fixture::LoopbackChannelPeer channel;
    fixture::LoopbackMessengerPeer messenger;
    // The map comes before the project that points at it, so it is destroyed after the project.
    jMap map;
    jProject project;
    std::vector<std::unique_ptr<CGUIDialog>> dialogs;
};

}  // namespace clocksfix
