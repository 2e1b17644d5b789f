// The messenger window's tabs and the community window's pages: what each sends to the
// loopback messenger server, byte for byte, and the controls it builds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/CMonitorWnd.h"
#include "core/MapNumbers.h"
#include "features/CCoupleUI.h"
#include "features/CouplePageLabels.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "media/device/jSprite.h"
#include "gui/MessageBox.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerGuild.h"
#include "stage/MyStage.h"
#include "support/MessengerPeer.h"
#include "support/MessengerWindowProbe.h"
#include "support/PumpMessages.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "ui/CGUIListControl.h"
#include "ui/events/community/GuildPages.h"
#include "ui/events/community/MemberSearch.h"
#include "ui/handlers/messenger/MasterPanel.h"

namespace {

using fixture::PeerBytes;

class MessengerPages : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.Ready());
        plat::win::ResetForTest();
        plat::win::SetMainThread();
        ASSERT_NE(m_probe.Create(), 0u);
        g_pMonitorWnd = &m_monitor;
        g_MessengerServer.Disconnect();
        g_nTheme = 3;
        g_CommunityValues.szProfileName[0] = 0;
        me.m_nGuildId = -1, me.m_nGuildState = -1;
        stage.m_pMyPlayer = &me;
        window.SetVisible(false);
        community.SetVisible(false);
        g_MessageBoxDialog.SetVisible(false);
        // A box kind left by an earlier test may be one that no later box replaces.
        g_nMessageBoxKind = -1;
    }
    void TearDown() override {
        g_MessengerServer.Disconnect();
        g_MessengerServer.ResetCommunityState();
        g_GuildValues.nGuildId = -1;
        g_GuildInfo.Clear();
        g_nGuildPage = -1;
        if (const int i = g_GUIManager.m_Dialogs.IndexOf(&window); i >= 0) g_GUIManager.m_Dialogs.Remove(i);
        g_MessageBoxDialog.SetVisible(false);
        g_nMessageBoxKind = -1;
        g_nTheme = 0;
        stage.m_pMyPlayer = nullptr;
        g_pMonitorWnd = nullptr;
        plat::win::ResetForTest();
    }
    bool Connect() {
        if (!g_MessengerServer.Connect("127.0.0.1", peer.PortText().c_str())) return false;
        return fixture::PumpMessagesUntil([] { return g_MessengerServer.CanSend(); }, 5000);
    }
    // The plain requests the peer received after the start (the login and option records).
    std::vector<PeerBytes> PageRequests() {
        std::vector<PeerBytes> out;
        for (const auto& r : peer.Requests())
            if (r.Opcode() != 3002 && r.Opcode() != 3608) out.push_back(r.record);
        return out;
    }
    // Waits until the peer holds n page requests, then gives them.
    std::vector<PeerBytes> WaitPageRequests(size_t n) {
        fixture::PumpMessagesUntil([&] { return PageRequests().size() >= n; }, 5000);
        return PageRequests();
    }
    // A marker the peer answers to, so a test knows that everything before it arrived.
    std::vector<PeerBytes> RequestsUpToMarker() {
        g_MessengerServer.SendReq3208();
        fixture::PumpMessagesUntil([&] { return !peer.RequestsOf(3208).empty(); }, 5000);
        std::vector<PeerBytes> out;
        for (const PeerBytes& r : PageRequests()) {
            if (r.size() >= 2 && (r[0] | r[1] << 8) == 3208) break;
            out.push_back(r);
        }
        return out;
    }

    fixture::TestDisplay display{64, 64};
    fixture::MessengerWindowProbe m_probe;
    CMonitorWnd m_monitor;
    fixture::LoopbackMessengerPeer peer;
    fixture::ScopedTextTables texts{{{1051068, "NO MESSENGER"}, {1010046, "MEMBERS"}}, {}};
    MyStage stage;
    jObject_MyPlayer me;
    CGUIDialog window{14714};
    CGUIDialog community{71300};
};

const PeerBytes k3112{0x28, 0x0C}, k3102{0x1E, 0x0C}, k3310{0xEE, 0x0C}, k3600{0x10, 0x0E}, k3050{0xEA, 0x0B};

