// The Vuvovudi Doruvod's windows: the NPC button a script adds through the real script engine and
// its ranking request to the loopback field server, the ranking reply into the enter or end
// window, the token window's options and its request, and the older seven-row lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "core/ScreenSize.h"
#include "features/CInfinityDungeon.h"
#include "game/MyInfoState.h"
#include "game/ScriptEngine.h"
#include "gui/CGUIButton.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/MessageBoxProbe.h"
#include "support/MyInfoStateReset.h"
#include "support/PumpMessages.h"
#include "support/ScopedGameDialog.h"
#include "support/ScopedTextTables.h"
#include "support/TestDisplay.h"
#include "support/NpcDialogSetUp.h"
#include "ui/CGUIListControl.h"
#include "ui/GameDialogs.h"
#include "ui/NpcDialog.h"
#include "ui/events/GuiEventDispatch.h"

namespace dungeonwindowstest {

// One ranking entry as the tests write it. Reply lays it out in 32 bytes: rank at 0, the name's 20
// bytes at 4, floor at 24 and seconds at 28.
struct Record {
    int32_t rank;
    std::string name;
    int32_t floor, seconds;
};
// A reply 845 of this kind, summary records and list.
std::vector<uint8_t> Reply(int32_t kind, const Record& first, const Record& second, const std::vector<Record>& list) {
    // Offsets are counted from the start of the packet, so the 12 header bytes are taken off each
    // time. Two summary records at 16 and 48 and fifty list records from 80 fill it exactly: 80 +
    // 50 * 32 = 1680.
    std::vector<uint8_t> b(1680 - 12, 0);
    const auto put = [&](int at, const Record& r) {
        std::memcpy(b.data() + at - 12, &r.rank, 4);
        // A shorter name is followed by the zeros of the buffer. A name of 20 bytes or more fills
        // the field and leaves no terminator, which the end ranking test relies on.
        std::memcpy(b.data() + at - 12 + 4, r.name.data(), std::min<size_t>(r.name.size(), 20));
        std::memcpy(b.data() + at - 12 + 24, &r.floor, 4);
        std::memcpy(b.data() + at - 12 + 28, &r.seconds, 4);
    };
    std::memcpy(b.data(), &kind, 4);
    put(16, first);
    put(48, second);
    // Entries past the fiftieth are dropped, since they would be written beyond the body. Slots
    // that are not filled keep rank 0.
    for (size_t i = 0; i < list.size() && i < 50; ++i) put(80 + 32 * static_cast<int>(i), list[i]);
    return b;
}

// Runs the windows against the loopback field server. g_InfinityDungeon and the inventory are
// globals that outlive a test, so SetUp puts the values the tests read back to a known start
// before the dialogs are built and the session starts.
class DungeonWindows : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        ASSERT_TRUE(display.Ready());
        ASSERT_TRUE(texts.Loaded());
        fixture::ResetMyInfoState();
        fixture::ResetMessageBox();
        // With -1 in both, a best floor or time seen later must come from a reply or from the test
        // itself.
        g_InfinityDungeon.m_nBestFloor = g_InfinityDungeon.m_nBestTime = -1;
        g_InfinityDungeon.m_byOption1 = g_InfinityDungeon.m_byOption2 = 0;
        g_InfinityDungeon.BuildDialogs();
        Start();
    }
    void TearDown() override {
        DestroyGameDialogs();
        fixture::ResetMyInfoState();
        fixture::ResetMessageBox();
        FieldSessionTest::TearDown();
    }
    // Sends one message from the server side and pumps until done holds. It is false when the send
    // fails or the wait runs out, so done has to name something that only the handled message
    // changes.
    bool Deliver(uint16_t id, const std::vector<uint8_t>& body, const std::function<bool()>& done) {
        return peer.SendMessage(fixture::GamePacket(id, body)) && fixture::PumpMessagesUntil(done, 3000);
    }
    static std::u16string Text(CGUIDialog& d, int id) {
        CGUIStatic* s = d.GetStatic(id);
        return s && s->GetText() ? std::u16string(s->GetText()) : u"<none>";
    }
    // The four cells of a summary row have consecutive ids: rank, name, floor and time. Row(d,
    // 71702) reads 71702 to 71705.
    static std::vector<std::u16string> Row(CGUIDialog& d, int first) {
        return {Text(d, first), Text(d, first + 1), Text(d, first + 2), Text(d, first + 3)};
    }
    static CGUIListControl* List(CGUIDialog& d, int id) {
        return static_cast<CGUIListControl*>(d.GetControl(id, GUI_CONTROL_LISTCONTROL));
    }
    // Gives an empty vector for a missing list or row, so the comparison fails without reading
    // through null.
    static std::vector<std::u16string> ListRow(CGUIListControl* l, int row) {
        std::vector<std::u16string> out;
        ListCtrlItem* item = l ? l->GetItem(row) : nullptr;
        if (!item) return out;
        for (int c = 0; c < 4 && c < static_cast<int>(item->vecText.size()); ++c) out.push_back(item->vecText[c]);
        return out;
    }
    // Sends the click straight to the event dispatch, without mouse input. The ASSERT leaves only
    // this helper; the calling test goes on after it.
    void Click(int id, CGUIDialog& d) {
        CGUIControl* c = d.FindControl(id);
        ASSERT_NE(c, nullptr) << id;
        OnGUIEvent(EVENT_BUTTON_CLICKED, id, c);
    }
    // Pages count from 1 while the array counts from 0, hence page - 1. Slots are used as they
    // are.
    void Put(int slot, int32_t item, int16_t count, int page = CInfinityDungeon::kTokenPage) {
        g_MyInfoState.m_aInven[page - 1][slot].nItemID = item;
        g_MyInfoState.m_aInven[page - 1][slot].sCount = count;
    }
    // False for a hidden control and for a missing one alike, so a false result alone does not
    // prove that the control exists.
    static bool Shown(CGUIDialog& d, int id) {
        CGUIControl* c = d.FindControl(id);
        return c && c->GetVisible();
    }

    fixture::TestDisplay display{GetScreenWidth(), GetScreenHeight()};
    // The words the tests expect back: the first on the NPC button, the other two in the message
    // box when the token window refuses.
    fixture::ScopedTextTables texts{{{1032264, "Ranking"}, {1073077, "No entry item"}, {1064204, "Few tokens"}}, {}};
};

