// The text list: the item cap, line splitting, text cut, selection by mouse, scrolling, the
// recipe entries and drawing.
#include <cstring>
#include <string>
#include <vector>

#include "gui/CGUIComboBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "gui/CGUIListBox.h"
#include "support/ListBoxFixture.h"
#include "tables/TblRecords.h"

namespace {

// Drives a CGUIListBox through direct calls and raw mouse messages, then checks its rows,
// selection and scroll position. The fixture supplies the lists: MakeList builds one, Fill adds
// rows and Text reads a row back. The main, second and third item stores share one selection index
// and one scroll bar, so a call on one store can show in state that another uses. In the mouse
// tests the rows are 16 pixels high and start at y 100. Only two tests render a frame and read
// pixels.
constexpr uint32_t kWhite = 0xFFFFFFFFu;

class ListBoxTest : public fixture::ListBoxFixture {};

// AddItem holds at most 101 rows: a further one pushes out row 0, and the selection index moves
// down by one so that it stays on the same item.
TEST_F(ListBoxTest, HundredAndSecondItemDropsTheFirstAndMovesSelection) {
    CGUIListBox* l = MakeList(29229);
    // The text is "x" for every row, as to_string never returns an empty string; nData alone tells
    // the rows apart.
    for (int i = 0; i < 101; ++i) ASSERT_EQ(l->AddItem(std::to_string(i).size() ? u"x" : u"", kWhite, i), 0);
    l->m_nSelected = 0;
    EXPECT_EQ(l->AddItem(u"new", kWhite, 101), 0);
    EXPECT_EQ(l->GetSize(), 101);
    // The selected row 0 was the one dropped, so 0 - 1 gives -1, which means no selection.
    EXPECT_EQ(l->m_nSelected, -1);
    EXPECT_EQ(l->GetItem(0)->nData, 1);
    EXPECT_EQ(Text(l, 100), u"new");
    l->m_nSelected = 50;
    l->AddItem(u"newer", kWhite, 102);
    EXPECT_EQ(l->m_nSelected, 49);
    EXPECT_EQ(l->GetSize(), 101);
}

TEST_F(ListBoxTest, NullTextRefused) {
    CGUIListBox* l = MakeList(29229);
    EXPECT_EQ(l->AddItem(nullptr, kWhite, 0), kE_FAIL);
    EXPECT_EQ(l->AddText(nullptr, kWhite, 0), kE_FAIL);
    EXPECT_EQ(l->InsertItem(0, nullptr, kWhite, 0), kE_FAIL);
    EXPECT_EQ(l->GetSize(), 0);
}

TEST_F(ListBoxTest, LongTextKeepsFirst255Characters) {
    CGUIListBox* l = MakeList(29229);
    std::u16string t(300, u'q');
    // Index 254 holds the 255th character, the last one kept; the X at index 255 is the first one
    // cut.
    t[254] = u'E';
    t[255] = u'X';
    l->AddItem(t.c_str(), kWhite, 0);
    EXPECT_EQ(Text(l, 0).size(), 255u);
    EXPECT_EQ(Text(l, 0).back(), u'E');
}

TEST_F(ListBoxTest, AddTextSplitsAtLineFeeds) {
    // A line feed ends a line, it does not separate two: one at the end adds no empty row, while
    // leading or doubled ones do. A carriage return stays in the row's text, and empty text fails
    // without adding a row.
    struct Case {
        const char16_t* text;
        std::vector<std::u16string> lines;
        int32_t result;
    } cases[] = {
        {u"a\nb", {u"a", u"b"}, 0},
        {u"a\n", {u"a"}, 0},
        {u"\n\nx", {u"", u"", u"x"}, 0},
        {u"a\n\nb", {u"a", u"", u"b"}, 0},
        {u"a\r\nb", {u"a\r", u"b"}, 0},
        {u"", {}, kE_FAIL},
    };
    for (const auto& c : cases) {
        CGUIListBox* l = MakeList(29229);
        EXPECT_EQ(l->AddText(c.text, 0xFF00FF00u, 7), c.result);
        // The loop below reads rows by index, so a wrong count has to stop the test here.
        ASSERT_EQ(l->GetSize(), static_cast<int>(c.lines.size()));
        for (size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(Text(l, static_cast<int>(i)), c.lines[i]);
            EXPECT_EQ(l->GetItem(static_cast<int>(i))->dwColor, 0xFF00FF00u);
            EXPECT_EQ(l->GetItem(static_cast<int>(i))->nData, 7);
        }
    }
}

TEST_F(ListBoxTest, AddTextScansAtMost1023Characters) {
    CGUIListBox* l = MakeList(29229);
    std::u16string t(1023, u'a');
    t[1021] = u'\n';
    // This line feed lands at index 1023, one past the scanned range 0-1022. Row 0 comes from the
    // 1021 characters before the first line feed, row 1 is the single character at index 1022, and
    // "beyond" is dropped.
    t += u"\nbeyond";
    l->AddText(t.c_str(), kWhite, 0);
    ASSERT_EQ(l->GetSize(), 2);
    EXPECT_EQ(Text(l, 1), u"a");  // the scan stops before the second line feed
}

TEST_F(ListBoxTest, InsertTextGoesInOrderAtIndex) {
    CGUIListBox* l = MakeList(29229);
    l->AddItem(u"first", kWhite, 0);
    l->AddItem(u"last", kWhite, 0);
    // Each split line goes one index after the line before it; inserting both at index 1 would
    // reverse them.
    l->InsertText(1, u"b\nc", kWhite, 0);
    ASSERT_EQ(l->GetSize(), 4);
    EXPECT_EQ(Text(l, 1), u"b");
    EXPECT_EQ(Text(l, 2), u"c");
    // The list has 4 rows here, so index 5 lies beyond even the position just after the last row.
    EXPECT_EQ(l->InsertItem(5, u"x", kWhite, 0), kE_INVALIDARG);
    EXPECT_EQ(l->InsertItem(-1, u"x", kWhite, 0), kE_INVALIDARG);
    // 200 more rows on top of 4 go well past the 101 at which AddItem starts dropping.
    for (int i = 0; i < 200; ++i) l->InsertItem(0, u"y", kWhite, 0);
    EXPECT_EQ(l->GetSize(), 204);  // no cap on insertion
}

TEST_F(ListBoxTest, RemoveSelectedLastMovesSelection) {
    CGUIListBox* l = MakeList(29229);
    Fill(l, 3);
    l->m_nSelected = 2;
    // Index 2 no longer exists after this, so the selection falls back to the new last row, 1.
    // With a single row the same step gives -1.
    l->RemoveItem(2);
    EXPECT_EQ(l->m_nSelected, 1);
    // An index out of range removes nothing.
    l->RemoveItem(7);
    EXPECT_EQ(l->GetSize(), 2);
    CGUIListBox* one = MakeList(29229);
    Fill(one, 1);
    one->m_nSelected = 0;
    one->RemoveItem(0);
    EXPECT_EQ(one->m_nSelected, -1);
    EXPECT_EQ(one->GetItem(0), nullptr);
}

TEST_F(ListBoxTest, GetSelectedIndexSingleAndMulti) {
    CGUIListBox* l = MakeList(29229);
    Fill(l, 4);
    l->m_nSelected = 2;
    // In single selection -1 returns m_nSelected. The argument -2 returns -1 but leaves the
    // selection alone, unlike GetSelectedIndex2, which clears it.
    EXPECT_EQ(l->GetSelectedIndex(-1), 2);
    EXPECT_EQ(l->GetSelectedIndex(-2), -1);
    EXPECT_EQ(l->m_nSelected, 2);
    // With style 1 the row flags decide and m_nSelected, still 2, is ignored. The argument is the
    // row after which the search starts: -1 finds row 1, 1 finds row 3, and 3 finds no further
    // row.
    l->m_dwStyle = 1;
    l->GetItem(1)->bSelected = l->GetItem(3)->bSelected = true;
    EXPECT_EQ(l->GetSelectedIndex(-1), 1);
    EXPECT_EQ(l->GetSelectedIndex(1), 3);
    EXPECT_EQ(l->GetSelectedIndex(3), -1);
}

TEST_F(ListBoxTest, SelectItemClampsAndMarksInMultiSelection) {
    CGUIListBox* l = MakeList(29229, 1);
    l->SelectItem(3);
    EXPECT_EQ(l->m_nSelected, -1);  // empty list
    Fill(l, 4);
    // Index 9 is clamped to 3, the last of four rows. That row is also flagged and becomes the
    // anchor for later range selection.
    l->SelectItem(9);
    EXPECT_EQ(l->m_nSelected, 3);
    EXPECT_TRUE(l->GetItem(3)->bSelected);
    EXPECT_EQ(l->m_nSelStart, 3);
}

TEST_F(ListBoxTest, PageSizeFromHeightAndTextOffset) {
    CGUIListBox* l = MakeList(25010, 0, 250);
    l->m_nItemHeight = 14;
    l->m_cTextOffsetY = 3;
    l->UpdateRects();
    // 250 / 14 alone gives only 17 rows; with the text offset of 3 added, 253 / 14 gives 18.
    EXPECT_EQ(l->m_ScrollBar.GetPageSize(), 18);
    // The selection area ends at x 284, exactly where the 16-pixel scroll bar begins, so the two
    // neither overlap nor leave a gap.
    EXPECT_EQ(l->m_rcSelection.right, 100 + 200 - 16);
    EXPECT_EQ(l->m_ScrollBar.m_rcBoundingBox.left, 100 + 200 - 16);
}

TEST_F(ListBoxTest, ClickSelectsRowAndOneRowPastThePage) {
    CGUIListBox* l = MakeList(29229, 0, 80);  // page of 5 rows
    Fill(l, 10);
    ASSERT_EQ(l->m_ScrollBar.GetPageSize(), 5);
    // Message 513 is the left button press and 514 its release. The press is 35 pixels below the
    // list's top, and 35 / 16 gives row 2.
    EXPECT_TRUE(l->HandleMouse(513, 110, 100 + 2 * 16 + 3, 0, 0));
    EXPECT_EQ(l->m_nSelected, 2);
    EXPECT_EQ(l->m_nSelStart, 2);
    EXPECT_TRUE(l->m_bDrag);
    l->HandleMouse(514, 110, 140, 0, 0);
    EXPECT_FALSE(l->m_bDrag);
    // Row 5 sits just below the page of rows 0-4; the selection area ends at row 5's top, so
    // reach it with a border-free list one pixel taller.
    l->SetSize(200, 81);
    // The selection area follows the new height only after UpdateRects. The page stays at 81 / 16
    // = 5 rows, but y 180 now lies inside the area, and 80 / 16 gives row 5.
    l->UpdateRects();
    EXPECT_TRUE(l->HandleMouse(513, 110, 100 + 80, 0, 0));
    EXPECT_EQ(l->m_nSelected, 5);
}

TEST_F(ListBoxTest, ShiftPressKeepsAnchorAndSelectsRangeInMultiSelection) {
    CGUIListBox* l = MakeList(29229, 1);
    Fill(l, 8);
    // A plain press and release on row 1 sets the anchor that the Shift press below extends from.
    l->HandleMouse(513, 110, 100 + 1 * 16 + 1, 0, 0);
    l->HandleMouse(514, 110, 100 + 1 * 16 + 1, 0, 0);
    // The fourth argument carries the key flags, 4 for Shift. y 165 is 65 below the top, which is
    // row 4, so rows 1 to 4 are selected and the anchor stays at 1.
    l->HandleMouse(513, 110, 100 + 4 * 16 + 1, 4, 0);
    EXPECT_EQ(l->m_nSelStart, 1);
    EXPECT_EQ(l->m_nSelected, 4);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(l->GetItem(i)->bSelected, i >= 1 && i <= 4) << i;
    // y 197 falls on row 6. Only that row's flag changes; the range selected before it stays.
    l->HandleMouse(513, 110, 100 + 6 * 16 + 1, 8, 0);  // Control toggles one
    EXPECT_TRUE(l->GetItem(6)->bSelected);
    EXPECT_TRUE(l->GetItem(2)->bSelected);
}

TEST_F(ListBoxTest, DragAboveFirstShownRowScrollsUpAndSelectsIt) {
    CGUIListBox* l = MakeList(29229, 0, 80);
    Fill(l, 20);
    l->m_ScrollBar.SetTrackPos(5);
    // The first shown row is 5, so a press on the top row selects item 5. With no release
    // afterwards, the moves below count as a drag.
    l->HandleMouse(513, 110, 100 + 1, 0, 0);
    EXPECT_EQ(l->m_nSelected, 5);
    EXPECT_FALSE(l->HandleMouse(512, 110, 80, 0, 0));  // a full row above the first shown
    EXPECT_EQ(l->m_ScrollBar.GetTrackPos(), 4);
    EXPECT_EQ(l->m_nSelected, 4);
    // The same position sent again scrolls one more row: the list moves by one row per message,
    // whatever the distance above it.
    l->HandleMouse(512, 110, 80, 0, 0);
    EXPECT_EQ(l->m_ScrollBar.GetTrackPos(), 3);
    EXPECT_EQ(l->m_nSelected, 3);
}

TEST_F(ListBoxTest, WheelNotchUpScrollsThreeRowsUp) {
    CGUIListBox* l = MakeList(29229, 0, 80);
    Fill(l, 20);
    l->m_ScrollBar.SetTrackPos(10);
    // The wheel delta sits in the high 16 bits of the argument, with 120 for one notch away from
    // the user; 10 - 3 gives 7.
    EXPECT_TRUE(l->HandleMouse(522, 110, 110, static_cast<uintptr_t>(120) << 16, 0));
    EXPECT_EQ(l->m_ScrollBar.GetTrackPos(), 7);
    // Narrowing -120 to 16 bits first gives 0xFF88, so no sign bits spill above bit 31 when it is
    // shifted.
    EXPECT_TRUE(l->HandleMouse(522, 110, 110, static_cast<uintptr_t>(static_cast<uint16_t>(-120)) << 16, 0));
    EXPECT_EQ(l->m_ScrollBar.GetTrackPos(), 10);
}

TEST_F(ListBoxTest, DisplayOnlyListIgnoresClicks) {
    CGUIListBox* l = MakeList(16056);
    Fill(l, 3);
    // y 101 lies on row 0, so it is the kind of list that refuses the press, not a missed row.
    EXPECT_FALSE(l->HandleMouse(513, 110, 101, 0, 0));
    EXPECT_EQ(l->m_nSelected, -1);
}

TEST_F(ListBoxTest, DrawsRowsWithSelectionInYellow) {
    CGUIListBox* l = MakeList(29229);
    l->AddItem(u"MMMM", 0xFF0000FFu, 0);
    l->AddItem(u"MMMM", 0xFF0000FFu, 0);
    l->m_nSelected = 1;
    RenderFrame();
    // Looks for at least one pixel of exactly this colour in a band 16 lines high and 40 pixels
    // wide, so it does not depend on the shape of the letters.
    auto rowHas = [&](int top, uint16_t colour) {
        for (int y = top; y < top + 16; ++y)
            for (int x = 100; x < 140; ++x)
                if (Px(x, y) == colour) return true;
        return false;
    };
    EXPECT_TRUE(rowHas(100, fixture::Rgb565(0x0000FF)));
    // The unselected row must hold no yellow, which shows that the highlight stays within its own
    // row.
    EXPECT_FALSE(rowHas(100, fixture::Rgb565(0xFFFF00)));
    EXPECT_TRUE(rowHas(116, fixture::Rgb565(0xFFFF00)));
}

// A list whose dialog was dragged away from where it was built: its scroll bar answers the
// mouse and is drawn where the list now is on screen.
TEST_F(ListBoxTest, TheScrollBarOfAMovedDialogAnswersClicksAndDrawsWhereItIs) {
    // These are the colours of frames 0, 3 and 6 of the sprite filled below: 0x404040 plus
    // 0x101010 for each frame. A matching pixel therefore also tells which frame the bar drew for
    // that part.
    constexpr uint32_t kUp = 0x404040, kDown = 0x707070, kThumb = 0xA0A0A0;
    std::vector<fixture::SolidFrame> frames;
    for (uint32_t f = 0; f < 8; ++f) frames.push_back({16, 16, 0x404040u + 0x101010u * f});
    FillGUISprite(190, frames);
    CGUIDialog* d = MakeDialog(29227, 300, 200, 300, 300);
    d->m_nCaptionHeight = 20;
    CGUIListBox* l = nullptr;
    ASSERT_TRUE(d->AddListBox(29229, 10, 20, 200, 160, nullptr, 0, &l));
    l->m_nSBWidth = 16;
    l->m_nItemHeight = 16;
    // The page of 160 / 16 = 10 rows and the place of the bar derive from the two values just set,
    // so they must be computed again.
    l->UpdateRects();
    Fill(l, 30);  // a page of 10 rows out of 30
    // Drag the dialog by its caption 40 right and 50 down.
    MouseMove(350, 205);
    // The press is 5 pixels below the dialog's top, inside its 20-pixel caption; lower down it
    // would not start a move of the dialog.
    Press(350, 205);
    MouseMove(390, 255);
    Release(390, 255);
    Pump();
    // All screen positions below are worked out from this place, so the test stops if the drag did
    // not land here.
    ASSERT_EQ(d->m_x, 340);
    ASSERT_EQ(d->m_y, 250);
    // The list now spans x 350-550 and y 270-430; the bar is its right 16 pixels: the up arrow
    // at y 270-286, the down arrow at 414-430 and a 128-pixel track with a 42-pixel thumb.
    MouseMove(542, 420);
    Click(542, 420);
    Pump();
    EXPECT_EQ(l->m_ScrollBar.GetTrackPos(), 1);
    Click(542, 400);  // the track below the thumb: a page less one row
    Pump();
    // One page less one row is 9, and 1 + 9 gives 10.
    EXPECT_EQ(l->m_ScrollBar.GetTrackPos(), 10);
    // The thumb now starts at 286 + 10 x 86 / 20 = 329; dragged down by 43 it reaches the end.
    Press(542, 335);
    // The thumb can travel 128 - 42 = 86 pixels for 20 positions. Moving 43 from 329 puts its top
    // at 372, which is 286 + 86, the end of the track.
    MouseMove(542, 378);
    Release(542, 378);
    Pump();
    // 20 is the last position: 30 rows less the page of 10.
    EXPECT_EQ(l->m_ScrollBar.GetTrackPos(), 20);
    RenderFrame();
    EXPECT_EQ(Px(542, 275), fixture::Rgb565(kUp));
    EXPECT_EQ(Px(542, 425), fixture::Rgb565(kDown));
    // At the end of the track the thumb covers y 372 to 414, so y 405 shows the thumb and not the
    // track.
    EXPECT_EQ(Px(542, 405), fixture::Rgb565(kThumb));
}

// A recipe record as the table file packs it: seven 32-bit values, one byte, nine id/count
// pairs of five bytes and one further byte.
TB_RECYCLE Recipe(int id) {
    // The writes below reach byte 74, so the record has to be packed to 75 bytes: 28 + 1 + 45 + 1.
    uint8_t raw[sizeof(TB_RECYCLE)] = {};
    for (int v = 0; v < 7; ++v) {
        // Each value differs, so swapped fields would show: id 3 gives 30 to 36.
        const uint32_t value = static_cast<uint32_t>(id * 10 + v);
        std::memcpy(raw + 4 * v, &value, 4);
    }
    raw[28] = 0x7E;
    for (int i = 0; i < 9; ++i) {
        const int32_t mat = 1000 + i;
        // The pairs start at byte 29 and are 5 bytes apart, so the ids are not aligned and must be
        // copied bytewise. The last pair takes bytes 69 to 73, right before the final byte.
        std::memcpy(raw + 29 + 5 * i, &mat, 4);
        raw[29 + 5 * i + 4] = static_cast<uint8_t>(i + 1);
    }
    raw[74] = 0x42;
    TB_RECYCLE r;
    std::memcpy(&r, raw, sizeof r);
    return r;
}

TEST_F(ListBoxTest, RecipeEntriesTakeTheRecordsValues) {
    CGUIListBox* l = MakeList(70759);
    ASSERT_EQ(l->AddList2Item(Recipe(3), 0xFF112233u), 0);
    const RecipeListEntry* e = l->GetList2Item(0);
    ASSERT_NE(e, nullptr);
    for (int v = 0; v < 7; ++v) EXPECT_EQ(e->adwHeader[v], static_cast<uint32_t>(30 + v));
    EXPECT_EQ(e->byHeader8, 0x7E);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(e->nMaterialId[i], 1000 + i);
        EXPECT_EQ(e->nMaterialCount[i], i + 1);
        // A new entry starts with all nine flags off.
        EXPECT_FALSE(e->bEnough[i]);
    }
    EXPECT_EQ(e->nFurther, 0x42);
    EXPECT_EQ(e->dwColor, 0xFF112233u);
    EXPECT_EQ(l->GetList2Item(1), nullptr);
    EXPECT_EQ(l->GetList2Item(-1), nullptr);
}

