// The party messages end to end through the loopback field server: the invitation's refusals
// and its question box, the answer to our own invitation, the party lists with their option
// buttons, member list, panel height and the table the UDP client reads, the member status and
// the two ends of a party.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ChatPartyFixture.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/MessageBox.h"
#include "net/CUdpClient.h"
#include "net/CUserData.h"
#include "protocol/CGembleSystem.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/PartyTable.h"
#include "stage/MyStage.h"
#include "stage/MyStageTimers.h"
#include "support/MessageBoxProbe.h"
#include "ui/CGUIListControl.h"
#include "ui/DialogBuild.h"
#include "ui/events/community/PartyOptions.h"

namespace {

using chatfix::Body;
using chatfix::Bytes;
using chatfix::kMe;
using chatfix::Lines;

// One member entry of a party list.
struct Member {
    // The entry's index comes first; PartyList writes -1 there for an entry that no member fills,
    // so a real member needs a non-negative index.
    int32_t index;
    int16_t level;
    std::string name, second;
    // Four status values, sent as 32-bit numbers; the table keeps them as anStatus in the same
    // order.
    int32_t status[4];
    uint16_t port;
    uint8_t address1[4], address2[4];
    uint8_t job[4];
};

// Builds the body of a party list. Put and Text take offsets from the start of the message, whose
// body begins at 12, while b.bytes is indexed from the start of the body; that is why the raw
// copies subtract 12. An entry takes 80 bytes, so entry 1 starts at message offset 92 and at body
// byte 80. The body must hold kPartyEntries entries, which is 480 bytes for six of them.
Body PartyList(size_t bodyBytes, const std::vector<Member>& members, int32_t itemOption = 0, int32_t second = 0) {
    Body b(bodyBytes);
    for (int i = 0; i < kPartyEntries; ++i) {
        const size_t at = 12 + 80 * static_cast<size_t>(i);
        // Entries are marked empty first, with index -1 and 255 in the four job bytes, and the
        // members then overwrite the front ones. Without this pass an unused entry would not carry
        // the -1 that the tests expect in the table.
        b.Put<int32_t>(at, -1);
        for (int k = 0; k < 4; ++k) b.bytes[at - 12 + 74 + k] = 255;
    }
    for (size_t i = 0; i < members.size(); ++i) {
        const Member& m = members[i];
        const size_t at = 12 + 80 * i;
        // Offsets within an entry: index 0, level 4, name 6, status 28 to 43, port 44, the two
        // addresses 46 and 50, second text 54, job bytes 74 to 77.
        b.Put<int32_t>(at, m.index).Put<int16_t>(at + 4, m.level).Text(at + 6, m.name).Text(at + 54, m.second);
        for (int k = 0; k < 4; ++k) b.Put<int32_t>(at + 28 + 4 * k, m.status[k]);
        b.Put<uint16_t>(at + 44, m.port);
        std::memcpy(&b.bytes[at - 12 + 46], m.address1, 4);
        std::memcpy(&b.bytes[at - 12 + 50], m.address2, 4);
        std::memcpy(&b.bytes[at - 12 + 74], m.job, 4);
    }
    // The two options follow the six entries: 12 + 480 = 492 and then 496. A 480-byte body, as
    // sent with 158, ends before them, so writing them there would run past its end.
    if (bodyBytes >= 488) b.Put<int32_t>(492, itemOption).Put<int32_t>(496, second);
    return b;
}

// The local player's entry. Its addresses and status are filled in so that a test can see them
// being left out of the table.
const Member kLeader{kMe, 30, "Me", "home", {1, 2, 3, 4}, 0x2823, {10, 0, 0, 7}, {192, 168, 0, 7}, {1, 0, 0, 0}};
const Member kFriend{21, 44, "Friend", "away", {900, 800, 700, 600}, 0x3412, {203, 0, 113, 9}, {10, 1, 2, 3}, {2, 1, 0, 0}};
const Member kThird{22, 12, "Third", "", {5, 6, 7, 8}, 0x1111, {198, 51, 100, 4}, {10, 9, 9, 9}, {255, 255, 255, 255}};

class PartyMessages : public chatfix::ChatPartyTest {
protected:
    // The texts the messages look up by number. Those with %s get a name put in, so "Join %s?"
    // becomes "Join Friend?".
    PartyMessages()
        : ChatPartyTest({{1050001, "Join %s?"},
                         {1050038, "%s said no"},
                         {1050016, "Joined"},
                         {1050040, "In a duel"},
                         {1050988, "Restricted"},
                         {1140085, "Busy with %s"},
                         {1140301, "the wheel"},
                         {1050004, "Items shared"},
                         {1050005, "Items each"},
                         {1050054, "Loot free"},
                         {1050055, "Loot basic"},
                         {1050017, "Party over"},
                         {1050014, "Removed"}}) {}
    void SetUp() override {
        ChatPartyTest::SetUp();
        // The arrange steps of the refusal cases are plain function pointers and cannot capture
        // the fixture, so they reach this test's wheel through a static pointer.
        s_pWheel = &wheel;
        // Both option buttons start with the same picture, which for 50404 is neither of its two
        // looting pictures, so the first applied list visibly changes it.
        for (int id : {50401, 50404}) ASSERT_TRUE(window.AddButton(id, 0, 0, DialogSprite(u"btn_expmore.spr"), 0, false));
        for (int id : {50402, 50403}) ASSERT_TRUE(window.AddButton(id, 0, 40, nullptr, 0, false));
        ASSERT_TRUE(community.AddListControl(71338, 20, 82, 295, 244, 4, nullptr, 0, 0));
        // The unfolded height. The end of a party must bring it down to 36, so it has to start at
        // another value.
        window.m_height = 114;
        // Hidden at the start, so that a window found visible later was shown by the message under
        // test.
        for (CGUIDialog* d : {&window, &panel, &menu}) d->SetVisible(false);
        // The messages find their windows through the global manager. It is given pointers to
        // members of this fixture, so TearDown has to take them out before the fixture is
        // destroyed.
        for (CGUIDialog* d : {&window, &panel, &community, &menu}) g_GUIManager.m_Dialogs.Add(d);
        ASSERT_TRUE(menu.AddStatic(50408, 0, 0, nullptr, 0, false));
        ResetPartyState();
        // Six characters and the terminating zero at two bytes each make the 14 bytes.
        std::memcpy(g_UserData[21].m_wszName, u"Friend", 14);
    }
    void TearDown() override {
        g_GUIManager.m_Dialogs.RemoveAll();
        ResetPartyState();
        ChatPartyTest::TearDown();
    }
    // The program-wide values the party messages read and write.
    static void ResetPartyState() {
        // These values outlive a single test, so they are reset both before and after it; a
        // leftover party flag or duel flag would change what the next test's messages do.
        g_PartyTable.Reset();
        PartyTable::SetInParty(false);
        g_MyStage.m_bDuel = 0;
        g_CommunityValues = CommunityValues{};
        // The dialog has to be hidden while the pointer still leads to it; clearing the pointer
        // first would leave the wheel's dialog shown.
        if (g_pGembleSystem) g_pGembleSystem->Dialog().SetVisible(false);
        g_pGembleSystem = nullptr;
        // -1 is the value the tests read as no countdown running.
        g_nMsgBoxAutoCountdown = -1;
        g_bPartyMenuShown = false;
        for (int i : {21, 22}) g_UserData[i].Reset();
    }
    CGUIListControl* Members() { return static_cast<CGUIListControl*>(community.GetControl(71338, GUI_CONTROL_LISTCONTROL)); }
    CGUIControl* Button(int id) { return window.FindControl(id); }
    // An invitation of 24 bytes: the inviter's index at 12 and the name from 16 on, which leaves
    // 20 bytes for the name and its end.
    static Body Invite(int32_t index, const std::string& name) { return Body(24).Put<int32_t>(12, index).Text(16, name); }