TEST_F(DungeonWindows, TheScriptsButtonAsksTheServerForTheRanking) {
    lua_State* L = OpenScriptState();
    ASSERT_NE(L, nullptr);
    fixture::DestroyNpcDialog();
    fixture::BuildNpcDialog();
    const std::string chunk = "INFINITY_DUNGEON_1P(4210002)";
    // The || runs the chunk only if it loaded, and turns either error code into 1. The message
    // then reads the error text from the top of the Lua stack.
    ASSERT_EQ(luaL_loadbuffer(L, chunk.data(), chunk.size(), "npc") || lua_pcall(L, 0, 0, 0), 0)
        << (lua_tostring(L, -1) ? lua_tostring(L, -1) : "");
    auto* button = static_cast<CGUIButton*>(g_NpcDialog.GetControl(71700, GUI_CONTROL_BUTTON));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->m_x, 140);
    EXPECT_EQ(std::u16string(button->GetText()), u"Ranking");
    CGUIControl* c = button;
    OnGUIEvent(EVENT_BUTTON_CLICKED, 71700, c);
    const auto sent = Received(844);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 12u) << "the bare header; the button's value is not sent";
    // Bytes 6 and 7 of the header are read as a little-endian 16-bit value.
    EXPECT_EQ(sent[0][6] | sent[0][7] << 8, 0x045D);
    fixture::DestroyNpcDialog();
    CloseScriptState();
    // Without its number the script gets an error and no button.
    L = OpenScriptState();
    fixture::BuildNpcDialog();
    const std::string bad = "INFINITY_DUNGEON_1P()";
    // Here a nonzero result is wanted: the call without an argument must raise an error. The NPC
    // dialog was built afresh, so a button found below could only come from this call.
    EXPECT_NE(luaL_loadbuffer(L, bad.data(), bad.size(), "npc") || lua_pcall(L, 0, 0, 0), 0);
    EXPECT_EQ(g_NpcDialog.GetControl(71700, GUI_CONTROL_BUTTON), nullptr);
    fixture::DestroyNpcDialog();
    CloseScriptState();
}