// The community window listed with the GUI manager, where the messenger's answers look for it,
// and the local player named Alder; both undone at the end, with the page state the answers set.
struct ListedAsAlder {
    CGUIDialog& d;
    explicit ListedAsAlder(CGUIDialog& dialog) : d(dialog) {
        g_GUIManager.m_Dialogs.Add(&d);
        std::u16string(u"Alder").copy(g_MyInfoState.m_szName, 5);
    }
    ~ListedAsAlder() {
        if (const int i = g_GUIManager.m_Dialogs.IndexOf(&d); i >= 0) g_GUIManager.m_Dialogs.Remove(i);
        std::fill(std::begin(g_MyInfoState.m_szName), std::end(g_MyInfoState.m_szName), u'\0');
        g_CommunityValues.nPageState = 0;
    }
};

// A master list answer (3924): the master's name and the disciples' rows, each owing a fee or not.
PeerBytes MasterListAnswer(const char* master, const std::vector<std::pair<const char*, bool>>& disciples) {
    PeerBytes r(240, 0);
    r[0] = 3924 & 0xFF, r[1] = 3924 >> 8;
    std::memcpy(r.data() + 2, master, std::strlen(master));
    for (size_t i = 0; i < disciples.size(); ++i) {
        const size_t at = 35 + 41 * i;
        std::memcpy(r.data() + at, disciples[i].first, std::strlen(disciples[i].first));
        r[at + 37] = disciples[i].second ? 1 : 0;
    }
    return r;
}

TEST_F(MessengerPages, WithoutTheMessengerOnlyTheBoxShows) {
    g_GuildValues.nGuildId = 5;
    stage.OpenMessengerWindow(&window, 0, false);
    EXPECT_TRUE(g_MessageBoxDialog.IsVisible());
    EXPECT_EQ(g_nMessageBoxKind, 31102);
    EXPECT_FALSE(window.IsVisible());
    EXPECT_EQ(window.GetControlCount(), 0);
}

TEST_F(MessengerPages, PageZeroAsksForTheRecordOnlyInAGuildWhoseRecordHasNotComeThenBuildsTheTab) {
    ASSERT_TRUE(Connect());
    window.AddRadioButton(14400, 1, 10, 28, nullptr, 0, true, false);
    g_GuildValues.nGuildId = 5;
    stage.OpenMessengerWindow(&window, 0, false);
    EXPECT_TRUE(window.IsVisible());
    EXPECT_EQ(WaitPageRequests(2), (std::vector<PeerBytes>{k3112, k3102}));
    EXPECT_TRUE(window.GetRadioButton(14400)->GetChecked());
    for (int id : {14410, 14420, 14430, 14440, 14450, 14423, 14455, 14424})
        EXPECT_NE(window.FindControl(id), nullptr) << id;
    EXPECT_TRUE(window.GetRadioButton(14420)->GetChecked());
    EXPECT_EQ(window.FindControl(14430)->m_x, 185);
    EXPECT_EQ(window.FindControl(14424)->m_y, 346);
    // Built again: the tabs stay, the rest is made anew; with the record nothing is asked.
    std::memcpy(g_GuildInfo.szMaster, "Corvin", 7);
    stage.OpenMessengerWindow(&window, 0, false);
    int tabs = 0;
    for (int i = 0; i < window.GetControlCount(); ++i)
        if (window.GetControlAt(i)->m_nID == 14410) ++tabs;
    EXPECT_EQ(tabs, 1);
    g_GuildInfo.Clear();
    g_GuildValues.nGuildId = -1;
    stage.OpenMessengerWindow(&window, 0, false);
    EXPECT_EQ(RequestsUpToMarker().size(), 2u) << "no guild: nothing more asked";
}

TEST_F(MessengerPages, TheToggleHidesAVisibleWindowAndSendsNothing) {
    ASSERT_TRUE(Connect());
    g_GuildValues.nGuildId = 5;
    window.SetVisible(true);
    stage.OpenMessengerWindow(&window, 0, true);
    EXPECT_FALSE(window.IsVisible());
    EXPECT_EQ(window.GetControlCount(), 0);
    EXPECT_TRUE(RequestsUpToMarker().empty());
}