    CGUIDialog window{50400}, panel{38000}, community{71300}, menu{50407};
    // The gamble wheel that a case shows; the fixture's own, set while the test runs.
    CGembleSystem wheel;
    static inline CGembleSystem* s_pWheel = nullptr;
};

TEST_F(PartyMessages, AnInvitationIsRefusedWhileDuelingRestrictedOrGambling) {
    // Each case sets one reason to refuse and names the red line it must give. The gamble line is
    // put together from two texts: "Busy with %s" and "the wheel".
    struct Case {
        const char* what;
        void (*arrange)();
        std::u16string line;
    } const cases[] = {
        {"duel", [] { g_MyStage.m_bDuel = 1; }, u"In a duel"},
        {"first restriction", [] { g_CommunityValues.bPageFlagA = true; }, u"Restricted"},
        {"second restriction", [] { g_CommunityValues.bPageFlagB = true; }, u"Restricted"},
        {"gamble", [] { g_pGembleSystem = s_pWheel, s_pWheel->Dialog().SetVisible(true); }, u"Busy with the wheel"},
    };
    // An arrange step only switches its own reason on, so the reasons of the case before are
    // cleared here; otherwise the duel would still answer for the restriction.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_MyStage.m_bDuel = 0;
        g_CommunityValues = CommunityValues{};
        if (g_pGembleSystem) g_pGembleSystem->Dialog().SetVisible(false);
        g_pGembleSystem = nullptr;
        g_SystemMsg = CSystemMsg();
        fixture::ResetMessageBox();
        // A marker that differs from the inviter's index 21. An accepted invitation would replace
        // it with 21, so finding 5 afterwards shows that the refusal came before anything was
        // stored.
        g_PartyTable.m_nPendingInvitee = 5;
        c.arrange();
        ASSERT_TRUE(Send(155, Invite(21, "")));
        EXPECT_EQ(Lines(g_SystemMsg, c.line, 255, 0, 0, 1600), 1);
        EXPECT_FALSE(fixture::MessageBoxShown());
        EXPECT_EQ(g_PartyTable.m_nPendingInvitee, 5);
        EXPECT_EQ(g_nMsgBoxAutoCountdown, -1);
    }
}