// Kind 0 opens the enter window and kind 2 the end window, and each hides the other. Only the
// first of the two replies changes the own best.
TEST_F(DungeonWindows, TheEnterRankingFillsItsRowsAndListAndKeepsTheOwnBest) {
    CInfinityDungeon& d = g_InfinityDungeon;
    fixture::ScopedGameDialog npc{40000, 0, 0};
    std::vector<Record> list;
    for (int i = 1; i <= 4; ++i) list.push_back({i, "Runner" + std::to_string(i), 10 - i, 600 * i});
    // The same -3 stands in the own summary record, where the row shows 0. The list shows it
    // unchanged, and m_nBestFloor keeps the raw -3 as well.
    list[2].floor = -3;
    list.push_back({0, "Ghost", 1, 1});  // a rank of 0 ends the list
    list.push_back({6, "After", 1, 1});
    ASSERT_TRUE(Deliver(845, Reply(0, {9, "Myself", -3, 3725}, {0, "Nobody", 5, 5}, list),
                        [&] { return d.m_EnterRankWindow.IsVisible(); }));
    EXPECT_FALSE(npc->IsVisible());
    EXPECT_EQ(d.m_nBestFloor, -3);
    EXPECT_EQ(d.m_nBestTime, 3725);
    // The own row shows "-" for its rank although the record says 9. The time is 3725 = 1 * 3600 +
    // 2 * 60 + 5, so 01:02:05.
    EXPECT_EQ(Row(d.m_EnterRankWindow, 71702), (std::vector<std::u16string>{u"-", u"Myself", u"0", u"01:02:05"}));
    // A second record with rank 0 turns its whole row into dashes; the name and numbers sent with
    // it are not shown.
    EXPECT_EQ(Row(d.m_EnterRankWindow, 71706), (std::vector<std::u16string>{u"-", u"-", u"-", u"-"}));
    CGUIListControl* l = List(d.m_EnterRankWindow, 71710);
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->GetVisible());
    ASSERT_EQ(l->GetSize(), 4);
    EXPECT_EQ(ListRow(l, 0), (std::vector<std::u16string>{u"1", u"Runner1", u"9", u"00:10:00"}));
    EXPECT_EQ(ListRow(l, 2), (std::vector<std::u16string>{u"3", u"Runner3", u"-3", u"00:30:00"})) << "not clamped";
    EXPECT_FALSE(d.m_EndRankWindow.IsVisible());

    // The end ranking: its own window; the own best stays; a second record with a rank shows it.
    std::vector<Record> full;
    // Fifty ranks without a 0 among them, so here the list ends at its capacity and not at an
    // empty record. 90000 seconds are 25 hours.
    for (int i = 1; i <= 50; ++i) full.push_back({i, "R", i, 90000});
    ASSERT_TRUE(Deliver(845, Reply(2, {1, "Again", 44, 10}, {17, "TwentyCharacterNames", 12, 90000}, full),
                        [&] { return d.m_EndRankWindow.IsVisible(); }));
    EXPECT_FALSE(d.m_EnterRankWindow.IsVisible());
    EXPECT_EQ(d.m_nBestFloor, -3);
    EXPECT_EQ(d.m_nBestTime, 3725);
    // A name filling its 20 bytes is kept to 19 characters.
    EXPECT_EQ(Row(d.m_EndRankWindow, 71718),
              (std::vector<std::u16string>{u"17", u"TwentyCharacterName", u"12", u"25:00:00"}));
    CGUIListControl* e = List(d.m_EndRankWindow, 71722);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetSize(), 50);
}

TEST_F(DungeonWindows, AWindowWithoutItsListStillShowsTheSummaryRows) {
    CInfinityDungeon& d = g_InfinityDungeon;
    // The list is checked first, so that the null after the removal proves the removal and not a
    // wrong id.
    CGUIListControl* l = List(d.m_EnterRankWindow, 71710);
    ASSERT_NE(l, nullptr);
    d.m_EnterRankWindow.RemoveControl(71710);
    ASSERT_EQ(List(d.m_EnterRankWindow, 71710), nullptr);
    ASSERT_TRUE(Deliver(845, Reply(0, {1, "Solo", 2, 61}, {0, "", 0, 0}, {{1, "Solo", 2, 61}}),
                        [&] { return d.m_EnterRankWindow.IsVisible(); }));
    EXPECT_EQ(Row(d.m_EnterRankWindow, 71702), (std::vector<std::u16string>{u"-", u"Solo", u"2", u"00:01:01"}));
    EXPECT_EQ(d.m_nBestFloor, 2);
}

