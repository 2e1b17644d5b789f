// The help lines, amounts, counters, name lines, notes, input hint, bars and couple banner of
// the event and guild windows' statics, read back from the font manager's queue and the back
// buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "features/CCoupleUI.h"
#include "game/MyInfoState.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GUISprites.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "media/text/jFontRenderer.h"
#include "core/MousePosition.h"
#include "gui/CGUIButton.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedGameDialog.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "stage/MyStage.h"
#include "stage/MyStageMethods.h"
#include "ui/StaticRenderEventState.h"
#include "ui/StaticRenderStatus.h"
#include "ui/handlers/auction/AuctionTabs.h"
#include "StaticRenderFixture.h"

namespace {

// A text colour as the glyph drawing writes it to the 16-bit back buffer.
uint16_t Text565(uint32_t rgb) {
    // Each channel loses its low bits rather than being rounded: red and blue keep their top 5,
    // green its top 6. 0x32FF32 gives 6, 63 and 6, packed as 0x37E6.
    return static_cast<uint16_t>(((rgb >> 19 & 0x1F) << 11) | ((rgb >> 10 & 0x3F) << 5) | (rgb >> 3 & 0x1F));
}

// One queued text with its screen position and full ARGB colour. The text is an owned copy, so it
// can still be read after the queue is flushed.
struct Line {
    std::string text;
    int x, y;
    uint32_t colour;
};

// Puts the event and guild globals back to their defaults before and after each test, since the
// statics read their values from there and not from the control.
class EventCards : public fixture::StaticRenderFixture {
protected:
    void SetUp() override {
        StaticRenderFixture::SetUp();
        Reset();
    }
    // The player state is reset only here, so tests may fill g_MyInfoState freely. Other globals a
    // test touches, such as sprites, the mouse or the couple UI, it has to restore itself.
    void TearDown() override {
        Reset();
        fixture::ResetMyInfoState();
        StaticRenderFixture::TearDown();
    }
    static void Reset() {
        g_EventWindowValues = EventWindowValues{};
        g_GuildEventValues = GuildEventValues{};
        g_nGuildWindowState = 0;
    }
    // The coloured lines the static queued (outline passes are black); the queue is emptied.
    static std::vector<Line> Lines(CGUIStatic& s) {
        // Draws through DrawGameStatic directly, without the fixture's Draw, and keeps the order
        // in which the texts were queued; tests index the result by that order.
        std::vector<Line> out;
        EXPECT_TRUE(DrawGameStatic(s));
        for (int i = 0; i < g_pFontManager->GetQueuedCount(); ++i) {
            const TextQueueEntry& e = g_pFontManager->GetQueued(i);
            // The mask drops the alpha, so opaque black 0xFF000000 counts as an outline pass and
            // is left out. A static that wrote its real text in black would seem to show nothing
            // here.
            if (e.pItem && (e.colour & 0xFFFFFFu) != 0) out.push_back({e.pItem->m_strText, e.x, e.y, e.colour});
        }
        // Without the flush the next call would return these lines again in front of its own.
        g_pFontManager->Flush();
        return out;
    }
    // Also draws the static and empties the queue, so two calls in a row give two separate
    // drawings.
    static std::vector<std::string> Texts(CGUIStatic& s) {
        std::vector<std::string> out;
        for (const Line& l : Lines(s)) out.push_back(l.text);
        return out;
    }
};

// The flag swaps only the middle line: text 1015131 while it is off, 1015130 while it is on. The
// lines stand 14 pixels apart, so the third is 28 below the first.
TEST_F(EventCards, TheHelpLinesFollowTheFirstLineFlag) {
    fixture::ScopedTextTables texts({{1015129, "one"}, {1015130, "two"}, {1015131, "other"}, {1015132, "three"}}, {});
    CGUIStatic* s = Add(70599, 20, 40);
    const std::vector<std::string> off{"one", "other", "three"}, on{"one", "two", "three"};
    EXPECT_EQ(Texts(*s), off);
    g_EventWindowValues.bFirstLine70575 = true;
    const std::vector<Line> lines = Lines(*s);
    // The count is asserted before the lines are indexed; a shorter result would otherwise be read
    // past its end.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].text, "two");
    EXPECT_EQ(lines[1].y - lines[0].y, 14);
    EXPECT_EQ(lines[2].y - lines[0].y, 28);
}

// The auction's money line (70693) shows the money as the bag's does, the inspected character's
// while another is inspected; its registration's fee (70723) the sum of its chosen options'
// fees. Both right-aligned by hand, each at its own edge.
TEST_F(EventCards, TheAuctionsMoneyAndFeeAreTheRealValues) {
    CGUIStatic* money = Add(70693, 20, 40);
    money->SetSize(100, 16);
    CGUIStatic* fee = Add(70723, 20, 60);
    fee->SetSize(100, 16);
    // The second row sets own money and inspected money to different values, so showing the wrong
    // one is caught. The third checks that a negative total keeps its sign in front of the grouped
    // digits.
    const struct {
        int64_t own, other, total;
        bool inspecting;
        const char *money, *fee;
    } cases[] = {{1234567, 5, 100, false, "1,234,567", "100"},
                 {1234567, 5, 2500, true, "5", "2,500"},
                 {0, 0, -20000, false, "0", "-20,000"}};
    for (const auto& c : cases) {
        g_MyInfoState.m_i64Money = c.own;
        g_OtherSheet.nMoney = c.other;
        g_bViewOtherInfo = c.inspecting ? 1 : 0;
        g_nAuctionFeeTotal = c.total;
        std::vector<Line> lines = Lines(*money);
        ASSERT_EQ(lines.size(), 1u) << c.money;
        EXPECT_EQ(lines[0].text, c.money);
        // Widens the text character by character, which is enough for digits, commas and a minus
        // sign; GetTextWidth takes UTF-16.
        const std::u16string m(c.money, c.money + std::strlen(c.money));
        // The control starts at 120 (dialog 100 plus 20) and is 100 wide, so the text ends 5
        // pixels inside its right edge at 220.
        EXPECT_EQ(lines[0].x, 120 + 100 - g_pFontManager->GetTextWidth(m.c_str()) - 5);
        EXPECT_EQ(lines[0].y, 143);
        lines = Lines(*fee);
        ASSERT_EQ(lines.size(), 1u) << c.fee;
        EXPECT_EQ(lines[0].text, c.fee);
        const std::u16string f(c.fee, c.fee + std::strlen(c.fee));
        // The fee ends 148 pixels beyond the control's right edge, at 368, with no margin taken
        // off.
        EXPECT_EQ(lines[0].x, 120 + 100 + 148 - g_pFontManager->GetTextWidth(f.c_str()));
    }
    // Reset and ResetMyInfoState are not given these three, so the test returns them to their
    // defaults by hand.
    g_bViewOtherInfo = 0;
    g_OtherSheet = StatusSheetValues{};
    g_nAuctionFeeTotal = 0;
}

TEST_F(EventCards, TheTwoResultTablesPlaceTheFirstValueApart) {
    // Six bytes are the three letters alone; the terminator is the zero that Reset left behind
    // them.
    std::memcpy(g_EventWindowValues.szName70663, u"Ana", 6);
    g_EventWindowValues.nFirst70663 = 7;
    g_EventWindowValues.nSecond70663 = -8;
    g_EventWindowValues.sThird70663 = 9;
    CGUIStatic* a = Add(70668, 20, 40);
    CGUIStatic* b = Add(70675, 20, 40);
    // Both statics stand at the same place, so any difference in x comes from the table's own
    // layout and not from the control.
    const std::vector<Line> first = Lines(*a), second = Lines(*b);
    ASSERT_EQ(first.size(), 4u);
    ASSERT_EQ(second.size(), 4u);
    EXPECT_EQ(first[0].text, "Ana");
    EXPECT_EQ(first[1].text, "7");
    EXPECT_EQ(first[2].text, "-8");
    EXPECT_EQ(first[3].text, "9");
    // Only the first value differs between the two tables, 5 pixels further right in 70668; the
    // loop below holds the other three columns equal.
    EXPECT_EQ(first[1].x - second[1].x, 5);
    for (int k : {0, 2, 3}) EXPECT_EQ(first[k].x, second[k].x) << k;
    EXPECT_EQ(first[2].y - first[0].y, 55);
    EXPECT_EQ(first[0].colour, 0xFFA5FEE0u);
}

TEST_F(EventCards, TheWarCountersShowTensOnlyFrom10) {
    std::vector<fixture::SolidFrame> frames(40, {2, 2, 0x101010});
    // Digit d is frame 30 + d, 2 + d pixels wide and 2 high, with its own shade of green. Width
    // and colour together tell which digit was drawn and how often.
    for (int d = 0; d < 10; ++d) frames[30 + d] = {2 + d, 2, 0x300000u + 0x001400u * d};
    std::unique_ptr<jSprite> digits = fixture::MakeSolidSprite(frames);
    ASSERT_NE(digits, nullptr);
    g_EventWindowValues.pCounterDigits = digits.get();
    g_EventWindowValues.anCounters70976[0] = 12;
    g_EventWindowValues.anCounters70976[1] = 3;
    CGUIStatic* s = Add(71013, 20, 40);  // its own text is empty: the counters still show
    Draw(*s);
    auto lit = [&](int digit) { return Count(fixture::Rgb565(frames[30 + digit].rgb)); };
    EXPECT_EQ(lit(1).inside, 3 * 2);
    // Digits are centred on their point: the 1 is 3 pixels wide, so it starts 3 / 2 = 1 left of
    // 130, and the 2 is 4 wide and starts 2 left of 150. The first counter's two digits stand 20
    // apart.
    EXPECT_EQ(lit(1).left, 100 + 130 - 1);
    EXPECT_EQ(lit(2).inside, 4 * 2);
    EXPECT_EQ(lit(2).left, 100 + 150 - 2);
    EXPECT_EQ(lit(3).inside, 5 * 2);
    EXPECT_EQ(lit(3).left, 100 + 285 - 2);
    EXPECT_EQ(lit(0).inside, 0) << "no tens for a count below 10";
    // The second counter stays at 3, so only the digits of the first, 1 and 2, are expected to
    // vanish; a drawn -1 would light the 1.
    g_EventWindowValues.anCounters70976[0] = -1;
    Draw(*s);
    EXPECT_EQ(lit(1).inside + lit(2).inside, 0) << "a negative counter is not shown";
}

// Kinds 0 to 3 show the control's text, each with its own sideways shift, while a kind outside
// that range hides it. The height is the same for all four.
TEST_F(EventCards, TheResultLineMovesByTheAnswerKind) {
    CGUIStatic* s = Add(71478, 120, 40);
    s->SetText(u"ok");
    struct Case {
        int16_t kind;
        int dx;  // -1000: nothing
    } const cases[] = {{0, 0}, {1, -70}, {2, 15}, {3, 15}, {4, -1000}, {-1, -1000}};
    for (const Case& c : cases) {
        // The guild state answer (797) keeps its kind for the line.
        uint8_t record[20] = {};
        const int32_t kind = c.kind;
        // The kind travels as a 32-bit value at byte 12 of the 20-byte record, so the 16-bit case
        // is widened first and -1 arrives as -1.
        std::memcpy(record + 12, &kind, 4);
        g_MyStage.ApplyGuildState797(record);
        // The text is set again after the answer is applied, so an empty result can only come from
        // the kind and not from a missing text.
        s->SetText(u"ok");
        const std::vector<Line> lines = Lines(*s);
        if (c.dx == -1000) {
            EXPECT_TRUE(lines.empty()) << c.kind;
            continue;
        }
        ASSERT_EQ(lines.size(), 1u) << c.kind;
        // The control's x is 120 + 100 = 220; kind 1 therefore starts at 150 and kinds 2 and 3 at
        // 235.
        EXPECT_EQ(lines[0].x, 220 + c.dx) << c.kind;
        EXPECT_EQ(lines[0].y, 190) << c.kind;
    }
}

// The colour is decided by the compared name against text 100010, not by the name that is drawn:
// "Kim" turns magenta because the other field holds "GM".
TEST_F(EventCards, TheComparedNameIsMagentaOnlyForItsText) {
    fixture::ScopedTextTables texts({{100010, "GM"}}, {});
    CGUIStatic* s = Add(71351, 20, 80);
    std::memcpy(g_GuildEventValues.szShown71327, u"Kim", 8);
    std::memcpy(g_GuildEventValues.szCompared71327, u"GM", 6);
    std::vector<Line> lines = Lines(*s);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "Kim");
    EXPECT_EQ(lines[0].colour, 0xFFFF00FFu);
    // A name that merely begins with the text must not match, so the whole string has to be
    // compared.
    std::memcpy(g_GuildEventValues.szCompared71327, u"GMX", 8);
    lines = Lines(*s);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].colour, 0xFFFFFFFFu);
}

