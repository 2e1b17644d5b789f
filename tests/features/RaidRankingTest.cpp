// The ancient dragon raid's ranking window: its requests to the loopback field server and their
// 100 ms lock, the ranking and cut-line replies, the health bar and the own line in the back
// buffer, the reward table's lists and the tabs' views.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/ScreenSize.h"
#include "features/CADRaidRanking.h"
#include "features/CInfinityDungeon.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "gui/GuiEvents.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "platform/Clock.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/PumpMessages.h"
#include "support/ScopedDungeonTable.h"
#include "support/ScopedGameDialog.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CGUIListControl.h"
#include "ui/GameDialogs.h"
#include "ui/events/GuiEventDispatch.h"

namespace raidrankingtest {

// One row as the tests write it. Reply spreads its members over separate arrays, with c and d
// taking 8 bytes each and the others 4, apart from the name's 20.
struct Element {
    int32_t rank;
    std::string name;
    int32_t a, b;
    int64_t c, d;
};
// A reply of `bytes` with the arrays of `elements` elements from these offsets.
std::vector<uint8_t> Reply(int bytes, int names, int elements, const std::vector<std::pair<int, Element>>& set,
                           int32_t percent) {
    std::vector<uint8_t> b(static_cast<size_t>(bytes - 12), 0);
    // The arrays follow one another without gaps. For the ranking's 101 elements: ranks at 12,
    // names at 416, then values at 2436, 2840, 3244 and 4052, ending at 4860, where the percent
    // fills the last 4 of 4864 bytes.
    const int ranks = 12, valuesA = names + 20 * elements, valuesB = valuesA + 4 * elements,
              valuesC = valuesB + 4 * elements, valuesD = valuesC + 8 * elements;
    const auto put = [&](int at, const void* v, size_t n) { std::memcpy(b.data() + at - 12, v, n); };
    for (const auto& [i, e] : set) {
        put(ranks + 4 * i, &e.rank, 4);
        // A name of 20 characters fills its field with no terminator; a shorter one is followed by
        // the zeros the body started with.
        put(names + 20 * i, e.name.data(), std::min<size_t>(e.name.size(), 20));
        put(valuesA + 4 * i, &e.a, 4);
        put(valuesB + 4 * i, &e.b, 4);
        put(valuesC + 8 * i, &e.c, 8);
        put(valuesD + 8 * i, &e.d, 8);
    }
    put(bytes - 4, &percent, 4);
    return b;
}
// The first name offset is 12 + 4 * 101 = 416. Element 0 is the player's own line and elements 1
// to 100 are the ranking.
std::vector<uint8_t> Ranking(const std::vector<std::pair<int, Element>>& set, int32_t percent) {
    return Reply(4864, 416, 101, set, percent);
}
// The same layout with 11 elements: names at 12 + 4 * 11 = 56 and the percent at 540.
std::vector<uint8_t> CutLine(const std::vector<std::pair<int, Element>>& set, int32_t percent) {
    return Reply(544, 56, 11, set, percent);
}
// The back buffer has 16 bits a pixel, so the test compares against this colour after Rgb565 and
// not as it stands.
constexpr uint32_t kBarRgb = 0xC02020;

class RaidRanking : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        ASSERT_TRUE(display.Ready());
        // With the virtual clock the wait of 100 ms in each request can be measured exactly.
        plat::clock::UseVirtualClock(true);
        std::vector<std::pair<int32_t, int8_t>> rewards;
        // Ids 8000001 to 8000010 carry their own position as count, except the last, whose -2
        // checks the sign.
        for (int i = 1; i <= 10; ++i) rewards.push_back({8000000 + i, static_cast<int8_t>(i == 10 ? -2 : i)});
        // The rewards have to be in the table before Build, as the lists are filled from it there
        // and the reward test makes no further call.
        tables.Rewards(rewards);
        // The bar sprite is 100 pixels wide, so one percent of health is one pixel column.
        ASSERT_TRUE(fixture::FillSolidSprite(g_GUISprites[1034], {{100, 6, kBarRgb}}));
        // Replies and button events reach the window through this global pointer; without it they
        // are dropped.
        g_pADRaidRanking = &raid;
        raid.Build();
        // At the left of the screen, so that the bar and the own line are drawn whole.
        raid.m_Window.SetLocation(0, 100);
        raid.m_Window.UpdateRects();
        Start();
    }
    // The sprite slot, the clock and the pointer are shared by the whole test program, so each is
    // put back. The raid object itself is a member and still exists while the dialogs are
    // destroyed.
    void TearDown() override {
        DestroyGameDialogs();
        g_pADRaidRanking = nullptr;
        g_GUISprites[1034].Clear();
        plat::clock::UseVirtualClock(false);
        FieldSessionTest::TearDown();
    }
    bool Deliver(uint16_t id, const std::vector<uint8_t>& body, const std::function<bool()>& done) {
        return peer.SendMessage(fixture::GamePacket(id, body)) && fixture::PumpMessagesUntil(done, 3000);
    }
    // Goes through the general event dispatch, as a real click would, and not straight to the raid
    // object.
    void Event(int id, int event = EVENT_BUTTON_CLICKED) {
        CGUIControl* c = raid.m_Window.FindControl(id);
        OnGUIEvent(event, id, c);
    }
    std::u16string Text(int id) {
        CGUIStatic* s = raid.m_Window.GetStatic(id);
        return s && s->GetText() ? std::u16string(s->GetText()) : u"<none>";
    }
    // A missing control counts as not shown, so only a true result proves that the id exists.
    bool Shown(int id) {
        CGUIControl* c = raid.m_Window.FindControl(id);
        return c && c->GetVisible();
    }
    bool Checked(int id) {
        CGUIRadioButton* r = raid.m_Window.GetRadioButton(id);
        return r && r->GetChecked();
    }
    // Draws one static of the window into a cleared back buffer.
    void DrawStatic(int id) {
        display.Device().Clear(0xFF000000u, 1.0f);
        if (CGUIStatic* s = raid.m_Window.GetStatic(id)) s->Render();
    }
    // How many pixels of the rectangle are not black.
    int Lit(int x0, int y0, int w, int h) {
        // Pixels that cannot be read are not counted, so a rectangle reaching over the screen's
        // edge only gives a smaller number.
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                uint16_t p = 0;
                if (display.Pixel(x, y, &p) && p != 0) ++n;
            }
        return n;
    }

    fixture::TestDisplay display{GetScreenWidth(), GetScreenHeight()};
    fixture::ScopedDungeonTable tables;
    // Declared last, so it is destroyed before the display and the dungeon table.
    CADRaidRanking raid;
};

