// The minimap panel's sizes drawn in the back buffer, its refusals, the quest helper docked
// under it and hidden by its tab, and the party invitation of the picked name at the loopback
// field server.
#include "ui/events/windows/Minimap.h"

#include <cstring>
#include <memory>

#include "ButtonsSession.h"
#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "features/CGtEvent.h"
#include "features/CTeamMatch.h"
#include "gui/CGUIIMEEditBox.h"
#include "core/PlayerIndex.h"
#include "objects/jObject_Player.h"
#include "protocol/PartyTable.h"
#include "stage/MyStage.h"
#include "ui/CGUIListControl.h"
#include "support/ScopedTextTables.h"
#include "protocol/MessengerCommunity.h"
#include "world/jProject.h"

namespace {

using fixture::Bytes;

// The background frames of the three sizes: collapsed, normal, large.
constexpr int kFrameW[3] = {224, 232, 532}, kFrameH[3] = {44, 160, 440};

// The fixture builds the minimap panel by hand, with its map area and both zoom buttons, at the
// normal size and against the right edge of the screen. Everything the tests change in the globals
// goes through Reset, which runs before and after each test. Players exist only once PlayerOnMap
// has been called.
class Minimap : public fixture::ButtonsSession {
protected:
    // Reset has to come before the window: it sets g_nMinimapSize to 1, and the panel is then
    // built with the width, height and background frame that belong to size 1.
    void SetUp() override {
        ButtonsSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        Reset();
        m_minimap = Window(28000, GetScreenWidth() - kFrameW[1], 0, kFrameW[1], kFrameH[1]);
        // All three frames have a colour other than black, since Drawn takes a pixel of 0 for
        // "nothing drawn here".
        m_minimap->m_pBackgroundSprite = Sprite({{kFrameW[0], kFrameH[0], 0xFF0000}, {kFrameW[1], kFrameH[1], 0x00FF00}, {kFrameW[2], kFrameH[2], 0x0000FF}});
        m_minimap->m_nBackgroundFrame = 1;
        m_area = nullptr;
        ASSERT_TRUE(m_minimap->AddStatic(28003, 7, 27, nullptr, 0, true, &m_area));
        // 218 is the panel's 232 less a margin of 7 on each side.
        m_area->SetSize(218, 130);
        m_minus = ButtonOf(m_minimap, 28002, 190, 142, 10, 10);
        m_plus = ButtonOf(m_minimap, 28001, 178, 142, 10, 10);
    }
    // The global pointer is cleared before the project is freed, so that it does not point at a
    // dead object while the base class takes the rest down.
    void TearDown() override {
        Reset();
        g_pProject = nullptr;
        m_project.reset();
        ButtonsSession::TearDown();
    }
    // Here -1 means none: no one invited yet, no own player index and no picked search row. A
    // value left over would change results; a remembered invitee, for instance, would be invited
    // when the name is unknown.
    static void Reset() {
        g_nMinimapSize = 1;
        g_nMapCode = 0;
        g_nTheme = g_nStage = 0;
        g_bQuestHelperHidden = false;
        g_nQuestHelperHiddenForm = 0;
        g_nLastPartyInvitee = -1;
        g_PartyTable.Reset();
        PartyTable::SetInParty(false);
        g_nMyPlayerIndex = -1;
        g_CommunityValues.bPageFlagA = g_CommunityValues.bPageFlagB = false;
        g_MyStage.m_szMessengerTarget.clear();
        g_MyStage.m_szDialog24337Text.clear();
        g_MyStage.m_nRouteSearchRow = -1;
    }
    // The buttons move with the size: clicked where they are now.
    void ZoomIn() { ClickOn(m_minimap->FindControl(28001)); }
    void ZoomOut() { ClickOn(m_minimap->FindControl(28002)); }
    // Whether the back buffer shows the panel's colour at a screen point.
    bool Drawn(int x, int y) {
        // A click changes only the state, so a new frame is rendered before the pixel is read.
        RenderFrame();
        return Px(x, y) != 0;
    }
    // The first call creates the project, later calls add to the same one, so several players can
    // stand on the map together. The player needs its name for the lookup and its server id for
    // the request.
    jObject_Player& PlayerOnMap(const char16_t* name, int32_t id) {
        if (!m_project) {
            m_project = std::make_unique<jProject>();
            g_pProject = m_project.get();
        }
        jObject_Player* p = m_project->GetFreePlayer();
        p->m_bActive = true;
        p->m_bShow = true;
        p->m_szName = name;
        p->m_nServerId = id;
        return *p;
    }