// Walks one static through the states of two tabs and two flags. On the first tab the first flag
// picks found or none and the second hides the note; on the second tab the roles are swapped.
TEST_F(EventCards, TheSearchNoteFollowsTheCheckedTabAndTheFlags) {
    fixture::ScopedTextTables texts(
        {{1050914, "found"}, {1050915, "none"}, {1050944, "by %s"}, {1050945, "nobody"}}, {});
    CGUIRadioButton *stars = nullptr, *names = nullptr;
    // This button starts checked and the next one unchecked, so the first checks below speak for
    // the tab 71446.
    ASSERT_TRUE(m_dialog.AddRadioButton(71446, 1, 0, 0, nullptr, 0, true, true, &stars));
    ASSERT_TRUE(m_dialog.AddRadioButton(71447, 1, 0, 0, nullptr, 0, true, false, &names));
    stars->SetVisible(true);
    names->SetVisible(true);
    CGUIStatic* s = Add(71465, 100, 40);
    GuildEventValues& v = g_GuildEventValues;
    using Texts_ = std::vector<std::string>;
    EXPECT_EQ(Texts(*s), Texts_{"none"});
    v.bFirst71418 = true;
    EXPECT_EQ(Texts(*s), Texts_{"found"});
    v.bSecond71418 = true;
    EXPECT_TRUE(Texts(*s).empty()) << "the second flag hides the first tab's note";
    // Both buttons are set by hand so that exactly one is checked at a time. The flags are still
    // both on from the step before.
    stars->SetChecked(false);
    names->SetChecked(true);
    EXPECT_TRUE(Texts(*s).empty()) << "the first flag hides the second tab's note";
    v.bFirst71418 = false;
    std::memcpy(v.szName71418, u"Lee", 8);
    // The name from the guild values fills the %s of text 1050944; with the second flag off, text
    // 1050945 is shown and the name is left out.
    EXPECT_EQ(Texts(*s), Texts_{"by Lee"});
    v.bSecond71418 = false;
    EXPECT_EQ(Texts(*s), Texts_{"nobody"});
    // A checked button that is hidden does not count as the open tab, and the visible but
    // unchecked one does not take its place.
    names->SetVisible(false);
    EXPECT_TRUE(Texts(*s).empty());
}

