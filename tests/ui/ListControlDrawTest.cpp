// The list control's drawing, read back from the device's back buffer: letter colours, ranking
// names fitted to 115 pixels, the messenger pair drawn from one scroll bar, the channel panel
// and icons, the controls beside rows, row backgrounds and the scroll bar's height rule.
#include <cstdio>
#include <cstring>
#include <string>

#include "support/GameListFixture.h"
#include "ListControlFixture.h"
#include "media/text/FontSlots.h"
#include "core/Edition.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUICheckBox.h"
#include "media/device/jSprite.h"
#include "protocol/MessengerCommunity.h"
#include "scenes/CMyChapter.h"
#include "core/ChannelState.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "support/FntWriter.h"
#include "support/ScopedTextTables.h"

namespace {

// The tests change globals that outlive them, so the fixture puts the font paths back and clears
// the channel, scene and letter state before the base class tears down. The channel sprite belongs
// to a test body, so its pointer must not stay behind.
class ListControlDraw : public fixture::ListControlTest {
protected:
    void TearDown() override {
        std::memcpy(g_aBitmapFontPath, m_savedFonts, sizeof m_savedFonts);
        g_pChannelStateSprite = nullptr;
        g_nScene = 0;
        std::memset(g_MyCharSelect.m_aServerTable, 0, sizeof g_MyCharSelect.m_aServerTable);
        for (int box = 0; box < MyStage::kLetterBoxes; ++box) g_MyStage.ClearLetterBox(box);
        ListControlTest::TearDown();
    }
    void SetUp() override {
        ListControlTest::SetUp();
        // Copied after the base set-up, so the paths restored later are the ones that set-up left.
        // The byte count is that of the member, which has to match the global table's layout.
        std::memcpy(m_savedFonts, g_aBitmapFontPath, sizeof m_savedFonts);
    }
    // Text reaches the back buffer with 5, 6 and 5 bits of its colour.
    static uint16_t Text565(uint32_t rgb) {
        // For example 0x1C6BE3 gives red 3, green 26 and blue 28, packed as 0x1B5C. The masks drop
        // an alpha byte if there is one.
        return static_cast<uint16_t>((((rgb >> 19) & 0x1F) << 11) | (((rgb >> 10) & 0x3F) << 5) | ((rgb >> 3) & 0x1F));
    }
    // The right and bottom edges are exclusive. Only exact matches count, so pixels blended with
    // the background are missed, and tests of text ask for more than zero instead of a fixed
    // number.
    int Count(int x0, int y0, int x1, int y1, uint32_t rgb) const {
        const uint16_t want = Text565(rgb);
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += Px(x, y) == want;
        return n;
    }
    // The columns from the leftmost to the rightmost pixel of the colour in a band (-1 none).
    int Extent(int y0, int y1, uint32_t rgb) const {
        // The whole screen width is searched and gaps between letters are included, so anything
        // else of this colour in the band would widen the result.
        const uint16_t want = Text565(rgb);
        int lo = kW, hi = -1;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < kW; ++x)
                if (Px(x, y) == want) lo = std::min(lo, x), hi = std::max(hi, x);
        return hi < 0 ? -1 : hi - lo + 1;
    }
    char m_savedFonts[kFontSlots][kFontNameBytes] = {};
};

