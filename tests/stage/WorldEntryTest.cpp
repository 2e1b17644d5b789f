// Entering the world end to end: a loopback field server sends the warp answer, the player
// information and the peer messages through the real sockets, framing, server wrapper and LZF;
// the client changes map over the sample projects, registers its peers and sends its sync to
// loopback UDP peers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/AccountId.h"
#include "core/MainWindow.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/SceneIndex.h"
#include "core/SceneState.h"
#include "core/ScreenSize.h"
#include "core/TextUtil.h"
#include "features/CInfinityDungeon.h"
#include "features/fatewar/CFateWar.h"
#include "game/MyInfoState.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "media/sound/CMSound.h"
#include "net/CFieldServer.h"
#include "net/CUdpClient.h"
#include "net/CUserData.h"
#include "net/GameHeader.h"
#include "net/MyTcp.h"
#include "net/PacketSeq.h"
#include "net/PeerTable.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Audio.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"
#include "protocol/COmokGame.h"
#include "protocol/FieldStates.h"
#include "protocol/MessengerStates.h"
#include "protocol/LoginState.h"
#include "protocol/OptionData.h"
#include "protocol/PeerMessages.h"
#include "protocol/TradeMessages.h"
#include "protocol/WarpAnswer.h"
#include "scenes/MyCharSelect.h"
#include "stage/Encyclopedia.h"
#include "stage/MyStage.h"
#include "protocol/UdpAppliers.h"
#include "features/CashShop.h"
#include "support/CashShopTables.h"
#include "support/FieldSessionTest.h"
#include "support/ItemPageMessages.h"
#include "objects/jObject_Player.h"
#include "support/SolidSprite.h"
#include "support/MotionWriter.h"
#include "features/CTutorial.h"
#include "support/AvatarPacks.h"
#include "support/GameFraming.h"
#include "support/MessageBoxProbe.h"
#include "support/OptionFileWriter.h"
#include "support/PeerDatagrams.h"
#include "support/PlayerStateMessages.h"
#include "support/PumpMessages.h"
#include "support/SampleProject.h"
#include "support/ScopedCwd.h"
#include "support/TestDisplay.h"
#include "support/UdpPeers.h"
#include "support/WorldEntryScript.h"
#include "ui/CommonUI.h"
#include "media/PackLookup.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

using fixture::Packet;
constexpr int kMe = 7;  // the welcome's index
constexpr int32_t kBody = 9000001;

int g_nMainDestroyed = 0;
intptr_t MainProc(plat::win::Wnd w, uint32_t msg, uintptr_t wp, intptr_t lp) {
    if (msg == plat::WM_DESTROY) ++g_nMainDestroyed;
    return plat::win::DefProc(w, msg, wp, lp);
}