// The hint needs both an empty box and no focus. Each condition is broken alone below, first by a
// text without focus, then by focus without a text.
TEST_F(EventCards, TheInputHintShowsOnlyOverAnEmptyUnfocusedBox) {
    jSprite& white = g_GUISprites[812];
    ASSERT_TRUE(fixture::FillSolidSprite(white, {{4, 4, 0xFFFFFF}}));
    CGUIIMEEditBox* edit = nullptr;
    ASSERT_TRUE(m_dialog.AddIMEEditBox(71493, u"", 20, 100, 0, 0, 100, 16, true, &edit));
    CGUIStatic* s = Add(71505, 20, 40);
    Draw(*s);
    // The white frame tinted 0xFFC8C8C8: a light grey, not white.
    const uint16_t grey = At(120, 140);
    EXPECT_NE(grey, 0);
    EXPECT_NE(grey, kWhite565);
    // The top five bits are red: 0xC8 >> 3 is 25, and one step either way is allowed for the
    // blending.
    EXPECT_NEAR(grey >> 11, 0xC8 >> 3, 1);
    const Lit lit = Count(grey);
    // The 4 by 4 frame is stretched over 119 by 16 pixels; drawn unscaled it would light only 16.
    EXPECT_EQ(lit.inside, 119 * 16);
    EXPECT_EQ(lit.left, 120);
    EXPECT_EQ(lit.top, 140);
    edit->SetText(u"hi");
    Draw(*s);
    EXPECT_EQ(Count(grey).inside, 0);
    edit->SetText(u"");
    edit->m_bHasFocus = true;
    Draw(*s);
    EXPECT_EQ(Count(grey).inside, 0);
    edit->m_bHasFocus = false;
    // The sprite table is global, so the test frame is removed before other tests draw from it.
    white.Clear();
}

