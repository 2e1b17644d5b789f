// The operations the dialog handlers share: the inventory tab switch on both inventory views,
// the item count of page 4, the removal of a saved warp point, the pairing test and the copy of
// a character-select server entry.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ui/events/SharedHandlerOps.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIRadioButton.h"
#include "scenes/MyCharSelect.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedGameDialog.h"
#include "ui/events/SharedHandlerOps.h"

namespace {

// The tests call the shared operations directly and check the global state they change: the
// inventory view's radios and scroll bar, the item pages, the saved places, the pair of player ids
// and the server table. Dialogs are built per test by a small helper whose callback counts events.
// The fixture puts the plain globals back to their empty values before and after a test, since the
// operations take no state of their own as arguments.
int g_nEvents = 0;
void CountEvent(int, int, CGUIControl*) { ++g_nEvents; }

// An inventory view: the five tab radios and the grid of six rows.
struct InventoryView {
    // Starts with tab 11001 checked and the others clear. The callback is set last, so adding the
    // controls cannot raise the event count.
    explicit InventoryView(int id) : dialog(id, 100, 100) {
        for (int r = 11001; r <= 11005; ++r) dialog->AddRadioButton(r, 1, 0, 0, nullptr, 0, true, r == 11001);
        dialog->AddInvenListBox(11007, 15, 40, 37, 37, 6, 6, &grid);
        dialog->SetCallback(CountEvent);
    }
    bool Checked(int id) { return dialog->GetRadioButton(id)->GetChecked(); }
    fixture::ScopedGameDialog dialog;
    CGUIInvenListBox* grid = nullptr;
};

class SharedHandlerOps : public ::testing::Test {
protected:
    void SetUp() override {
        g_nEvents = 0;
        fixture::ResetMyInfoState();
        g_SavedWarpPoints = SavedWarpPoints{};
        // The value -1 marks a missing id. Zero would not do, because 0 counts as a real id in the
        // pairing test.
        g_anMiniGamePlayers[0] = g_anMiniGamePlayers[1] = -1;
    }
    void TearDown() override {
        fixture::ResetMyInfoState();
        g_SavedWarpPoints = SavedWarpPoints{};
        g_anMiniGamePlayers[0] = g_anMiniGamePlayers[1] = -1;
        // The copy test writes straight into the global table, so the entry has to be wiped for
        // later tests.
        std::memset(g_MyCharSelect.m_aServerTable, 0, sizeof g_MyCharSelect.m_aServerTable);
    }
    // Every number follows from the theme, so a moved entry can be recognised: theme 2 gives stage
    // 3, x 20 and y 40. The name is copied without a terminator and therefore relies on zeros
    // already standing behind it. The count is left alone, so callers set nCount themselves.
    static void SetPlace(int i, int16_t theme, const std::u16string& name) {
        g_SavedWarpPoints.anTheme[i] = theme;
        g_SavedWarpPoints.anStage[i] = static_cast<int16_t>(theme + 1);
        g_SavedWarpPoints.anX[i] = static_cast<int16_t>(theme * 10);
        g_SavedWarpPoints.anY[i] = static_cast<int16_t>(theme * 20);
        name.copy(g_SavedWarpPoints.aszName[i], name.size());
    }
};

// Below eight, one row is added to the stored value: 3 gives 4 and an end of 10, 7 gives 8 and an
// end of 14. From eight on the value stays at 8, so 8 and 20 also end at 14.
TEST_F(SharedHandlerOps, ATabSwitchRangesTheGridByTheExtraRowsPlusOneBelowEight) {
    InventoryView inv(11000);
    ASSERT_NE(inv.grid, nullptr);
    struct Case {
        int radio;
        int32_t extra;  // as stored for the radio's page
        int end;        // of the grid's range: six visible rows and the extra ones
    } cases[] = {{11005, 8, 6 + 8}, {11005, 7, 6 + 8}, {11002, 0, 6 + 1}, {11003, 3, 6 + 4},
                 {11004, 0xFF, 6 + 0},    // a stored -1
                 {11001, 20, 6 + 8}};     // more than eight scrolls no further than eight
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radio);
        // The radio id gives the page index: 11005 writes element 4.
        inv.grid->m_anTabExtraRows[c.radio - 11001] = c.extra;
        // A wide range and a moved position are set first, so the reset to the first row can be
        // seen in each case.
        inv.grid->m_ScrollBar.SetTrackRange(0, 40);
        inv.grid->m_ScrollBar.SetTrackPos(5);
        SelectInventoryTab(c.radio);
        for (int r = 11001; r <= 11005; ++r) EXPECT_EQ(inv.Checked(r), r == c.radio) << r;
        EXPECT_EQ(inv.grid->m_ScrollBar.m_nStart, 0);
        EXPECT_EQ(inv.grid->m_ScrollBar.m_nEnd, c.end);
        EXPECT_EQ(inv.grid->m_ScrollBar.GetTrackPos(), 0) << "back to the first row";
    }
    EXPECT_EQ(g_nEvents, 0) << "the radios change without events";
}