TEST_F(MessengerPages, PageOneAsksForTheMembersOnlyWithAnAffiliationAndRank) {
    ASSERT_TRUE(Connect());
    stage.m_abMessengerMembers[7] = 9;
    stage.OpenMessengerWindow(&window, 1, false);
    EXPECT_EQ(stage.m_abMessengerMembers[7], 0) << "the member list is cleared";
    me.m_nGuildId = 12;
    stage.OpenMessengerWindow(&window, 1, false);
    me.m_nGuildState = 0;
    stage.OpenMessengerWindow(&window, 1, false);
    EXPECT_EQ(RequestsUpToMarker(), (std::vector<PeerBytes>{k3310}));
    auto* title = static_cast<CGUIStatic*>(window.FindControl(14913));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(std::u16string(title->GetText()), u"MEMBERS");
    EXPECT_EQ(title->m_width, 210);
    for (int id : {14914, 14915, 14916, 14917, 14918}) EXPECT_NE(window.GetRadioButton(id), nullptr) << id;
    // The numbers stand in one row 22 apart: 97, then 119 to 185.
    EXPECT_EQ(window.FindControl(14915)->m_x, 119);
    EXPECT_EQ(window.FindControl(14918)->m_x, 119 + 22 * 3);
    EXPECT_TRUE(window.GetRadioButton(14914)->GetChecked());
}

// The guild window as its key and its two tabs open it: on the guild side's first page, or on
// the alliance side's, never as a window without a page; the key closes a shown window, a tab
// does not.
TEST_F(MessengerPages, TheGuildWindowOpensOnItsSidesFirstPageAndItsKeyClosesIt) {
    ASSERT_TRUE(Connect());
    g_GUIManager.m_Dialogs.Add(&window);
    struct Case {
        int side;
        bool toggle;
        bool shownBefore;
        bool shownAfter;
        std::vector<int> built;
        int page;  // the page the window stands on after (the requests page 4 before)
    } const cases[] = {
        {0, true, false, true, {14410, 14420, 14430, 14440, 14450, 14423, 14455, 14424}, 0},
        {0, true, true, false, {}, 4},
        {0, false, true, true, {14410, 14420, 14430, 14440, 14450, 14423, 14455, 14424}, 0},
        {1, false, true, true, {14910, 14930, 14950, 14913, 14914, 14918, 14911, 14912}, 5},
        {1, false, false, true, {14910, 14930, 14950, 14913, 14914, 14918, 14911, 14912}, 5},
    };
    g_GuildValues.nGuildId = 7;
    for (const Case& c : cases) {
        window.RemoveAllControls();
        window.SetVisible(c.shownBefore);
        g_nGuildPage = 4;
        stage.ToggleGuildWindow(c.side, c.toggle);
        const std::string what = "side " + std::to_string(c.side) + (c.toggle ? ", toggled" : "") +
                                 (c.shownBefore ? ", shown before" : "");
        EXPECT_EQ(window.IsVisible(), c.shownAfter) << what;
        EXPECT_EQ(g_nGuildPage, c.page) << what;
        for (int id : c.built) EXPECT_NE(window.FindControl(id), nullptr) << what << ": " << id;
        if (c.built.empty()) EXPECT_EQ(window.GetControlCount(), 0) << what;
    }
    // Without a guild only the box shows.
    g_GuildValues.nGuildId = -1;
    window.RemoveAllControls();
    window.SetVisible(false);
    stage.ToggleGuildWindow();
    EXPECT_FALSE(window.IsVisible());
    EXPECT_TRUE(g_MessageBoxDialog.IsVisible());
}