TEST_F(EventCards, TheFillBarStretchesToItsShare) {
    std::unique_ptr<jSprite> bar = fixture::MakeSolidSprite({{20, 10, 0x50A0F0}});
    ASSERT_NE(bar, nullptr);
    CGUIStatic* s = Add(73938, 20, 40);
    s->SetSize(80, 10);
    s->m_pSprite = bar.get();
    g_GuildEventValues.fFill73001 = 0.5f;
    Draw(*s);
    Lit lit = Count(fixture::Rgb565(0x50A0F0));
    // Half of the control's 80 pixels is 40, which is twice the frame's own width of 20, so the
    // bar must be scaled and not merely clipped.
    EXPECT_EQ(lit.inside, 40 * 10);
    EXPECT_EQ(lit.left, 120);
    // A share below 0 draws no bar; it must not turn into a negative width.
    g_GuildEventValues.fFill73001 = -3.0f;
    Draw(*s);
    EXPECT_EQ(Count(fixture::Rgb565(0x50A0F0)).inside, 0);
    // The text stands half the sprite's first frame right of the origin, with or without the bar.
    s->SetText(u"AB");
    std::vector<Line> lines = Lines(*s);
    ASSERT_FALSE(lines.empty());
    const int withSprite = lines[0].x;
    s->m_pSprite = nullptr;
    lines = Lines(*s);
    ASSERT_FALSE(lines.empty());
    // The frame is 20 wide, so the text moves by 10. The share is still negative here, which shows
    // that the offset depends on the sprite and not on a visible bar.
    EXPECT_EQ(withSprite - lines[0].x, 10);
}