TEST_F(RaidRanking, TheNpcButtonAsksForTheTopHundredAndOpensTheResultTab) {
    // Takes the place of the dialog the button belongs to; opening the ranking must hide it.
    fixture::ScopedGameDialog npc{40000, 0, 0};
    CGUIControl* none = nullptr;
    OnGUIEvent(EVENT_BUTTON_CLICKED, 71985, none);
    const auto sent = Received(1843);
    ASSERT_EQ(sent.size(), 1u);
    // Id 1843 is 0x0733 with the low byte first, followed by the length 16; the kind is at offset
    // 12.
    const std::vector<uint8_t> kind1 = {0x05, 0x01, 0x33, 0x07, 0x10, 0x00, 0x48, 0x08, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00};
    EXPECT_EQ(sent[0], kind1);
    EXPECT_TRUE(raid.m_Window.IsVisible());
    EXPECT_FALSE(npc->IsVisible());
    EXPECT_TRUE(Checked(71966) && Checked(71969));
    EXPECT_TRUE(Shown(71976) && Shown(71975) && Shown(71974));
    EXPECT_EQ(raid.m_Window.m_nBackgroundFrame, 0);
}

TEST_F(RaidRanking, ARequestStallsTheCallerFor100MsAndMarksTheDataNotReady) {
    // Set by hand, so that the request has something to clear.
    raid.m_bDataReady = true;
    const uint32_t before = plat::clock::Ms();
    ASSERT_TRUE(raid.RequestRanking(2));
    EXPECT_EQ(plat::clock::Ms() - before, 100u) << "the wait goes through the clock's sleep";
    EXPECT_FALSE(raid.m_bDataReady);
    // The second request follows at once and is neither refused nor merged with the first; it only
    // waits its own 100 ms, which makes 200 in all.
    ASSERT_TRUE(raid.RequestRanking(1)) << "each request is sent, one after the other";
    EXPECT_EQ(plat::clock::Ms() - before, 200u);
    const auto sent = Received(1843, 2);
    ASSERT_EQ(sent.size(), 2u);
    const std::vector<uint8_t> kind2 = {0x05, 0x01, 0x33, 0x07, 0x10, 0x00, 0x48, 0x08, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00};
    EXPECT_EQ(sent[0], kind2);
    EXPECT_EQ(sent[1][12], 1);
    // The tab buttons ask the same way: two clicks, two requests.
    RequestsSinceLast();
    Event(71969, EVENT_RADIOBUTTON_CHANGED);
    Event(71966, EVENT_RADIOBUTTON_CHANGED);
    const auto after = RequestsSinceLast();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0][2] | after[0][3] << 8, 1843);
}

