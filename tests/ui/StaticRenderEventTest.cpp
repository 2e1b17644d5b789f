// The statics of the league, lottery, war, event and guild windows: page counters, the sale
// word, grouped numbers, gauges, pictures, the star row and the profile card, read back from
// the device's back buffer and the font manager's queue.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/LaunchArgs.h"
#include "features/fatewar/CFateWar.h"
#include "gui/CGUIRadioButton.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "media/text/jFontRenderer.h"
#include "gui/GUISprites.h"
#include "support/QuizPair.h"
#include "support/ScopedGameDialog.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "stage/MyStage.h"
#include "stage/MyStageMethods.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CGUIListControl.h"
#include "ui/StaticRenderEventState.h"
#include "StaticRenderFixture.h"

namespace {

// A text colour as the glyph drawing writes it to the 16-bit back buffer.
uint16_t Text565(uint32_t rgb) {
    // The shifts drop the low bits of each channel without rounding. 0xFF6400 gives 31, 25 and 0,
    // packed as 0xFB20.
    return static_cast<uint16_t>(((rgb >> 19 & 0x1F) << 11) | ((rgb >> 10 & 0x3F) << 5) | (rgb >> 3 & 0x1F));
}

// A copy of one queue entry that stays readable after the queue is emptied; the colour keeps its
// alpha byte.
struct Queued {
    std::string text;
    int x, y;
    uint32_t colour;
};

// Besides the event, guild and profile values it guards the service code, a global buffer that
// decides which texts and figures the shop statics show.
class EventStatics : public fixture::StaticRenderFixture {
protected:
    void SetUp() override {
        StaticRenderFixture::SetUp();
        // The code is saved before any test can change it, and TearDown writes the same bytes back
        // even when an assertion ended the test early.
        std::memcpy(m_savedCode, g_szServiceCode, sizeof m_savedCode);
        Reset();
    }
    void TearDown() override {
        Reset();
        std::memcpy(g_szServiceCode, m_savedCode, sizeof m_savedCode);
        StaticRenderFixture::TearDown();
    }
    static void Reset() {
        g_EventWindowValues = EventWindowValues{};
        g_GuildEventValues = GuildEventValues{};
        g_nGuildWindowState = 0;
        g_ProfileCard = ProfileCard{};
    }
    // The copy is bounded by the buffer's size and ends in a zero even when the code is too long.
    // The code goes in as an argument, so a percent sign in it would stay plain text.
    static void SetServiceCode(const char* code) { std::snprintf(g_szServiceCode, kServiceCodeBytes, "%s", code); }
    // The coloured lines the static queues (outline passes are black), then the queue is emptied.
    static std::vector<Queued> Lines(CGUIStatic& s) {
        // The static is drawn straight into the font queue, and the result keeps the queue's
        // order, on which the indices in the tests depend.
        std::vector<Queued> out;
        EXPECT_TRUE(DrawGameStatic(s));
        for (int i = 0; i < g_pFontManager->GetQueuedCount(); ++i) {
            const TextQueueEntry& e = g_pFontManager->GetQueued(i);
            // Only the colour bits are compared, so black text is dropped whatever its alpha;
            // entries without an item are skipped before they are read.
            if (e.pItem && (e.colour & 0xFFFFFFu) != 0) out.push_back({e.pItem->m_strText, e.x, e.y, e.colour});
        }
        g_pFontManager->Flush();
        return out;
    }
    char m_savedCode[kServiceCodeBytes] = {};
};

// The text before the slash is the control's own; the page count after it comes from the list,
// rounded up and never below 1. 70710 holds 10 entries a page, so 11 entries make 2 pages, and
// 70738 holds 5, so 6 make 2.
TEST_F(EventStatics, PageCountersCountWholePagesOfTheirList) {
    struct Case {
        int staticId, listId, entries;
        const char* shown;
    } const cases[] = {
        {70710, 70703, 10, "3 / 1"}, {70710, 70703, 11, "3 / 2"}, {70710, 70703, 0, "3 / 1"},
        {70738, 70720, 6, "3 / 2"},  {70738, 70720, 5, "3 / 1"},  {70782, 70786, 21, "3 / 3"},
    };
    for (const Case& c : cases) {
        CGUIListBoxMCol* list = nullptr;
        ASSERT_TRUE(m_dialog.AddListBoxMCol(c.listId, 0, 0, 40, 20, 5, &list));
        for (int k = 0; k < c.entries; ++k) {
            // The search list 70786 takes another entry type than the two sale lists, so each is
            // filled through its own method. The entries stay blank because only their number
            // matters.
            if (c.listId == 70786) list->AddList3Item(k, AuctionSearchEntry{});
            else list->AddList2Item(k, AuctionSaleEntry{});
        }
        CGUIStatic* s = Add(c.staticId, 50, 40);
        s->SetText(u"3");
        const std::vector<Queued> lines = Lines(*s);
        ASSERT_EQ(lines.size(), 1u) << c.staticId << " " << c.entries;
        EXPECT_EQ(lines[0].text, c.shown) << c.staticId << " " << c.entries;
        // Clears the dialog so that the next case can add the same ids again; the list and static
        // pointers of this round are not used afterwards.
        m_dialog.RemoveAllControls();
    }
}

// The control has a page number to show, yet without a list to count there is no total, and the
// line is left out rather than shown in half.
TEST_F(EventStatics, APageCounterWithoutItsListShowsNothing) {
    CGUIStatic* s = Add(70710, 50, 40);
    s->SetText(u"1");
    EXPECT_TRUE(Lines(*s).empty());
}

// White is kept for a control whose text equals table entry 1046007; another word in the same
// control is drawn in 0xFF6400.
TEST_F(EventStatics, TheSaleWordIsWhiteOnlyForItsOwnText) {
    fixture::ScopedTextTables texts({{1046007, "SALE"}}, {});
    ASSERT_TRUE(texts.Loaded());
    CGUIStatic* s = Add(70742, 20, 40);
    // The width is fixed here because the expected centre is measured from the control's right
    // edge.
    s->SetSize(30, 16);
    s->SetText(u"SALE");
    Draw(*s);
    const Lit white = Count(kWhite565);
    ASSERT_GT(white.inside, 0);
    EXPECT_EQ(Count(Text565(0xFF6400)).inside, 0);
    // Centred on the point 90 pixels right of the control's right edge, 16 down.
    const int width = g_pFontManager->GetTextWidth(u"SALE");
    // The centre lies at 240, so the text should start half its width left of that; one pixel is
    // allowed for the halving and for blank glyph columns.
    EXPECT_NEAR(white.left, 120 + 30 + 90 - width / 2, 1);
    EXPECT_GE(white.top, 140 + 16 - 1);
    // Same control, same place, other word: only the comparison with the table can change the
    // colour.
    s->SetText(u"SOLD");
    Draw(*s);
    EXPECT_EQ(Count(kWhite565).inside, 0);

    EXPECT_GT(Count(Text565(0xFF6400)).inside, 0);
}

// 71635 groups its digits with commas and 71636 leaves them plain. Text that is zero, negative,
// empty or not a number shows nothing in the cases tried.
TEST_F(EventStatics, GroupedNumbersShowOnlyAbove0) {
    struct Case {
        int id;
        const char16_t* text;
        const char* shown;  // null: nothing
    } const cases[] = {
        {71635, u"12345", "12,345"}, {71635, u"0", nullptr}, {71635, u"-7", nullptr}, {71635, u"", nullptr},
        {71636, u"12345", "12345"},  {71636, u"0", nullptr}, {71676, u"5", "5"},      {71677, u"abc", nullptr},
    };
    for (const Case& c : cases) {
        CGUIStatic* s = Add(c.id, 60, 40);
        s->SetText(c.text);
        const std::vector<Queued> lines = Lines(*s);
        if (!c.shown) {
            EXPECT_TRUE(lines.empty()) << c.id;
        } else {
            ASSERT_EQ(lines.size(), 1u) << c.id;
            EXPECT_EQ(lines[0].text, c.shown) << c.id;
        }
        m_dialog.RemoveAllControls();
    }
}

// The limit is exclusive: 665 pixels show nothing and 666 show the whole card of four lines.
TEST_F(EventStatics, TheProfileCardNeedsADialogWiderThan665) {
    fixture::ScopedTextTables texts({{1140334, "pt"}}, {});
    g_ProfileCard.byNumber = 4;
    // Only the letters are copied; the zeros of the fresh ProfileCard end both names.
    std::memcpy(g_ProfileCard.szName, "Mira", 4);
    std::memcpy(g_ProfileCard.szSecond, "Guild", 5);
    g_ProfileCard.bySecondNumber = 12;
    CGUIStatic* s = Add(71502, 10, 10);
    m_dialog.SetSize(665, 300);
    EXPECT_TRUE(Lines(*s).empty());
    Draw(*s);
    EXPECT_EQ(Count(kWhite565).inside, 0);
    m_dialog.SetSize(666, 300);
    const std::vector<Queued> lines = Lines(*s);
    ASSERT_EQ(lines.size(), 4u);
    // The first number is stored from 0 and shown from 1, so 4 becomes "5". The second is shown as
    // stored, 12, with the text 1140334 behind it.
    EXPECT_EQ(lines[0].text, "5");
    EXPECT_EQ(lines[1].text, "Mira");
    EXPECT_EQ(lines[2].text, "Guild");
    EXPECT_EQ(lines[3].text, "12pt");
    EXPECT_EQ(lines[3].y - lines[0].y, 65);
}

TEST_F(EventStatics, AProfileNameWiderThan70PixelsIsCutWithDots) {
    m_dialog.SetSize(700, 300);
    CGUIStatic* s = Add(71502, 10, 10);
    struct Case {
        const char* name;
        const char* shown;
    } const cases[] = {
        {"ABCDEFGHIJK", "ABCDEFGHIJK"},    // 66 pixels
        {"ABCDEFGHIJKL", "ABCDEFGH..."},   // 72 pixels: eight letters and the dots fit
    };
    for (const Case& c : cases) {
        // The card is emptied for each case, because the copy below brings no terminator and a
        // longer name from before would show through.
        g_ProfileCard = ProfileCard{};
        std::memcpy(g_ProfileCard.szName, c.name, std::strlen(c.name));
        const std::vector<Queued> lines = Lines(*s);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[1].text, c.shown);
    }
    // A name filled to the end of its field is read up to the field's end only.
    std::memset(g_ProfileCard.szName, 'A', sizeof g_ProfileCard.szName);
    const std::vector<Queued> lines = Lines(*s);
    ASSERT_GE(lines.size(), 2u);
    // A full field has no terminator, so the reading has to stop at the field's size; what was
    // read is then cut by width just as the 72-pixel name is.
    EXPECT_EQ(lines[1].text, "AAAAAAAA...");
}