// The name is filled in before the flag is set, so the empty first result shows that the static
// waits for m_bLoaded and not for a name.
TEST_F(EventCards, TheOwnNameWaitsForThePlayerState) {
    CGUIStatic* s = Add(71547, 20, 40);
    std::memcpy(g_MyInfoState.m_szName, u"Rin", 8);
    EXPECT_TRUE(Texts(*s).empty());
    g_MyInfoState.m_bLoaded = true;
    const std::vector<Line> lines = Lines(*s);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "Rin");
    // Two pixels above the control's top at 140.
    EXPECT_EQ(lines[0].y, 138);
}

// With no portraits set up, the banner gets as far as the shadow frames and the couple kind's
// frames, and the front frames, frame 1 of the shadow sprite, stay away.
TEST_F(EventCards, TheCoupleBannerStopsAtTheFramesWithoutBothPortraits) {
    std::unique_ptr<jSprite> shadow = fixture::MakeSolidSprite({{6, 6, 0x806040}, {4, 4, 0x408060}});
    std::unique_ptr<jSprite> change =
        fixture::MakeSolidSprite({{2, 2, 0xC02020}, {2, 2, 0xC02021}, {2, 2, 0xC02022}, {2, 2, 0xC02023}});
    ASSERT_NE(shadow, nullptr);
    ASSERT_NE(change, nullptr);
    // References to the global slots: assigning through them swaps the sprites the banner reads,
    // and the saved pointers undo that at the end.
    jSprite*& shadowSlot = g_CoupleUI.m_apSprite[CCoupleUI::Shadow];
    jSprite*& changeSlot = g_CoupleUI.m_apSprite[CCoupleUI::ChangeStatic];
    jSprite *savedShadow = shadowSlot, *savedChange = changeSlot;
    const int savedStatus = g_CoupleUI.m_nCoupleStatus;
    shadowSlot = shadow.get();
    changeSlot = change.get();
    g_CoupleUI.m_nCoupleStatus = 3;
    CGUIStatic* s = Add(71431, 100, 60);
    Draw(*s);
    const Lit frames = Count(fixture::Rgb565(0x806040));
    EXPECT_EQ(frames.inside, 2 * 36);
    // The 6-pixel frames are centred 20 and 193 pixels into the control at x 200, covering 217 to
    // 222 and 390 to 395.
    EXPECT_EQ(frames.left, 200 + 20 - 3);
    EXPECT_EQ(frames.right, 200 + 193 + 2);
    EXPECT_GT(Count(fixture::Rgb565(0xC02020)).inside, 0) << "the kind frames of couple kind 3";
    EXPECT_EQ(Count(fixture::Rgb565(0x408060)).inside, 0) << "no front frames without the portraits";
    g_CoupleUI.m_nCoupleStatus = 1;
    Draw(*s);
    EXPECT_EQ(Count(fixture::Rgb565(0xC02020)).inside, 0);
    m_dialog.SetVisible(false);
    Draw(*s);
    EXPECT_EQ(Count(fixture::Rgb565(0x806040)).inside, 0);
    m_dialog.SetVisible(true);
    // The slots must be put back before the local sprites are destroyed, or the couple UI would
    // keep pointers to freed memory.
    shadowSlot = savedShadow;
    changeSlot = savedChange;
    g_CoupleUI.m_nCoupleStatus = savedStatus;
}