class WorldEntry : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        ASSERT_TRUE(packs.Ready());
        ASSERT_TRUE(fixture::WriteSampleProjects(m_cwd.Path()));
        project = std::make_unique<jProject>();
        project->m_DataFolder = u".";
        g_pProject = project.get();
        plat::audio::SetBackend(plat::audio::Backend::Headless);
        sound = std::make_unique<CMSound>();
        ASSERT_EQ(sound->Init(), 1);
        g_pMSound = sound.get();
        InstallUdpGame();
        g_nCodePage = 1252;
        welcome.playerIndex = kMe;
        std::memcpy(g_MyInfoState.m_szName, u"Alder", sizeof u"Alder");
        g_MyInfoState.m_bLoaded = true;
        std::snprintf(g_szLocalIP, sizeof g_szLocalIP, "127.0.0.1");
        Start();
    }
    void TearDown() override {
        g_MyStage.WaitStageArrivalReport();
        fixture::CloseUdpSession();
        ResetAllPeers();
        g_nPeerCount = 0;
        FieldSessionTest::TearDown();
        g_pMSound = nullptr;
        sound.reset();
        plat::audio::SetBackend(plat::audio::Backend::Auto);
        for (CGUICheckBox* box : boxes) g_OptionDialog.RemoveControl(box->GetID());
        MyStage& st = g_MyStage;
        st.m_pMyPlayer = nullptr;
        g_pMyPlayer = nullptr;
        g_szLocalIP[0] = '\0';
        st.m_bChangingStage = st.m_bStageChangeFailed = 0;
        st.m_bStartState = 0;
        st.m_nStageChanges = 0;
        g_pProject = nullptr;
        if (project && project->m_pMap == &map) project->m_pMap = nullptr;
        project.reset();
        g_nTheme = g_nStage = 0;
        g_bFieldFlag = false;
        g_nFieldTheme = g_nFieldStage = g_nFieldX = g_nFieldY = 0;
        g_nNextTheme = kNoNextTheme, g_nNextStage = -1;
        g_nMyPlayerIndex = -1;
        g_bUdpOverTcp = false;
        g_bPvpRelay = 0;
        g_nScene = 0;
        g_nScenePhase = 0;
        g_nLoadFade = 0;
        g_nResolution = 0;
        g_anMessengerGroupValue[0] = g_anMessengerGroupValue[1] = 0;
        g_nTradePartner = -1;
        g_InfinityDungeon.Reset();
        g_FateWar.m_nState = 0;
        g_MyCharSelect.SetChannelIndex(-1);
        g_OmokGame.Close();
        g_nSelectedPlayerId = -1;
        g_MyInfoState.m_bLoaded = false;
        g_MyInfoState.m_i64Money = 0;
        g_MyInfoState.m_nGuildWarState = 0;
        std::fill(std::begin(g_szAccountId), std::end(g_szAccountId), u'\0');
        g_strTicketDigest.clear();
    }
    // The sample stage as the project of (theme, stage).
    void WriteMap(int theme, int stage) {
        fixture::ProjectSpec spec = fixture::SampleStageProject();
        spec.theme = theme;
        spec.stage = stage;
        m_cwd.Dir().Write("Data/Project/t" + std::to_string(theme) + "_s" + std::to_string(stage) + ".prj",
                          fixture::WriteProjectFile(spec));
    }
    // Sends the messages in one write, then a money message, and pumps until the money has
    // arrived: the messages before it have been handled by then.
    void Deliver(std::vector<Packet> packets, bool wrapped) {
        static int64_t marker = 7000;
        ++marker;
        Packet money(16, 0);
        std::memcpy(money.data(), &marker, 8);
        packets.push_back(fixture::GamePacket(107, money));
        ASSERT_TRUE(peer.SendMerged(packets, wrapped));
        const int64_t want = marker;
        ASSERT_TRUE(fixture::PumpMessagesUntil([want] { return g_MyInfoState.m_i64Money == want; }, 8000));
        g_MyStage.WaitStageArrivalReport();
    }
    // The requests of that id the field server has received so far.
    std::vector<Packet> RequestsOf(uint16_t id) {
        std::vector<Packet> out;
        for (const fixture::ClientRequest& r : peer.Requests())
            if (r.packet.size() >= kGameHeaderSize && ReadGameHeader(r.packet.data()).wId == id) out.push_back(r.packet);
        return out;
    }
    // Every request the client has sent so far has reached the field server: a marker request
    // sent now arrives after them on the one stream.
    void Flush() {
        static int32_t marker = -1000;
        --marker;
        g_FieldServer.SendReq228(marker);
        const int32_t want = marker;
        auto arrived = [&] {
            for (const Packet& p : RequestsOf(228)) {
                int32_t v;
                std::memcpy(&v, p.data() + 12, 4);
                if (v == want) return true;
            }
            return false;
        };
        for (int i = 0; i < 50 && !arrived(); ++i) peer.WaitRequests(peer.Requests().size() + 1, 100);
        ASSERT_TRUE(arrived());
    }
    // The local player's information on (theme, stage) once the warp answer's change has loaded
    // that map: the world's map stands in for the loaded project.
    void EnterMap(int theme, int stage, bool wrapped = true) {
        map.SetBounds(RECT{0, 0, 4000, 2000});
        project->m_pMap = &map;
        project->m_nTheme = theme, project->m_nStage = stage;
        g_nTheme = g_nFieldTheme = theme;
        g_nStage = g_nFieldStage = stage;
        g_MyStage.m_bChangingStage = 1;
        fixture::PlayerInfoWriter me;
        me.Id(kMe).Name("Alder").Map(static_cast<int16_t>(theme), static_cast<int16_t>(stage)).Pos(600, 640).Gender(1).Body(kBody);
        Deliver({fixture::PlayerEntryPacket(me, m_myAddress)}, wrapped);
    }
    // The field server's road after the login, as a real one drives it: the warp answer, and the
    // player's entry with the rest once the stage-entry request has come. The main thread sends
    // that request as each step of the game does.
    bool ServeRoad(const fixture::WorldEntryPlan& plan) {
        fixture::WorldEntryOnLogin entry(plan);
        return fixture::PumpMessagesUntil(
            [&] {
                g_MyStage.SendDueArrivalRequests();
                return entry.Serve(peer);
            },
            8000);
    }
    // The remote player of that index among the world's players, or null.
    static jObject_Player* RemoteOf(int32_t index) { return g_MyStage.FindPlayerInSight(index); }
    static size_t CountId(const std::vector<fixture::Datagram>& ds, uint16_t id) {
        return static_cast<size_t>(std::count_if(ds.begin(), ds.end(), [id](const fixture::Datagram& d) {
            return d.size() >= 4 && (d[2] | (d[3] << 8)) == id;
        }));
    }
    CGUICheckBox* AddOptionBox(int id) {
        CGUICheckBox* box = nullptr;
        g_OptionDialog.AddCheckBox(id, 0, 0, nullptr, 0, true, false, &box);
        if (box) boxes.push_back(box);
        return box;
    }

    // The device comes first: the packs' pictures are read into textures as they are installed.
    fixture::TestDisplay display{640, 480};
    fixture::ScopedCwd m_cwd{"worldentry"};
    fixture::ScopedAvatarPacks packs{{{kBody, 65, 0xFC00, 8, 8}, {8192001, 49, 0x801F}, {8192002, 49, 0x83E0}}};
    jMap map;
    std::unique_ptr<jProject> project;
    std::unique_ptr<CMSound> sound;
    std::vector<CGUICheckBox*> boxes;
    fixture::PeerAddress m_myAddress;
};

}  // namespace

TEST_F(WorldEntry, AWarpAnswerPlacesThePlayerAndResetsTheFirstMapOnlyNearItsStartPoint) {
    // The eight start points of an answer (-1, -1), as the server's table gives them.
    const std::set<std::tuple<int, int, int, int>> starts = {{1, 1, 1200, 1200}, {1, 1, 3900, 1350},
                                                             {1, 2, 2200, 1200}, {1, 2, 4100, 1200},
                                                             {1, 3, 1900, 1400}, {1, 3, 3200, 1400},
                                                             {1, 4, 2000, 1100}, {1, 4, 4000, 1000}};
    struct Case {
        const char* what;
        int16_t theme, stage, x, y;
        bool startReset;  // the start state reset, the window mode and resolution left alone
    };
    const Case cases[] = {
        {"a start point of the client's choice", -1, -1, 5, 5, false},
        {"the first map five below the start", 1, 90, 200, 615, true},
        {"the first map five above the start", 1, 90, 200, 625, true},
        {"the first map six above the start", 1, 90, 200, 626, false},
        {"the first map off its x", 1, 90, 201, 620, false},
        {"an ordinary map", 1, 1, 600, 640, false},
    };
    std::vector<std::string> lines = fixture::DefaultOptionLines();
    lines[10] = "2";  // resolution index 2
    m_cwd.Dir().Write("data/OptinData.tbl", fixture::OptionFileText(lines));
    for (int t = 1; t <= 4; ++t) WriteMap(1, t);
    WriteMap(1, 90);
    for (const Case& c : cases) {
        g_MyStage.m_bStartState = 0;
        g_MyStage.m_bChangingStage = 0;
        g_nResolution = 4;
        Deliver({fixture::WarpAnswerPacket(c.theme, c.stage, c.x, c.y)}, true);
        if (c.theme == -1) {
            EXPECT_EQ(starts.count({g_nFieldTheme, g_nFieldStage, g_nFieldX, g_nFieldY}), 1u) << c.what;
        } else {
            EXPECT_EQ(std::make_tuple(g_nFieldTheme, g_nFieldStage, g_nFieldX, g_nFieldY),
                      std::make_tuple(int{c.theme}, int{c.stage}, int{c.x}, int{c.y}))
                << c.what;
        }
        EXPECT_EQ(g_nTheme, g_nFieldTheme) << c.what;
        EXPECT_EQ(g_nStage, g_nFieldStage) << c.what;
        EXPECT_EQ(g_MyStage.m_bStartState, c.startReset ? 1 : 0) << c.what;
        EXPECT_EQ(g_nResolution, c.startReset ? 4 : 2) << c.what;
        ASSERT_GT(g_MyStage.m_nStageChanges, 0);
        const MyStage::StageChangeCall& last = g_MyStage.m_aStageChanges[(g_MyStage.m_nStageChanges - 1) % 4];
        EXPECT_EQ(std::make_tuple(last.theme, last.stage, last.x, last.y),
                  std::make_tuple(g_nFieldTheme, g_nFieldStage, g_nFieldX, g_nFieldY))
            << c.what;
    }
}