// Adds a bar sprite of one 40 by 6 frame, whose lit area divided by 6 gives the number of columns
// drawn.
class EventGauges : public EventStatics {
protected:
    void SetUp() override {
        EventStatics::SetUp();
        m_bar = fixture::MakeSolidSprite({{40, 6, kBarRgb}});
        ASSERT_NE(m_bar, nullptr);
    }
    static constexpr uint32_t kBarRgb = 0x30C040;
    // The statics get a plain pointer to this sprite. As a member it lives until the fixture
    // object is destroyed, which is after TearDown.
    std::unique_ptr<jSprite> m_bar;
};

// The frame is clipped to 40 * value / maximum columns, cut to whole pixels: 1 of 3 is 13.3 and
// lights 13. Negative values light none, and a maximum of 0 must not be divided by.
TEST_F(EventGauges, GaugeFillFollowsValueOverMaximum) {
    struct Case {
        int32_t value, maximum;
        int lit;  // columns of the 40-pixel frame
    } const cases[] = {
        {50, 100, 20}, {100, 100, 40}, {0, 100, 0}, {-5, 100, 0},
        {50, 0, 0},     // no maximum: an empty gauge
        {300, 100, 40}, // more than the maximum never draws past the frame
        {1, 3, 13},
    };
    for (const Case& c : cases) {
        CGUIStatic* s = Add(70814, 20, 40);
        s->m_pSprite = m_bar.get();
        // The static 70814 reads slot 1 of both arrays, so value and maximum have to be set at the
        // same index.
        g_EventWindowValues.anGauge70812[1] = c.value;
        g_EventWindowValues.anGaugeMax70812[1] = c.maximum;
        Draw(*s);
        const Lit lit = Count(fixture::Rgb565(kBarRgb));
        EXPECT_EQ(lit.inside, c.lit * 6) << c.value << " of " << c.maximum;
        // An empty gauge has no lit pixel and therefore no left edge to compare.
        if (c.lit > 0) EXPECT_EQ(lit.left, 120);
        m_dialog.RemoveAllControls();
    }
}

