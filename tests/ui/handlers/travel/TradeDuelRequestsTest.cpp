// The trade and duel requests through real clicks on the player menu and the minimap's player
// list: each refusal of the chains in its order, then the request read at the loopback field
// server byte for byte.
#include "protocol/MessengerGuild.h"
#include "../../community/CommunityPagesSession.h"
#include "TravelTexts.h"

#include <memory>
#include <string>

#include "core/MapNumbers.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/CGtEvent.h"
#include "features/CItemProperty.h"
#include "features/fatewar/CFateWar.h"
#include "features/FeatureStates.h"
#include "game/MyInfoState.h"
#include "gui/GuiEvents.h"
#include "ui/events/GuiEventDispatch.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "protocol/COmokGame.h"
#include "protocol/TradeMessages.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedTextTables.h"
#include "ui/StaticRenderPlayerState.h"
#include "ui/events/LeavingSequences.h"
#include "ui/events/SpecialServer.h"
#include "ui/handlers/travel/TradeDuelRequests.h"
#include "net/PacketSeq.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

using fixture::Bytes;
using travel_test::T;

// How a refusal shows: a box, a line of the system messages, or nothing at all.
enum class Shown { Box, Line, Nothing };

// Fixture that puts every value the request chains read into an allowed state, so a test changes
// one thing and clicks. Reset builds that state, ExpectShown judges what the player sees, and
// Request builds the bytes the field server should get. The globals g_pProject, g_pMyPlayer,
// g_pViewedPlayer and g_pItemProperty point at members of this object or at what it owns, so they
// are valid from SetUp to TearDown.
class TradeDuelRequests : public fixture::CommunityPagesSession {
protected:
    void SetUp() override {
        CommunityPagesSession::SetUp();
        m_map.SetBounds(RECT{0, 0, 4000, 2000});
        m_project = std::make_unique<jProject>();
        // The project only borrows the map: m_map belongs to the fixture, and TearDown detaches it
        // before the project is destroyed.
        m_project->m_pMap = &m_map;
        g_pProject = m_project.get();
        Reset();
    }
    // Reset runs first, while the objects behind the globals still exist, and clears the flags the
    // last case left for later tests. It also sets three of the pointers again, so they must be
    // nulled after it and not before.
    void TearDown() override {
        Reset();
        g_pViewedPlayer = nullptr;
        g_pMyPlayer = nullptr;
        g_pItemProperty = nullptr;
        m_project->m_pMap = nullptr;
        g_pProject = nullptr;
        m_project.reset();
        CommunityPagesSession::TearDown();
    }
    // A local player of level 50 with a job, a viewed player of the same level picked by id 77,
    // on theme 2 stage 1 with nothing else under way.
    void Reset() {
        // This must come first: the level, job, trade flag and guild war state written below would
        // be lost if the record were reset after them.
        fixture::ResetMyInfoState();
        g_MyInfoState.m_byLevel = 50;
        g_MyInfoState.m_cJob1 = 1;
        m_me.m_cSpecialMode = 0;
        m_me.m_Kite.m_bActive = false;
        g_pMyPlayer = &m_me;
        m_viewed.m_byLevel = 50;
        // Any job other than 0 would do for the trade; the duel chain refuses a viewed player
        // whose value here is 0.
        m_viewed.m_byAttribute66 = 1;  // its base job
        g_pViewedPlayer = &m_viewed;
        g_nSelectedPlayerId = 77;
        // With -1 in place before each click, a later 77 or 412 can only come from that click, and
        // a remaining -1 shows that the refusal recorded nobody.
        g_nTradePartner = g_nDuelOpponent = SelectedPlayerIndex = -1;
        g_nTheme = 12, g_nStage = 1;  // a map that allows duels
        g_abMessengerStayFlags[0] = g_abMessengerStayFlags[1] = 0;
        g_MyInfoState.m_abyModeFlag[0] = 0;
        g_MyInfoState.m_nGuildWarState = 0;
        g_nCastleWarState = 0;
        g_GtEvent.m_bEnabled = 0;
        g_GtEvent.SetState(0);
        g_FateWar.m_nState = 0;
        g_ChaosWar.SetState(0);
        g_ChaosServerWar.SetState(0);
        // No channel is chosen at first. The rows for a running war set channel 5 or 8 together
        // with the war's state.
        g_MyCharSelect.SetChannelIndex(-1);
        g_PetLink = PetLinkRecord();
        m_property.m_bCombining = m_property.m_bExtracting = 0;
        g_pItemProperty = &m_property;
        // The cases open these windows and do not close them. Three of them refuse a trade while
        // they show, and the last one must be hidden before the duel test shows it on purpose.
        for (CGUIDialog* d : {&g_Dialog27000, &g_Dialog24301, &g_Dialog15302, &g_Dialog30016})
            d->SetVisible(false);
        g_MyStage.m_strTakenName.clear();
        g_SystemMsg = CSystemMsg();
        fixture::ResetMessageBox();
    }
    // What a click left: the box's text, or the one line with its colour and life.
    void ExpectShown(Shown how, int text, int red, int life, const char* what) {
        // Each branch also checks that the other form is absent, so a refusal that showed a box
        // and a line would fail. Colour and life matter for a line alone; green and blue are
        // expected to be 0. For Nothing the text is ignored, which is why those rows pass 0.
        if (how == Shown::Box) {
            EXPECT_TRUE(fixture::MessageBoxShows(31102)) << what;
            EXPECT_EQ(fixture::MessageBoxText(), T(text)) << what;
            EXPECT_EQ(NoticeLines(), 0) << what;
        } else if (how == Shown::Line) {
            EXPECT_FALSE(g_MessageBoxDialog.IsVisible()) << what;
            travel_test::ExpectLine(text, red, 0, 0, life, what);
        } else {
            EXPECT_FALSE(g_MessageBoxDialog.IsVisible()) << what;
            EXPECT_EQ(NoticeLines(), 0) << what;
        }
    }
    // The popup's trade button through the dispatcher (the popup opens under the mouse, over
    // whatever the session shows).
    void PressListTrade() {
        // The click is raised with the placed button as its sender. A failed ASSERT leaves this
        // helper but not the test that called it.
        CGUIButton* b = Place(g_Dialog28020, 28027);
        ASSERT_NE(b, nullptr);
        OnGUIEvent(EVENT_BUTTON_CLICKED, 28027, b);
    }
    // Builds the full 16 bytes of a trade or duel request: the header, then the player id in bytes
    // 12 to 15, low byte first. Player 412 is 0x019C, so byte 12 is 0x9C and byte 13 is 0x01. The
    // default sequence of 0 suits the duel; the trade test passes the sequence it read before the
    // click.
    static Bytes Request(uint16_t id, int32_t player, uint32_t seq = 0) {
        Bytes b = Header(id, 16, seq);
        b.resize(16, 0);
        Put32(b, 12, player);
        return b;
    }
    // Has a row for each text id used in the two refusal tables; a case with a new id needs its
    // row here too.
    fixture::ScopedTextTables m_texts{
        travel_test::TextRows({1020037, 1050933, 1042039, 1050041, 1061049, 1060036, 1063033, 1065197, 1065207, 1074285,
                               1082015, 1080039, 1130041, 1042040, 1040017, 1065078, 1063019, 1061056, 1060053, 1063037,
                               1030032, 1065073, 1065122, 1065023, 1065121, 1065006, 1100060, 1065052, 1080043, 1065040}),
        {}};

public:
    // These members are public because the case tables change them through a TradeDuelRequests
    // reference. A test body is a member of a derived class, and C++ does not let it reach
    // protected members through a reference to the base.
    jMap m_map;
    std::unique_ptr<jProject> m_project;
    jObject_MyPlayer m_me;
    jObject_Player m_viewed;
    CItemProperty m_property;
};

