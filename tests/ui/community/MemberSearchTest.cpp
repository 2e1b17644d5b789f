// The member search and mentor pages clicked: a search without a condition, the reset that
// refills the dependent combo and withdraws only an applied player, the fee ratios and their
// request, leaving the mentor with the player's own name and the graduate list.
#include "CommunitySession.h"
#include "support/ScopedTextTables.h"
#include "data/AreaNumber.h"
#include "platform/FileSystem.h"
#include "core/CharacterName.h"
#include "gui/CGUIComboBox.h"

namespace {

using fixture::Bytes;

// Clicks the search, reset, fee and mentor buttons on a window built for the test and compares the
// records that reach the messenger byte by byte. The handlers read their input from the window's
// combos and lists and from global state, so the tests fill both with old values first and then
// check what was cleared. Some actions depend on an earlier answer or on the page that is open;
// those tests try the action before and after that condition holds.
class MemberSearch : public fixture::CommunitySession {
protected:
    void SetUp() override {
        CommunitySession::SetUp();
        window = Window(71300, 0, 0, 500, 400);
    }
    // Item values count up from 0 in the order given, so a value equals its index. The check is an
    // EXPECT because an ASSERT cannot be used in a function that returns a value.
    CGUIComboBox* ComboOf(CGUIDialog* d, int id, std::initializer_list<const char16_t*> items, int y) {
        CGUIComboBox* c = nullptr;
        EXPECT_TRUE(d->AddComboBox(id, 10, y, 100, 20, nullptr, 0, 0, &c));
        int k = 0;
        for (const char16_t* t : items) c->AddItem(k++, t);
        return c;
    }
    CGUIDialog* window = nullptr;
};

TEST_F(MemberSearch, ASearchWithoutAConditionSendsMinusOneAndEmptiesTheResults) {
    CGUIListControl* results = ListOf(window, 71455, 4, true);
    results->AddItem(u"old", 0xFFFFFFFF, 0, 0);
    // Old results are planted in the list, in an entry and in the index table, so that the search
    // has something to clear in each.
    std::memcpy(g_SearchResults.aEntries[3].szName, "Zed", 3);
    g_SearchResults.anIndex[3] = 5;
    ClickOn(ButtonOf(window, 71451, 10, 346));
    const std::vector<Bytes> sent = Records(3802, 1);
    ASSERT_EQ(sent.size(), 1u);
    Bytes want = Record(3802, 8);
    // The condition is a 32-bit value at byte 4. Minus one means that none was given, which
    // differs from the 0 sent for all places.
    Put32(want, 4, -1);
    EXPECT_EQ(sent[0], want);
    EXPECT_EQ(results->GetSize(), 0);
    EXPECT_EQ(g_SearchResults.aEntries[3].szName[0], '\0');
    // An emptied entry is not all zeros: its status bytes go to 255 and its links to -1, and the
    // index table is set to -1 as well.
    EXPECT_EQ(g_SearchResults.aEntries[3].abStatus[6], 255);
    EXPECT_EQ(g_SearchResults.aEntries[3].anLink[1], -1);
    EXPECT_EQ(g_SearchResults.anIndex[3], -1);
    // A hidden window searches nothing.
    window->SetVisible(false);
    // Called directly, since a hidden window offers no button to click. The count stays at the one
    // record of the first search.
    SearchMembers();
    EXPECT_EQ(RecordsSettled(3802).size(), 1u);
}

// A fixed group with the all-places entry is its number 1-4; any other pair names no region
// record (the client has none) and is 0, as is a pair with an empty text.
TEST_F(MemberSearch, AGroupAndEntryHaveTheirAreaNumber) {
    // The group texts run in step with the area numbers: 1050948 gives 1, 1050949 gives 2, and
    // 1050951, three further on, gives 4.
    fixture::ScopedTextTables texts{{{1050948, "East"}, {1050949, "West"}, {1050951, "Isles"}, {1050901, "All"}}, {}};
    ASSERT_TRUE(texts.Loaded());
    const struct {
        const char16_t *group, *entry;
        int32_t number;
    } cases[] = {{u"East", u"All", 1}, {u"West", u"All", 2}, {u"Isles", u"All", 4}, {u"All", u"All", 0},
                 {u"West", u"s1", 0},  {u"south", u"s1", 0}, {u"", u"All", 0},    {u"West", u"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(GetAreaNumber(c.group, c.entry), c.number) << plat::fs::PathToUtf8(c.group) << " " << plat::fs::PathToUtf8(c.entry);
}

// The search view's only places are all places, with the area number 0.
TEST_F(MemberSearch, ASearchForAllPlacesSendsAreaNumberZero) {
    fixture::ScopedTextTables texts{{{1050901, "All"}}, {}};
    ASSERT_TRUE(texts.Loaded());
    // Both combos have to hold a choice; without them the search above sent -1.
    ComboOf(window, 71460, {u"All"}, 200)->SetSelectedByIndex(0);
    ComboOf(window, 71461, {u"All"}, 230)->SetSelectedByIndex(0);
    ClickOn(ButtonOf(window, 71451, 10, 346));
    const std::vector<Bytes> sent = Records(3802, 1);
    ASSERT_EQ(sent.size(), 1u);
    Bytes want = Record(3802, 8);
    Put32(want, 4, 0);
    EXPECT_EQ(sent[0], want);
}

TEST_F(MemberSearch, AResetRefillsTheDependentComboAndWithdrawsOnlyAnAppliedPlayer) {
    fixture::ScopedTextTables texts{{{1050901, "All"}}, {}};
    ASSERT_TRUE(texts.Loaded());
    CGUIComboBox* first = ComboOf(window, 71460, {u"All", u"north", u"south"}, 200);
    CGUIComboBox* second = ComboOf(window, 71461, {u"s1", u"s2"}, 230);
    // The last entry is chosen so that the reset to index 0 can be seen, and the second combo
    // starts with two items that have to go.
    first->SetSelectedByIndex(2);
    CGUIButton* reset = ButtonOf(window, 71452, 10, 346);
    ClickOn(reset);
    EXPECT_EQ(first->m_nSelected, 0);
    // The second combo follows the first one's new choice: all places, the one item.
    ASSERT_EQ(second->GetNumItems(), 1);
    EXPECT_EQ(std::u16string(second->GetItem(0)->szText), u"All");
    // The player has not applied to anything yet, so the reset changes the combos but sends no
    // withdrawal.
    EXPECT_TRUE(RecordsSettled(3806).empty());

    // The messenger's answer 3805 (result 0): the player has applied to an entry.
    Bytes applied = Record(3805, 8);
    ASSERT_TRUE(messenger.SendRecord(applied));
    // The second click must wait for this flag. Clicked before the answer is handled, the reset
    // would still treat the player as not applied.
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_CommunityValues.bPageFlagB; }, 5000));
    ClickOn(reset);
    const std::vector<Bytes> renewed = Records(3806, 1);
    ASSERT_EQ(renewed.size(), 1u);
    Bytes want = Record(3806, 8);
    // The withdrawal carries a 1 at byte 4.
    Put32(want, 4, 1);
    EXPECT_EQ(renewed[0], want);
}