TEST_F(EventGauges, TheEnergyBarStretchesToItsShareOf34Pixels) {
    CGUIStatic* s = Add(70821, 20, 40);
    s->m_pSprite = m_bar.get();
    g_EventWindowValues.nGauge70820 = 50;
    Draw(*s);
    Lit lit = Count(fixture::Rgb565(kBarRgb));
    // A value of 50 fills half of 34, so 17 columns. The full 6 rows stay lit, so only the width
    // is scaled.
    EXPECT_EQ(lit.inside, 17 * 6);
    EXPECT_EQ(lit.left, 120);
    EXPECT_EQ(lit.top, 140);
    g_EventWindowValues.nGauge70820 = 0;
    Draw(*s);
    EXPECT_EQ(Count(fixture::Rgb565(kBarRgb)).inside, 0);
}

// The button state is the frame index, accepted from 0 to 7. A state outside that range draws
// nothing instead of being pulled back to the nearest frame.
TEST_F(EventStatics, FramedMessagesDrawOnlyTheirFrames) {
    jSprite& messages = g_GUISprites[692];
    std::vector<fixture::SolidFrame> frames;
    // Nine frames, one more than the messages use, each with its own width and colour; the spare
    // one shows that the limit is the static's own and not the sprite's frame count.
    for (int k = 0; k < 9; ++k) frames.push_back({10 + k, 4, 0x102030u + 0x101010u * k});
    ASSERT_TRUE(fixture::FillSolidSprite(messages, frames));
    CGUIStatic* s = Add(70636, 20, 40);
    for (int k : {0, 2, 7}) {
        s->m_nButtonState = k;
        Draw(*s);
        EXPECT_EQ(Count(fixture::Rgb565(frames[k].rgb)).inside, (10 + k) * 4) << k;
    }
    s->m_nButtonState = 8;  // the sprite has it, but messages stop at 7
    Draw(*s);
    EXPECT_EQ(Count(fixture::Rgb565(frames[8].rgb)).inside, 0);
    s->m_nButtonState = -1;
    Draw(*s);
    for (const auto& f : frames) EXPECT_EQ(Count(fixture::Rgb565(f.rgb)).inside, 0);
    // The sprite table is shared by the whole program, so the test frames are taken out again.
    messages.Clear();
}