// An accepted warp (134) fades the stage out; the map it enters is the one the warp answer (28)
// names, whether the answer comes before the fade has covered the screen or after it: under
// full cover the stage waits for it, enters no other map and asks the server for that map's
// entry (29) once.
TEST_F(WorldEntry, AnAcceptedWarpEntersTheMapItsAnswerNamesWhetherTheAnswerComesBeforeOrAfterTheFade) {
    struct Case {
        const char* what;
        bool answerFirst;
    };
    const Case cases[] = {{"the answer after the fade", false}, {"the answer before the fade ends", true}};
    WriteMap(1, 1);
    WriteMap(1, 2);
    constexpr int16_t kX = 200, kY = 640;
    auto entry = [&](int16_t theme, int16_t stage, int16_t x, int16_t y) {
        fixture::PlayerInfoWriter me;
        me.Id(kMe).Name("Alder").Map(theme, stage).Pos(x, y).Gender(1).Body(kBody);
        return fixture::PlayerEntryPacket(me, m_myAddress);
    };
    // The leaving fade as the scene driver steps it, up to full cover and two frames past it
    // (each such frame calls the change again: the last four calls are kept).
    auto fadeOut = [] {
        for (int i = 0; i < 20 && g_nScreenAlpha < 255; ++i) g_MyStage.FadeOut();
        for (int i = 0; i < 2 && g_nScenePhase.load() == 6; ++i) g_MyStage.FadeOut();
    };
    for (const Case& c : cases) {
        // In the world on the first field.
        Deliver({fixture::WarpAnswerPacket(1, 1, 600, 640)}, true);
        g_MyStage.SendDueArrivalRequests();
        Deliver({entry(1, 1, 600, 640)}, true);
        ASSERT_EQ(g_MyStage.m_bChangingStage, 0) << c.what;
        g_nScenePhase = 4;
        g_nScreenAlpha = 0;
        Flush();
        const size_t entriesBefore = RequestsOf(29).size();
        const int changesBefore = g_MyStage.m_nStageChanges;

        std::vector<Packet> accepted = {fixture::WarpReplyPacket(1, 1, 2, kX, kY)};
        if (c.answerFirst) accepted.push_back(fixture::WarpAnswerPacket(1, 2, kX, kY));
        Deliver(accepted, true);
        EXPECT_EQ(g_nScenePhase.load(), 6) << c.what;
        fadeOut();
        EXPECT_EQ(g_nScreenAlpha, 255) << c.what;
        if (!c.answerFirst) {
            EXPECT_EQ(g_MyStage.m_nStageChanges, changesBefore) << c.what << ": a change before the map is named";
            EXPECT_EQ(g_nScenePhase.load(), 6) << c.what << ": the cover stays until the answer";
            Deliver({fixture::WarpAnswerPacket(1, 2, kX, kY)}, true);
            fadeOut();
        }
        g_MyStage.SendDueArrivalRequests();
        Flush();
        ASSERT_GT(g_MyStage.m_nStageChanges, changesBefore) << c.what;
        ASSERT_LE(g_MyStage.m_nStageChanges - changesBefore, 4) << c.what;
        for (int i = changesBefore; i < g_MyStage.m_nStageChanges; ++i) {
            const MyStage::StageChangeCall& call = g_MyStage.m_aStageChanges[i % 4];
            EXPECT_EQ(std::make_tuple(call.theme, call.stage, call.x, call.y), std::make_tuple(1, 2, int{kX}, int{kY}))
                << c.what << ", call " << i - changesBefore;
        }
        const std::vector<Packet> entries = RequestsOf(29);
        ASSERT_EQ(entries.size(), entriesBefore + 1) << c.what;
        int16_t theme = 0, stage = 0;
        std::memcpy(&theme, entries.back().data() + 16, 2);
        std::memcpy(&stage, entries.back().data() + 18, 2);
        EXPECT_EQ(std::make_pair(theme, stage), std::make_pair(int16_t{1}, int16_t{2})) << c.what;
        EXPECT_EQ(std::make_pair(project->m_nTheme, project->m_nStage), std::make_pair(1, 2)) << c.what;

        // The server's entry there ends the change and the stage fades in on the new map.
        Deliver({entry(1, 2, kX, kY)}, true);
        EXPECT_EQ(g_MyStage.m_bChangingStage, 0) << c.what;
        EXPECT_EQ(g_nScenePhase.load(), 3) << c.what;
        EXPECT_EQ(std::make_pair(g_nTheme, g_nStage), std::make_pair(1, 2)) << c.what;
    }
    EXPECT_FALSE(fixture::MessageBoxShown());
}

TEST_F(WorldEntry, AWarpAnswerReportsTheOptionsAndTheirStates) {
    // Texts 1, 2, 4, 5, 6, 7 are the six switches: "1" is on (0 on the wire), anything else off.
    std::vector<std::string> lines = fixture::DefaultOptionLines();
    lines[0] = "1", lines[1] = "0", lines[3] = "", lines[4] = "1", lines[5] = "7", lines[6] = "1";
    // Lines 17-23, 25, 27 and 28 set the ten reported boxes.
    const char* states[] = {"1", "0", "1", "1", "0", "0", "1"};
    for (int i = 0; i < 7; ++i) lines[16 + i] = states[i];
    lines[24] = "1", lines[26] = "0", lines[27] = "1";
    m_cwd.Dir().Write("data/OptinData.tbl", fixture::OptionFileText(lines));
    for (int id : {17021, 17020, 17002, 17003, 17004, 17005, 11028, 11029, 11030, 11031, 11032, 11033, 11034, 17049,
                   17050, 11071})
        ASSERT_NE(AddOptionBox(id), nullptr);
    WriteMap(1, 1);
    Deliver({fixture::WarpAnswerPacket(1, 1, 600, 640)}, false);
    Flush();

    const auto r219 = RequestsOf(219);
    ASSERT_EQ(r219.size(), 1u);
    ASSERT_EQ(r219[0].size(), 20u);
    EXPECT_EQ(std::vector<uint8_t>(r219[0].begin() + 12, r219[0].end()), (std::vector<uint8_t>{0, 0, 1, 1, 0, 1, 0, 0}));
    EXPECT_TRUE(g_OptionDialog.GetCheckBox(17021)->GetChecked());
    EXPECT_FALSE(g_OptionDialog.GetCheckBox(17020)->GetChecked());
    EXPECT_FALSE(g_OptionDialog.GetCheckBox(17004)->GetChecked());
    EXPECT_EQ(g_bOptionsReported, 1);

    const auto r417 = RequestsOf(417);
    ASSERT_EQ(r417.size(), 10u);
    const uint16_t want[10] = {1, 0, 1, 1, 0, 0, 1, 0, 1, 1};
    for (uint16_t n = 0; n < 10; ++n) {
        uint16_t number, checked;
        std::memcpy(&number, r417[n].data() + 12, 2);
        std::memcpy(&checked, r417[n].data() + 14, 2);
        EXPECT_EQ(number, n);
        EXPECT_EQ(checked, want[n]) << n;
    }
    std::vector<int32_t> values;
    for (const Packet& p : RequestsOf(228)) {
        int32_t v;
        std::memcpy(&v, p.data() + 12, 4);
        if (v >= 0) values.push_back(v);  // the flush marker is negative
    }
    EXPECT_EQ(values, (std::vector<int32_t>{3, 2, 8}));
    EXPECT_FALSE(peer.StreamBroken());
}