// The button state serves as the frame index and chooses between two sprites: 0 draws 702, 1 draws
// 703, and 2 or -1 draws neither.
TEST_F(EventCards, WarMarksStandAtTheDialogsEdgeByTheirFrameIndex) {
    ASSERT_TRUE(fixture::FillSolidSprite(g_GUISprites[702], {{6, 3, 0x20D020}}));
    ASSERT_TRUE(fixture::FillSolidSprite(g_GUISprites[703], {{6, 3, 0xD02020}}));
    CGUIStatic* s = Add(70910, 40, 50);
    struct Case {
        int frame;
        // The colour that must appear and the one that must not; a shown value of 0 means that
        // neither sprite may be drawn.
        uint32_t shown, hidden;
    } const cases[] = {{0, 0x20D020, 0xD02020}, {1, 0xD02020, 0x20D020}, {2, 0, 0}, {-1, 0, 0}};
    for (const Case& c : cases) {
        s->m_nButtonState = c.frame;
        Draw(*s);
        if (c.shown) {
            const Lit lit = Count(fixture::Rgb565(c.shown));
            EXPECT_EQ(lit.inside, 18) << c.frame;
            // The mark is expected at x 195 although the control stands at 140, so its x is not
            // the control's own. Its y does sit 2 below the control's top at 150.
            EXPECT_EQ(lit.left, 100 + 95) << c.frame;
            EXPECT_EQ(lit.top, 150 + 2) << c.frame;
            EXPECT_EQ(Count(fixture::Rgb565(c.hidden)).inside, 0) << c.frame;
        } else {
            EXPECT_EQ(Count(fixture::Rgb565(0x20D020)).inside + Count(fixture::Rgb565(0xD02020)).inside, 0);
        }
    }
    g_GUISprites[702].Clear();
    g_GUISprites[703].Clear();
}