TEST_F(SharedHandlerOps, TheInventoryBesideAnotherWindowFollowsOnlyWhileShown) {
    InventoryView inv(11000);
    InventoryView beside(70712);
    inv.grid->m_anTabExtraRows[2] = 5;
    beside.grid->m_anTabExtraRows[2] = 5;
    beside.dialog->SetVisible(false);
    SelectInventoryTab(11003);
    EXPECT_TRUE(beside.Checked(11001)) << "a hidden second view keeps its tab";
    beside.dialog->SetVisible(true);
    SelectInventoryTab(11003);
    EXPECT_TRUE(beside.Checked(11003));
    EXPECT_FALSE(beside.Checked(11001));
    // The second view takes the stored 5 as it is and ends at 11, while the main inventory adds
    // its one row and ends at 12.
    EXPECT_EQ(beside.grid->m_ScrollBar.m_nEnd, 6 + 5) << "no extra row there";
    EXPECT_EQ(inv.grid->m_ScrollBar.m_nEnd, 6 + 5 + 1);
}

// The main inventory decides whether a switch happens at all; without it the second view is not
// switched on its own.
TEST_F(SharedHandlerOps, WithoutTheInventoryTheSwitchDoesNothing) {
    InventoryView beside(70712);
    SelectInventoryTab(11004);
    EXPECT_TRUE(beside.Checked(11001));
}

TEST_F(SharedHandlerOps, OnlyPageFourIsCounted) {
    // Pages count from 1 and the array from 0, so page 4 is element 3.
    auto& page4 = g_MyInfoState.m_aInven[3];
    // Three stacks in distant slots, 3 + 47 + 1 = 51, show that the whole page is added up and the
    // search does not stop at the first hit.
    page4[0].nItemID = 8980034, page4[0].sCount = 3;
    page4[40].nItemID = 8980034, page4[40].sCount = 47;
    page4[71].nItemID = 8980034, page4[71].sCount = 1;
    page4[5].nItemID = 8980035, page4[5].sCount = 9;
    // The same id on page 3 must stay out of the sum, and asking for page 3 itself also gives 0.
    g_MyInfoState.m_aInven[2][0].nItemID = 8980034, g_MyInfoState.m_aInven[2][0].sCount = 100;
    EXPECT_EQ(CountItemInPage(8980034, 4), 51);
    EXPECT_EQ(CountItemInPage(8980035, 4), 9);
    EXPECT_EQ(CountItemInPage(8980036, 4), 0);
    EXPECT_EQ(CountItemInPage(8980034, 3), 0);
    EXPECT_EQ(CountItemInPage(-1, 4), 0);
    EXPECT_EQ(CountItemInPage(8980034, -4), 0);
}