TEST_F(TradeDuelRequests, EachTradeRefusalStopsTheRequestInItsOrder) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas cannot capture; the fixture is handed in for
        // the rows that change its members.
        void (*set)(TradeDuelRequests&);
        Shown how;
        int text;
    } const cases[] = {
        {"transformed", [](TradeDuelRequests& t) { t.m_me.m_cSpecialMode = 3; }, Shown::Box, 1020037},
        {"chat room host", [](TradeDuelRequests&) { g_abMessengerStayFlags[0] = 1; }, Shown::Box, 1050933},
        {"chat room guest", [](TradeDuelRequests&) { g_abMessengerStayFlags[1] = 1; }, Shown::Box, 1050933},
        {"theme 101", [](TradeDuelRequests&) { g_nTheme = 101, g_nStage = 75; }, Shown::Nothing, 0},
        {"stage 71", [](TradeDuelRequests&) { g_nStage = 71; }, Shown::Line, 1042039},
        {"stage 79 of another theme", [](TradeDuelRequests&) { g_nTheme = 110, g_nStage = 79; }, Shown::Line, 1042039},
        {"trade running", [](TradeDuelRequests&) { g_MyInfoState.m_abyModeFlag[0] = 2; }, Shown::Box, 1050041},
        {"guild war 1", [](TradeDuelRequests&) { g_MyInfoState.m_nGuildWarState = 1; }, Shown::Box, 1061049},
        {"guild war 2", [](TradeDuelRequests&) { g_MyInfoState.m_nGuildWarState = 2; }, Shown::Box, 1061049},
        {"castle war", [](TradeDuelRequests&) { g_nCastleWarState = 2; }, Shown::Box, 1060036},
        {"theme 110 stage 68", [](TradeDuelRequests&) { g_nTheme = 110, g_nStage = 68; }, Shown::Box, 1050041},
        {"team match", [](TradeDuelRequests&) { g_nTheme = 10, g_nStage = 21; }, Shown::Box, 1063033},
        {"chaos war field", [](TradeDuelRequests&) { g_nTheme = 15, g_nStage = 46; }, Shown::Box, 1065197},
        {"server war lobby", [](TradeDuelRequests&) { g_nTheme = 301, g_nStage = 0; }, Shown::Box, 1065207},
        {"infinity dungeon", [](TradeDuelRequests&) { g_nTheme = 2001; }, Shown::Box, 1074285},
        {"combine pending", [](TradeDuelRequests& t) { t.m_property.m_bCombining = 1; }, Shown::Box, 1082015},
        {"combine running", [](TradeDuelRequests& t) { t.m_property.m_bExtracting = 1; }, Shown::Box, 1080039},
        {"npc shop", [](TradeDuelRequests&) { g_Dialog27000.SetVisible(true); }, Shown::Box, 1130041},
        {"window after the party", [](TradeDuelRequests&) { g_Dialog24301.SetVisible(true); }, Shown::Box, 1042040},
        {"letter window", [](TradeDuelRequests&) { g_Dialog15302.SetVisible(true); }, Shown::Box, 1040017},
    };
    for (const Case& c : cases) {
        // Without a fresh state the obstacles would pile up: the chat room flag of the second row
        // would answer 1050933 for rows after it.
        Reset();
        c.set(*this);
        // Marked after the setup and right before the click, so that the search for request 146
        // covers this click alone.
        Mark();
        Press(g_Dialog36000, 36005);
        ExpectShown(c.how, c.text, 200, 1600, c.what);
        EXPECT_TRUE(SentOf(146).empty()) << c.what;
        // A refusal leaves the menu open, while a request that goes out hides it.
        EXPECT_TRUE(g_Dialog36000.IsVisible()) << c.what;
        EXPECT_EQ(g_nTradePartner, -1) << c.what;
    }
}