    CGUIDialog* m_minimap = nullptr;
    CGUIStatic* m_area = nullptr;
    CGUIButton* m_minus = nullptr;
    CGUIButton* m_plus = nullptr;
    std::unique_ptr<jProject> m_project;
    // As a member, the table is in place before SetUp, which asserts that it loaded, and it
    // outlasts TearDown.
    fixture::ScopedTextTables m_texts{{{1100055, "Not on this map."}, {1050933, "Busy."}, {1050030, "Only the leader."}, {1050008, "No room."}, {1010141, "Not here."},
                                       {1063035, "Not in the team match."}, {1065197, "Not in Vaded Ezo."},
                                       {1065207, "Not in Duder Avoruv Eva."}, {1074285, "Not in the dungeon."},
                                       {1065233, "Not during the league event."}},
                                      {}};
};

TEST_F(Minimap, ZoomingStopsAtTheLargeSizeAndShrinksToTheCollapsedOne) {
    const int W = GetScreenWidth();
    ZoomIn();
    EXPECT_EQ(g_nMinimapSize, 2);
    ZoomIn();
    EXPECT_EQ(g_nMinimapSize, 2) << "two is the largest";
    EXPECT_EQ(m_minimap->m_width, kFrameW[2]);
    EXPECT_EQ(m_minimap->m_x, W - kFrameW[2]) << "moved left to stay on the screen";
    // The margins of 7 are kept: 532 - 14 = 518.
    EXPECT_EQ(m_area->m_width, 518);
    // The button moves with the right edge: the panel grew by 300, so 190 becomes 490.
    EXPECT_EQ(m_minus->m_x, 490);
    // This point is 527 from the right edge and 435 down, which only the large frame covers. After
    // zooming out the same point has to be empty.
    EXPECT_TRUE(Drawn(W - kFrameW[2] + 5, kFrameH[2] - 5));

    ZoomOut();
    EXPECT_EQ(g_nMinimapSize, 1);
    EXPECT_EQ(m_minimap->m_width, kFrameW[1]);
    EXPECT_EQ(m_minimap->m_x, W - kFrameW[1]) << "kept at the right edge";
    EXPECT_FALSE(Drawn(W - kFrameW[2] + 5, kFrameH[2] - 5));
    EXPECT_TRUE(Drawn(W - 5, kFrameH[1] - 5));
    ZoomOut();
    // The second of these finds the panel already collapsed, and the size has to stay at 0.
    ZoomOut();
    EXPECT_EQ(g_nMinimapSize, 0);
    EXPECT_EQ(m_area->m_width, 0);
    EXPECT_EQ(m_area->m_height, 0);
    EXPECT_EQ(m_minimap->m_height, kFrameH[0]);
    // At y 32 the button, 10 high, still fits into the collapsed panel's 44.
    EXPECT_EQ(m_minus->m_y, 32);
    EXPECT_FALSE(Drawn(m_minimap->m_x + 5, kFrameH[1] - 5));
    EXPECT_TRUE(Drawn(m_minimap->m_x + 5, kFrameH[0] - 5));
}

TEST_F(Minimap, SomeMapsRefuseTheLargerSize) {
    // Map code 33 refuses with a notice, the other three rows silently. The last one is refused
    // for its theme and stage, with map code 0.
    struct Case {
        int mapCode, theme, stage;
        bool notice;
    } cases[] = {{33, 0, 0, true}, {1351, 0, 0, false}, {1355, 0, 0, false}, {0, 100, 3, false}};
    for (const Case& c : cases) {
        // Starts with empty notices, so that the line from the first row is not found again in the
        // silent ones.
        g_SystemMsg = CSystemMsg();
        g_nMapCode = c.mapCode;
        g_nTheme = c.theme;
        g_nStage = c.stage;
        ZoomIn();
        EXPECT_EQ(g_nMinimapSize, 1) << c.mapCode;
        EXPECT_EQ(m_minimap->m_width, kFrameW[1]);
        EXPECT_EQ(NoticeSlot(u"Not on this map.") >= 0, c.notice) << c.mapCode;
    }
}

TEST_F(Minimap, TheQuestHelperDocksUnderThePanelAndItsTabHidesTheShownForm) {
    CGUIDialog* expanded = Window(16053, 0, 500, 150, 200);
    CGUIDialog* collapsed = Window(16060, 0, 500, 150, 30);
    collapsed->SetVisible(false);
    CGUIDialog* timer = Window(16011, 0, 500, 100, 40);
    ZoomIn();
    const int W = GetScreenWidth();
    // The helper is aligned with the screen's right edge, its own width of 150 to the left, and
    // its top touches the panel's bottom at 440.
    EXPECT_EQ(expanded->m_x, W - 150);
    EXPECT_EQ(expanded->m_y, kFrameH[2]);
    EXPECT_EQ(timer->m_x, m_minimap->m_x + kFrameW[2] - 100);
    EXPECT_EQ(timer->m_y, kFrameH[2]);
    // The edge lies 20 to the left of the panel, so at the large size it is W - 552.
    EXPECT_EQ(g_nMinimapLeftEdge, W - 20 - kFrameW[2]);

    // Added after zooming, because y 414 exists only in the large panel; at the normal size it
    // would lie below the 160 high frame.
    CGUIButton* tab = ButtonOf(m_minimap, 28098, 62, 414, 20, 10);
    ClickOn(tab);
    EXPECT_FALSE(expanded->IsVisible());
    EXPECT_TRUE(g_bQuestHelperHidden);
    ClickOn(tab);
    EXPECT_TRUE(expanded->IsVisible());
    EXPECT_FALSE(collapsed->IsVisible()) << "the form that was shown comes back";
}

TEST_F(Minimap, TheInvitationGoesToThePickedNameOrTheOneInvitedBefore) {
    CGUIDialog* menu = Window(28020, 300, 300, 100, 80);
    CGUIButton* invite = ButtonOf(menu, 28026, 8, 32);
    g_MyStage.m_szMessengerTarget = u"nobody";
    ClickOn(invite);
    // SentIds sends a marker and waits for it to arrive, so an empty list means that nothing was
    // sent, not that it is still on its way.
    EXPECT_TRUE(SentIds(155).empty()) << "no player of the name, none invited before";

    PlayerOnMap(u"Rowan", 4321);
    // Written in another case than the player's name, so the lookup has to ignore case.
    g_MyStage.m_szMessengerTarget = u"ROWAN";
    // Read before the click: the request must carry the sequence number as it stood then.
    const uint32_t seq = g_PacketSeq;
    ClickOn(invite);
    auto sent = SentIds(155);
    ASSERT_EQ(sent.size(), 1u);
    // The id follows the 12 byte header as four bytes, low byte first: 4321 is E1 10 00 00. The
    // rest up to 36 stays zero.
    Bytes expected = Request(155, 36, seq, {{12, 4321}}, 4);
    EXPECT_EQ(sent[0], expected);
    EXPECT_FALSE(menu->IsVisible());
    EXPECT_EQ(g_nLastPartyInvitee, 4321);

    // The name gone from the map: the one invited before is asked again.
    menu->SetVisible(true);
    g_MyStage.m_szMessengerTarget = u"nobody";
    // Leaves the first invitation out of the count, so that the one expected below is the new one.
    Mark();
    ClickOn(invite);
    EXPECT_EQ(SentIds(155).size(), 1u);
}

// The menu opened on a row of the list of players around: the row's name is asked, the stage
// forgets the row; with the list closed the name asked last is asked again.
TEST_F(Minimap, TheInvitationAsksTheNamePickedInTheListOfPlayersAround) {
    CGUIDialog* around = Window(28017, 0, 200, 200, 100);
    CGUIListControl* list = nullptr;
    ASSERT_TRUE(around->AddListControl(28018, 0, 0, 200, 100, 2, nullptr, 0, 0, &list));
    ASSERT_NE(list, nullptr);
    for (const char16_t* name : {u"Wren", u"Rowan"}) {
        list->AddItem(u"Port", 0xFFFFFFFFu, 0, 0);
        // The name goes into column 1 of the row just added; Wren becomes row 0 and Rowan row 1.
        list->SetItemText(list->GetSize() - 1, 1, name);
    }
    PlayerOnMap(u"Wren", 1234);
    PlayerOnMap(u"Rowan", 4321);
    CGUIDialog* menu = Window(28020, 300, 300, 100, 80);
    CGUIButton* invite = ButtonOf(menu, 28026, 8, 32);
    // Opens the menu as if on the given row, clicks and returns the invited id, or -1 unless
    // exactly one request went out. The menu is shown each time because a sent invitation hides
    // it.
    const auto inviteOn = [&](int row) {
        g_MyStage.m_sPopupRow = static_cast<int16_t>(row);
        menu->SetVisible(true);
        Mark();
        ClickOn(invite);
        const auto sent = SentIds(155);
        EXPECT_EQ(g_MyStage.m_sPopupRow, -1) << "the stage forgets the row";
        int32_t invited = -1;
        // Sixteen bytes are the header and the id, so the copy stays inside the packet.
        if (sent.size() == 1 && sent[0].size() >= 16) std::memcpy(&invited, sent[0].data() + 12, 4);
        return invited;
    };
    EXPECT_EQ(inviteOn(1), 4321);
    EXPECT_EQ(inviteOn(0), 1234);
    around->SetVisible(false);
    // Row 1 would be Rowan, 4321. Getting 1234 shows that the row is ignored without the list and
    // the last invitee, Wren, is used.
    EXPECT_EQ(inviteOn(1), 1234) << "no list open: the name asked last";
}

TEST_F(Minimap, TheInvitationsRefusals) {
    CGUIDialog* menu = Window(28020, 300, 300, 100, 80);
    CGUIButton* invite = ButtonOf(menu, 28026, 8, 32);
    PlayerOnMap(u"Rowan", 4321);
    g_MyStage.m_szMessengerTarget = u"Rowan";
    // This click is refused without a box. That it sent nothing is covered by the next check of
    // the requests, as there is no Mark in between.
    g_nTheme = 101;
    ClickOn(invite);
    EXPECT_FALSE(fixture::MessageBoxShown());
    g_nTheme = 0;
    // The messenger's registration answer 3805 (result 0) bars it until the event 3807 (kind 1).
    ASSERT_TRUE(StartMessenger());
    std::vector<uint8_t> answer(8, 0);
    answer[0] = 3805 & 0xFF, answer[1] = 3805 >> 8;
    ASSERT_TRUE(messenger.SendRecord(answer));
    // The answer arrives through the message loop, so the click has to wait until the flag is
    // really set.
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_CommunityValues.bPageFlagB; }, 5000));
    ClickOn(invite);
    EXPECT_EQ(fixture::MessageBoxText(), u"Busy.");
    EXPECT_TRUE(SentIds(155).empty());
    g_MessageBoxDialog.SetVisible(false);
    std::vector<uint8_t> lifted(32, 0);
    lifted[0] = 3807 & 0xFF, lifted[1] = 3807 >> 8, lifted[2] = 1;
    ASSERT_TRUE(messenger.SendRecord(lifted));
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return !g_CommunityValues.bPageFlagB; }, 5000));
    // In a party whose first entry is someone else.
    g_nMyPlayerIndex = 12;
    PartyTable::SetInParty(true);
    // The own index 12 is only second; the leader is whoever stands in the first entry.
    g_PartyTable.m_aEntries[0].nIndex = 30;
    g_PartyTable.m_aEntries[1].nIndex = 12;
    ClickOn(invite);
    EXPECT_EQ(fixture::MessageBoxText(), u"Only the leader.");
    EXPECT_TRUE(SentIds(155).empty());
    // The leader of a full party of six.
    g_MessageBoxDialog.SetVisible(false);
    // Fills the entries with 12 to 17, which makes the player the leader and leaves no room at
    // once, so only the full party can be the reason.
    for (int i = 0; i < kPartyEntries; ++i) g_PartyTable.m_aEntries[i].nIndex = 12 + i;
    ClickOn(invite);
    EXPECT_EQ(fixture::MessageBoxText(), u"No room.");
    EXPECT_TRUE(SentIds(155).empty());
    // One entry free again: the invitation goes out.
    g_MessageBoxDialog.SetVisible(false);
    fixture::ResetMessageBox();
    g_PartyTable.m_aEntries[5].nIndex = -1;
    ClickOn(invite);
    EXPECT_FALSE(fixture::MessageBoxShown());
    // Counted from the start of the test, so this also shows that none of the refused clicks sent
    // an invitation.
    EXPECT_EQ(SentIds(155).size(), 1u);
}

}  // namespace

