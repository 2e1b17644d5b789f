// The guild list's information button (14462) clicked through the harness with the messenger at
// the loopback messenger server: refusals, the request 3114 for another guild, the card that
// its answer opens and leaves on hand, and that card opened again without a request.
#include "CommunityPagesSession.h"

#include <cstring>

#include "game/MyInfoState.h"
#include "gui/CGUIStatic.h"
#include "media/misc/CSystemMsg.h"
#include "core/ScreenSize.h"
#include "protocol/MessengerCommunity.h"
#include "support/ScopedTextTables.h"
#include "ui/CGUIListControl.h"
#include "ui/events/community/PlayerMenu.h"

namespace {

using fixture::Bytes;

class GuildInfoButton : public fixture::CommunityPagesSession {
protected:
    void SetUp() override {
        CommunityPagesSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        m_savedLines = g_SystemMsg;
        for (int i = 0; i < CSystemMsg::kLines; ++i) g_SystemMsg.m_abUsed[i] = 0;
        m_savedJob = g_MyInfoState.m_cJob1;
        g_MyInfoState.m_cJob1 = 1;
        MessengerCommunityData& data = g_MessengerServer.Community();
        std::memset(data.m_GuildCard, 0, sizeof data.m_GuildCard);
        data.m_bGuildCardReady = false;
        m_list = static_cast<CGUIListControl*>(g_Dialog14461.GetControl(14463, GUI_CONTROL_LISTCONTROL));
        ASSERT_NE(m_list, nullptr);
        m_list->RemoveAllItems();
        // A directory row: the guild's name, then its master's.
        for (const auto& [guild, master] : {std::pair{u"Ember", u"Rook"}, std::pair{u"Onyx", u"Vale"}}) {
            m_list->AddItem(guild, 0xFFFFFFFF, 0, 0);
            m_list->SetItemText(m_list->GetSize() - 1, 1, master);
        }
        g_Dialog14464.SetVisible(false);
        g_bGuildInfoRequested = 0;
    }
    void TearDown() override {
        g_bGuildInfoRequested = 0;
        g_Dialog14464.SetVisible(false);
        g_MyInfoState.m_cJob1 = m_savedJob;
        g_SystemMsg = m_savedLines;
        CommunityPagesSession::TearDown();
    }
    void PressInfo() { Press(g_Dialog14461, 14462, 79, 346); }
    // The 22-byte request: opcode, the name in 20 bytes, a last zero.
    static Bytes NameRequest(const char* name) {
        Bytes b(22, 0);
        Put16(b, 0, 3114);
        std::memcpy(b.data() + 2, name, std::strlen(name));
        return b;
    }
    // The messenger's guild card for a name (108 bytes, the name at 28).
    static fixture::PeerBytes Card(const char* name) {
        fixture::PeerBytes r(108, 0);
        r[0] = uint8_t(3115 & 0xFF), r[1] = uint8_t(3115 >> 8);
        std::memcpy(r.data() + 28, name, std::strlen(name));
        return r;
    }

    fixture::ScopedTextTables m_texts{{{1051097, "Choose a job first."}, {1051059, "Pick a guild."}}, {}};
    CSystemMsg m_savedLines;
    int8_t m_savedJob = 0;
    CGUIListControl* m_list = nullptr;
};

TEST_F(GuildInfoButton, WithoutAJobOrASelectionNothingIsAsked) {
    g_MyInfoState.m_cJob1 = 0;
    m_list->SelectItem(0);
    PressInfo();
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"Choose a job first.");
    fixture::ResetMessageBox();

    g_MyInfoState.m_cJob1 = 2;
    m_list->m_nSelected = -1;
    ASSERT_LT(m_list->GetSelectedIndex(-1), 0);
    PressInfo();
    const int slot = NoticeSlot(u"Pick a guild.");
    ASSERT_GE(slot, 0);
    EXPECT_EQ(g_SystemMsg.GetColor(slot) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(g_SystemMsg.m_anLife[slot], 1600);
    EXPECT_FALSE(fixture::MessageBoxShown());
    EXPECT_TRUE(MessengerSent(3114, 1).empty());
    EXPECT_FALSE(g_Dialog14464.IsVisible());
}

TEST_F(GuildInfoButton, AnotherGuildIsAskedForAndTheCardOnHandOpensWithoutARequest) {
    m_list->SelectItem(0);
    PressInfo();
    auto sent = MessengerSent(3114, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], NameRequest("Ember")) << "the guild's name, not its master's";
    EXPECT_FALSE(g_Dialog14464.IsVisible()) << "the answer brings the card";