TEST_F(PartyMessages, AnInvitationAsksWithTheInvitersNameAndWaitsForItsAnswer) {
    // The name comes from the user data when the index leads to a known user: index 21 carries
    // "Other" but asks with "Friend". Index -1 has no such user, so the carried "Stranger" is
    // used.
    struct Case {
        int32_t index;
        std::string carried;
        std::u16string question;
    } const cases[] = {{21, "Other", u"Join Friend?"}, {-1, "Stranger", u"Join Stranger?"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        fixture::ResetMessageBox();
        ASSERT_TRUE(Send(155, Invite(c.index, c.carried)));
        EXPECT_TRUE(fixture::MessageBoxShows(37502));
        EXPECT_EQ(fixture::MessageBoxText(), c.question);
        // The question runs on a countdown that starts at 400, while a refused invitation leaves
        // it at -1.
        EXPECT_EQ(g_nMsgBoxAutoCountdown, 400);
        CGUIControl* yes = g_MessageBoxDialog.FindControl(37004);
        ASSERT_NE(yes, nullptr);
        // The button carries the inviter's index in its extra value, and the same index is kept as
        // pending in the table.
        EXPECT_EQ(yes->m_nExtraValue, c.index);
        EXPECT_EQ(g_PartyTable.m_nPendingInvitee, c.index);
    }
}

TEST_F(PartyMessages, WithoutAMapNothingOfThePartyIsApplied) {
    // Both messages go out with the map gone. The list would otherwise set the party flag, fill
    // entry 0 with the local player and show the window, so the checks below cover each of these
    // effects.
    project->m_pMap = nullptr;
    ASSERT_TRUE(SendAll({fixture::GamePacket(155, Invite(21, "").bytes),
                         fixture::GamePacket(157, PartyList(488, {kLeader, kFriend}).bytes)}));
    EXPECT_FALSE(fixture::MessageBoxShown());
    EXPECT_FALSE(PartyTable::InParty());
    EXPECT_EQ(g_PartyTable.m_aEntries[0].nIndex, -1);
    EXPECT_FALSE(window.IsVisible());
}

TEST_F(PartyMessages, TheAnswerToOurInvitationFillsTheFirstFreeEntryOrSaysNo) {
    g_PartyTable.m_aEntries[0].nIndex = kMe;
    // Free entries are given different negative numbers here. Entry 1 with -7 is the first free
    // one and takes invitee 21; entry 3 with -2 ends as -1, so the answer also brings the other
    // free entries to the usual mark.
    g_PartyTable.m_aEntries[1].nIndex = -7;
    g_PartyTable.m_aEntries[3].nIndex = -2;
    g_PartyTable.m_nPendingInvitee = 21;
    // Result 1 is the acceptance. The message holds no index, so the new member is the pending
    // invitee, which is why that has to be set before and is -1 afterwards.
    ASSERT_TRUE(Send(156, Body(4).Put<int32_t>(12, 1)));
    const int32_t expected[] = {kMe, 21, -1, -1, -1, -1};
    for (int i = 0; i < kPartyEntries; ++i) EXPECT_EQ(g_PartyTable.m_aEntries[i].nIndex, expected[i]) << i;
    EXPECT_EQ(g_PartyTable.m_nPendingInvitee, -1);
    EXPECT_EQ(Lines(g_SystemMsg, u"Joined", 255, 50, 50, 1800), 1);

    g_PartyTable.m_nPendingInvitee = 21;
    // Result 0 is the refusal: a box instead of a line, with the name of the pending invitee taken
    // from the user data. The pending index is used up here as well.
    ASSERT_TRUE(Send(156, Body(4).Put<int32_t>(12, 0)));
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"Friend said no");
    EXPECT_EQ(g_PartyTable.m_nPendingInvitee, -1);

    // Another result changes nothing.
    g_PartyTable.m_nPendingInvitee = 22;
    // The line and the box of the two answers above are cleared, or they would be taken for an
    // effect of result 2.
    g_SystemMsg = CSystemMsg();
    fixture::ResetMessageBox();
    ASSERT_TRUE(Send(156, Body(4).Put<int32_t>(12, 2)));
    EXPECT_EQ(g_PartyTable.m_nPendingInvitee, 22);
    EXPECT_EQ(Lines(g_SystemMsg, u"Joined", 255, 50, 50, 1800), 0);
    EXPECT_FALSE(fixture::MessageBoxShown());
}