TEST_F(MemberSearch, TheFeeRatiosAreZeroToFivePercentAndTheChosenOneIsSent) {
    CGUIDialog* fee = Window(71580, 520, 0, 200, 160);
    // Hidden first, so that its being visible after the click is the click's doing.
    fee->SetVisible(false);
    ClickOn(ButtonOf(window, 71579, 357, 153));
    ASSERT_TRUE(fee->IsVisible());
    CGUIComboBox* ratios = fee->GetComboBox(71582);
    ASSERT_NE(ratios, nullptr);
    ASSERT_EQ(ratios->GetNumItems(), kFeeRatios);
    // Entry i reads as i percent, so the index of the choice is also the ratio.
    for (int i = 0; i < kFeeRatios; ++i) {
        const std::string want = std::to_string(i) + "%";
        EXPECT_EQ(std::u16string(ratios->GetItem(i)->szText), std::u16string(want.begin(), want.end()));
    }
    ratios->SetSelectedByIndex(3);
    CGUIButton* ok = fee->GetButton(71583);
    ASSERT_NE(ok, nullptr);
    // The button needs an area that the mouse can hit, and the rectangles are updated so that the
    // new size counts for the click that follows.
    ok->SetSize(40, 20);
    fee->UpdateRects();
    ClickOn(ok);
    const std::vector<Bytes> sent = Records(3925, 1);
    ASSERT_EQ(sent.size(), 1u);
    Bytes want = Record(3925, 6);
    // The choice is sent as a 32-bit value at byte 2, here 3 for the entry 3%.
    Put32(want, 2, 3);
    EXPECT_EQ(sent[0], want);
    EXPECT_FALSE(fee->IsVisible());
}

TEST_F(MemberSearch, LeavingTheMentorSendsTheOwnNameOnlyFromTheMentorPage) {
    const std::u16string me = GetCharacterName();
    // The window has no static 71552 yet, so the call has to return without sending. The test then
    // adds that control and goes on to the answer.
    LeaveMentor();
    EXPECT_TRUE(RecordsSettled(3930).empty()) << "no mentor page: nothing";
    StaticOf(window, 71552, u"");
    Answer(71577, 71578);
    const std::vector<Bytes> sent = Records(3930, 1);
    ASSERT_EQ(sent.size(), 1u);
    Bytes want = Record(3930, 26);
    const std::string narrow(me.begin(), me.end());
    // The name field is 24 bytes, which with the opcode makes 26. Cutting at 23 characters leaves
    // room for the terminator.
    PutText(want, 2, narrow.substr(0, 23));
    EXPECT_EQ(sent[0], want);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

TEST_F(MemberSearch, TheGraduateListReplacesTheFollowersAndTheirButtons) {
    CGUIListControl* followers = ListOf(window, 71560, 5, true);
    followers->AddItem(u"f", 0xFFFFFFFF, 0, 0);
    CGUIListControl* graduates = ListOf(window, 71567, 5, false);
    // Three pixels per id give each button its own x: 71561 stands at 10 and 71576 at 55. They may
    // overlap, as only their visibility is checked and none of them is clicked.
    for (int id : {71561, 71568, 71573, 71576}) ButtonOf(window, id, 10 + (id - 71561) * 3, 300);
    ClickOn(ButtonOf(window, 71566, 80, 154));
    EXPECT_FALSE(followers->GetVisible());
    // The followers' list is emptied as well as hidden, so its old row cannot come back when it is
    // shown again.
    EXPECT_EQ(followers->GetSize(), 0);
    EXPECT_TRUE(graduates->GetVisible());
    for (int id : {71561, 71568, 71573, 71576}) EXPECT_FALSE(window->FindControl(id)->GetVisible()) << id;
    const std::vector<Bytes> sent = Records(3923, 1);
    ASSERT_EQ(sent.size(), 1u);
    Bytes want = Record(3923, 6);
    // The request carries a 2 at byte 2.
    Put32(want, 2, 2);
    EXPECT_EQ(sent[0], want);
}

}  // namespace