    // The card arrives and opens in front of the window that had the focus.
    MessengerCommunityData& data = g_MessengerServer.Community();
    CGUIDialog* top = MakeDialog(29990, 600, 600, 40, 40);
    top->m_bFocus = true;
    ASSERT_TRUE(messenger.SendRecord(Card("Ember")));
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return data.m_bGuildCardReady; }, 3000));
    EXPECT_TRUE(g_Dialog14464.IsVisible()) << "the answer opens the card it was asked for";
    EXPECT_TRUE(g_Dialog14464.m_bFocus);
    EXPECT_FALSE(top->m_bFocus);

    // Closed, the same guild again opens it at once, centred, with its two statics.
    g_Dialog14464.SetVisible(false);
    g_Dialog14464.m_bFocus = false;
    top->m_bFocus = true;
    PressInfo();
    EXPECT_TRUE(g_Dialog14464.IsVisible());
    EXPECT_EQ(g_Dialog14464.m_x, GetScreenWidth() / 2 - g_Dialog14464.m_width / 2);
    EXPECT_EQ(g_Dialog14464.m_y, GetScreenHeight() / 2 - g_Dialog14464.m_height / 2);
    const CGUIControl* text = g_Dialog14464.FindControl(14465);
    const CGUIControl* mark = g_Dialog14464.FindControl(14484);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(text->m_x, 122);
    EXPECT_EQ(text->m_y, 46);
    EXPECT_EQ(mark->m_x, 79);
    EXPECT_EQ(mark->m_y, 68);
    EXPECT_FALSE(top->m_bFocus) << "a hidden card comes to the front";
    EXPECT_TRUE(g_Dialog14464.m_bFocus);
    fixture::PumpMessagesUntil([] { return false; }, 50);
    EXPECT_EQ(MessengerSent(3114, 1).size(), 1u) << "no second request for the card on hand";

    // Another guild: the card on hand no longer counts and the new name is asked for.
    m_list->SelectItem(1);
    PressInfo();
    sent = MessengerSent(3114, 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], NameRequest("Onyx"));
    EXPECT_FALSE(data.m_bGuildCardReady);
    // Back to the first before the answer: asked again, since the card on hand is not current.
    m_list->SelectItem(0);
    PressInfo();
    sent = MessengerSent(3114, 3);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2], NameRequest("Ember"));
}

TEST_F(GuildInfoButton, ACardNobodyAskedToSeeStaysHiddenAndOneOnScreenShowsTheNewGuild) {
    // A card answer with no request of this window pending refreshes the hidden card only.
    MessengerCommunityData& data = g_MessengerServer.Community();
    ASSERT_TRUE(messenger.SendRecord(Card("Onyx")));
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return data.m_bGuildCardReady; }, 3000));
    EXPECT_FALSE(g_Dialog14464.IsVisible());
    EXPECT_NE(g_Dialog14464.FindControl(14465), nullptr) << "rebuilt all the same";
    // Its join, withdraw and close buttons outlast the rebuild.
    for (int id : {14466, 14467, 1}) EXPECT_NE(g_Dialog14464.FindControl(id), nullptr) << id;

    // Asked once, answered once: the next unasked answer leaves the closed card closed.
    m_list->SelectItem(0);
    PressInfo();
    ASSERT_EQ(MessengerSent(3114, 1).size(), 1u);
    data.m_bGuildCardReady = false;
    ASSERT_TRUE(messenger.SendRecord(Card("Ember")));
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return data.m_bGuildCardReady; }, 3000));
    ASSERT_TRUE(g_Dialog14464.IsVisible());
    g_Dialog14464.SetVisible(false);
    data.m_bGuildCardReady = false;
    ASSERT_TRUE(messenger.SendRecord(Card("Onyx")));
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return data.m_bGuildCardReady; }, 3000));
    EXPECT_FALSE(g_Dialog14464.IsVisible());

    // A card on screen takes the next answer and comes to the front with it.
    g_Dialog14464.SetVisible(true);
    g_Dialog14464.m_bFocus = false;
    CGUIDialog* top = MakeDialog(29991, 600, 600, 40, 40);
    top->m_bFocus = true;
    data.m_bGuildCardReady = false;
    ASSERT_TRUE(messenger.SendRecord(Card("Ember")));
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return data.m_bGuildCardReady; }, 3000));
    EXPECT_TRUE(g_Dialog14464.IsVisible());
    EXPECT_TRUE(g_Dialog14464.m_bFocus);
    EXPECT_FALSE(top->m_bFocus);
}

}  // namespace