TEST_F(RaidRanking, TheRankingListsItsNamedRowsAndKeepsTheOwnLine) {
    // Element 0 goes to the own line and never into the list, and element 100 is the last one that
    // fits. Of the three others only two have a name, hence two rows.
    const std::vector<std::pair<int, Element>> set = {
        {0, {17, "Alder", 1, 2, 3, 5000000000LL}},
        {1, {1, "Birch", 10, 20, 30, 40}},
        {2, {2, "", 11, 21, 31, 41}},  // no name: left out
        {100, {100, "TwentyCharacterNames", 7, 8, -9, 12345678901LL}},
    };
    ASSERT_TRUE(Deliver(1844, Ranking(set, 42), [&] { return raid.GetHealthPercent() == 42; }));
    auto* list = static_cast<CGUIListControl*>(raid.m_Window.GetControl(71976, GUI_CONTROL_LISTCONTROL));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetSize(), 2);
    EXPECT_EQ(list->GetItem(0)->vecText, (std::vector<std::u16string>{u"1", u"Birch", u"10", u"20", u"30", u"40", u"", u"", u"", u""}));
    EXPECT_EQ(list->GetItem(0)->dwColor, 0xFFFFFFE7u);
    // The 20 characters come without a terminator and 19 of them are kept, so the final "s" is
    // lost.
    EXPECT_EQ(list->GetItem(1)->vecText[1], u"TwentyCharacterName");
    EXPECT_EQ(list->GetItem(1)->vecText[4], u"-9");
    EXPECT_EQ(list->GetItem(1)->vecText[5], u"12345678901");
    EXPECT_EQ(raid.GetOwnRank(), 17);
    EXPECT_EQ(std::u16string(raid.m_szOwnName), u"Alder");
    // Five thousand million does not fit 32 bits, so a narrowed value would show here and in the
    // static's text.
    EXPECT_EQ(raid.m_nOwnValueD, 5000000000LL);
    EXPECT_EQ(Text(71983), u"17");
    EXPECT_EQ(Text(71982), u"5000000000");
    EXPECT_EQ(Text(71974), u"42%");

    // The own line draws only with an own rank.
    const CGUIStatic* line = raid.m_Window.GetStatic(71975);
    ASSERT_NE(line, nullptr);
    // A static's position is relative to its window, so the two are added to find it on the
    // screen.
    const int x = raid.m_Window.m_x + line->m_x, y = raid.m_Window.m_y + line->m_y;
    DrawStatic(71975);
    EXPECT_GT(Lit(x, y - 8, 520, 24), 0);
    // Name and values are still sent, so the rank of 0 alone keeps the line from being drawn. The
    // percent changes to 41 to tell this reply from the previous one.
    ASSERT_TRUE(Deliver(1844, Ranking({{0, {0, "Alder", 1, 2, 3, 4}}}, 41), [&] { return raid.GetHealthPercent() == 41; }));
    EXPECT_EQ(list->GetSize(), 0);
    DrawStatic(71975);
    EXPECT_EQ(Lit(x, y - 8, 520, 24), 0);
    EXPECT_EQ(Text(71983), u"0");
}