// The columns are 60, 80 and 60 wide, so they start at 0, 60 and 140 from the text's left edge.
// The fourth argument of AddItemEx tells the rows apart: 0 is unread, 1 is read.
TEST_F(ListControlDraw, LettersFromTheNamedSenderAndUnreadLettersHaveTheirColoursAndColumnTwoIsNeverDrawn) {
    fixture::ScopedTextTables texts{fixture::NumberedTexts({100010}), {}};
    CGUIListControl* l = MakeList(71300, 71349, {60, 80, 60}, 260, 110);
    l->AddItemEx(u"0101", u"s1", 1, 0, 0, 0xFF00FF00u, 0);  // unread
    // The sender is the numbered text 100010 installed above; that match gives this cell its own
    // colour instead of magenta, while "Bo" in the next row keeps the row colour.
    l->SetItemText(0, 1, fixture::NumberedText(100010).c_str());
    l->SetItemText(0, 2, u"text");
    l->AddItemEx(u"0202", u"s2", 2, 1, 0, 0xFF00FF00u, 0);  // read
    l->SetItemText(1, 1, u"Bo");
    l->SetItemText(1, 2, u"text");
    RenderFrame();
    const int x0 = l->m_rcText.left, y0 = l->m_rcText.top + 2 - 2;
    const int row0 = y0, row1 = y0 + kRow;
    EXPECT_GT(Count(x0, row0, x0 + 60, row0 + 12, 0xFF00FF), 0) << "unread: the date in magenta";
    EXPECT_GT(Count(x0 + 60, row0, x0 + 140, row0 + 12, 0x1C6BE3), 0) << "the named sender";
    EXPECT_EQ(Count(x0 + 60, row0, x0 + 140, row0 + 12, 0xFF00FF), 0);
    EXPECT_GT(Count(x0, row1, x0 + 140, row1 + 12, 0x00FF00), 0) << "read: the row colour";
    // The area spans both rows and is searched for both colours a cell could have had, so neither
    // the unread nor the read row can slip through.
    EXPECT_EQ(Count(x0 + 140, row0, x0 + 240, row1 + 12, 0xFF00FF) + Count(x0 + 140, row0, x0 + 240, row1 + 12, 0x00FF00),
              0)
        << "column 2 never drawn";

    // Highlighted: yellow, and still without column 2.
    l->m_nSelected = 1;
    RenderFrame();
    EXPECT_GT(Count(x0, row1, x0 + 140, row1 + 12, 0xFFFF00), 0);
    EXPECT_EQ(Count(x0 + 140, row1, x0 + 240, row1 + 12, 0xFFFF00), 0);
}

// The row has the same unread flag as in the received list, but here it keeps its green. Column 2
// starts at 140 and appears in yellow once the row is selected.
TEST_F(ListControlDraw, TheSentBoxDrawsColumnTwoOnlyForTheHighlightedRow) {
    CGUIListControl* l = MakeList(71300, 71355, {60, 80, 60}, 260, 110);
    l->AddItemEx(u"0101", u"s", 1, 0, 0, 0xFF00FF00u, 0);
    l->SetItemText(0, 2, u"text");
    RenderFrame();
    const int x0 = l->m_rcText.left, y0 = l->m_rcText.top;
    EXPECT_GT(Count(x0, y0, x0 + 60, y0 + 12, 0x00FF00), 0) << "unread does not matter in the sent box";
    EXPECT_EQ(Count(x0 + 140, y0, x0 + 240, y0 + 12, 0x00FF00), 0);
    l->m_nSelected = 0;
    RenderFrame();
    EXPECT_GT(Count(x0 + 140, y0, x0 + 240, y0 + 12, 0xFFFF00), 0);
}

// 216000 seconds are 60 hours, which wrap to 00, so one second less shows the largest time,
// 59:59:59.
TEST_F(ListControlDraw, RankingTimesTakeTheHoursModSixty) {
    struct Case {
        int32_t seconds;
        const char16_t* text;
    };
    for (const Case& c : {Case{3661, u"01:01:01"}, Case{216000, u"00:00:00"}, Case{215999, u"59:59:59"},
                          Case{0, u"00:00:00"}})
        EXPECT_EQ(FormatRankTime(c.seconds), c.text) << c.seconds;
}