TEST_F(MessengerPages, CommunityPageZeroAsksForItsListOnlyWhileTheListWasHidden) {
    ASSERT_TRUE(Connect());
    // The window's lists are list controls.
    CGUIListControl* list = nullptr;
    ASSERT_TRUE(community.AddListControl(71312, 10, 80, 200, 200, 4, nullptr, 0, 0, &list));
    list->AddItem(u"Stale", 0xFFFFFFFF, 0, 0);
    list->SetVisible(false);
    community.AddListControl(71338, 10, 80, 200, 200, 4, nullptr, 0, 0);
    stage.ShowCommunityPage(&community, 0, false);
    EXPECT_TRUE(community.IsVisible());
    EXPECT_TRUE(list->GetVisible());
    EXPECT_EQ(list->GetSize(), 0) << "the list is emptied before it is asked for";
    EXPECT_FALSE(community.FindControl(71338)->GetVisible()) << "the other pages' lists hidden";
    stage.ShowCommunityPage(&community, 0, false);
    EXPECT_EQ(RequestsUpToMarker(), (std::vector<PeerBytes>{k3600})) << "the second time the list is visible";
    // The toggle on a shown window hides it and builds nothing.
    const int controls = community.GetControlCount();
    stage.ShowCommunityPage(&community, 0, true);
    EXPECT_FALSE(community.IsVisible());
    EXPECT_EQ(community.GetControlCount(), controls);
}

TEST_F(MessengerPages, ProfilePageAsksTwiceWithoutAKeptListAndShowsItsButtonsByMode) {
    ASSERT_TRUE(Connect());
    community.AddListControl(71560, 10, 80, 200, 200, 5, nullptr, 0, 0);
    stage.ShowCommunityPage(&community, 19, false);
    const PeerBytes one{0x53, 0x0F, 1, 0, 0, 0}, two{0x53, 0x0F, 2, 0, 0, 0};
    EXPECT_EQ(WaitPageRequests(2), (std::vector<PeerBytes>{one, two}));
    EXPECT_TRUE(community.IsVisible());
    EXPECT_TRUE(community.FindControl(71560)->GetVisible());
    EXPECT_TRUE(community.FindControl(71568)->GetVisible()) << "mode 0, fewer than 5 entries";
    EXPECT_FALSE(community.FindControl(71573)->GetVisible());
    EXPECT_FALSE(community.FindControl(71576)->GetVisible());
    EXPECT_EQ(community.FindControl(71555)->m_width, 56);
}

// The page is filled from the master list the server sent while it stood (3924), which also
// gives the player's place in it: its master (mode 1) or one of the disciples (mode 2). With a
// kept list nothing is asked again.
TEST_F(MessengerPages, ProfilePageShowsTheKeptMasterListAndItsButtonsByThePlayersPlace) {
    ASSERT_TRUE(Connect());
    const ListedAsAlder listed{community};
    CGUIListControl* list = nullptr;
    community.AddListControl(71560, 10, 80, 200, 200, 5, nullptr, 0, 0, &list);
    ASSERT_NE(list, nullptr);
    stage.ShowCommunityPage(&community, 19, false);
    ASSERT_EQ(WaitPageRequests(2).size(), 2u);
    struct Case {
        const char* master;
        const char* disciple;
        int mode;
        std::vector<int> shown, hidden;
        uint8_t channel;  // the master's: 255 while away, whose number, name and channel go grey
        uint32_t colour;
    };
    const Case cases[] = {
        {"Alder", "Brisk", 1, {71568, 71573}, {71576}, 0, 0xFFFFFFFF},
        {"Corvin", "Alder", 2, {71576}, {71568, 71573}, 255, 0xFF646464},
        {"Corvin", "Brisk", 0, {71568}, {71573, 71576}, 2, 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        PeerBytes r = MasterListAnswer(c.master, {{c.disciple, false}});
        r[26] = 30;  // the master's number
        r[30] = c.channel;
        r[35 + 28] = 7;
        ASSERT_TRUE(peer.SendRecord(r, 0));
        ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return list->GetSize() == 1 && g_CommunityValues.nPageState == c.mode; }, 5000))
            << c.master;
        // Built again from the kept list: the same rows and the player's buttons.
        stage.ShowCommunityPage(&community, 19, false);
        ASSERT_EQ(list->GetSize(), 1) << c.master;
        EXPECT_EQ(list->GetItem(0)->vecText.at(1), std::u16string(c.disciple, c.disciple + std::strlen(c.disciple)));
        ASSERT_NE(community.GetStatic(71553), nullptr);
        EXPECT_EQ(std::u16string(community.GetStatic(71553)->GetText()), std::u16string(c.master, c.master + std::strlen(c.master)));
        for (int id : c.shown) EXPECT_TRUE(community.FindControl(id)->GetVisible()) << c.master << " " << id;
        for (int id : c.hidden) EXPECT_FALSE(community.FindControl(id)->GetVisible()) << c.master << " " << id;
        EXPECT_EQ(community.FindControl(71579) != nullptr, c.mode == 1) << c.master;
        for (int id : {71552, 71553, 71554}) EXPECT_EQ(community.GetStatic(id)->m_dwTextColor, c.colour) << c.master << " " << id;
    }
    EXPECT_EQ(RequestsUpToMarker().size(), 2u) << "a kept list is not asked for again";
}