namespace {

TEST_F(Minimap, TheInvitationIsRefusedOnTheMatchWarAndDungeonMaps) {
    CGUIDialog* menu = Window(28020, 300, 300, 100, 80);
    CGUIButton* invite = ButtonOf(menu, 28026, 8, 32);
    PlayerOnMap(u"Rowan", 4321);
    g_MyStage.m_szMessengerTarget = u"Rowan";
    // The rows sit on the edges of the refused ranges, such as 15/28 against 15/29 and 310/3
    // against 310/4. No war is started here, yet 10/41 refuses: for invitations the map is enough.
    // The match field only labels the trace.
    const struct {
        int theme, stage;
        bool match, busy;
        const char16_t* refusal;  // null: the invitation goes out
        // Rows that have nothing to do with the league event leave these two out and get 0.
        uint8_t gtLoaded = 0, gtRunning = 0;
    } cases[] = {
        {10, 21, true, false, u"Not in the team match."},
        {10, 21, true, true, u"Busy."},  // the messenger's flags are tested first
        {10, 41, false, false, u"Not in Vaded Ezo."},
        {15, 28, true, false, u"Not in the team match."},
        {15, 29, false, false, nullptr},
        {15, 47, false, false, nullptr},
        {301, 0, false, false, u"Not in Duder Avoruv Eva."},
        {310, 3, false, false, u"Not in Duder Avoruv Eva."},
        {310, 4, false, false, nullptr},
        {2001, 1, false, false, u"Not in the dungeon."},
        {2010, 7, false, false, u"Not in the dungeon."},
        {2011, 1, false, false, nullptr},
        // The league event: on its arena while it is there, anywhere while it runs.
        {105, 11, false, false, u"Not during the league event.", 1, 0},
        {105, 21, false, false, nullptr, 1, 0},
        {105, 21, false, false, u"Not during the league event.", 1, 1},
        {105, 11, false, false, nullptr, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.theme << "/" << c.stage << (c.match ? " match" : ""));
        g_nTheme = c.theme;
        g_nStage = c.stage;
        g_CommunityValues.bPageFlagA = c.busy;
        // Loaded alone refuses on 105/11, loaded and running also on 105/21. Running without
        // loaded refuses nothing, as the last row shows.
        g_GtEvent.m_bLoaded = c.gtLoaded;
        g_GtEvent.m_bEnabled = c.gtRunning;
        // A row whose invitation went out has hidden the menu, so it is shown again for the next
        // click.
        menu->SetVisible(true);
        g_MessageBoxDialog.SetVisible(false);
        fixture::ResetMessageBox();
        Mark();
        ClickOn(invite);
        if (c.refusal) {
            EXPECT_TRUE(fixture::MessageBoxShows(31102));
            EXPECT_EQ(fixture::MessageBoxText(), c.refusal);
            EXPECT_TRUE(SentIds(155).empty());
            EXPECT_TRUE(menu->IsVisible());
        } else {
            EXPECT_FALSE(fixture::MessageBoxShown());
            EXPECT_EQ(SentIds(155).size(), 1u);
        }
    }
    // Reset does not cover the league event, so the test clears it itself.
    g_GtEvent.m_bLoaded = g_GtEvent.m_bEnabled = 0;
}

TEST_F(Minimap, TheNpcSearchTabIsRefusedOnEventMapsAndItsStopEmptiesTheSearch) {
    CGUIDialog* search = Window(24337, 200, 200, 300, 200);
    search->SetVisible(false);
    CGUIIMEEditBox* edit = nullptr;
    ASSERT_TRUE(search->AddIMEEditBox(24339, u"", 40, 200, 20, 20, 200, 16, true, &edit));
    CGUIButton* tab = ButtonOf(m_minimap, 28099, 101, 138, 20, 10);
    g_nTheme = 102;
    ClickOn(tab);
    EXPECT_FALSE(search->IsVisible());
    EXPECT_GE(NoticeSlot(u"Not here."), 0);
    g_nTheme = 0;
    // The stage keeps the last search text; opening the window has to copy it into the edit box.
    g_MyStage.m_szDialog24337Text = u"Marta";
    ClickOn(tab);
    ASSERT_TRUE(search->IsVisible());
    char16_t text[32] = {};
    edit->GetText(text, 32);
    EXPECT_EQ(std::u16string(text), u"Marta") << "the last search comes back";

    g_MyStage.m_nRouteSearchRow = 3;
    ClickOn(ButtonOf(search, 24341, 234, 44));
    // The buffer still holds the earlier name, so reading an empty string shows that the edit box
    // was emptied.
    edit->GetText(text, 32);
    EXPECT_EQ(std::u16string(text), u"");
    EXPECT_TRUE(g_MyStage.m_szDialog24337Text.empty());
    EXPECT_EQ(g_MyStage.m_nRouteSearchRow, -1);
    ClickOn(ButtonOf(search, 24346, 270, 7, 20, 20));
    EXPECT_FALSE(search->IsVisible());
}

}  // namespace