TEST_F(WorldEntry, TheLocalPlayersEntryRunsTheStageAndSendsItsSyncByTheMapsRule) {
    struct Case {
        const char* what;
        int theme, stage;
        bool udpOverTcp;
        uint8_t relay;
        size_t syncs;
    };
    const Case cases[] = {
        {"an ordinary map", 1, 1, false, 0, 3},
        {"a relayed combat map over TCP", 15, 22, true, 0, 1},
        {"a relayed combat map without TCP", 15, 22, false, 0, 3},
        {"a combat map the server relays", 15, 22, false, 1, 7},
        {"over TCP and relayed", 15, 22, true, 1, 5},
    };
    for (const Case& c : cases) {
        fixture::UdpPeerMap peers(2, 100, c.theme, c.stage);
        ASSERT_TRUE(fixture::OpenUdpSession(kMe, c.theme, c.stage, peers));
        m_myAddress.portNet = fixture::NetPort(g_nUdpPort);
        g_bUdpOverTcp = c.udpOverTcp;
        g_bPvpRelay = c.relay;
        EnterMap(c.theme, c.stage);
        EXPECT_EQ(g_MyStage.m_bChangingStage, 0) << c.what;
        EXPECT_EQ(g_nScene.load(), 5) << c.what;
        EXPECT_EQ(g_nScenePhase.load(), 3) << c.what;
        EXPECT_EQ(g_nLoadFade, 254) << c.what;
        ASSERT_NE(g_pMyPlayer, nullptr) << c.what;
        EXPECT_EQ(g_UserData[kMe].m_nTheme, c.theme) << c.what;
        EXPECT_STREQ(g_UserData[kMe].m_szPublicIP, "127.0.0.1") << c.what;
        for (int i = 0; i < peers.Count(); ++i) {
            const auto got = peers.Peer(i).All(200);
            EXPECT_EQ(CountId(got, 38), c.syncs) << c.what << " peer " << i;
            for (const auto& d : got)
                if (d.size() >= 16 && (d[2] | (d[3] << 8)) == 38) {
                    EXPECT_EQ(d.size(), 124u);
                    int32_t index;
                    std::memcpy(&index, d.data() + 12, 4);
                    EXPECT_EQ(index, kMe);
                }
        }
        fixture::CloseUdpSession();
        g_bUdpOverTcp = false;
        g_bPvpRelay = 0;
    }
}

TEST_F(WorldEntry, AnotherPlayersEntryIsAppliedOnOurMapAndGetsOurSyncDirectly) {
    fixture::UdpPeerMap peers(1, 100, 1, 1);
    ASSERT_TRUE(fixture::OpenUdpSession(kMe, 1, 1, peers));
    m_myAddress.portNet = fixture::NetPort(g_nUdpPort);
    EnterMap(1, 1);
    ASSERT_NE(g_pMyPlayer, nullptr);
    g_MyInfoState.m_nGuildWarState = 0;  // no guild war: no player combat on this map
    peers.Peer(0).All(200);

    struct Case {
        const char* what;
        int fieldTheme, fieldStage;
        int16_t theme, stage;
        uint8_t relay;
        bool dead;
        size_t syncs, deaths;
        bool registered;
    };
    const Case cases[] = {
        {"on our map", 1, 1, 1, 1, 0, false, 1, 0, true},
        {"on our map, relayed ordinary map", 1, 1, 1, 1, 1, false, 1, 0, true},
        {"on our map while we are dead", 1, 1, 1, 1, 0, true, 1, 1, true},
        {"on another map", 1, 1, 1, 2, 0, false, 0, 0, false},
        {"while we stand in the tutorial", 1, 93, 1, 1, 0, false, 0, 0, false},
        {"while we are on the cash-shop map", 77, 1, 1, 1, 0, false, 0, 0, false},
    };
    int32_t other = 1500;
    for (const Case& c : cases) {
        ++other;
        g_nFieldTheme = c.fieldTheme, g_nFieldStage = c.fieldStage;
        g_bPvpRelay = c.relay;
        g_pMyPlayer->m_bDead = c.dead ? 1 : 0;
        fixture::PlayerInfoWriter w;
        w.Id(other).Name("Ysolde").Map(c.theme, c.stage).Pos(300, 640).Gender(2).Body(kBody);
        fixture::PeerAddress a;
        // Another router than ours (10.0.0.5): reached at the public address.
        a.portNet = fixture::NetPort(peers.Peer(0).Port());
        Deliver({fixture::PlayerEntryPacket(w, a)}, true);
        const auto got = peers.Peer(0).All(200);
        EXPECT_EQ(CountId(got, 38), c.syncs) << c.what;
        EXPECT_EQ(CountId(got, 47), c.deaths) << c.what;
        EXPECT_EQ(g_UserData[other].m_nInUse != 0, c.registered) << c.what;
        if (c.registered) {
            EXPECT_EQ(g_UserData[other].m_PeerAddr.port, a.portNet) << c.what;
        }
    }
    g_pMyPlayer->m_bDead = 0;
}