// The master list the window's opening asks for (3924) may come before the master page stands,
// or after it: either way the page shows its rows and the fee buttons of the disciples who owe
// one, and a page built on a kept list asks for nothing.
TEST_F(MessengerPages, TheMasterListLandsInThePageWhetherItComesBeforeOrAfterThePageStands) {
    ASSERT_TRUE(Connect());
    const ListedAsAlder listed{community};
    CGUIListControl* list = nullptr;
    community.AddListControl(71560, 10, 80, 200, 200, 5, nullptr, 0, 0, &list);
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < 5; ++i) community.AddButton(71561 + i, 371, 196 + 24 * i, nullptr, 0, true);
    const PeerBytes answer = MasterListAnswer("Alder", {{"Wren", true}});
    const auto rowShown = [&] { return list->GetSize() == 1 && community.FindControl(71561)->GetVisible(); };
    for (const bool beforeThePage : {true, false}) {
        SCOPED_TRACE(beforeThePage ? "the list came before the page" : "the list came while the page stood");
        g_MessengerServer.ResetCommunityState();
        list->RemoveAllItems();
        const size_t asked = peer.RequestsOf(3923).size(), marked = peer.RequestsOf(3208).size();
        if (beforeThePage) {
            ASSERT_TRUE(peer.SendRecord(answer, 0));
            ASSERT_TRUE(fixture::PumpMessagesUntil(
                [] { return g_MessengerServer.Community().m_InfoRecord[2] != 0; }, 5000))
                << "the list is kept while the page is not up";
            EXPECT_EQ(list->GetSize(), 0) << "nor is it drawn into a page that does not stand";
        }
        stage.ShowCommunityPage(&community, 19, false);
        if (!beforeThePage) ASSERT_TRUE(peer.SendRecord(answer, 0));
        ASSERT_TRUE(fixture::PumpMessagesUntil(rowShown, 5000));
        EXPECT_EQ(list->GetItem(0)->vecText.at(1), u"Wren");
        EXPECT_TRUE(list->GetVisible());
        for (int id = 71562; id <= 71565; ++id) EXPECT_FALSE(community.FindControl(id)->GetVisible()) << id;
        g_MessengerServer.SendReq3208();
        ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return peer.RequestsOf(3208).size() > marked; }, 5000));
        EXPECT_EQ(peer.RequestsOf(3923).size() - asked, beforeThePage ? 0u : 2u)
            << "a page built on a kept list asks for nothing; without one it asks for both lists";
    }
}

// A graduates answer (3927, kind 0) naming the graduates.
PeerBytes GraduatesAnswer(const std::vector<const char*>& names) {
    PeerBytes r(1006, 0);
    r[0] = 3927 & 0xFF, r[1] = 3927 >> 8;
    for (size_t i = 0; i < names.size(); ++i) std::memcpy(r.data() + 2 + 20 * i, names[i], std::strlen(names[i]));
    return r;
}