// The width decides, not the length: "ABCDE" is 115 wide and gets the dots although it has fewer
// than nine characters, while "ABCDxxx" at 92 + 18 = 110 stays whole. "AAAAaaaaaa" at 128 is cut
// to nine characters, and with the dots it becomes 134, wider than before.
TEST_F(ListControlDraw, ARankingNameOf115PixelsOrMoreIsCutToNineCharactersAndTwoDots) {
    // A font of our own: capitals 23 pixels wide, everything else 6.
    std::vector<fixture::FntGlyph> glyphs = fixture::MakeTestGlyphs(12, 16);
    for (fixture::FntGlyph& g : glyphs) {
        if (g.code < 'A' || g.code > 'Z') continue;
        g.width = 23;
        // The pixel data must be resized along with the width. Only 22 of the 23 columns are lit,
        // so the last column of a letter is blank, which is the "- 1" in the expected extents.
        g.levels.assign(23 * 12, 0);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 22; ++x) g.levels[static_cast<size_t>(y) * 23 + x] = 15;
    }
    const std::string font = m_dir.Write("wide.fnt", fixture::WriteFnt(glyphs, 16)).string();
    // A longer path would be cut by the copy below and name another file.
    ASSERT_LT(font.size(), kFontNameBytes);
    // Every slot gets the font, so it does not matter which slot the list draws its names with.
    for (int i = 0; i < kFontSlots; ++i) std::snprintf(g_aBitmapFontPath[i], kFontNameBytes, "%s", font.c_str());
    SelectFontSlot(1);

    CGUIListControl* l = MakeList(71081, 71082, {100}, 640, 200);
    l->m_nItemHeight = 60;
    struct Case {
        const char* name;
        int extent;  // lit columns of the drawn name
    };
    // 115 = five capitals; the cut name is those five and "..".
    for (const Case& c : {Case{"ABCDE", 115 + 12 - 1}, Case{"ABCDxxx", 4 * 23 + 18 - 1},
                          Case{"AAAAaaaaaa", 4 * 23 + 5 * 6 + 12 - 1}}) {
        // Without this the next entry would follow the previous one; each name must be entry 0 to
        // be drawn in the measured band.
        l->ClearRankA();
        ListCtrlRankEntry e;
        std::strcpy(e.szName[0], c.name);
        e.nRank = 1;
        ASSERT_EQ(l->AddRankEntryA(e), 0);
        RenderFrame();
        const int y0 = l->m_rcText.top + 2 - 17;
        // Only name 0 is drawn in that band (the rank sits at y0 - 2 + 17 below it).
        EXPECT_EQ(Extent(y0, y0 + 12, 0xFFFFFF), c.extent) << c.name;
    }
}

// List a's own scroll bar is never touched. With b at 3, a starts at its row 3, so its six colours
// leave rows 3, 4 and 5 on the first three lines and nothing on the fourth.
TEST_F(ListControlDraw, TheMessengerListsAreDrawnFromTheSecondListsScrollPosition) {
    CGUIDialog* d = MakeDialog(CGUIListControl::kMessengerDialog, 100, 100, 400, 300);
    CGUIListControl* a = MakeList(d, 14100, {35, 95});
    CGUIListControl* b = MakeList(d, 14102, {35, 95});
    b->SetLocation(220, 20);
    // The rectangles are computed from the location, so they are refreshed after the move; b
    // stands to the right so that its text stays out of the measured area.
    b->UpdateRects();
    const uint32_t colours[6] = {0xFF0000FFu, 0xFF00FF00u, 0xFFFF0000u, 0xFF00FFFFu, 0xFFFF00FFu, 0xFF808080u};
    for (uint32_t c : colours) a->AddItem(u"ab", c, 0, 1);
    for (int i = 0; i < 8; ++i) b->AddItem(u"cd", 0xFFFFFFFFu, 0, 1);
    b->m_ScrollBar.SetTrackPos(3);
    // Keeps each row in its own colour, as a selected row could be drawn in the highlight colour.
    a->m_nSelected = -1;
    RenderFrame();
    const int top = a->m_rcText.top + 2 + 2;
    // Column 0 centred at x0 + 35 (the widths of columns 0 .. 0).
    const int x = a->m_rcText.left + 35;
    EXPECT_GT(Count(x - 10, top, x + 10, top + 12, 0x00FFFF), 0) << "row 3 first";
    EXPECT_EQ(Count(x - 10, top, x + 10, top + 12, 0x0000FF), 0);
    EXPECT_GT(Count(x - 10, top + 2 * kRow, x + 10, top + 2 * kRow + 12, 0x808080), 0) << "row 5 third";
    EXPECT_EQ(Count(x - 10, top + 3 * kRow, x + 10, top + 3 * kRow + 12, 0x808080), 0) << "then nothing";
}