TEST_F(PartyMessages, APartyListFillsTheTableTheMemberListAndThePanel) {
    g_PartyTable.m_nPendingInvitee = 21;
    // Three members with the local player in front. The list also has both options, with the item
    // option 1 and the second option 0.
    ASSERT_TRUE(Send(157, PartyList(488, {kLeader, kFriend, kThird}, 1, 0)));
    EXPECT_TRUE(PartyTable::InParty());
    EXPECT_TRUE(window.IsVisible());
    EXPECT_TRUE(panel.IsVisible());
    // The panel has 48 for each member other than the local player: three members give 2 x 48 =
    // 96, and the list of two further down gives 48.
    EXPECT_EQ(panel.m_height, 96) << "two other members";
    // The local player's entry is at the front, which makes them leader and drops the pending
    // invitee.
    EXPECT_EQ(g_PartyTable.m_nPendingInvitee, -1) << "we lead";
    EXPECT_TRUE(g_PartyTable.LeaderIsMe());
    const PartyEntry& f = g_PartyTable.m_aEntries[1];
    EXPECT_EQ(f.nIndex, 21);
    EXPECT_EQ(f.wLevel, 44);
    EXPECT_EQ(std::u16string(f.szName), u"Friend");
    EXPECT_EQ(f.anStatus[0], 900);
    EXPECT_EQ(f.anStatus[3], 600);
    // The port is kept as it was sent, with no swap of its two bytes.
    EXPECT_EQ(f.wPort, 0x3412);
    EXPECT_STREQ(f.szAddress1, "203.0.113.9");
    EXPECT_STREQ(f.szAddress2, "10.1.2.3");
    // The local player's own entry keeps no addresses or status of the list.
    EXPECT_STREQ(g_PartyTable.m_aEntries[0].szAddress1, "");
    // The list carried status 1 to 4 for this entry, yet the table still has the zero of its
    // reset.
    EXPECT_EQ(g_PartyTable.m_aEntries[0].anStatus[0], 0);
    EXPECT_EQ(g_PartyTable.m_aEntries[3].nIndex, -1);
    CGUIListControl* rows = Members();
    ASSERT_EQ(rows->GetSize(), 3);
    // The row's columns are the level as text, the name and the entry's second text.
    EXPECT_EQ(rows->GetItem(1)->vecText[0], u"44");
    EXPECT_EQ(rows->GetItem(1)->vecText[1], u"Friend");
    EXPECT_EQ(rows->GetItem(1)->vecText[2], u"away");
    // What the UDP client reads of it: the members in table order.
    UdpPartyMember m;
    // The client is asked by position, not by user index: position 1 is the friend. Its public
    // address comes from the first address of the entry, and its port is unchanged.
    ASSERT_TRUE(g_UdpField.partyMember(1, &m));
    EXPECT_EQ(m.nIndex, 21);
    EXPECT_STREQ(m.szPublicIP, "203.0.113.9");
    EXPECT_EQ(m.wPortNet, 0x3412);
    EXPECT_TRUE(g_PartyTable.IsMember(22));
    EXPECT_FALSE(g_PartyTable.IsMember(23));

    // A list whose local entry is not at the front keeps the pending invitee; the list alone
    // (158) refills the same table.
    g_PartyTable.m_nPendingInvitee = 30;
    // The friend is now in front, so the local player no longer leads and the pending 30 stays.
    ASSERT_TRUE(Send(158, PartyList(480, {kFriend, kLeader})));
    EXPECT_EQ(g_PartyTable.m_nPendingInvitee, 30);
    EXPECT_FALSE(g_PartyTable.LeaderIsMe());
    EXPECT_EQ(panel.m_height, 48);
    EXPECT_EQ(Members()->GetSize(), 2);
    // The list before had a third member in this entry; the shorter list has to clear it and not
    // only write the entries it fills.
    EXPECT_EQ(g_PartyTable.m_aEntries[2].nIndex, -1);
}

