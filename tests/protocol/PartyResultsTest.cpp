// The party's list-window messages end to end through the loopback field server: the result of
// a party request (749), which may end the local player's party or withdraw the invitation
// question, and the second party option (924), applied as a party list of its own origin.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ChatPartyFixture.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/MessageBox.h"
#include "protocol/PartyTable.h"
#include "support/MessageBoxProbe.h"
#include "ui/CGUIListControl.h"
#include "ui/DialogBuild.h"
#include "ui/events/community/PartyOptions.h"

namespace {

using chatfix::Body;
using chatfix::Lines;

// The green lines of the party results (the delivery's money message adds lines of its own).
int GreenLines() {
    // Only red 0 and green 200 are compared, whatever the text says, so a result line that no test
    // expects is counted as well.
    int n = 0;
    for (int i = 0; i < CSystemMsg::kLines; ++i)
        n += g_SystemMsg.m_abUsed[i] && g_SystemMsg.m_anRed[i] == 0 && g_SystemMsg.m_anGreen[i] == 200 ? 1 : 0;
    return n;
}

class PartyResults : public chatfix::ChatPartyTest {
protected:
    // The result values do not follow the order of the text numbers: value 13 shows text 110022
    // and value 15 shows 110023.
    PartyResults()
        : ChatPartyTest({{1010210, "No party"},
                         {110024, "Eleven"},
                         {110025, "Twelve"},
                         {110022, "Thirteen"},
                         {110026, "Fourteen"},
                         {110023, "Fifteen"},
                         {1050054, "Loot free"},
                         {1050055, "Loot basic"},
                         {1050001, "Join?"}}) {}
    void SetUp() override {
        ChatPartyTest::SetUp();
        fixture::ResetMessageBox();
        // This picture is neither of the two looting pictures, so either value of the second
        // option has to replace it.
        ASSERT_TRUE(window.AddButton(50404, 0, 0, DialogSprite(u"btn_expmore.spr"), 0, false));
        for (int id : {50402, 50403}) ASSERT_TRUE(window.AddButton(id, 0, 40, nullptr, 0, false));
        ASSERT_TRUE(community.AddListControl(71338, 20, 82, 295, 244, 4, nullptr, 0, 0));
        ASSERT_TRUE(menu.AddStatic(50408, 0, 0, nullptr, 0, false));
        // The manager works on these fixture members through pointers, so they are removed again
        // in TearDown before they are destroyed.
        for (CGUIDialog* d : {&window, &panel, &community, &menu}) g_GUIManager.m_Dialogs.Add(d);
        g_PartyTable.Reset();
        PartyTable::SetInParty(false);
    }
    void TearDown() override {
        g_GUIManager.m_Dialogs.RemoveAll();
        g_PartyTable.Reset();
        PartyTable::SetInParty(false);
        fixture::ResetMessageBox();
        ChatPartyTest::TearDown();
    }
    // A party of the local player and one other, with the windows of a party shown.
    void InAParty() {
        // The party is written straight into the table and the windows, without a list message.
        // Everything that leaving has to undo gets a value of its own: a status of 9, shown
        // buttons, height 114 and one row in the list.
        g_PartyTable.m_aEntries[0].nIndex = chatfix::kMe;
        g_PartyTable.m_aEntries[1].nIndex = 21;
        g_PartyTable.m_aEntries[1].anStatus[2] = 9;
        PartyTable::SetInParty(true);
        for (CGUIDialog* d : {&window, &menu}) d->SetVisible(true);
        for (int id : {50402, 50403}) window.FindControl(id)->SetVisible(true);
        window.m_height = 114;
        List()->AddItem(u"30", 0xFFFFFFFF, 0, 0);
    }
    CGUIListControl* List() { return static_cast<CGUIListControl*>(community.GetControl(71338, GUI_CONTROL_LISTCONTROL)); }
    // Kind at 12 and value at 16. The kind chooses the family of results, and the value is read
    // within that kind.
    static Body Result(int32_t kind, int32_t value) { return Body(8).Put<int32_t>(12, kind).Put<int32_t>(16, value); }