TEST_F(ListBoxTest, ThirdListCopiesWithOwnColourAndClearedFlags) {
    CGUIListBox* l = MakeList(70759);
    l->AddList2Item(Recipe(1), 0xFF000001u);
    // A copy, so the flags set below do not touch the entry in the second list.
    RecipeListEntry src = *l->GetList2Item(0);
    src.bSelected = true;
    src.bEnough[4] = true;
    // The colour comes from the argument and both kinds of flag are cleared, even though the
    // source has them set; the material ids are carried over.
    ASSERT_EQ(l->AddList3Item(src, 0xFF000003u), 0);
    const RecipeListEntry* e = l->GetList3Item(0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->dwColor, 0xFF000003u);
    EXPECT_FALSE(e->bSelected);
    EXPECT_FALSE(e->bEnough[4]);
    EXPECT_EQ(e->nMaterialId[8], 1008);
    EXPECT_EQ(l->m_ScrollBar.m_nEnd, 1);
}

TEST_F(ListBoxTest, RemoveAllClearsMainAndSecondListButNotThird) {
    CGUIListBox* l = MakeList(70759);
    Fill(l, 2);
    l->AddList2Item(Recipe(1), 0);
    l->AddList3Item(*l->GetList2Item(0), 0);
    l->m_nSelected = 1;
    l->RemoveAllItems();
    EXPECT_EQ(l->GetSize(), 0);
    EXPECT_EQ(l->GetList2Item(0), nullptr);
    EXPECT_NE(l->GetList3Item(0), nullptr);
    // RemoveAllItems resets neither the selection index nor the bar's end, so the index can still
    // be 1 while the main list is empty.
    EXPECT_EQ(l->m_nSelected, 1);
    EXPECT_EQ(l->m_ScrollBar.m_nEnd, 1);
    // The third list is emptied by its own call alone.
    l->ClearList3();
    EXPECT_EQ(l->GetList3Item(0), nullptr);
}

TEST_F(ListBoxTest, SelectedIndex2WithMinusTwoClearsSelection) {
    CGUIListBox* l = MakeList(70759);
    for (int i = 0; i < 3; ++i) l->AddList2Item(Recipe(i), 0);
    l->m_nSelected = 2;
    EXPECT_EQ(l->GetSelectedIndex2(-1), 2);
    // Here -2 also resets m_nSelected, so the order of these two calls matters.
    EXPECT_EQ(l->GetSelectedIndex2(-2), -1);
    EXPECT_EQ(l->m_nSelected, -1);
    l->m_dwStyle = 1;
    l->GetList2Item(1)->bSelected = true;
    EXPECT_EQ(l->GetSelectedIndex2(-1), 1);
    EXPECT_EQ(l->GetSelectedIndex2(1), -1);
    // Nothing was added to the third list, so the search finds no row there even in multi
    // selection.
    EXPECT_EQ(l->GetSelectedIndex3(-1), -1);
}

}  // namespace