TEST_F(PartyMessages, AMemberMovingUpTakesTheStageValuesOfTheNextSlot) {
    ASSERT_TRUE(Send(157, PartyList(488, {kLeader, kFriend, kThird})));
    // The stage values are no part of the list message. They live only in the table, so they must
    // be moved along when a member changes its entry.
    g_PartyTable.m_aEntries[1].anStageValue[0] = 11;
    g_PartyTable.m_aEntries[2].anStageValue[0] = 22;
    g_PartyTable.m_aEntries[2].anStageValue[1] = 23;
    // With the friend gone, the third member moves from entry 2 to entry 1. Values 22 and 23 come
    // along and replace the 11 that belonged to the friend.
    ASSERT_TRUE(Send(157, PartyList(488, {kLeader, kThird})));
    EXPECT_EQ(g_PartyTable.m_aEntries[1].nIndex, 22);
    EXPECT_EQ(g_PartyTable.m_aEntries[1].anStageValue[0], 22);
    EXPECT_EQ(g_PartyTable.m_aEntries[1].anStageValue[1], 23);
}

TEST_F(PartyMessages, TheOptionButtonsShowTheirPictureAndSayWhenItChanges) {
    // The origin decides which option counts: 157 applies both, 418 only the item option, 924 only
    // the second one and 158 neither. The cases build on each other, since the buttons keep their
    // pictures from case to case, so their order matters. Values other than 0 and 1, as in the
    // last case, change nothing.
    struct Case {
        int origin;
        int32_t item, second;
        bool windowShown;
        std::vector<std::u16string> lines;
        const char16_t* itemPicture;    // null: unchanged from before
        const char16_t* secondPicture;
    } const cases[] = {
        {157, 1, 0, false, {u"Items shared", u"Loot free"}, u"btn_expshare.spr", u"btn_LootingFree.spr"},
        {157, 1, 0, true, {}, u"btn_expshare.spr", u"btn_LootingFree.spr"},
        {418, 0, 1, true, {u"Items each"}, u"btn_expmore.spr", u"btn_LootingFree.spr"},
        {924, 1, 1, true, {u"Loot basic"}, u"btn_expmore.spr", u"btn_LootingBasic.spr"},
        {158, 1, 0, true, {}, u"btn_expmore.spr", u"btn_LootingBasic.spr"},
        {157, 2, -1, true, {}, u"btn_expmore.spr", u"btn_LootingBasic.spr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.origin);
        g_SystemMsg = CSystemMsg();
        window.SetVisible(c.windowShown);
        // The list is applied directly and not sent, because the origin is an argument of
        // ApplyPartyList. The 488 bytes go in behind the 12 bytes of the header.
        PKT_PARTY_LIST list;
        list.Init();
        std::memcpy(list.Data() + 12, PartyList(488, {kLeader}, c.item, c.second).bytes.data(), 488);
        ApplyPartyList(list, c.origin);
        std::vector<std::u16string> lines;
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (g_SystemMsg.m_abUsed[i]) {
                lines.push_back(g_SystemMsg.GetText(i));
                // White, as 3 x 255 = 765.
                EXPECT_EQ(g_SystemMsg.m_anRed[i] + g_SystemMsg.m_anGreen[i] + g_SystemMsg.m_anBlue[i], 765);
                EXPECT_EQ(g_SystemMsg.GetLife(i), 2000);
            }
        // Two lines may be added in one step. Sorting both sides keeps the test from depending on
        // which line slot each one got.
        std::sort(lines.begin(), lines.end());
        std::vector<std::u16string> expected = c.lines;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(lines, expected);
        // The sprites are compared as such and not by name, so this relies on DialogSprite giving
        // the same sprite for the same name each time.
        EXPECT_EQ(Button(50401)->m_pSprite, DialogSprite(c.itemPicture));
        EXPECT_EQ(Button(50404)->m_pSprite, DialogSprite(c.secondPicture));
    }
}

TEST_F(PartyMessages, AMembersStatusNeedsThePartyAndItsPartyMemberByte) {
    ASSERT_TRUE(Send(157, PartyList(488, {kLeader, kFriend})));
    // Three conditions must hold together: being in a party, a set byte in the member's user data
    // and an entry with that index. The last case has the first two, but 22 is not in the list, so
    // the friend's entry must stay untouched.
    struct Case {
        bool inParty;
        uint8_t memberByte;
        int32_t index;
        bool applied;
    } const cases[] = {{true, 1, 21, true}, {true, 0, 21, false}, {false, 1, 21, false}, {true, 1, 22, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " byte " + std::to_string(c.memberByte));
        PartyTable::SetInParty(c.inParty);
        g_UserData[c.index].m_bFlag = c.memberByte;
        // Set back to 0 each time, so the 3 of the applied case cannot pass for a result of a
        // later one.
        g_PartyTable.m_aEntries[1].anStatus[2] = 0;
        // The index at 12 is followed by the four values from 16 on; the third of them, 3, is the
        // one checked in anStatus[2].
        ASSERT_TRUE(Send(161, Body(20).Put<int32_t>(12, c.index).Put<int32_t>(16, 1).Put<int32_t>(20, 2)
                                  .Put<int32_t>(24, 3).Put<int32_t>(28, 4)));
        EXPECT_EQ(g_PartyTable.m_aEntries[1].anStatus[2], c.applied ? 3 : 0);
    }
}

TEST_F(PartyMessages, ThePartyEndsOnlyWhileThereIsOneAndRemovalClosesTheMenu) {
    // Both messages end the party in the same way and differ in their line; only 162 also closes
    // the menu and clears its open flag.
    struct Case {
        uint16_t id;
        std::u16string line;
        int menuResets;
    } const cases[] = {{160, u"Party over", 0}, {162, u"Removed", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        g_SystemMsg = CSystemMsg();
        g_bPartyMenuShown = true;
        // Not in a party: nothing at all.
        window.SetVisible(true);
        // Neither message carries a body. In the second round the party is already over because
        // 160 ended it, so this check holds there too.
        ASSERT_TRUE(Send(c.id, Body(0)));
        EXPECT_EQ(Lines(g_SystemMsg, c.line, 255, 50, 50, 1800), 0);
        EXPECT_TRUE(g_bPartyMenuShown);
        EXPECT_TRUE(window.IsVisible());

        ASSERT_TRUE(Send(157, PartyList(488, {kLeader, kFriend})));
        // The state of an open party is set by hand: a shown button, the full height and an open
        // menu, so that every fold-up step has something to undo.
        Button(50402)->SetVisible(true);
        window.m_height = 114;
        menu.SetVisible(true);
        // The list just sent adds option lines of its own, so the lines start afresh before the
        // end is sent.
        g_SystemMsg = CSystemMsg();
        ASSERT_TRUE(Send(c.id, Body(0)));
        EXPECT_FALSE(PartyTable::InParty());
        EXPECT_FALSE(window.IsVisible());
        EXPECT_FALSE(panel.IsVisible());
        EXPECT_FALSE(Button(50402)->GetVisible());
        EXPECT_EQ(window.m_height, 36);
        EXPECT_EQ(Members()->GetSize(), 0);
        // The raw list is kept beside the entries and must be emptied with them; this is the index
        // of its second entry, where the friend was.
        EXPECT_EQ(g_PartyTable.m_List.Get<int32_t>(12 + 80), -1) << "the kept list is empty again";
        EXPECT_EQ(g_PartyTable.m_List.Data()[12 + 74], 255);
        EXPECT_EQ(Lines(g_SystemMsg, c.line, 255, 50, 50, 1800), 1);
        EXPECT_EQ(g_bPartyMenuShown, c.menuResets == 0) << "the menu's open flag goes with it";
        EXPECT_EQ(menu.IsVisible(), c.menuResets == 0);
        UdpPartyMember m;
        EXPECT_FALSE(g_UdpField.partyMember(0, &m)) << "no party for the UDP client";
    }
}

}  // namespace