// The frames differ in size and colour, so the second cannot be mistaken for the first. It is
// drawn 6 pixels right of and below the control's corner at 130.
TEST_F(EventCards, TheLotteryPictureShowsItsSecondFrameWhileFlagged) {
    std::unique_ptr<jSprite> picture = fixture::MakeSolidSprite({{5, 5, 0x7070F0}, {8, 4, 0xF07070}});
    ASSERT_NE(picture, nullptr);
    g_EventWindowValues.pPicture70800 = picture.get();
    CGUIStatic* s = Add(70806, 30, 30);
    Draw(*s);
    EXPECT_EQ(Count(fixture::Rgb565(0xF07070)).inside, 0);
    g_EventWindowValues.bPicture70800 = true;
    Draw(*s);
    const Lit lit = Count(fixture::Rgb565(0xF07070));
    EXPECT_EQ(lit.inside, 8 * 4);
    EXPECT_EQ(lit.left, 136);
    EXPECT_EQ(lit.top, 136);
    EXPECT_EQ(Count(fixture::Rgb565(0x7070F0)).inside, 0);
    // A picture of one frame has no second frame to show.
    std::unique_ptr<jSprite> single = fixture::MakeSolidSprite({{5, 5, 0x7070F0}});
    // The flag is still on, so this asks for frame 1 of a sprite that has only frame 0; nothing is
    // drawn, not even the first frame in its place.
    g_EventWindowValues.pPicture70800 = single.get();
    Draw(*s);
    EXPECT_EQ(Count(fixture::Rgb565(0x7070F0)).inside, 0);
}

TEST_F(EventCards, TheDonationBarStandsInTheDonationWindow) {
    ASSERT_TRUE(fixture::FillSolidSprite(g_GUISprites[1107], {{4, 4, 0xE0A030}}));
    // The donation window stands away from the fixture's dialog, which holds the static, so the
    // bar's place shows which of the two it is measured from.
    fixture::ScopedGameDialog donation(73001, 10, 20);
    CGUIStatic* s = Add(73921, 0, 0);
    g_GuildEventValues.fGaugeLength73001 = 57.9f;
    Draw(*s);
    const Lit lit = Count(fixture::Rgb565(0xE0A030));
    // The length is cut to whole pixels, 57.9 to 57 and not 58, and the 4 by 4 frame is stretched
    // to that length and 18 pixels of height.
    EXPECT_EQ(lit.inside, 57 * 18);
    EXPECT_EQ(lit.left, 10 + 237);
    EXPECT_EQ(lit.top, 20 + 480);
    g_GuildEventValues.fGaugeLength73001 = -4.0f;
    Draw(*s);
    EXPECT_EQ(Count(fixture::Rgb565(0xE0A030)).inside, 0);
    g_GUISprites[1107].Clear();
}

TEST_F(EventCards, TheHelpBoxOpensOnlyOverItsButton) {
    fixture::ScopedTextTables texts({{1043047, "a"}, {1015127, "b"}, {1015128, "c"}}, {});
    fixture::ScopedGameDialog info(71300, 300, 200);
    CGUIButton* button = nullptr;
    // The button belongs to another dialog than the static, so the box has to look it up there. It
    // covers 310 to 330 across and 210 to 230 down on the screen.
    ASSERT_TRUE(info->AddButton(71328, 10, 10, nullptr, 0, true, &button));
    button->SetSize(20, 20);
    button->SetVisible(true);
    // The rectangles are updated after the resize and before the mouse is tried against the
    // button.
    button->UpdateRects();
    CGUIStatic* s = Add(71329, 0, 0);
    const int savedX = g_nMouseX, savedY = g_nMouseY;
    g_nMouseX = 0, g_nMouseY = 0;
    Draw(*s);
    EXPECT_EQ(Count(Text565(0x32FF32)).inside, 0);
    // This point lies 5 pixels inside the button on both axes; the earlier one, at 0, 0, is far
    // outside.
    g_nMouseX = 315, g_nMouseY = 215;
    Draw(*s);
    const Lit lit = Count(Text565(0x32FF32));
    EXPECT_GT(lit.inside, 0);
    // The box opens to the right of the cursor: its text may begin at 345 at the earliest, 30
    // pixels from the mouse.
    EXPECT_GT(lit.left, 315 + 30 - 1);
    g_nMouseX = savedX, g_nMouseY = savedY;
    info->RemoveAllControls();
}

}  // namespace