// A channel turns crowded at 90 of 100 users; 89 still counts as open. Crowded, full and closed
// channels share the same grey and the same icon, frame 0, while the open one gets frame 1.
TEST_F(ListControlDraw, TheChannelListDrawsItsPanelGreysCrowdedChannelsAndShowsTheirIcons) {
    CGUIListControl* l = MakeList(28006, 28007, {40}, 120, 110);
    l->m_nItemHeight = 13;
    l->UpdateRects();
    for (int i = 0; i < 4; ++i) l->AddItem(u"ch", 0xFFFFFFFFu, 0, 0);
    // The server chosen here has to be the one whose channels the lambda below fills.
    g_MyCharSelect.SetServerIndex(1);
    auto set = [](int row, uint8_t state, uint32_t users, int16_t capacity) {
        _CHANNEL_INFO* c = g_MyCharSelect.Channel(1, row);
        c->byState = state;
        c->dwUsers = users;
        c->wCapacity = static_cast<uint16_t>(capacity);
    };
    set(0, 1, 89, 100);  // open
    set(1, 1, 90, 100);  // crowded
    set(2, 1, 5, 0);     // no capacity: full
    set(3, 0, 1, 100);   // closed
    g_nScene = 2;
    std::unique_ptr<jSprite> icons = fixture::MakeSolidSprite({{6, 6, 0xFF0000}, {6, 6, 0x00FF00}});
    g_pChannelStateSprite = icons.get();
    RenderFrame();

    // The panel at (dialog x + control x - 8, dialog y + control y).
    EXPECT_EQ(Px(100 + 10 - 8 + 2, 100 + 20 + 100), fixture::Rgb565(0x313842));
    // The panel's left edge is x 102, and offsets 66 and 67 are the last column inside it and the
    // first one outside.
    EXPECT_EQ(Px(100 + 10 - 8 + 66, 100 + 20 + 107), fixture::Rgb565(0x313842));
    EXPECT_NE(Px(100 + 10 - 8 + 67, 100 + 20 + 107), fixture::Rgb565(0x313842));

    const int textX = l->m_rcText.left + 28, top = l->m_rcText.top + 2 + 1;
    EXPECT_GT(Count(textX - 8, top, textX + 8, top + 12, 0xFFFFFF), 0) << "row 0 open: its colour";
    for (int row = 1; row < 4; ++row) {
        const int y = top + row * 13;
        EXPECT_GT(Count(textX - 8, y, textX + 8, y + 10, 0x646464), 0) << row;
    }
    // Icons centred on (bounding left, bounding top + 6 + 13 x row).
    EXPECT_EQ(Px(l->m_rcBoundingBox.left, l->m_rcBoundingBox.top + 6), fixture::Rgb565(0x00FF00));
    for (int row = 1; row < 4; ++row)
        EXPECT_EQ(Px(l->m_rcBoundingBox.left, l->m_rcBoundingBox.top + 6 + 13 * row), fixture::Rgb565(0xFF0000)) << row;
}

// The list is 88 high with rows of 22, so four rows stand beside the four buttons. A button's row
// is the scroll position plus the button's index.
TEST_F(ListControlDraw, RadioButtonsBesideRowsShowWhereRowsAreAndAreRecheckedOnlyAfterAScroll) {
    CGUIDialog* d = MakeDialog(70400, 100, 100, 400, 300);
    CGUIListControl* l = MakeList(d, 70401, {100}, 200, 88);
    CGUIRadioButton* radios[4] = {};
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(d->AddRadioButton(70404 + i, 1, 300, 20 + 22 * i, nullptr, 0, true, false, &radios[i]));
    AddRows(l, {u"a", u"b"});
    RenderFrame();
    EXPECT_TRUE(radios[0]->m_bVisible);
    EXPECT_TRUE(radios[1]->m_bVisible);
    EXPECT_FALSE(radios[2]->m_bVisible) << "no row beside it";
    EXPECT_FALSE(radios[3]->m_bVisible);

    AddRows(l, {u"c", u"d", u"e", u"f"});
    // Row 2 is flagged while the user's check sits on button 3, so the two disagree until a scroll
    // makes the list apply its flags.
    l->GetItem(2)->bSelected = true;
    radios[3]->SetCheckedInternal(true, false, false);
    RenderFrame();
    EXPECT_TRUE(radios[3]->m_bChecked) << "no scroll: left as the user set it";
    l->m_ScrollBar.SetTrackPos(1);
    RenderFrame();
    EXPECT_TRUE(radios[1]->m_bChecked) << "row 2 beside the second button";
    EXPECT_FALSE(radios[3]->m_bChecked);
    RenderFrame();
    EXPECT_TRUE(radios[1]->m_bChecked);
}