TEST_F(RaidRanking, TheHealthBarDrawsItsShareAndThePercentIsKeptTo0To100) {
    struct Case {
        int32_t sent;
        int kept;
        const char16_t* text;
    } const cases[] = {{37, 37, u"37%"}, {100, 100, u"100%"}, {150, 100, u"100%"}, {-5, 0, u"0%"}, {0, 0, u"0%"}};
    // Values outside the range are pulled to its ends, 150 to 100 and -5 to 0. The text and the
    // bar must both use the kept value.
    const CGUIStatic* bar = raid.m_Window.GetStatic(71974);
    ASSERT_NE(bar, nullptr);
    const int x = raid.m_Window.m_x + bar->m_x + 70, y = raid.m_Window.m_y + bar->m_y - 10;
    // Starts at 1 because the own rank is 0 before the first reply.
    int step = 1;
    for (const Case& c : cases) {
        // An own rank per message tells the replies apart.
        ASSERT_TRUE(Deliver(1844, Ranking({{0, {step, "", 0, 0, 0, 0}}}, c.sent), [&] { return raid.GetOwnRank() == step; }));
        ++step;
        EXPECT_EQ(raid.GetHealthPercent(), c.kept) << c.sent;
        EXPECT_EQ(Text(71974), c.text) << c.sent;
        DrawStatic(71974);
        uint16_t p = 0;
        int lit = 0;
        // Looks at 110 columns, ten more than the full bar, so that one drawn too long is noticed.
        // At 37 percent exactly 37 of them have the bar's colour.
        for (int dx = 0; dx < 110; ++dx) lit += display.Pixel(x + dx, y + 2, &p) && p == fixture::Rgb565(kBarRgb);
        EXPECT_EQ(lit, c.kept) << c.sent;
    }
}

TEST_F(RaidRanking, TheCutLineFillsElevenEntriesAndTheOwnStatics) {
    // Here element 0 is both the first entry of the list and the source of the own statics.
    const std::vector<std::pair<int, Element>> set = {{0, {3, "Alder", 6, 0, 0, 77}}, {1, {4, "", 9, 9, 9, 9}}};
    ASSERT_TRUE(Deliver(1845, CutLine(set, 55), [&] { return raid.GetHealthPercent() == 55; }));
    auto* box = static_cast<CGUIListBoxMCol*>(raid.m_Window.GetControl(71977, GUI_CONTROL_LISTBOX_MCOL));
    ASSERT_NE(box, nullptr);
    // All elements are listed, named or not, unlike in the ranking, where a row without a name is
    // left out.
    ASSERT_EQ(box->m_List10.GetSize(), 11);
    EXPECT_EQ(box->GetList10Item(0)->nRank, 3);
    EXPECT_STREQ(box->GetList10Item(0)->szName, "Alder");
    EXPECT_EQ(box->GetList10Item(0)->nValue4, 77);
    // The rank 4 is kept although the name is empty; only the values, sent as 9, are replaced.
    EXPECT_EQ(box->GetList10Item(1)->nRank, 4);
    EXPECT_STREQ(box->GetList10Item(1)->szName, "");
    EXPECT_EQ(box->GetList10Item(1)->nValue1, -1) << "without a name the values are -1";
    EXPECT_EQ(Text(71983), u"3");
    EXPECT_EQ(Text(71982), u"77");
    EXPECT_EQ(Text(71974), u"55%");
}

