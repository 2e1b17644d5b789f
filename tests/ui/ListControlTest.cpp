// The list control's model: rows padded to the columns, the messenger pair's shared range,
// selection clamping, removal, the selected index in both styles, columns and the layout.
#include <cstring>

#include "ListControlFixture.h"

namespace {

using fixture::ListControlTest;

// Checks the list control's data and layout by calling its methods directly, with no mouse input.
// Each test builds a list through the fixture, changes its rows, columns or selection, and then
// reads the public fields, above all the end of the scroll range, which most changes to the rows
// must bring up to date. The results of adding and inserting are status codes with 0 for success,
// not row indexes. Several tests write fields by hand to reach a state the methods would not
// produce, so they depend on the list not recomputing those fields in between.
TEST_F(ListControlTest, ARowHoldsOneTextPerColumnAndTextsPastTheColumnsAreRefused) {
    CGUIListControl* l = MakeList(30000, 30001, {40, 40, 40, 40});
    ASSERT_EQ(l->AddItem(u"a", 0xFF102030u, 77, 5), 0);
    ListCtrlItem* it = l->GetItem(0);
    ASSERT_NE(it, nullptr);
    EXPECT_EQ(it->vecText, (std::vector<std::u16string>{u"a", u"", u"", u""}));
    EXPECT_TRUE(it->vecSubText.empty());
    EXPECT_EQ(it->dwColor, 0xFF102030u);
    EXPECT_EQ(it->pData, 77u);
    EXPECT_EQ(it->nFlag, 5);
    EXPECT_FALSE(it->bSelected);

    struct Case {
        int row, column;
        int32_t result;
    };
    // Four columns give valid indexes 0 to 3, and the single row is row 0. An index outside either
    // range, negative ones included, is answered with an error and adds no text.
    for (const Case& c : {Case{0, 3, kS_OK}, Case{0, 4, kE_OUTOFMEMORY}, Case{0, -1, kE_OUTOFMEMORY},
                          Case{1, 0, kE_OUTOFMEMORY}, Case{-1, 0, kE_OUTOFMEMORY}})
        EXPECT_EQ(l->SetItemText(c.row, c.column, u"x"), c.result) << c.row << "," << c.column;
    EXPECT_EQ(it->vecText[3], u"x");
    EXPECT_EQ(l->m_ScrollBar.m_nEnd, 1);

    // With one column (or none) the text stands alone.
    l->m_nColumns = 1;
    l->AddItem(u"b", 0, 0, 0);
    EXPECT_EQ(l->GetItem(1)->vecText.size(), 1u);
}

TEST_F(ListControlTest, AddItemExPadsTextsAndSubTextsTogetherAndKeepsKeyAndState) {
    CGUIListControl* l = MakeList(30000, 71349, {40, 40, 40});
    // The flag 300 doesn't fit in 8 bits, where it would be cut to 300 - 256 = 44, so the check
    // below shows that the full value is kept.
    ASSERT_EQ(l->AddItemEx(u"date", u"subject", 12, 1, 300, 0xFF00FF00u, 9), 0);
    ListCtrlItem* it = l->GetItem(0);
    EXPECT_EQ(it->vecText, (std::vector<std::u16string>{u"date", u"", u""}));
    EXPECT_EQ(it->vecSubText, (std::vector<std::u16string>{u"subject", u"", u""}));
    EXPECT_EQ(it->nKey, 12);
    EXPECT_EQ(it->nState, 1);
    EXPECT_EQ(it->nFlag, 300) << "all 32 bits of the flag";
    EXPECT_EQ(l->m_ScrollBar.m_nEnd, 1);
}

TEST_F(ListControlTest, TheMessengerPairKeepsTheSecondListsRangeAtTheLargerRowCount) {
    CGUIDialog* d = MakeDialog(CGUIListControl::kMessengerDialog, 100, 100, 400, 300);
    CGUIListControl* a = MakeList(d, 14100, {35, 95});
    CGUIListControl* b = MakeList(d, 14102, {35, 95});
    // Both lists exist before the first row is added, because adding to 14100 updates the range of
    // 14102 in the same dialog.
    AddRows(a, {u"1", u"2", u"3"});
    EXPECT_EQ(b->m_ScrollBar.m_nEnd, 3) << "14102's range follows 14100's three rows";
    EXPECT_EQ(a->m_ScrollBar.m_nEnd, 1) << "14100's own range is left as it was";
    AddRows(b, {u"x"});
    EXPECT_EQ(b->m_ScrollBar.m_nEnd, 3) << "the larger count of the pair";
    // The second list now has 1 + 3 = 4 rows against three in the first, so its range grows to 4.
    AddRows(b, {u"y", u"z", u"w"});
    EXPECT_EQ(b->m_ScrollBar.m_nEnd, 4);
    // AddItemEx has no special case.
    a->AddItemEx(u"e", u"", 0, 0, 0, 0, 0);
    EXPECT_EQ(a->m_ScrollBar.m_nEnd, 4);
    EXPECT_EQ(b->m_ScrollBar.m_nEnd, 4);
}

TEST_F(ListControlTest, SelectItemClampsToTheRowsAndTheSameRowChangesNothing) {
    CGUIListControl* l = MakeList(30000, 30001, {100}, 200, 44);  // a page of two rows
    l->SelectItem(1);
    EXPECT_EQ(l->m_nSelected, -1) << "no effect on an empty list";
    AddRows(l, {u"a", u"b", u"c"});
    struct Case {
        int index, selected;
    };
    // With three rows the valid indexes are 0 to 2, so -5 becomes 0 and 10 becomes 2. The start of
    // the selection moves along with the selected row.
    for (const Case& c : {Case{-5, 0}, Case{10, 2}, Case{1, 1}}) {
        l->SelectItem(c.index);
        EXPECT_EQ(l->m_nSelected, c.selected) << c.index;
        EXPECT_EQ(l->m_nSelStart, c.selected);
    }
    // A page of two rows shows row 2 as its last one when the scroll position is 2 - 2 + 1 = 1.
    l->SelectItem(2);
    EXPECT_EQ(l->m_ScrollBar.GetTrackPos(), 1) << "row 2 brought into view";
    // The position and the start are set to values that a full SelectItem(2) would change, so
    // finding them untouched shows that the call stopped at the equal index.
    l->m_ScrollBar.SetTrackPos(0);
    l->m_nSelStart = 0;
    l->SelectItem(2);
    EXPECT_EQ(l->m_ScrollBar.GetTrackPos(), 0) << "the same row again: no scrolling";
    EXPECT_EQ(l->m_nSelStart, 0);

    // Multi-selection marks the row.
    CGUIListControl* m = MakeList(30002, 30003, {100}, 200, 110, CGUIListControl::kMultiSelection);
    AddRows(m, {u"a", u"b"});
    m->SelectItem(1);
    EXPECT_TRUE(m->GetItem(1)->bSelected);
    EXPECT_FALSE(m->GetItem(0)->bSelected);
}

TEST_F(ListControlTest, RemovingRowsPullsTheSelectionBackAndRemoveAllKeepsIt) {
    CGUIListControl* l = MakeList(30000, 30001, {100});
    AddRows(l, {u"a", u"b", u"c"});
    l->m_nSelected = 2;
    // The selected last row goes, so the selection steps back from 2 to 1, the new last row.
    // Removing row 7 or -1 afterwards has no effect.
    l->RemoveItem(2);
    EXPECT_EQ(l->m_nSelected, 1);
    EXPECT_EQ(l->m_ScrollBar.m_nEnd, 2);
    l->RemoveItem(7);
    l->RemoveItem(-1);
    EXPECT_EQ(l->GetSize(), 2);
    l->RemoveItem(0);
    l->RemoveItem(0);
    EXPECT_EQ(l->m_nSelected, -1) << "the only row gone";

    AddRows(l, {u"a", u"b", u"c"});
    l->m_nSelected = 2;
    l->m_nSelStart = 1;
    // The rows and their storage go, but the selection stays at 2 and points at no row.
    // GetSelectedIndex still reports it, so a caller has to check GetItem for null. The range of
    // an empty list ends at 1, not 0.
    l->RemoveAllItems();
    EXPECT_EQ(l->GetSize(), 0);
    EXPECT_EQ(l->m_Items.GetCapacity(), 0);
    EXPECT_EQ(l->m_nSelected, 2) << "kept";
    EXPECT_EQ(l->m_nSelStart, 1);
    EXPECT_EQ(l->GetSelectedIndex(-1), 2);
    EXPECT_EQ(l->GetItem(l->GetSelectedIndex(-1)), nullptr);
    EXPECT_EQ(l->m_ScrollBar.m_nStart, 0);
    EXPECT_EQ(l->m_ScrollBar.m_nEnd, 1);
}

TEST_F(ListControlTest, TheSelectedIndexInBothStyles) {
    CGUIListControl* single = MakeList(30000, 30001, {100});
    AddRows(single, {u"a", u"b", u"c"});
    single->m_nSelected = 1;
    // A start below -1 finds nothing in either style. In the single style any other start is
    // ignored and the selected row is returned.
    EXPECT_EQ(single->GetSelectedIndex(-2), -1);
    EXPECT_EQ(single->GetSelectedIndex(-1), 1);
    EXPECT_EQ(single->GetSelectedIndex(5), 1);

    CGUIListControl* multi = MakeList(30002, 30003, {100}, 200, 110, CGUIListControl::kMultiSelection);
    AddRows(multi, {u"a", u"b", u"c", u"d"});
    multi->GetItem(1)->bSelected = multi->GetItem(3)->bSelected = true;
    EXPECT_EQ(multi->GetSelectedIndex(-2), -1);
    // In the multi style the search begins after the given index, so passing each result back in
    // walks the marks: -1 gives 1, 1 gives 3, and 3 gives -1, which ends the walk.
    EXPECT_EQ(multi->GetSelectedIndex(-1), 1);
    EXPECT_EQ(multi->GetSelectedIndex(1), 3);
    EXPECT_EQ(multi->GetSelectedIndex(3), -1);

    // The selected row itself, by the same rule.
    EXPECT_EQ(single->GetSelectedItem(-1), single->GetItem(1));
    EXPECT_EQ(multi->GetSelectedItem(-1), multi->GetItem(1));
    EXPECT_EQ(multi->GetSelectedItem(1), multi->GetItem(3));
    EXPECT_EQ(multi->GetSelectedItem(3), nullptr);
    single->m_nSelected = 7;  // past the rows
    EXPECT_EQ(single->GetSelectedItem(-1), nullptr);
}

TEST_F(ListControlTest, ColumnWidthsExistOnlyForTheColumnsSetUp) {
    CGUIListControl* l = MakeList(30000, 30001, {35, 95});
    EXPECT_TRUE(l->SetColumnWidth(1, 50));
    EXPECT_FALSE(l->SetColumnWidth(2, 10));
    EXPECT_FALSE(l->SetColumnWidth(-1, 10));
    EXPECT_EQ(l->m_ColumnWidths, (std::vector<int32_t>{35, 50}));
    EXPECT_EQ(l->ColumnX(0), 0);
    // A column starts where the widths before it end: 35 + 50 = 85.
    EXPECT_EQ(l->ColumnX(2), 85);
    EXPECT_EQ(l->ColumnX(5), 85) << "a column past the vector adds nothing";
    // A negative count is accepted and treated as no columns, which empties the widths.
    EXPECT_TRUE(l->SetColumnCount(-3));
    EXPECT_TRUE(l->m_ColumnWidths.empty());
}

TEST_F(ListControlTest, AddListControlBuildsAKeptVisibleListOfTheColumns) {
    CGUIDialog* d = MakeDialog(30000, 100, 100, 400, 300);
    jSprite* s = Sprite({{4, 4, 0x102030}});
    CGUIListControl* l = nullptr;
    // Called directly and not through MakeList, which would overwrite several fields after the
    // list is built. The -1 in the three row fields means no row.
    ASSERT_TRUE(d->AddListControl(30001, 10, 20, 200, 110, 3, s, 99, 1, &l));
    EXPECT_EQ(l->m_nType, GUI_CONTROL_LISTCONTROL);
    EXPECT_EQ(l->m_nID, 30001);
    EXPECT_EQ(l->m_x, 10);
    EXPECT_EQ(l->m_width, 200);
    EXPECT_EQ(l->m_height, 110);
    EXPECT_EQ(l->m_nColumns, 3);
    EXPECT_EQ(l->m_ColumnWidths.size(), 3u);
    EXPECT_EQ(l->m_dwStyle, 1u);
    EXPECT_EQ(l->m_pSprite, s);
    EXPECT_TRUE(l->m_bKeep);
    EXPECT_TRUE(l->m_bVisible);
    EXPECT_TRUE(l->m_ScrollBar.m_bVisible);
    EXPECT_EQ(l->m_nSelected, -1);
    EXPECT_EQ(l->m_nClickedRow, -1);
    EXPECT_EQ(l->m_nMarkedRow, -1);
    EXPECT_EQ(d->GetControl(30001, GUI_CONTROL_LISTCONTROL), l);
}

TEST_F(ListControlTest, UpdateRectsPlacesTheAreasAndThePageOfRows) {
    CGUIListControl* l = MakeList(30000, 30001, {100});
    // With a border of 1 and a scroll bar of 16, the selection area runs from 110 + 1 = 111 to 310
    // - 16 - 1 = 293. The margin of 10 narrows the text area to 121 up to 283.
    l->m_nBorder = 1;
    l->UpdateRects();
    // Bounding box (110, 120)-(310, 230).
    EXPECT_EQ(l->m_rcSelection.left, 111);
    EXPECT_EQ(l->m_rcSelection.top, 121);
    EXPECT_EQ(l->m_rcSelection.right, 310 - 16 - 1);
    EXPECT_EQ(l->m_rcSelection.bottom, 229);
    EXPECT_EQ(l->m_rcText.left, 121);
    EXPECT_EQ(l->m_rcText.right, 310 - 16 - 1 - 10);
    EXPECT_EQ(l->m_ScrollBar.m_rcBoundingBox.left, 310 - 16);
    EXPECT_EQ(l->m_ScrollBar.m_rcBoundingBox.top, 120);
    EXPECT_EQ(l->m_ScrollBar.m_height, 110);
    EXPECT_EQ(l->m_ScrollBar.GetPageSize(), (110 + 2) / 22);
    // The height changes too, so a recomputed page would differ: (300 + 2) / 22 is 13. Keeping 5
    // shows that the division is skipped for a row height of 0.
    l->m_nItemHeight = 0;
    l->m_height = 300;
    l->UpdateRects();
    EXPECT_EQ(l->m_ScrollBar.GetPageSize(), 5) << "row height 0 leaves the page as it was";
}

TEST_F(ListControlTest, RankEntriesAreCopiedWithTerminatedNamesAndClearedPerArray) {
    CGUIListControl* l = MakeList(71081, 71082, {100});
    ListCtrlRankEntry e;
    e.nRank = 3;
    // The name is filled to its last byte, and the stored copy must still end: 19 letters remain
    // and the terminator takes the place after them.
    std::memset(e.szName[0], 'q', sizeof e.szName[0]);  // no terminator
    std::strcpy(e.szName[5], "Ann");
    e.nValue1 = -4;
    e.nSeconds = 3661;
    ASSERT_EQ(l->AddRankEntryA(e), 0);
    ASSERT_EQ(l->AddRankEntryA(e), 0);
    ASSERT_EQ(l->AddRankEntryB(e), 0);
    // The first array holds two entries and the second one, and the range ends at 1 because the
    // second was appended to last.
    EXPECT_EQ(l->m_ScrollBar.m_nEnd, 1) << "the range of the array appended to";
    ListCtrlRankEntry* got = l->GetRankEntryA(1);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(std::strlen(got->szName[0]), 19u);
    EXPECT_STREQ(got->szName[5], "Ann");
    EXPECT_EQ(got->nRank, 3);
    EXPECT_EQ(got->nValue1, -4);
    EXPECT_EQ(got->nSeconds, 3661);
    EXPECT_EQ(l->GetRankEntryA(2), nullptr);
    EXPECT_EQ(l->GetRankEntryB(-1), nullptr);
    l->ClearRankA();
    EXPECT_EQ(l->m_RankA.GetSize(), 0);
    EXPECT_EQ(l->m_RankB.GetSize(), 1);
    EXPECT_EQ(l->m_ScrollBar.m_nEnd, 1);
}

TEST_F(ListControlTest, InsertItemPlacesABareRowAndRefusesAnIndexOutside) {
    CGUIListControl* l = MakeList(30000, 30001, {50, 50});
    AddRows(l, {u"a", u"c"});
    EXPECT_EQ(l->InsertItem(1, u"b", 0xFF0000FFu, 4), 0);
    EXPECT_EQ(l->GetItem(1)->vecText, (std::vector<std::u16string>{u"b"})) << "no padding";
    EXPECT_EQ(l->GetItem(2)->vecText[0], u"c");
    EXPECT_EQ(l->InsertItem(-1, u"x", 0, 0), kE_INVALIDARG);
    // With three rows an index from 0 to 3 is accepted, where 3 appends at the end; 4 would leave
    // a gap and is refused.
    EXPECT_EQ(l->InsertItem(4, u"x", 0, 0), kE_INVALIDARG);
    EXPECT_EQ(l->InsertItem(3, u"d", 0, 0), 0);
    EXPECT_EQ(l->m_ScrollBar.m_nEnd, 4);
}

}  // namespace