TEST_F(WorldEntry, ThePlayersOnTheMapBecomePeers) {
    g_nFieldTheme = 1, g_nFieldStage = 1;
    auto entry = [](int32_t id, const std::string& name) {
        fixture::MapPlayer p;
        p.entry.Id(id).Name(name).Pos(400, 640).Gender(1).ShowAll();
        p.address.publicIp[0] = 192, p.address.publicIp[1] = 0, p.address.publicIp[2] = 2, p.address.publicIp[3] = 10;
        p.address.localIp[0] = 10, p.address.localIp[1] = 1, p.address.localIp[2] = 1, p.address.localIp[3] = 7;
        p.address.portNet = fixture::NetPort(9300);
        return p;
    };
    fixture::MapPlayer skipped = entry(-1, "Nobody");
    fixture::MapPlayer far = entry(300, "Far");
    fixture::MapPlayer near = entry(301, "Near");
    // Behind our own router: reached at his local address on our own UDP port.
    near.address.publicIp[0] = 10, near.address.publicIp[1] = 0, near.address.publicIp[2] = 0,
    near.address.publicIp[3] = 5;
    fixture::MapPlayer longName = entry(302, "ANameOfSixteenChars");
    ASSERT_STREQ(g_szMyPublicIP, "10.0.0.5");
    Deliver({fixture::PlayersOnMapPacket({skipped, far, near, longName})}, true);

    struct Case {
        const char* what;
        int index;
        const char* pub;
        uint16_t port;
        const char16_t* name;
    };
    const Case cases[] = {
        {"another router", 300, "192.0.2.10", fixture::NetPort(9300), u"Far"},
        {"our own router", 301, "10.0.0.5", fixture::NetPort(g_nUdpPort), u"Near"},
        {"a name cut to its field", 302, "192.0.2.10", fixture::NetPort(9300), u"ANameOfSixteenCh"},
    };
    for (const Case& c : cases) {
        const CUserData& u = g_UserData[c.index];
        EXPECT_NE(u.m_nInUse, 0) << c.what;
        EXPECT_STREQ(u.m_szPublicIP, c.pub) << c.what;
        EXPECT_STREQ(u.m_szLocalIP, "10.1.1.7") << c.what;
        EXPECT_EQ(u.m_PeerAddr.port, c.port) << c.what;
        EXPECT_EQ(std::u16string(u.m_wszName), c.name) << c.what;
        EXPECT_EQ(std::u16string(u.m_wszName2), c.name) << c.what;
        EXPECT_EQ(std::make_pair(u.m_nTheme, u.m_nStage), std::make_pair(1, 1)) << c.what;
    }
    uint32_t near10;
    ASSERT_TRUE(ParseDottedIPv4("10.1.1.7", near10));
    EXPECT_EQ(g_UserData[301].m_PeerAddr.address, near10);
    EXPECT_EQ(g_nPeerCount, 3);

    // A count above 200 drops the whole list; on the first map and theme 77 nobody is taken.
    std::vector<fixture::MapPlayer> many = {entry(400, "A")};
    const int before = g_nPeerCount;
    Deliver({fixture::PlayersOnMapPacket(many, 201)}, false);
    g_nFieldTheme = 77;
    Deliver({fixture::PlayersOnMapPacket({entry(401, "B")})}, true);
    g_nFieldTheme = 1, g_nFieldStage = 90;
    Deliver({fixture::PlayersOnMapPacket({entry(402, "C")})}, true);
    for (int i : {400, 401, 402}) EXPECT_EQ(g_UserData[i].m_nInUse, 0) << i;
    EXPECT_EQ(g_nPeerCount, before);
}

TEST_F(WorldEntry, PeersLeaveBecomeReachableAndChangeTheirPort) {
    g_nTheme = 1, g_nStage = 1;
    ASSERT_TRUE(SetPeer(kMe, "10.0.0.5", "10.0.0.5", u"Alder", u"Alder", 1, 1, 1));
    for (int i : {500, 501, 502}) ASSERT_TRUE(SetPeer(i, "192.0.2.1", "10.0.0.9", u"P", u"P", 1, 1, 1));
    ASSERT_TRUE(SetPeer(1999, "192.0.2.1", "10.0.0.9", u"P", u"P", 1, 1, 1));
    g_UserData[501].m_bFlag = 0;
    g_anUdpRetryCount[0] = g_anUdpRetryCount[1] = 4;
    g_nSelectedPlayerId = 502;
    // Indexes outside the table, then the real ones, each plain and in a wrapper.
    Deliver({fixture::PeerIndexPacket(19, 2000), fixture::PeerIndexPacket(31, -5), fixture::PeerIndexPacket(32, 2000),
             fixture::PeerPortPacket(-1, 77)},
            false);
    EXPECT_EQ(g_nPeerCount, 5);  // we and the four
    Deliver({fixture::PeerIndexPacket(19, 500)}, false);
    EXPECT_EQ(g_UserData[500].m_nInUse, 0);
    EXPECT_EQ(g_nPeerCount, 4);
    Deliver({fixture::PeerIndexPacket(32, 501), fixture::PeerPortPacket(501, fixture::NetPort(9555))}, true);
    EXPECT_EQ(g_UserData[501].m_bFlag, 1);
    EXPECT_EQ(g_UserData[501].m_PeerAddr.port, fixture::NetPort(9555));
    EXPECT_EQ(g_anUdpRetryCount[0], 0);
    EXPECT_EQ(g_anUdpRetryCount[1], 0);
    Deliver({fixture::PeerIndexPacket(31, 1999)}, true);
    EXPECT_EQ(g_UserData[1999].m_nUserId, -1);
    EXPECT_EQ(g_nPeerCount, 3);
    Flush();
    EXPECT_TRUE(RequestsOf(396).empty());  // not our opponent, or no local player yet

    // Our own index on 31 is ignored; on 19 the main window is destroyed.
    Deliver({fixture::PeerIndexPacket(31, kMe)}, false);
    EXPECT_NE(g_UserData[kMe].m_nInUse, 0);
    if (!plat::win::ClassExists("EntryMain")) {
        ASSERT_TRUE(plat::win::RegisterClass("EntryMain", MainProc, 0));
    }
    const plat::win::Wnd saved = g_hMainWnd;
    g_hMainWnd = plat::win::CreateWindow("EntryMain", "main", plat::WS_CAPTION, 0, 0, 64, 64, 0, 1252);
    ASSERT_NE(g_hMainWnd, 0u);
    g_nMainDestroyed = 0;
    Deliver({fixture::PeerIndexPacket(19, kMe)}, true);
    EXPECT_EQ(g_nMainDestroyed, 1);
    EXPECT_NE(g_UserData[kMe].m_nInUse, 0);
    g_hMainWnd = saved;
}