TEST_F(EventStatics, TheWarRewardLineShowsTheLastResultsTwoRewards135Apart) {
    // The same digits in both, so that the centred texts are as wide.
    g_FateWar.m_nRewardA = 1234, g_FateWar.m_nRewardB = 4321;
    CGUIStatic* s = Add(70655, 20, 40);
    const std::vector<Queued> lines = Lines(*s);
    // The rewards are cleared before the first ASSERT, since a failed one leaves the test at once
    // and would leave the global war state changed.
    g_FateWar.m_nRewardA = g_FateWar.m_nRewardB = 0;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "1234");
    EXPECT_EQ(lines[1].text, "4321");
    EXPECT_EQ(lines[1].x - lines[0].x, 135);
    EXPECT_EQ(lines[1].y, lines[0].y);
    EXPECT_EQ(lines[0].colour & 0xFFFFFFu, 0xFFFFFFu) << "white";
}

// 70747 is hidden for the codes 1011 and 1013 and 70750 for 1013, while 70749 is shown for all
// three codes tried. The colour tells the two kinds of figure apart.
TEST_F(EventStatics, ShopPointFiguresFollowTheServiceCode) {
    struct Case {
        int id;
        const char* code;
        uint32_t rgb;
        bool shown;
    } const cases[] = {
        {70749, "1011", 0x96FF96, true}, {70749, "1013", 0x96FF96, true}, {70749, "100", 0x96FF96, true},
        {70747, "1011", 0xFFFF64, false}, {70747, "1013", 0xFFFF64, false}, {70747, "100", 0xFFFF64, true},
        {70750, "1013", 0x96FF96, false}, {70748, "1011", 0xFFFF64, true},
    };
    for (const Case& c : cases) {
        SetServiceCode(c.code);
        CGUIStatic* s = Add(c.id, 20, 40);
        s->SetText(u"1500");
        Draw(*s);
        const Lit lit = Count(fixture::Rgb565(c.rgb));
        // Any lit pixel in the figure's colour counts as shown, so the glyph shapes do not matter
        // here.
        EXPECT_EQ(lit.inside > 0, c.shown) << c.id << " " << c.code;
        if (c.shown) {
            // Right-aligned 133 pixels into the control, one pixel down.
            EXPECT_EQ(lit.right, 120 + 133 - 2) << c.id;
            EXPECT_EQ(lit.top, 141) << c.id;
        }
        m_dialog.RemoveAllControls();
    }
}