// The master page's two lists, the disciples' and the graduates', and the fee buttons beside
// the disciples' rows.
void AddMasterPageLists(CGUIDialog& community, CGUIListControl*& disciples, CGUIListControl*& graduates) {
    community.AddListControl(71560, 10, 80, 200, 200, 5, nullptr, 0, 0, &disciples);
    community.AddListControl(71567, 10, 80, 200, 200, 5, nullptr, 0, 0, &graduates);
    ASSERT_NE(disciples, nullptr);
    ASSERT_NE(graduates, nullptr);
    for (int i = 0; i < 5; ++i) community.AddButton(71561 + i, 371, 196 + 24 * i, nullptr, 0, true);
}

// The graduates tab clicked: its radio chosen, then its handler.
void ChooseGraduatesTab(CGUIDialog& community) {
    if (CGUIRadioButton* tab = community.GetRadioButton(71566)) tab->SetCheckedInternal(true, true, false);
    ShowGraduateList();
}

// The graduates (3927, kind 0) fill their list, which takes the disciples' list off the page, and
// with it the fee buttons beside its rows, while the graduates' tab is chosen (the disciples'
// answer before them put no fee buttons there); while the disciples' tab is chosen (the page
// asks for both lists when it has none kept) the disciples stay up under it with their fee
// buttons and the graduates wait behind.
TEST_F(MessengerPages, TheGraduatesAnswerTakesTheDisciplesOffThePageOnlyUnderTheGraduatesTab) {
    ASSERT_TRUE(Connect());
    const ListedAsAlder listed{community};
    CGUIListControl *list = nullptr, *graduates = nullptr;
    ASSERT_NO_FATAL_FAILURE(AddMasterPageLists(community, list, graduates));
    for (const bool graduatesChosen : {false, true}) {
        SCOPED_TRACE(graduatesChosen ? "the graduates' tab chosen" : "the disciples' tab chosen");
        g_MessengerServer.ResetCommunityState();
        list->RemoveAllItems();
        graduates->RemoveAllItems();
        stage.ShowCommunityPage(&community, 19, false);
        if (graduatesChosen) ChooseGraduatesTab(community);
        // The disciples' list the page asked for comes first.
        ASSERT_TRUE(peer.SendRecord(MasterListAnswer("Alder", {{"Wren", true}, {"Brisk", true}}), 0));
        ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return list->GetSize() == 2; }, 5000));
        ASSERT_EQ(community.FindControl(71561)->GetVisible(), !graduatesChosen);
        ASSERT_TRUE(peer.SendRecord(GraduatesAnswer({"Mira"}), 0));
        ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return graduates->GetSize() == 1; }, 5000));
        EXPECT_EQ(graduates->GetItem(0)->vecText.at(0), u"Mira");
        EXPECT_EQ(community.GetRadioButton(71566)->GetChecked(), graduatesChosen) << "the chosen tab stays";
        EXPECT_EQ(list->GetVisible(), !graduatesChosen);
        EXPECT_EQ(graduates->GetVisible(), graduatesChosen);
        for (int id : {71561, 71562}) EXPECT_EQ(community.FindControl(id)->GetVisible(), !graduatesChosen) << id;
        for (int id = 71563; id <= 71565; ++id) EXPECT_FALSE(community.FindControl(id)->GetVisible()) << id;
    }
}