// Hours do not wrap at a day: 90000 gives 25:00:00. They do come round at 60, as 216000 = 60 *
// 3600 gives 00:00:00.
TEST(DungeonClock, HoursMinutesAndSecondsOfTheSeconds) {
    struct Case {
        int seconds;
        const char16_t* text;
    } const cases[] = {{0, u"00:00:00"}, {59, u"00:00:59"}, {3725, u"01:02:05"}, {90000, u"25:00:00"},
                       {216000, u"00:00:00"}};
    for (const Case& c : cases) EXPECT_EQ(DungeonClockText(c.seconds), c.text) << c.seconds;
}

// The offer needs a best floor under 50 and a time above 0. Floor 49 with time 100 passes, 50 with
// 100 fails on the floor, and 10 with 0 fails on the time. A floor of -1 with time 1 still passes.
TEST_F(DungeonWindows, TheTokenWindowOffersTheFirstOptionOnlyBelowFloor50WithATime) {
    CInfinityDungeon& d = g_InfinityDungeon;
    struct Case {
        int floor, time;
        bool offered;
    } const cases[] = {{49, 100, true}, {50, 100, false}, {10, 0, false}, {10, -1, false}, {-1, 1, true}};
    for (const Case& c : cases) {
        d.m_nBestFloor = c.floor, d.m_nBestTime = c.time;
        // The click of the previous case hid this window, so each case shows it again.
        d.m_EnterRankWindow.SetVisible(true);
        Click(71711, d.m_EnterRankWindow);
        EXPECT_TRUE(d.m_UseCashWindow.IsVisible());
        EXPECT_FALSE(d.m_EnterRankWindow.IsVisible());
        EXPECT_EQ(Shown(d.m_UseCashWindow, 910), c.offered) << c.floor << " " << c.time;
        EXPECT_EQ(Shown(d.m_UseCashWindow, 911), c.offered) << c.floor << " " << c.time;
        EXPECT_EQ(d.m_byOption1, 0);
        // 911 and 913 are the "off" boxes of the two options. Both start checked, even where the
        // first option's pair is hidden.
        EXPECT_TRUE(d.m_UseCashWindow.GetCheckBox(911)->GetChecked());
        EXPECT_TRUE(d.m_UseCashWindow.GetCheckBox(913)->GetChecked());
    }
}

TEST_F(DungeonWindows, BothOptionsWithOneTokenAreRefusedAndEnoughTokensSendTheChoice) {
    CInfinityDungeon& d = g_InfinityDungeon;
    d.m_nBestFloor = 10, d.m_nBestTime = 100;
    d.OpenUseCash();
    Put(2, CInfinityDungeon::kTokenItem, 1);
    Put(5, CInfinityDungeon::kTokenItem, 4, 3);  // another page does not count
    // 910 and 912 switch the two options on. Each event goes through the dispatch, which also
    // clears the opposite box, as 911 shows below.
    for (int box : {910, 912}) {
        CGUIControl* c = d.m_UseCashWindow.FindControl(box);
        OnGUIEvent(EVENT_CHECKBOX_CHANGED, box, c);
    }
    // Tokens needed, then tokens held: one for each option that is on, against the single token on
    // the token page. The four on page 3 would have made it 2 / 5.
    EXPECT_EQ(Text(d.m_UseCashWindow, 71732), u"2 / 1");
    EXPECT_TRUE(d.m_UseCashWindow.GetCheckBox(910)->GetChecked());
    EXPECT_FALSE(d.m_UseCashWindow.GetCheckBox(911)->GetChecked());
    // Without the entry item first.
    Click(71730, d.m_UseCashWindow);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"No entry item");
    fixture::ResetMessageBox();
    // With the entry item present the check gets as far as the tokens: 2 needed and 1 held, so it
    // is refused and the window stays open.
    Put(7, CInfinityDungeon::kEntryItem, 1);
    Click(71730, d.m_UseCashWindow);
    EXPECT_EQ(fixture::MessageBoxText(), u"Few tokens");
    EXPECT_TRUE(d.m_UseCashWindow.IsVisible());
    // The second option off: one token is enough.
    fixture::ResetMessageBox();
    CGUIControl* off = d.m_UseCashWindow.FindControl(913);
    OnGUIEvent(EVENT_CHECKBOX_CHANGED, 913, off);
    EXPECT_EQ(Text(d.m_UseCashWindow, 71732), u"1 / 1");
    Click(71730, d.m_UseCashWindow);
    EXPECT_FALSE(fixture::MessageBoxShown());
    const auto sent = Received(846);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 16u);
    EXPECT_EQ(sent[0][6] | sent[0][7] << 8, 0x0463);
    // The body's first two bytes, right after the 12-byte header, are the options: the first on,
    // the second off.
    EXPECT_EQ(sent[0][12], 1);
    EXPECT_EQ(sent[0][13], 0);
    EXPECT_FALSE(d.m_UseCashWindow.IsVisible());
    // Its cancel closes it.
    d.OpenUseCash();
    Click(71731, d.m_UseCashWindow);
    EXPECT_FALSE(d.m_UseCashWindow.IsVisible());
}