TEST_F(SharedHandlerOps, RemovingAPlaceMovesTheLaterOnesUpAndClearsTheLast) {
    SetPlace(0, 1, u"harbour");
    SetPlace(1, 2, u"market");
    SetPlace(2, 3, u"tower");
    g_SavedWarpPoints.nCount = 3;
    RemoveSavedWarpPoint(0);
    EXPECT_EQ(g_SavedWarpPoints.nCount, 2);
    EXPECT_EQ(g_SavedWarpPoints.anTheme[0], 2);
    EXPECT_EQ(g_SavedWarpPoints.anStage[0], 3);
    EXPECT_EQ(g_SavedWarpPoints.anX[0], 20);
    EXPECT_EQ(g_SavedWarpPoints.anY[0], 40);
    EXPECT_EQ(std::u16string(g_SavedWarpPoints.aszName[0]), u"market");
    EXPECT_EQ(std::u16string(g_SavedWarpPoints.aszName[1]), u"tower");
    // A freed entry has theme and stage -1, coordinates 0 and an empty name.
    EXPECT_EQ(g_SavedWarpPoints.anTheme[2], -1);
    EXPECT_EQ(g_SavedWarpPoints.anStage[2], -1);
    EXPECT_EQ(g_SavedWarpPoints.anX[2], 0);
    EXPECT_EQ(g_SavedWarpPoints.anY[2], 0);
    EXPECT_EQ(g_SavedWarpPoints.aszName[2][0], u'\0');
    // The last place only clears itself.
    SetPlace(2, 9, u"cave");
    // The removal has lowered the count to 2 and SetPlace does not raise it, so it is set by hand
    // to make index 2 valid again.
    g_SavedWarpPoints.nCount = 3;
    RemoveSavedWarpPoint(2);
    EXPECT_EQ(g_SavedWarpPoints.nCount, 2);
    EXPECT_EQ(std::u16string(g_SavedWarpPoints.aszName[0]), u"market");
    EXPECT_EQ(std::u16string(g_SavedWarpPoints.aszName[1]), u"tower");
    EXPECT_EQ(g_SavedWarpPoints.anTheme[2], -1);
    EXPECT_EQ(g_SavedWarpPoints.aszName[2][0], u'\0');
}

TEST_F(SharedHandlerOps, ARemovalOutsideTheListOrFromAnEmptyOneChangesNothing) {
    SetPlace(0, 1, u"harbour");
    g_SavedWarpPoints.nCount = 1;
    // Index 3 lies past the single entry, and 65535 is what -1 becomes in an unsigned 16-bit
    // value.
    for (int index : {3, -1, 65535}) {
        RemoveSavedWarpPoint(index);
        EXPECT_EQ(g_SavedWarpPoints.nCount, 1) << index;
        EXPECT_EQ(std::u16string(g_SavedWarpPoints.aszName[0]), u"harbour") << index;
    }
    RemoveSavedWarpPoint(0);
    EXPECT_EQ(g_SavedWarpPoints.nCount, 0);
    RemoveSavedWarpPoint(0);
    EXPECT_EQ(g_SavedWarpPoints.nCount, 0) << "the count never goes below 0";
}

TEST_F(SharedHandlerOps, APairIsSetOnlyWithBothIds) {
    EXPECT_FALSE(IsPairSet());
    g_anMiniGamePlayers[0] = 12;
    EXPECT_FALSE(IsPairSet());
    // Zero is a valid id, so the pair is complete here; only -1 on either side breaks it.
    g_anMiniGamePlayers[1] = 0;
    EXPECT_TRUE(IsPairSet());
    g_anMiniGamePlayers[0] = -1;
    EXPECT_FALSE(IsPairSet());
}

TEST_F(SharedHandlerOps, AServerEntryIsCopiedWholeAndOnlyFromInsideTheTable) {
    // The last valid entry: group 11 and index 17 are accepted, while group 12 and index 18 are
    // refused below.
    _CHANNEL_INFO& src = g_MyCharSelect.m_aServerTable[11][17];
    src.dwUsers = 420, src.wPort = 16200, src.byState = 1, src.wCapacity = 900;
    std::strcpy(src.szAddress, "127.0.0.9");
    _CHANNEL_INFO out{};
    ASSERT_TRUE(CopyServerEntry(11, 17, out));
    EXPECT_EQ(std::memcmp(&out, &src, sizeof out), 0);
    // Kept to show that a refused copy leaves the caller's entry byte for byte as it was.
    const _CHANNEL_INFO before = out;
    for (auto [group, index] : {std::pair{12, 0}, std::pair{0, 18}, std::pair{-1, 0}, std::pair{0, -1}}) {
        EXPECT_FALSE(CopyServerEntry(group, index, out)) << group << "," << index;
        EXPECT_EQ(std::memcmp(&out, &before, sizeof out), 0);
    }
}

}  // namespace
