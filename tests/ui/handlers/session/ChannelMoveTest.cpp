// Leaving the field for another channel: the FateWar channel move and the event transfer, each
// refused where the player must stay, an open trade cancelled (request 150) before the field is
// left, the event transfer's request 1027, the channel list's row and the option file written.
#include "game/MyInfoState.h"
#include "ui/handlers/session/ChannelMove.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "../../events/services/ServicesSession.h"
#include "core/MapNumbers.h"
#include "core/SceneIndex.h"
#include "core/WorldLeaving.h"
#include "platform/FileSystem.h"
#include "protocol/MessengerCommunity.h"
#include "stage/MyStage.h"
#include "stage/MyStageTimers.h"
#include "support/ScopedCwd.h"
#include "ui/CGUIListControl.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/LeavingSequences.h"
#include "ui/events/SpecialServer.h"

namespace {

using fixture::Bytes;
using fixture::PumpMessagesUntil;

// Runs both ways of leaving from channel 3 and theme 5, against a peer that records the requests.
// The channel list starts with no row selected, so any selection seen later was made by the move.
class ChannelMove : public fixture::ServicesSession {
protected:
    void SetUp() override {
        ServicesSession::SetUp();
        // The move writes its option file under the current directory, so each test works in a
        // directory of its own.
        m_cwd.emplace("channel_move");
        ASSERT_TRUE(plat::fs::MakeDir(u"data"));
        m_theme = g_nTheme;
        g_nTheme = 5;
        g_nChannelNo = 3;
        CGUIDialog* hud = Window(28000, 0, 0, 300, 200);
        ASSERT_TRUE(hud->AddListControl(28007, 10, 10, 200, 100, 1, nullptr, 0, 0, &m_list));
        m_list->m_nSelected = -1;
    }
    // The moves change program-wide state such as the leave kind, the channel and the scene. It is
    // put back before the base class tears down, and the working directory is given up last.
    void TearDown() override {
        g_nTheme = m_theme;
        g_nChannelNo = 1;
        g_MyInfoState.m_abyModeFlag[0] = 0;
        g_bToCharSelect = 0;
        g_bLeaving = false;
        g_MyStage.m_nLeaveKind = 0;
        g_MyStage.m_nLeaveCountdown = 200;
        g_bDisplayFlag400 = 0;
        g_nDisplayFlag400Steps = kDisplayFlag400Steps;
        g_CommunityValues.bPageFlagA = g_CommunityValues.bPageFlagB = false;
        SwitchScene(kSceneStage, kPhaseRun);
        ServicesSession::TearDown();
        m_cwd.reset();
    }
    // The requests that reached the peer since the last Mark once n of them have.
    std::vector<Bytes> Arrived(size_t n) {
        // Waits up to 3 seconds, pumping messages so the network events are handled. On a timeout
        // it returns what has come, and it also returns any extra requests, so callers must check
        // the size themselves.
        PumpMessagesUntil([&] { return peer.Requests().size() >= m_before + n; }, 3000);
        std::vector<Bytes> out;
        const auto all = peer.Requests();
        for (size_t i = m_before; i < all.size(); ++i) out.push_back(all[i].packet);
        return out;
    }
    // The id lies in bytes 2 and 3, low byte first: 3 and 4 give 3 + 4 * 256 = 1027.
    static uint16_t Id(const Bytes& b) { return static_cast<uint16_t>(b[2] | b[3] << 8); }

    std::optional<fixture::ScopedCwd> m_cwd;
    CGUIListControl* m_list = nullptr;
    int m_theme = 0;
    fixture::ScopedTextTables m_texts{{{1064024, "Not in a dungeon."}, {1050933, "The messenger is busy."}}, {}};
};

TEST_F(ChannelMove, TheChannelMoveIsRefusedInADungeonAndWhileTheMessengerWaits) {
    g_nTheme = 1500;
    MoveToFateWarChannel();
    EXPECT_TRUE(Refused(u"Not in a dungeon."));
    fixture::ResetMessageBox();
    // Leaves the dungeon first, so the refusals in the loop can come only from the messenger
    // flags.
    g_nTheme = 5;
    // Raises one flag at a time and lowers it again, which shows that either of them is enough to
    // refuse.
    for (bool* flag : {&g_CommunityValues.bPageFlagA, &g_CommunityValues.bPageFlagB}) {
        *flag = true;
        MoveToFateWarChannel();
        EXPECT_TRUE(Refused(u"The messenger is busy."));
        fixture::ResetMessageBox();
        *flag = false;
    }
    // A refused move leaves no trace: same channel, no list row chosen, not leaving, nothing sent.
    EXPECT_EQ(g_nChannelNo, 3);
    EXPECT_EQ(m_list->m_nSelected, -1);
    EXPECT_FALSE(g_bLeaving);
    EXPECT_TRUE(SentSoFar().empty());
}

TEST_F(ChannelMove, TheChannelMoveCancelsATradeAndLeavesForChannelSix) {
    // Marks a trade as open, which the move must cancel with request 150 before it leaves.
    g_MyInfoState.m_abyModeFlag[0] = 1;
    MoveToFateWarChannel();
    const auto sent = Arrived(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Id(sent[0]), 150);
    EXPECT_EQ(sent[0].size(), 12u);
    EXPECT_EQ(g_nChannelNo, 6);
    // List rows count from 0 and channels from 1, so channel 6 is row 5.
    EXPECT_EQ(m_list->m_nSelected, 5);
    EXPECT_EQ(g_MyStage.m_nLeaveKind, 1) << "the leave acknowledgement was taken";
    EXPECT_EQ(g_bToCharSelect, 0) << "and its channel-change path cleared the flag";
    // SetUp made only the data folder, so the file's presence shows that the move wrote it.
    EXPECT_TRUE(plat::fs::Exists(u"./data/OptinData.tbl"));
    EXPECT_EQ(g_nDisplayFlag400Steps, 400);
    EXPECT_EQ(g_bDisplayFlag400, 1);
}

TEST_F(ChannelMove, TheEventTransferSendsItsRequestAndKeepsTheChannel) {
    g_nTheme = 1500;  // no dungeon test for the event transfer
    JoinEventChannel();
    const auto sent = Arrived(1);
    ASSERT_EQ(sent.size(), 1u) << "no trade is open: no 150";
    EXPECT_EQ(Id(sent[0]), 1027);
    // Sixteen bytes, so the four-byte value read at offset 12 is the last thing in the packet. The
    // size is asserted first to keep that read inside it.
    ASSERT_EQ(sent[0].size(), 16u);
    EXPECT_EQ(Int(sent[0], 12), 1);
    EXPECT_EQ(g_nChannelNo, 3);
    // Row 2 stands for channel 3, the channel the player is already on. SetUp left -1 here, so the
    // transfer did set the row.
    EXPECT_EQ(m_list->m_nSelected, 2);
    EXPECT_EQ(g_MyStage.m_nLeaveKind, 1);
}

// Raises the second messenger flag alone. The event transfer skips the dungeon test but still
// respects this one.
TEST_F(ChannelMove, TheEventTransferIsRefusedWhileTheMessengerWaits) {
    g_CommunityValues.bPageFlagB = true;
    JoinEventChannel();
    EXPECT_TRUE(Refused(u"The messenger is busy."));
    EXPECT_TRUE(SentSoFar().empty());
    EXPECT_EQ(m_list->m_nSelected, -1);
}

}  // namespace