// A purchase window writes only the lines that apply to it (the recommended purchase fills the
// balance alone): a line left unwritten shows nothing, while a written 0 is still drawn.
TEST_F(EventStatics, AnUnwrittenShopFigureShowsNoZero) {
    // Under this code none of the four figures is hidden by the service, so an absent one can only
    // be due to its empty text.
    SetServiceCode("100");
    for (int id = 70747; id <= 70750; ++id)
        for (const char16_t* text : {u"", u"0"}) {
            CGUIStatic* s = Add(id, 20, 40);
            s->SetText(text);
            Draw(*s);
            const uint32_t rgb = id <= 70748 ? 0xFFFF64 : 0x96FF96;
            // Both sides are truth values: an empty text must light nothing, and a written "0"
            // must light something.
            EXPECT_EQ(Count(fixture::Rgb565(rgb)).inside > 0, text[0] != 0) << id << " with \"" << (text[0] ? "0" : "") << "\"";
            m_dialog.RemoveAllControls();
        }
}

// The service code picks the first line's text, 1015012 for 100 and 1130101 for 1012. The bonus
// line follows 16 pixels lower in its own colour.
TEST_F(EventStatics, TheBuyersMoneyLineUsesTheServicesText) {
    fixture::ScopedTextTables texts({{1015012, "Cash %s"}, {1130101, "Orx %s"}, {1130050, "Bonus %s"}}, {});
    CGUIStatic* s = Add(70603, 20, 40);
    SetServiceCode("100");
    std::vector<Queued> lines = Lines(*s);
    ASSERT_EQ(lines.size(), 2u);
    // No balance is set in this test, so the amount put in for %s is 0.
    EXPECT_EQ(lines[0].text, "Cash 0");
    EXPECT_EQ(lines[0].colour, 0xFFA5FB29u);
    EXPECT_EQ(lines[1].text, "Bonus 0");
    EXPECT_EQ(lines[1].colour, 0xFFFFA601u);
    EXPECT_EQ(lines[1].y - lines[0].y, 16);
    SetServiceCode("1012");
    lines = Lines(*s);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Orx 0");
}

TEST_F(EventStatics, TheDisplayStandIsCoveredByTheFigureAgain) {
    // The stand is made larger than the figure, so part of it stays visible around the digits and
    // its corner can still be found.
    ASSERT_TRUE(fixture::FillSolidSprite(g_GUISprites[847], {{200, 30, 0x3050A0}}));
    fixture::ScopedGameDialog shop(70000, 100, 100);
    CGUIStatic* s = Add(70748, 20, 300);  // its figure lies over the stand at (112, 398)
    s->SetText(u"77");
    SetServiceCode("100");
    Draw(*s);
    EXPECT_EQ(Count(fixture::Rgb565(0x3050A0)).inside, 0) << "no stand outside that service";
    SetServiceCode("1012");
    Draw(*s);
    const Lit stand = Count(fixture::Rgb565(0x3050A0));
    // The stand is placed from the shop dialog at 100, 100, that is 12 right and 298 down, not
    // from the control.
    EXPECT_EQ(stand.left, 112);
    EXPECT_EQ(stand.top, 398);
    // Uncovered, the stand would light all 6000 pixels. Fewer means that the digits were written
    // after it; in the other order it would have hidden them.
    EXPECT_LT(stand.inside, 200 * 30) << "the figure is drawn over the stand";
    EXPECT_GT(Count(fixture::Rgb565(0xFFFF64)).inside, 0);
    g_GUISprites[847].Clear();
}