TEST_F(RaidRanking, TheRewardTableFillsItsListsByRecordId) {
    // The ten records are split by id: the first six go to 71978 and 8000007 to 8000010 to 71980.
    // The other two lists get nothing from this table.
    const struct {
        int id;
        int entries;
    } lists[] = {{71978, 6}, {71980, 4}, {71979, 0}, {71981, 0}};
    for (const auto& l : lists) {
        auto* box = static_cast<CGUIListBoxMCol*>(raid.m_Window.GetControl(l.id, GUI_CONTROL_LISTBOX_MCOL));
        ASSERT_NE(box, nullptr) << l.id;
        EXPECT_EQ(box->m_List11.GetSize(), l.entries) << l.id;
    }
    auto* first = static_cast<CGUIListBoxMCol*>(raid.m_Window.GetControl(71978, GUI_CONTROL_LISTBOX_MCOL));
    EXPECT_EQ(first->GetList11Item(0)->nItemID, 8000001);
    EXPECT_EQ(first->GetList11Item(5)->nCount, 6);
    auto* second = static_cast<CGUIListBoxMCol*>(raid.m_Window.GetControl(71980, GUI_CONTROL_LISTBOX_MCOL));
    EXPECT_EQ(second->GetList11Item(3)->nItemID, 8000010);
    EXPECT_EQ(second->GetList11Item(3)->nCount, -2) << "the count is a signed byte";
    EXPECT_EQ(Text(71982), u"0");
    EXPECT_EQ(Text(71983), u"");
}

TEST_F(RaidRanking, TheTabsShowTheirViews) {
    // Choosing the reward tab also selects its first sub-tab, 71971, so one event must set both
    // buttons and clear the rest.
    Event(71967, EVENT_RADIOBUTTON_CHANGED);
    EXPECT_EQ(raid.m_Window.m_nBackgroundFrame, 2);
    EXPECT_TRUE(Checked(71967) && Checked(71971));
    EXPECT_FALSE(Checked(71966) || Checked(71968) || Checked(71969) || Checked(71972));
    EXPECT_TRUE(Shown(71978) && Shown(71979) && Shown(71982) && Shown(71983) && Shown(71971));
    EXPECT_FALSE(Shown(71976) || Shown(71974) || Shown(71980) || Shown(71975));
    Event(71972, EVENT_RADIOBUTTON_CHANGED);
    EXPECT_EQ(raid.m_Window.m_nBackgroundFrame, 3);
    EXPECT_TRUE(Shown(71980) && Shown(71981));
    EXPECT_FALSE(Shown(71978) || Shown(71979));
    Event(71968, EVENT_RADIOBUTTON_CHANGED);
    EXPECT_EQ(raid.m_Window.m_nBackgroundFrame, 4);
    EXPECT_TRUE(Checked(71968));
    for (int id : {71974, 71969, 71971, 71972, 71975, 71976, 71977, 71978, 71980, 71982}) EXPECT_FALSE(Shown(id)) << id;
    // Called directly, as the cut line view is the one not reached by a tab event in this test.
    raid.ShowCutLine();
    EXPECT_EQ(raid.m_Window.m_nBackgroundFrame, 1);
    EXPECT_TRUE(Shown(71977) && Shown(71974));
    EXPECT_FALSE(Shown(71976) || Shown(71975));
    // Opened first, so that the close button has a visible window to hide.
    raid.Open(true);
    Event(71973);
    EXPECT_FALSE(raid.m_Window.IsVisible()) << "the close button";
}

TEST_F(RaidRanking, WithoutTheObjectTheRepliesAndButtonsAreDropped) {
    // The window is already built, so the object can be checked afterwards for any change the
    // dropped messages made.
    g_pADRaidRanking = nullptr;
    CGUIControl* none = nullptr;
    OnGUIEvent(EVENT_BUTTON_CLICKED, 71985, none);
    ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(1844, Ranking({{0, {5, "x", 0, 0, 0, 0}}}, 9))));
    // A later message shows the reply was handled (and dropped) before it.
    std::vector<uint8_t> state(36 - 12, 0);
    // Body byte 0 is offset 12 of the message, which is where the dungeon's state is read from.
    state[0] = 3;
    ASSERT_TRUE(Deliver(818, state, [] { return g_InfinityDungeon.GetState() == 3; }));
    g_InfinityDungeon.Reset();
    // Put back before TearDown; the checks below read the object directly.
    g_pADRaidRanking = &raid;
    EXPECT_EQ(raid.GetOwnRank(), 0);
    EXPECT_EQ(raid.GetHealthPercent(), 0);
    EXPECT_FALSE(raid.m_Window.IsVisible());
    // Other requests of the session may be among these, so only the id is compared.
    for (const auto& r : RequestsSinceLast()) EXPECT_NE(r[2] | r[3] << 8, 1843) << "no request without the object";
}

}  // namespace raidrankingtest