TEST_F(WorldEntry, TheBoardGameOpponentLeavingTellsTheServer) {
    fixture::UdpPeerMap peers(1, 100, 1, 1);
    ASSERT_TRUE(fixture::OpenUdpSession(kMe, 1, 1, peers));
    EnterMap(1, 1);
    ASSERT_NE(g_pMyPlayer, nullptr);
    ASSERT_TRUE(SetPeer(600, "192.0.2.1", "10.0.0.9", u"P", u"P", 1, 1, 1));
    g_nSelectedPlayerId = 600;
    ASSERT_TRUE(g_OmokGame.Open(1));
    Deliver({fixture::PeerIndexPacket(31, 600)}, true);
    Flush();
    const auto sent = RequestsOf(396);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 256u);
    int32_t from, to, sub;
    std::memcpy(&from, sent[0].data() + 12, 4);
    std::memcpy(&to, sent[0].data() + 16, 4);
    std::memcpy(&sub, sent[0].data() + 20, 4);
    EXPECT_EQ(std::make_tuple(from, to, sub), std::make_tuple(kMe, -1, 446));
    EXPECT_FALSE(g_OmokGame.IsActive()) << "the game closes with its opponent gone";
    EXPECT_EQ(g_OmokGame.m_nState, -1);
    EXPECT_EQ(g_OmokGame.GetMatch(), nullptr);
    EXPECT_EQ(g_nSelectedPlayerId, -1);
    EXPECT_EQ(g_UserData[600].m_nInUse, 0);
}

TEST_F(WorldEntry, TheCashShopMapMarksThePlayerAsOnTheme77UntilHeLeavesIt) {
    fixture::UdpPeerMap peers(1, 100, 77, 1);
    ASSERT_TRUE(fixture::OpenUdpSession(kMe, 77, 1, peers));
    g_bOnTheme77 = false;
    fixture::GiveCashShopTables(*GetCashShop());
    EnterMap(77, 1);
    EXPECT_EQ(g_MyStage.m_bCashShopMap, 1);
    EXPECT_TRUE(g_bOnTheme77) << "the guide book's panel stays away on this map";
    EnterMap(1, 1);
    EXPECT_EQ(g_MyStage.m_bCashShopMap, 0);
    EXPECT_FALSE(g_bOnTheme77);
}

// The local player's entry tells whether its theme is one of the fields 1100-2000, whose
// monsters the minimap shows; each entry decides it anew.
TEST_F(WorldEntry, TheLocalEntryMarksTheThemesFrom1100To2000AsAField) {
    fixture::UdpPeerMap peers(1, 100, 1, 1);
    ASSERT_TRUE(fixture::OpenUdpSession(kMe, 1, 1, peers));
    const struct {
        int theme;
        bool field;
    } cases[] = {{1100, true}, {1, false}, {2000, true}, {1099, false}, {1500, true}, {2001, false}};
    for (const auto& c : cases) {
        EnterMap(c.theme, 1);
        EXPECT_EQ(g_bFieldFlag, c.field) << "theme " << c.theme;
    }
}

TEST_F(WorldEntry, ADeathPicksTheFirstReviveRuleThatMatches) {
    fixture::UdpPeerMap peers(1, 100, 1, 1);
    ASSERT_TRUE(fixture::OpenUdpSession(kMe, 1, 1, peers));
    EnterMap(1, 1);
    ASSERT_NE(g_pMyPlayer, nullptr);
    struct Case {
        const char* what;
        int theme, stage, channel, group0, fateWar, vuvovudi;
        bool trading;
        int countdown;   // -1: none set
        bool box;        // text 1065051
        size_t sent229, sent150;
    };
    const Case cases[] = {
        {"the messenger group's first value 2", 1, 1, 0, 2, 0, 0, false, 120, false, 0, 0},
        {"the arena of theme 10", 10, 60, 0, 0, 0, 0, false, -1, true, 0, 0},
        {"the arena of theme 110", 110, 68, 0, 0, 0, 0, false, -1, true, 0, 0},
        {"the quiz map", 100, 40, 0, 0, 0, 0, false, -1, false, 0, 0},
        {"FateWar on stage 25 of channel 5", 15, 25, 5, 0, 1, 0, false, 120, false, 0, 0},
        {"FateWar on stage 30 of channel 5", 15, 30, 5, 0, 1, 0, true, -1, false, 1, 1},
        // Off the FateWar's channels stage 25 is still a team match map: its countdown holds.
        {"FateWar stage 25 off its channels", 15, 25, 4, 0, 1, 0, false, 120, false, 0, 0},
        {"the Vuvovudi Doruvod in state 3", 2001, 1, 0, 0, 0, 3, false, 400, false, 0, 0},
        {"the Vuvovudi Doruvod's last floor theme", 2010, 4, 0, 0, 0, 3, false, 400, false, 0, 0},
        {"the dungeon's state 3 off its floors", 1, 1, 0, 0, 0, 3, false, -1, false, 1, 0},
        {"a dungeon floor in state 2", 2001, 1, 0, 0, 0, 2, false, -1, false, 1, 0},
        {"an ordinary death", 1, 1, 0, 0, 0, 0, false, -1, false, 1, 0},
    };
    for (const Case& c : cases) {
        g_nTheme = c.theme, g_nStage = c.stage;
        g_MyCharSelect.SetChannelIndex(c.channel);
        g_anMessengerGroupValue[0] = c.group0;
        g_FateWar.m_nState = c.fateWar;
        g_InfinityDungeon.m_nState = c.vuvovudi;
        g_nTradePartner = c.trading ? 42 : -1;
        g_pMyPlayer->m_bDead = 0;
        g_pMyPlayer->SetCountdown(-1);
        fixture::ResetMessageBox();
        const size_t before229 = RequestsOf(229).size(), before150 = RequestsOf(150).size();
        Deliver({fixture::PlayerDeathPacket(kMe, 1, 2, 300, 400)}, true);
        EXPECT_EQ(g_pMyPlayer->m_bDead, 1) << c.what;
        EXPECT_EQ(g_pMyPlayer->GetCountdown(), c.countdown) << c.what;
        EXPECT_EQ(fixture::MessageBoxShown(), c.box) << c.what;
        Flush();
        EXPECT_EQ(RequestsOf(229).size() - before229, c.sent229) << c.what;
        EXPECT_EQ(RequestsOf(150).size() - before150, c.sent150) << c.what;
        EXPECT_EQ(std::make_tuple(g_nFieldTheme, g_nFieldStage, g_nFieldX, g_nFieldY), std::make_tuple(1, 2, 300, 400))
            << c.what;
    }
    // Another player's death changes nothing of ours; on theme 10 stage 61 the field stage stays.
    g_nTheme = 10, g_nStage = 61;
    Deliver({fixture::PlayerDeathPacket(kMe + 1, 5, 5, 5, 5), fixture::PlayerDeathPacket(kMe, 3, 4, 10, 20)}, false);
    EXPECT_EQ(std::make_tuple(g_nFieldTheme, g_nFieldStage, g_nFieldX, g_nFieldY), std::make_tuple(3, 2, 10, 20));
}