// Six stars are drawn 6 pixels apart from x 121, frame 1 for a filled star and frame 0 for an
// empty one, and the count from the guild values says how many are filled.
TEST_F(EventStatics, TheStarRowFillsTheSelectedRowsStars) {
    std::unique_ptr<jSprite> stars = fixture::MakeSolidSprite({{5, 5, 0x404040}, {5, 5, 0xF0D020}});
    ASSERT_NE(stars, nullptr);
    g_GuildEventValues.pStars = stars.get();
    CGUIRadioButton* radio = nullptr;
    // The button is visible but not checked; being visible is enough for the row to be drawn.
    ASSERT_TRUE(m_dialog.AddRadioButton(71446, 1, 0, 0, nullptr, 0, true, false, &radio));
    radio->SetVisible(true);
    CGUIStatic* s = Add(71466, 20, 40);
    g_GuildEventValues.nStars71446 = 3;
    g_GuildEventValues.bFirst71418 = true;
    Draw(*s);
    const Lit filled = Count(fixture::Rgb565(0xF0D020)), empty = Count(fixture::Rgb565(0x404040));
    EXPECT_EQ(filled.inside, 3 * 25);
    EXPECT_EQ(empty.inside, 3 * 25);
    EXPECT_EQ(filled.left, 121);
    // The third filled star starts at 121 + 2 * 6 = 133 and its fifth column is 137; the first
    // empty one follows at 139, with one dark column between.
    EXPECT_EQ(filled.right, 121 + 2 * 6 + 4);
    EXPECT_EQ(empty.left, 121 + 3 * 6);
    // Without the first flag every star is empty.
    g_GuildEventValues.bFirst71418 = false;
    Draw(*s);
    EXPECT_EQ(Count(fixture::Rgb565(0xF0D020)).inside, 0);
    EXPECT_EQ(Count(fixture::Rgb565(0x404040)).inside, 6 * 25);
    // A hidden radio button and no list: no stars at all.
    radio->SetVisible(false);
    Draw(*s);
    EXPECT_EQ(Count(fixture::Rgb565(0x404040)).inside, 0);
}

// Frames 0 to 9 are the digits of the question count and 10 to 19 those of the time. Frame k is 3
// + k pixels wide and has its own colour, so each digit is known by its area.
TEST_F(EventStatics, QuizDigitsShowTheCountAndTheTime) {
    std::vector<fixture::SolidFrame> frames;
    for (int k = 0; k < 20; ++k) frames.push_back({3 + k, 2, 0x200000u + 0x000A00u * k});
    std::unique_ptr<jSprite> digits = fixture::MakeSolidSprite(frames);
    ASSERT_NE(digits, nullptr);
    // The key battle quiz's answer window holds these two statics.
    fixture::QuizPair both(digits.get());
    CKBQuiz& quiz = both.kb;
    CGUIStatic* count = Add(71123, 20, 40);
    CGUIStatic* time = Add(71122, 60, 40);
    // Gives the lit area of one frame's colour; two equal digits side by side would add up in it.
    auto lit = [&](int frame) { return Count(fixture::Rgb565(frames[frame].rgb)).inside; };
    quiz.m_nQuestionNumber = 7;
    Draw(*count);
    EXPECT_EQ(lit(7), 0) << "a quiz that does not run";
    // A visible answer window is what makes the quiz count as running; the number was already 7
    // before and was not shown.
    quiz.m_AnswerWindow.SetVisible(true);
    Draw(*count);
    EXPECT_EQ(lit(7), (3 + 7) * 2);
    quiz.m_nQuestionNumber = 12;
    Draw(*count);
    // 12 is split into its digits: frame 1 is 4 wide and frame 2 is 5 wide, both 2 high.
    EXPECT_EQ(lit(1), 4 * 2);
    EXPECT_EQ(lit(2), 5 * 2);
    quiz.m_nQuestionNumber = 250;  // more than two digits: refused
    Draw(*count);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(lit(k), 0) << k;
    quiz.m_nAnswerTimer = 39;  // under a second: no digits
    Draw(*time);
    EXPECT_EQ(lit(10), 0);
    // 40 timer steps make one second, shown with two digits as 01: frame 10 for the 0, 13 pixels
    // wide, and frame 11 for the 1, 14 wide.
    quiz.m_nAnswerTimer = 40;
    Draw(*time);
    EXPECT_EQ(lit(10), 13 * 2);
    EXPECT_EQ(lit(11), 14 * 2);
    // A timer that has run below 0, here ten seconds, must not be turned into digits.
    quiz.m_nAnswerTimer = -400;
    Draw(*time);
    EXPECT_EQ(lit(10) + lit(11), 0);
}