    CGUIDialog window{50400}, panel{38000}, community{71300}, menu{50407};
};

TEST_F(PartyResults, LeavingThePartyEmptiesTheTableAndFoldsItsWindows) {
    InAParty();
    g_bPartyMenuShown = true;
    // Kind 1 with value 1 ends the local player's party.
    ASSERT_TRUE(Send(749, Result(1, 1)));
    EXPECT_FALSE(PartyTable::InParty());
    // Every entry is checked, not just the two that were filled; the 9 in entry 1 shows that the
    // status goes together with the index.
    for (const PartyEntry& e : g_PartyTable.m_aEntries) {
        EXPECT_EQ(e.nIndex, -1);
        EXPECT_EQ(e.anStatus[2], 0);
    }
    EXPECT_FALSE(window.IsVisible());
    EXPECT_FALSE(menu.IsVisible());
    EXPECT_FALSE(g_bPartyMenuShown) << "the menu's open flag is cleared";
    // A failed EXPECT does not stop the test, and this fixture does not reset the flag, so it is
    // cleared here for the tests that follow.
    g_bPartyMenuShown = false;
    for (int id : {50402, 50403}) EXPECT_FALSE(window.FindControl(id)->m_bVisible) << id;
    EXPECT_EQ(window.m_height, 36);
    EXPECT_EQ(List()->GetSize(), 0);
    EXPECT_FALSE(fixture::MessageBoxShown());
}

TEST_F(PartyResults, OutsideAPartyTheLeaveResultChangesNothing) {
    InAParty();
    // Only the flag is taken away; table, windows and row still look like a party. A result that
    // did not ask the flag first would empty them.
    PartyTable::SetInParty(false);
    ASSERT_TRUE(Send(749, Result(1, 1)));
    EXPECT_EQ(g_PartyTable.m_aEntries[1].nIndex, 21);
    EXPECT_TRUE(window.IsVisible());
    EXPECT_EQ(window.m_height, 114);
    EXPECT_EQ(List()->GetSize(), 1);
    // Other values of kind 1, and other kinds, change nothing either.
    PartyTable::SetInParty(true);
    // The party flag is on again here, so a result that matched kind or value too loosely would
    // really end the party and be noticed.
    for (auto [kind, value] : {std::pair{1, 2}, {3, 1}, {0, 1}}) ASSERT_TRUE(Send(749, Result(kind, value)));
    EXPECT_TRUE(PartyTable::InParty());
    EXPECT_FALSE(fixture::MessageBoxShown());
    EXPECT_EQ(GreenLines(), 0);
}

TEST_F(PartyResults, TheRefusalsShowTheirNoticeOrGreenLine) {
    // Kind 1 with value 0 opens a notice box and needs no party; the refusals of kind 2 below give
    // lines instead.
    ASSERT_TRUE(Send(749, Result(1, 0)));
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"No party");
    const std::pair<int32_t, const char16_t*> lines[] = {
        {11, u"Eleven"}, {12, u"Twelve"}, {13, u"Thirteen"}, {14, u"Fourteen"}, {15, u"Fifteen"}};
    for (const auto& [value, text] : lines) {
        // A fresh set of lines for each value, so a count of 1 belongs to this result alone.
        g_SystemMsg = CSystemMsg();
        ASSERT_TRUE(Send(749, Result(2, value)));
        EXPECT_EQ(Lines(g_SystemMsg, text, 0, 200, 0, 1600), 1) << value;
    }
}

TEST_F(PartyResults, AnyOtherValueOfKind2WithdrawsTheInvitationQuestion) {
    // The box is opened directly with 37502, the number under which an invitation asks, so that no
    // invitation has to be sent first.
    ShowMessageBox(u"Join?", 37502, 0, 0, 0, 0, 0, 0.0f, 0.0f, -1);
    ASSERT_TRUE(g_MessageBoxDialog.IsVisible());
    g_SystemMsg = CSystemMsg();
    // 7 lies outside the values 11 to 15 that have a line, so no green line may appear while the
    // question closes.
    ASSERT_TRUE(Send(749, Result(2, 7)));
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_EQ(GreenLines(), 0);
    // A box of another kind is not the question: it stays.
    ShowMessageBox(u"Other", 31102, 0, 0, 0, 0, 0, 0.0f, 0.0f, -1);
    // The same result again, now with a notice of kind 31102 open. The number of the box decides,
    // not merely that one is shown.
    ASSERT_TRUE(Send(749, Result(2, 7)));
    EXPECT_TRUE(g_MessageBoxDialog.IsVisible());
}

TEST_F(PartyResults, TheSecondOptionIsAppliedAsAPartyListOfItsOwn) {
    // The message carries just one byte, the second option. The item option is put into the kept
    // list beforehand to show that the handler changes that list in place and does not start from
    // an empty one.
    g_PartyTable.m_List.Set<int32_t>(kPartyItemOption, 1);
    ASSERT_TRUE(Send(924, Body(4).Put<uint8_t>(12, 1)));
    EXPECT_EQ(g_PartyTable.m_List.Get<int32_t>(kPartySecondOption), 1);
    EXPECT_EQ(g_PartyTable.m_List.Get<int32_t>(kPartyItemOption), 1) << "the item option stays";
    EXPECT_EQ(window.GetButton(50404)->m_pSprite, DialogSprite(u"btn_LootingBasic.spr"));
    // A white line with life 2000, the same form as the option lines of a full party list.
    EXPECT_EQ(Lines(g_SystemMsg, u"Loot basic", 255, 255, 255, 2000), 1);
    EXPECT_TRUE(window.IsVisible());
    g_SystemMsg = CSystemMsg();
    // Going back to 0 exercises the other picture, and starts from a kept list that holds 1.
    ASSERT_TRUE(Send(924, Body(4).Put<uint8_t>(12, 0)));
    EXPECT_EQ(g_PartyTable.m_List.Get<int32_t>(kPartySecondOption), 0);
    EXPECT_EQ(window.GetButton(50404)->m_pSprite, DialogSprite(u"btn_LootingFree.spr"));
}

}  // namespace