// The flags alternate, so odd rows are checked. Scrolled by one, box i stands beside row 1 + i:
// boxes 0 and 2 are checked for rows 1 and 3, and box 4 would need row 5 of a list that ends at
// row 4.
TEST_F(ListControlDraw, CheckBoxesBesideTheSettingsListFollowTheRowFlags) {
    CGUIDialog* d = MakeDialog(71400, 100, 100, 400, 300);
    CGUIListControl* l = MakeList(d, 71402, {100}, 200, 88);
    CGUICheckBox* boxes[11] = {};
    for (int i = 0; i < 11; ++i) ASSERT_TRUE(d->AddCheckBox(71403 + i, 300, 20 + 8 * i, nullptr, 0, true, false, &boxes[i]));
    for (int i = 0; i < 5; ++i) l->AddItem(u"x", 0xFFFFFFFFu, 0, static_cast<uint8_t>(i % 2));
    // Drawn at the top first: the boxes follow the rows when the list scrolls away from where
    // it was last drawn, whatever an earlier list of this id left.
    RenderFrame();
    l->m_ScrollBar.SetTrackPos(1);
    RenderFrame();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(boxes[i]->m_bChecked, (1 + i) % 2 == 1) << i;
    EXPECT_FALSE(boxes[4]->m_bVisible) << "position 1 + 4 is past the last row";
}

TEST_F(ListControlDraw, RowBackgroundsNeedASpriteOfTwoFrames) {
    CGUIDialog* d = MakeDialog(30000, 100, 100, 400, 300);
    CGUIListControl* l = MakeList(d, 30001, {100});
    AddRows(l, {u"a"});
    l->m_pSprite = Sprite({{20, 5, 0x00FF00}});
    RenderFrame();
    EXPECT_NE(Px(l->m_rcText.left + 150, l->m_rcText.top + 1), fixture::Rgb565(0x00FF00));
    // Frame 1 is the background. It is 170 wide and 5 high, so it covers the pixel read at offset
    // 150, 1, well past the 20 pixels of frame 0.
    l->m_pSprite = Sprite({{20, 5, 0x00FF00}, {170, 5, 0xFF8000}});
    RenderFrame();
    EXPECT_EQ(Px(l->m_rcText.left + 150, l->m_rcText.top + 1), fixture::Rgb565(0xFF8000));
    EXPECT_NE(Px(l->m_rcText.left + 150, l->m_rcText.top + kRow + 1), fixture::Rgb565(0xFF8000)) << "one row";
}

// Forty rows of 8 pixels need 320, more than the tallest list here, so there is something to
// scroll in each case and only the height decides.
TEST_F(ListControlDraw, TheScrollBarIsDrawnOnlyWhenTallerThan35Pixels) {
    struct Case {
        int height;
        bool drawn;
    };
    for (const Case& c : {Case{35, false}, Case{36, true}, Case{110, true}}) {
        CGUIDialog* d = MakeDialog(30000 + c.height, 100, 100, 400, 300);
        CGUIListControl* l = MakeList(d, 30001, {100}, 200, c.height);
        l->m_nItemHeight = 8;
        l->UpdateRects();
        for (int i = 0; i < 40; ++i) l->AddItem(u"a", 0xFFFFFFFFu, 0, 0);
        l->m_ScrollBar.m_pScrollSprite = Sprite({{16, 16, 0x808080}, {16, 16, 0x808080}, {16, 16, 0x808080},
                                                 {16, 16, 0x808080}, {16, 16, 0x808080}, {16, 16, 0x808080},
                                                 {16, 16, 0x00FF00}});
        // The bar's rectangles are refreshed once the rows and the sprite are in place, before the
        // frame is drawn.
        l->m_ScrollBar.UpdateRects();
        RenderFrame();
        // The thumb (frame 6) is the only green of the screen.
        const bool green = Count(0, 0, kW, kH, 0x00FF00) > 0;
        EXPECT_EQ(green, c.drawn) << c.height;
        // The dialogs overlap on the screen, so this one is hidden; its green thumb would
        // otherwise be counted in the next case.
        d->SetVisible(false);
    }
}

}  // namespace