TEST_F(WorldEntry, TheRoadIntoTheWorldEndsWithThePlayerOnTheMapAmongHisPeers) {
    fixture::UdpPeerMap peers(1, 100, 1, 1);
    WriteMap(1, 1);
    fixture::WorldEntryPlan plan;
    plan.myIndex = kMe;
    plan.myBody = kBody;
    plan.myAddress.portNet = fixture::NetPort(g_nUdpPort);
    fixture::MapPlayer other;
    other.entry.Id(100).Name("Peer").Pos(700, 640).Gender(2).ShowAll().Body(kBody);
    other.address.portNet = fixture::NetPort(peers.Peer(0).Port());
    plan.others = {other};
    // A connection of an account that logs in: the login request answers the connection start.
    g_FieldServer.Disconnect();
    g_PacketSeq = 1;
    std::fill(std::begin(g_szAccountId), std::end(g_szAccountId), u'\0');
    std::memcpy(g_szAccountId, u"tester", sizeof u"tester");
    g_strTicketDigest = "ticket";
    Start();
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return !RequestsOf(24).empty(); }, 5000));
    ASSERT_TRUE(ServeRoad(plan));
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_MyInfoState.m_i64Money == fixture::kSampleEntryMoney; }, 8000));
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_UserData[100].m_nInUse != 0; }, 5000));
    g_MyStage.WaitStageArrivalReport();
    EXPECT_EQ(std::make_pair(g_nTheme, g_nStage), std::make_pair(1, 1));
    EXPECT_EQ(std::make_pair(project->m_nTheme, project->m_nStage), std::make_pair(1, 1));
    EXPECT_EQ(g_MyStage.m_bChangingStage, 0);
    EXPECT_EQ(g_nScene.load(), 5);
    EXPECT_EQ(g_nScenePhase.load(), 3);
    EXPECT_EQ(g_nLoadFade, 254);
    EXPECT_EQ(g_MyInfoState.m_nHP, fixture::SampleCharacter().hp);
    EXPECT_NE(g_UserData[kMe].m_nInUse, 0);
    EXPECT_EQ(g_UserData[100].m_PeerAddr.port, fixture::NetPort(peers.Peer(0).Port()));

    // The peer messages, plain and wrapped, after the road.
    for (bool wrapped : {false, true}) {
        const int32_t index = wrapped ? 101 : 102;
        ASSERT_TRUE(SetPeer(index, "192.0.2.1", "10.0.0.9", u"P", u"P", 1, 1, 1));
        g_UserData[index].m_bFlag = 0;
        Deliver({fixture::PeerIndexPacket(32, index), fixture::PeerPortPacket(index, fixture::NetPort(9600))}, wrapped);
        EXPECT_EQ(g_UserData[index].m_bFlag, 1) << wrapped;
        EXPECT_EQ(g_UserData[index].m_PeerAddr.port, fixture::NetPort(9600)) << wrapped;
        Deliver({fixture::PeerIndexPacket(31, index)}, wrapped);
        EXPECT_EQ(g_UserData[index].m_nInUse, 0) << wrapped;
    }
    EXPECT_FALSE(peer.StreamBroken());
    EXPECT_FALSE(peer.SequenceBroken());
}

// The tutorial maps: the entry message makes, restarts and ends the tutorial object, and the
// entry and the players-on-map messages dress the players on its two field maps.
TEST_F(WorldEntry, TheTutorialMapsHoldAStartedTutorialThatOtherMapsEnd) {
    m_cwd.Dir().Write("opening.spr", fixture::SolidSpriteFile({{8, 8, 0xFFFFFF}}));
    fixture::MotionRecord explain;
    fixture::MotionActionRecord act;
    act.frames = {fixture::Frame(1, 0)};
    for (int a = 0; a < 9; ++a) explain.actions.push_back(act);  // the areas use actions 0-8
    m_cwd.Dir().Write("opening.mot", fixture::WriteMotion(explain));
    const struct {
        int theme, stage;
        bool held;
    } cases[] = {{1, 91, true}, {1, 91, true}, {1, 97, false}, {64, 91, true}, {64, 92, false}, {1, 96, true}};
    for (const auto& c : cases) {
        if (g_pTutorial) g_pTutorial->m_bPlayerLock = 1;
        EnterMap(c.theme, c.stage);
        ASSERT_EQ(g_pTutorial != nullptr, c.held) << c.theme << "/" << c.stage;
        if (!c.held) continue;
        EXPECT_EQ(g_pTutorial->m_bPlayerLock, 0) << "started again";
        EXPECT_NE(g_pTutorial->m_pPlayer, nullptr);
        EXPECT_NE(g_pTutorial->m_pExplainObj, nullptr) << "its explanation loaded";
        EXPECT_EQ(g_pTutorial->m_Areas[11].nLeft, 4226);
    }
    delete g_pTutorial;
    g_pTutorial = nullptr;
}

TEST_F(WorldEntry, OnTheTutorialFieldMapEveryPlayerWearsTheCostume) {
    auto seen = [](int32_t id, int gender) {
        fixture::MapPlayer p;
        p.entry.Id(id).Name("Pupil").Pos(400, 640).Gender(static_cast<uint8_t>(gender)).Body(kBody).ShowAll();
        p.address.portNet = fixture::NetPort(9300);
        return p;
    };
    const struct {
        int stage;
        bool worn;
    } cases[] = {{93, false}, {96, true}};
    int32_t id = 310;
    for (const auto& c : cases) {
        EnterMap(1, c.stage);
        ASSERT_NE(g_pTutorial, nullptr);
        ASSERT_NE(g_MyStage.m_pMyPlayer, nullptr);
        EXPECT_EQ(g_MyStage.m_pMyPlayer->m_AvatarDress.m_nItemId, 8192001) << "set up on every tutorial map";
        Deliver({fixture::PlayersOnMapPacket({seen(++id, 2)})}, true);
        jObject_Player* p = nullptr;
        for (jObject_Player& slot : project->m_Players)
            if (slot.m_bActive && slot.m_nServerId == id) p = &slot;
        ASSERT_NE(p, nullptr) << c.stage;
        EXPECT_EQ(p->m_AvatarDress.m_nItemId == 8192002, c.worn) << c.stage;
    }
    delete g_pTutorial;
    g_pTutorial = nullptr;
}