// Every id of these windows, drawn from any state the windows may leave behind: nothing reads
// past a buffer or follows a missing object.
TEST_F(EventStatics, EveryIdSurvivesOddState) {
    // With a single frame, every frame index but 0 lies outside the sprite, so each static that
    // picks a frame meets one that does not exist.
    std::unique_ptr<jSprite> one = fixture::MakeSolidSprite({{4, 4, 0x808080}});
    EventWindowValues& v = g_EventWindowValues;
    v.anCounters70976[0] = -3;
    v.anCounters70976[1] = 2147483647;
    // The largest value over a maximum of 1 makes value times width overflow 32 bits unless it is
    // limited or widened first.
    v.anGauge70812[0] = 2147483647;
    v.anGaugeMax70812[0] = 1;
    // The lowest int is written as a difference because 2147483648 does not fit an int as a
    // literal.
    v.anGauge70812[2] = -2147483647 - 1;
    v.nGauge70820 = -2147483647 - 1;
    v.nSkill70820 = 2147483647;
    v.bPicture70800 = true;
    v.pPicture70800 = one.get();
    v.pCounterDigits = one.get();
    // Every unit is filled, so the field has no terminator and only its size can end the reading;
    // the two loops below do the same.
    for (char16_t& c : v.szName70663) c = u'W';
    GuildEventValues& g = g_GuildEventValues;
    g_nGuildWindowState = -1;
    for (char16_t& c : g.szShown71327) c = u'N';
    for (char16_t& c : g.szName71418) c = u'%';
    // Far beyond the range of an int, where a direct conversion from float is undefined, so the
    // length has to be limited before it is converted.
    g.fGaugeLength73001 = 1e30f;
    g.fFill73001 = -1e30f;
    g.nStars71446 = 2147483647;
    g.bFirst71418 = true;
    g.pStars = one.get();
    // Bytes of 0xFF are negative where char is signed, and they fill the name without leaving a
    // terminator.
    std::memset(g_ProfileCard.szName, 0xFF, sizeof g_ProfileCard.szName);
    std::memset(g_ProfileCard.szSecond, 'x', sizeof g_ProfileCard.szSecond);
    fixture::QuizPair quiz(one.get());
    quiz.Show(true);
    quiz.Set(-5, 2147483647);
    CGUIListControl* list = nullptr;
    ASSERT_TRUE(m_dialog.AddListControl(71455, 0, 0, 100, 100, 1, nullptr, 0, 0, &list));
    // Wider than the 665 pixels the profile card asks for, so that its filled names are really
    // drawn.
    m_dialog.SetSize(800, 300);
    CGUIStatic* s = Add(70590, 10, 10);
    // Must be treated as plain text and never as a format string: %s and %n would follow arguments
    // that do not exist. The number is also too large for 64 bits.
    s->SetText(u"%s%d%n 99999999999999999999");
    s->SetSize(-50, -50);
    // The loop calls the drawing itself instead of going through Draw, so it has to open and close
    // the scene on its own.
    m_display.Device().BeginScene();
    int drawn = 0;
    for (int id = 70590; id <= 75049; ++id) {
        // One static takes every id in turn, which spares adding 4460 controls; size, place and
        // text stay the same throughout.
        s->m_nID = id;
        // Each third id gets -1 and the others 1048576, so no id sees a valid frame index.
        // Together with the sprite or null by odd and even id, all four pairs occur within any six
        // ids.
        s->m_nButtonState = id % 3 == 0 ? -1 : 1 << 20;
        s->m_pSprite = id % 2 ? one.get() : nullptr;
        s->Render();
        drawn += DrawGameStatic(*s);
        // Emptied after each id so that the texts of thousands of statics do not pile up in the
        // queue.
        g_pFontManager->Flush();
    }
    m_display.Device().EndScene();
    // Finishing the loop is the real check; this one makes sure that at least some ids were taken
    // by the drawing and the loop did not pass over nothing.
    EXPECT_GT(drawn, 0);
}

}  // namespace