TEST_F(TradeDuelRequests, AnAllowedTradeAsksThePickedPlayerAndPutsTheMenuAway) {
    Mark();
    // Read before the click, since the request is compared with the sequence as it stood when the
    // button was pressed.
    const uint32_t seq = g_PacketSeq;
    Press(g_Dialog36000, 36005);
    const auto sent = FieldSent(146, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The trade request carries the field sequence word.
    EXPECT_EQ(sent[0], Request(146, 77, seq));
    EXPECT_EQ(g_nTradePartner, 77);
    EXPECT_FALSE(g_Dialog36000.IsVisible());
    EXPECT_FALSE(g_Dialog36000.m_bFocus);
    // Nobody picked: nothing goes out.
    Reset();
    // This has to follow Reset, which picks player 77 again.
    g_nSelectedPlayerId = -1;
    Mark();
    Press(g_Dialog36000, 36005);
    EXPECT_TRUE(SentOf(146).empty());
    // The first request hid the menu and Reset does not show it, so Press opened it and the click
    // without a picked player left it open.
    EXPECT_TRUE(g_Dialog36000.IsVisible());
}

TEST_F(TradeDuelRequests, TheMinimapListAsksThePlayerOfItsNameAndNobodyWhenNoneCarriesIt) {
    jObject_Player* bob = m_project->GetFreePlayer();
    ASSERT_NE(bob, nullptr);
    bob->m_bActive = true;
    bob->m_szName = u"Bob";
    // The id differs from the 77 that Reset picks, so the request shows whether the name or the
    // old pick chose the player.
    bob->m_nServerId = 412;
    // The list's name is compared without case.
    g_MyStage.m_strTakenName = u"bOB";
    Mark();
    PressListTrade();
    auto sent = FieldSent(146, 1);
    ASSERT_EQ(sent.size(), 1u);
    // Joins the two low bytes of the player id: 0x9C + 0x01 * 256 = 412.
    EXPECT_EQ(sent[0][12] | sent[0][13] << 8, 412);
    EXPECT_EQ(g_nSelectedPlayerId, 412);
    EXPECT_EQ(g_nTradePartner, 412);
    EXPECT_FALSE(g_Dialog28020.IsVisible());

    // A name nobody in view carries: nothing is sent, not even to the player picked before.
    Reset();
    // Bob is still active in the project, but his name does not match. The pick is 77 again, so a
    // fallback to it would show up as a sent request.
    g_MyStage.m_strTakenName = u"Carol";
    Mark();
    PressListTrade();
    EXPECT_TRUE(SentOf(146).empty());
    EXPECT_EQ(g_nSelectedPlayerId, 77);
    EXPECT_EQ(g_nTradePartner, -1);
}

// Works like the trade table with a life for each row, as the duel lines last 1600 or 1000; rows
// without a line carry 0. The level rows sit one step past the limit of ten: 61 - 50 = 11 and 50 -
// 39 = 11.
TEST_F(TradeDuelRequests, EachDuelRefusalStopsTheRequestInItsOrder) {
    struct Case {
        const char* what;
        void (*set)(TradeDuelRequests&);
        Shown how;
        int text;
        int life;
    } const cases[] = {
        {"gt event", [](TradeDuelRequests&) { g_GtEvent.m_bEnabled = 1, g_GtEvent.SetState(1); }, Shown::Box, 1074285, 0},
        {"theme 1961", [](TradeDuelRequests&) { g_nTheme = 1961, g_nStage = 3; }, Shown::Box, 1065078, 0},
        {"chat room", [](TradeDuelRequests&) { g_abMessengerStayFlags[1] = 1; }, Shown::Box, 1050933, 0},
        {"nobody picked", [](TradeDuelRequests&) { g_nSelectedPlayerId = -1; }, Shown::Nothing, 0, 0},
        {"nobody viewed", [](TradeDuelRequests&) { g_pViewedPlayer = nullptr; }, Shown::Nothing, 0, 0},
        {"theme 101", [](TradeDuelRequests&) { g_nTheme = 101; }, Shown::Nothing, 0, 0},
        {"fate war field",
         [](TradeDuelRequests&) {
             // The state, the channel and the place are set together to stand for a war under way
             // on its own field.
             g_FateWar.m_nState = 1, g_MyCharSelect.SetChannelIndex(5);
             g_nTheme = 15, g_nStage = 28;
         },
         Shown::Line, 1063019, 1600},
        {"chaos war running",
         [](TradeDuelRequests&) {
             // The row "chaos war field" expects the same line with the war state at 0 and no
             // channel, so the text is reached by two different setups.
             g_ChaosWar.SetState(1), g_MyCharSelect.SetChannelIndex(5);
             g_nTheme = 10, g_nStage = 41;
         },
         Shown::Line, 1065197, 1600},
        {"infinity dungeon", [](TradeDuelRequests&) { g_nTheme = 2010; }, Shown::Line, 1074285, 1600},
        {"server war running",
         [](TradeDuelRequests&) {
             // With the war running on channel 8 the text 1065207 comes in a box. The lobby row
             // further down expects the same text as a line, with the war state at 0.
             g_ChaosServerWar.SetState(1), g_MyCharSelect.SetChannelIndex(8);
             g_nTheme = 301, g_nStage = 2;
         },
         Shown::Box, 1065207, 0},
        {"guild war", [](TradeDuelRequests&) { g_MyInfoState.m_nGuildWarState = 2; }, Shown::Line, 1061056, 1600},
        {"castle war", [](TradeDuelRequests&) { g_nCastleWarState = 3; }, Shown::Line, 1060053, 1600},
        {"team match", [](TradeDuelRequests&) { g_nTheme = 10, g_nStage = 28; }, Shown::Line, 1063037, 1600},
        {"chaos war field", [](TradeDuelRequests&) { g_nTheme = 15, g_nStage = 44; }, Shown::Line, 1065197, 1600},
        {"server war lobby", [](TradeDuelRequests&) { g_nTheme = 305, g_nStage = 0; }, Shown::Line, 1065207, 1600},
        {"pet link", [](TradeDuelRequests&) { g_PetLink = {4, 9}; }, Shown::Line, 1030032, 1600},
        {"kite", [](TradeDuelRequests& t) { t.m_me.m_Kite.m_bActive = true; }, Shown::Line, 1065073, 1600},
        {"no job", [](TradeDuelRequests&) { g_MyInfoState.m_cJob1 = 0; }, Shown::Line, 1065122, 1600},
        {"no duel map", [](TradeDuelRequests&) { g_nTheme = 2, g_nStage = 1; }, Shown::Line, 1065023, 1600},
        {"other without job", [](TradeDuelRequests& t) { t.m_viewed.m_byAttribute66 = 0; }, Shown::Line, 1065121, 1600},
        {"11 levels above", [](TradeDuelRequests& t) { t.m_viewed.m_byLevel = 61; }, Shown::Line, 1065006, 1600},
        {"11 levels below", [](TradeDuelRequests& t) { t.m_viewed.m_byLevel = 39; }, Shown::Line, 1065006, 1600},
        {"theme 10 stage 63", [](TradeDuelRequests&) { g_nTheme = 10, g_nStage = 63; }, Shown::Line, 1100060, 1000},
        {"theme 10 stage 60", [](TradeDuelRequests&) { g_nTheme = 10, g_nStage = 60; }, Shown::Line, 1065052, 1000},
        // Theme 110 allows no duels: its own refusal further on is never reached.
        {"theme 110 stage 68", [](TradeDuelRequests&) { g_nTheme = 110, g_nStage = 68; }, Shown::Line, 1065023, 1600},
        {"combine pending", [](TradeDuelRequests& t) { t.m_property.m_bCombining = 1; }, Shown::Line, 1082015, 1000},
        {"combine running", [](TradeDuelRequests& t) { t.m_property.m_bExtracting = 1; }, Shown::Line, 1080043, 1000},
        {"theme 1 stage 50", [](TradeDuelRequests&) { g_nTheme = 1, g_nStage = 50; }, Shown::Box, 1065040, 0},
        {"theme 42 stage 59", [](TradeDuelRequests&) { g_nTheme = 42, g_nStage = 59; }, Shown::Box, 1065040, 0},
    };
    for (const Case& c : cases) {
        Reset();
        c.set(*this);
        Mark();
        Press(g_Dialog36000, 36007);
        // Duel lines are expected with red 255, where the trade lines have 200.
        ExpectShown(c.how, c.text, 255, c.life, c.what);
        EXPECT_TRUE(SentOf(164).empty()) << c.what;
        EXPECT_EQ(g_nDuelOpponent, -1) << c.what;
    }
}

TEST_F(TradeDuelRequests, ADuelTenLevelsApartIsAskedAndHidesTheDuelDialog) {
    // Both ends of the allowed gap: 60 - 50 = 10 and 50 - 40 = 10. One level more on either side
    // is refused in the table above.
    for (int level : {60, 40}) {
        Reset();
        m_viewed.m_byLevel = static_cast<uint8_t>(level);
        // Shown by hand because Reset hides it; otherwise the check that the request hides it
        // would pass without any work done.
        g_Dialog30016.SetVisible(true);
        Mark();
        Press(g_Dialog36000, 36007);
        const auto sent = FieldSent(164, 1);
        ASSERT_EQ(sent.size(), 1u) << level;
        // The duel request goes with sequence word 0.
        EXPECT_EQ(sent[0], Request(164, 77)) << level;
        EXPECT_EQ(g_nDuelOpponent, 77) << level;
        EXPECT_FALSE(g_Dialog30016.IsVisible()) << level;
        EXPECT_FALSE(g_Dialog36000.IsVisible()) << level;
    }
}

}  // namespace