namespace {

// The server's UDP side, named by the welcome, gets the registration and the arrival notices;
// once its address is known the client takes another player's move relayed from there, while a
// datagram from a socket that is neither the server nor that player's is refused; a repeated
// entry of that player registers it again.
TEST_F(WorldEntry, TheServersUdpSideIsRegisteredAndRelaysAnotherPlayersMoves) {
    WriteMap(1, 1);
    fixture::WorldEntryPlan plan;
    plan.myIndex = kMe;
    plan.myBody = kBody;
    // Two players behind another router: their datagrams come from there, not from this host.
    for (int32_t index : {100, 101}) {
        fixture::MapPlayer other;
        other.entry.Id(index).Name("Peer").Pos(700, 640).Gender(2).ShowAll().Body(kBody);
        other.address = fixture::PeerAddress{{192, 0, 2, 7}, {192, 0, 2, 7}, fixture::NetPort(9700)};
        plan.others.push_back(other);
    }
    g_FieldServer.Disconnect();
    g_PacketSeq = 1;
    std::fill(std::begin(g_szAccountId), std::end(g_szAccountId), u'\0');
    std::memcpy(g_szAccountId, u"tester", sizeof u"tester");
    g_strTicketDigest = "ticket";
    welcome.udpPort = peer.Udp().Port();
    Start();
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return !RequestsOf(24).empty(); }, 5000));
    plan.myAddress.portNet = fixture::NetPort(g_nUdpPort);  // the port the welcome's socket bound
    ASSERT_TRUE(ServeRoad(plan));
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return g_UserData[101].m_nInUse != 0; }, 8000));
    // The change of map let go of the test's avatar pictures (nobody wore them then), which the
    // game would read again from its data folder: the test installs them again, and the
    // players' list comes again.
    fixture::ScopedAvatarPacks picturesAgain{{{kBody, 65, 0xFC00, 8, 8}}};
    ASSERT_TRUE(picturesAgain.Ready());
    Deliver({fixture::PlayersOnMapPacket(plan.others)}, true);
    ASSERT_TRUE(RemoteOf(100) && RemoteOf(101));
    g_MyStage.WaitStageArrivalReport();

    // The registration, then the three arrival notices, all at the welcome's port: 16 bytes, the
    // own index as the sequence word and as the body.
    ASSERT_TRUE(peer.Udp().WaitDatagrams(4, 5000));
    size_t registrations = 0;
    for (const std::vector<uint8_t>& d : peer.Udp().Datagrams()) {
        if (d.size() < 4 || (d[2] | d[3] << 8) != 36) continue;
        ++registrations;
        ASSERT_EQ(d.size(), 16u);
        int32_t seq = 0, body = 0;
        std::memcpy(&seq, d.data() + 8, 4);
        std::memcpy(&body, d.data() + 12, 4);
        EXPECT_EQ(seq, kMe);
        EXPECT_EQ(body, kMe);
        EXPECT_EQ(ReadGameHeader(d.data()).wCheck, GameCheckWord(kGameMagic, 36, 16));
    }
    EXPECT_EQ(registrations, 4u);

    // A stranger on this host claims player 100's move; the server then relays 101's: by the
    // time 101 stands at its new place the stranger's datagram, sent first, has been refused.
    const uint16_t myPort = g_nUdpPort;
    fixture::LoopbackUdpPeer stranger;
    fixture::MoveFields far;
    far.x = 1200, far.y = 640;
    const fixture::PeerBytes claimed = fixture::PlayerMove(39, 100, far);
    ASSERT_TRUE(stranger.SendTo(myPort, claimed.data(), claimed.size()));
    fixture::MoveFields there;
    there.x = 900, there.y = 640;
    const fixture::PeerBytes relayed = fixture::PlayerMove(39, 101, there);
    ASSERT_TRUE(peer.Udp().SendTo(myPort, relayed.data(), relayed.size()));
    // The datagrams are read as the socket's message would have them read.
    auto movedTo = [&](int32_t index, double x) {
        return fixture::PumpMessagesUntil(
            [&] {
                g_UdpClient.Receive();
                return RemoteOf(index) && RemoteOf(index)->GetX() == x;
            },
            5000);
    };
    ASSERT_TRUE(movedTo(101, 900.0));
    ASSERT_NE(RemoteOf(100), nullptr);
    EXPECT_EQ(RemoteOf(100)->GetX(), 700.0) << "the stranger's datagram moved nobody";
    // The server relays 100's move too.
    const fixture::PeerBytes relayed100 = fixture::PlayerMove(39, 100, there);
    ASSERT_TRUE(peer.Udp().SendTo(myPort, relayed100.data(), relayed100.size()));
    ASSERT_TRUE(movedTo(100, 900.0));

    // Player 100's entry again, elsewhere on this map and at a new port: the peer is registered
    // again there, while the figure in sight keeps the place its moves gave it (a second record
    // for a player in sight only clears its action counters); its next relayed move moves it.
    fixture::PlayerInfoWriter again;
    again.Id(100).Name("Peer").Map(1, 1).Pos(1500, 640).Gender(2).Body(kBody);
    fixture::PeerAddress moved = plan.others[0].address;
    moved.portNet = fixture::NetPort(9701);
    Deliver({fixture::PlayerEntryPacket(again, moved)}, true);
    EXPECT_EQ(g_UserData[100].m_PeerAddr.port, fixture::NetPort(9701));
    ASSERT_NE(RemoteOf(100), nullptr);
    EXPECT_EQ(RemoteOf(100)->GetX(), 900.0);
    fixture::MoveFields onward;
    onward.x = 1500, onward.y = 640;
    const fixture::PeerBytes relayedOnward = fixture::PlayerMove(39, 100, onward);
    ASSERT_TRUE(peer.Udp().SendTo(myPort, relayedOnward.data(), relayedOnward.size()));
    ASSERT_TRUE(movedTo(100, 1500.0));
    EXPECT_FALSE(peer.StreamBroken());
}

}  // namespace