// A master list (3924) that comes late, after the graduates' tab was chosen, fills the disciples'
// list where it waits behind and is kept, but puts none of its fee buttons beside the graduates
// and leaves their names; the disciples' tab then shows the kept rows with their fee buttons.
TEST_F(MessengerPages, ALateMasterListUnderTheGraduatesTabLeavesTheGraduatesWithoutFeeButtons) {
    ASSERT_TRUE(Connect());
    const ListedAsAlder listed{community};
    CGUIListControl *list = nullptr, *graduates = nullptr;
    ASSERT_NO_FATAL_FAILURE(AddMasterPageLists(community, list, graduates));
    stage.ShowCommunityPage(&community, 19, false);
    ASSERT_TRUE(peer.SendRecord(GraduatesAnswer({"Mira"}), 0));
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return graduates->GetSize() == 1; }, 5000));
    ChooseGraduatesTab(community);
    ASSERT_EQ(graduates->GetSize(), 1);
    ASSERT_TRUE(peer.SendRecord(MasterListAnswer("Alder", {{"Wren", true}, {"Brisk", true}}), 0));
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return list->GetSize() == 2; }, 5000));
    EXPECT_EQ(g_CommunityValues.nPageState, 1) << "the player's place in the list is taken from it";
    EXPECT_TRUE(community.GetRadioButton(71566)->GetChecked()) << "the chosen tab stays";
    EXPECT_FALSE(list->GetVisible());
    EXPECT_TRUE(graduates->GetVisible());
    ASSERT_EQ(graduates->GetSize(), 1) << "the graduates keep their names";
    EXPECT_EQ(graduates->GetItem(0)->vecText.at(0), u"Mira");
    for (int id = 71561; id <= 71565; ++id) EXPECT_FALSE(community.FindControl(id)->GetVisible()) << id;
    // The disciples' tab chosen: the kept rows and the fee buttons of those who owe one.
    community.GetRadioButton(71559)->SetCheckedInternal(true, true, false);
    OnMasterListTab();
    ASSERT_EQ(list->GetSize(), 2);
    EXPECT_TRUE(list->GetVisible());
    for (int id : {71561, 71562}) EXPECT_TRUE(community.FindControl(id)->GetVisible()) << id;
    for (int id = 71563; id <= 71565; ++id) EXPECT_FALSE(community.FindControl(id)->GetVisible()) << id;
}

// The graduates' tab shows the graduates kept from the last answer at once, and asks for them
// again.
TEST_F(MessengerPages, TheGraduatesTabShowsTheKeptGraduatesAndAsksAgain) {
    ASSERT_TRUE(Connect());
    const ListedAsAlder listed{community};
    CGUIListControl* graduates = nullptr;
    community.AddListControl(71560, 10, 80, 200, 200, 5, nullptr, 0, 0);
    community.AddListControl(71567, 10, 80, 200, 200, 5, nullptr, 0, 0, &graduates);
    ASSERT_NE(graduates, nullptr);
    stage.ShowCommunityPage(&community, 19, false);
    ASSERT_TRUE(peer.SendRecord(GraduatesAnswer({"Mira", "Corvin"}), 0));
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_MessengerServer.Community().m_NameList0[2] != 0; }, 5000));
    // Built again, the page empties the graduates' list.
    stage.ShowCommunityPage(&community, 19, false);
    ASSERT_EQ(graduates->GetSize(), 0);
    const size_t asked = peer.RequestsOf(3923).size();
    ChooseGraduatesTab(community);
    ASSERT_EQ(graduates->GetSize(), 2) << "the kept graduates are shown before any answer";
    EXPECT_EQ(graduates->GetItem(0)->vecText.at(0), u"Mira");
    EXPECT_EQ(graduates->GetItem(1)->vecText.at(0), u"Corvin");
    EXPECT_TRUE(graduates->GetVisible());
    const PeerBytes two{0x53, 0x0F, 2, 0, 0, 0};
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return peer.RequestsOf(3923).size() > asked; }, 5000));
    EXPECT_EQ(peer.RequestsOf(3923).back().record, two);
}

TEST_F(MessengerPages, TheMemoPageTakesAGivenNameAndTheBoardPageSendsItsRecord) {
    ASSERT_TRUE(Connect());
    stage.ShowCommunityPage(&community, 2, false, u"Friend");
    CGUIIMEEditBox* to = community.GetIMEEditBox(71345);
    CGUIIMEEditBox* text = community.GetIMEEditBox(71346);
    ASSERT_NE(to, nullptr);
    ASSERT_NE(text, nullptr);
    char16_t name[32] = {};
    to->GetText(name, 32);
    EXPECT_EQ(std::u16string(name), u"Friend");
    EXPECT_TRUE(text->m_bHasFocus) << "the message box takes the focus";
    EXPECT_EQ(text->m_dwTextColor, 0xFF32FA32u);
    EXPECT_EQ(stage.m_bCommunityWindowOpen, 1);
    stage.ShowCommunityPage(&community, 15, false);
    EXPECT_EQ(RequestsUpToMarker(), (std::vector<PeerBytes>{k3050}));
    EXPECT_NE(community.FindControl(71419), nullptr);
}