// With every control removed, both calls must return 0 and leave the stored options at 0 without
// reaching for a missing box.
TEST_F(DungeonWindows, TheCheckBoxesDoNothingWithoutTheFirstOptionsBoxes) {
    CInfinityDungeon& d = g_InfinityDungeon;
    d.m_UseCashWindow.RemoveAllControls();
    EXPECT_EQ(d.CheckOption1On(), 0);
    EXPECT_EQ(d.CheckOption2On(), 0);
    EXPECT_EQ(d.m_byOption1, 0);
    EXPECT_EQ(d.m_byOption2, 0);
}

TEST_F(DungeonWindows, TheOlderListsAreDroppedUntilBuiltThenFilledSevenRowsAtATime) {
    fixture::ScopedGameDialog npc{40000, 0, 0};
    // The page body is seven records of 136 bytes: 7 * 136 = 952 = 964 - 12. The end body has the
    // same seven and then the int32 of the row to highlight, at 964.
    std::vector<uint8_t> page(964 - 12, 0), end(968 - 12, 0);
    for (int i = 0; i < 7; ++i) {
        const int32_t rank = 10 + i;
        std::memcpy(page.data() + 136 * i, &rank, 4);
        std::memset(page.data() + 136 * i + 4, 'n', 20);  // a name without its terminator
    }
    const int32_t row = 3;
    std::memcpy(end.data() + 964 - 12, &row, 4);
    // Nothing built: both are dropped, the NPC dialog stays.
    ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(821, page)) && peer.SendMessage(fixture::GamePacket(822, end)));
    // A later message shows the two were handled before it.
    std::vector<uint8_t> state(36 - 12, 0);
    state[0] = 3;
    ASSERT_TRUE(Deliver(818, state, [] { return g_InfinityDungeon.GetState() == 3; }));
    // Undoes the state that was set only to mark the order of messages.
    g_InfinityDungeon.Reset();
    EXPECT_TRUE(npc->IsVisible());
    EXPECT_EQ(g_InfinityDungeonRankLists.m_nHighlightedRow, -1);

    g_InfinityDungeonRankLists.BuildRankListDialogs();
    ASSERT_TRUE(Deliver(821, page, [&] { return g_InfinityDungeonRankLists.m_RankPageWindow.IsVisible(); }));
    EXPECT_FALSE(npc->IsVisible());
    CGUIListControl* l = List(g_InfinityDungeonRankLists.m_RankPageWindow, 71082);
    ASSERT_NE(l, nullptr);
    ASSERT_NE(l->GetRankEntryA(6), nullptr);
    // Row 6 is the last of the seven and carries rank 10 + 6 = 16. Its 20 unterminated bytes are
    // cut to 19 characters, and there is no row 7.
    EXPECT_EQ(l->GetRankEntryA(6)->nRank, 16);
    EXPECT_EQ(std::strlen(l->GetRankEntryA(6)->szName[0]), 19u);
    EXPECT_EQ(l->GetRankEntryA(7), nullptr);
    EXPECT_EQ(g_InfinityDungeonRankLists.m_aFirstList[0].nRank, 10);
    ASSERT_TRUE(Deliver(822, end, [&] { return g_InfinityDungeonRankLists.m_nHighlightedRow == 3; }));
    EXPECT_TRUE(g_InfinityDungeonRankLists.m_RankEndWindow.IsVisible());
    // The marker has no sprite: nothing to draw, and nothing breaks.
    g_InfinityDungeonRankLists.DrawRankHighlight();
    // The lists are a global too, and this test expects -1 before anything is built, so the row is
    // put back.
    g_InfinityDungeonRankLists.SetHighlightedRow(-1);
}

}  // namespace dungeonwindowstest