// The couple page's words over its values stand on that page alone: each with its text from the
// string table, and gone once any other page is shown.
TEST_F(MessengerPages, TheCouplePagesWordsStandOnlyOnTheCouplePage) {
    std::vector<std::pair<int32_t, std::string>> words;
    for (const CouplePageLabel& l : kCouplePageLabels) words.push_back({l.textId, "word " + std::to_string(l.id)});
    const fixture::ScopedTextTables labelTexts(words, {});
    ASSERT_TRUE(labelTexts.Loaded());
    for (int other : {0, 1, 2, 15, 16, 19}) {
        stage.ShowCommunityPage(&community, 12, false);
        for (const CouplePageLabel& l : kCouplePageLabels) {
            const CGUIStatic* word = community.GetStatic(l.id);
            ASSERT_NE(word, nullptr) << l.id;
            EXPECT_TRUE(word->GetVisible()) << l.id;
            const std::string want = "word " + std::to_string(l.id);
            EXPECT_EQ(std::u16string(word->m_szText), std::u16string(want.begin(), want.end()));
        }
        stage.ShowCommunityPage(&community, other, false);
        for (const CouplePageLabel& l : kCouplePageLabels) {
            const CGUIStatic* word = community.GetStatic(l.id);
            EXPECT_TRUE(!word || !word->GetVisible()) << l.id << " stands on page " << other;
        }
    }
}

// The couple page's buttons show the couple feature's two button pictures, the second only for
// a couple of the third status (the first then moves left to make room for it).
TEST_F(MessengerPages, TheCouplePageButtonsTakeTheCouplePicturesAndTheSecondShowsForTheThirdStatus) {
    const std::unique_ptr<jSprite> divorce = fixture::MakeSolidSprite({{60, 20, 0x804060}});
    const std::unique_ptr<jSprite> move = fixture::MakeSolidSprite({{56, 18, 0x604060}});
    ASSERT_TRUE(divorce && move);
    // The couple feature's pictures and status, as the test found them, come back however it ends.
    struct Kept {
        jSprite* sprites[2] = {g_CoupleUI.m_apSprite[CCoupleUI::DivorceButton], g_CoupleUI.m_apSprite[CCoupleUI::MoveButton]};
        int status = g_CoupleUI.m_nCoupleStatus;
        ~Kept() {
            g_CoupleUI.m_apSprite[CCoupleUI::DivorceButton] = sprites[0];
            g_CoupleUI.m_apSprite[CCoupleUI::MoveButton] = sprites[1];
            g_CoupleUI.m_nCoupleStatus = status;
        }
    } kept;
    g_CoupleUI.m_apSprite[CCoupleUI::DivorceButton] = divorce.get();
    g_CoupleUI.m_apSprite[CCoupleUI::MoveButton] = move.get();
    // The third status between others: the page built again takes its second button away.
    const struct {
        int status;
        int divorceX;
        bool moveShown;
    } cases[] = {{0, 200, false}, {3, 160, true}, {2, 200, false}, {1, 200, false}};
    for (const auto& c : cases) {
        g_CoupleUI.m_nCoupleStatus = c.status;
        stage.ShowCommunityPage(&community, 12, false);
        const CGUIButton* first = community.GetButton(71430);
        ASSERT_NE(first, nullptr) << "status " << c.status;
        EXPECT_EQ(first->m_pSprite, divorce.get()) << "status " << c.status;
        EXPECT_EQ(first->m_width, 60) << "status " << c.status;
        EXPECT_EQ(first->m_x, c.divorceX) << "status " << c.status;
        EXPECT_EQ(first->m_y, 346) << "status " << c.status;
        const CGUIButton* second = community.GetButton(71442);
        ASSERT_EQ(second != nullptr, c.moveShown) << "status " << c.status;
        if (second) {
            EXPECT_EQ(second->m_pSprite, move.get());
            EXPECT_EQ(second->m_width, 56);
            EXPECT_EQ(second->m_x, 241);
            EXPECT_EQ(second->m_y, 346);
        }
    }
}

}  // namespace
