// The field server's messages about the learned skills, sent by the loopback field server and
// handled through the connection's message table: the whole list, one level, the card skill or
// state, the Seance lists, the marked skill's value, the skill effect, a state's end and the marks.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "game/SkillMark.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GUISprites.h"
#include "support/BuffBarHolder.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/MyInfoStateReset.h"
#include "support/PlayerRecordWriter.h"
#include "support/PumpMessages.h"
#include "support/ScrambledFileWriter.h"
#include "support/SolidSprite.h"
#include "ui/QuickSlotEntry.h"

namespace {

// Each test builds a raw message, puts its fields at fixed byte offsets and lets the loopback
// server send it, so the checks cover the message layout as well as what its handler stores.
// Offsets count from the start of the packet, and the first field sits at 12. Results are read
// back from process-wide globals: the skill lists and marks in g_MyInfoState, the marked skill,
// the skill table and the quick bar. SetUp therefore puts them in a known state and TearDown
// clears or restores them around each test. Deliver is the one way in, and it returns once the
// message has been handled or an assertion has failed.
class SkillMessages : public fixture::FieldSessionTest {
protected:
    // Start comes last, so the globals already hold their test values when the session begins.
    void SetUp() override {
        FieldSessionTest::SetUp();
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        g_SkillMark = SkillMark();
        g_M000011Tbl = M000011Tbl();
        // The bar is a global that one of the tests overwrites, so its bytes are kept here and
        // copied back in TearDown.
        std::memcpy(savedQuickSlots, g_QuickSlots, sizeof savedQuickSlots);
        Start();
    }
    void TearDown() override {
        g_M000011Tbl = M000011Tbl();
        g_SkillMark = SkillMark();
        std::memcpy(g_QuickSlots, savedQuickSlots, sizeof savedQuickSlots);
        fixture::ResetMyInfoState();
        FieldSessionTest::TearDown();
    }
    // Returning a reference to the two-dimensional array keeps both bounds in the type, so
    // range-for works on it and writes land in the real bar.
    static QuickSlotEntry (&Quick())[kQuickSlotRows][kQuickSlotsPerRow] { return g_QuickSlots; }
    // Sends the message, then a level message of list 7 as a marker (it only stores the skill
    // points), and pumps until the marker is in.
    void Deliver(uint16_t id, const fixture::RecordBodyWriter& m) {
        // The count rises before use, so marks run 1, 2, 3 within a test, and the skill points
        // left by one delivery cannot end the wait of the next.
        const uint16_t mark = ++marker;
        // A failed ASSERT returns from Deliver alone; the calling test carries on with its checks.
        ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(id, m.Bytes()), true));
        fixture::RecordBodyWriter level(20);
        level.Put<uint16_t>(12, mark).Put<uint8_t>(14, 7);
        ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(117, level.Bytes()), true));
        // The wait is on the marker and not on the message's own effect, because several tests
        // send messages that must change nothing. The two arrive in order, so once the mark is
        // seen the message before it has been handled.
        ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return g_MyInfoState.m_wSkillPoint == mark; }, 3000)) << id;
    }
    // Points into the live state, so tests also use it to plant values before a delivery. The null
    // second argument means the capacity is not asked for, and the caller must keep to valid
    // indices.
    static _SKILL_INFO* List(int n) { return g_MyInfoState.SkillList(n, nullptr); }
    uint16_t marker = 0;
    QuickSlotEntry savedQuickSlots[kQuickSlotRows][kQuickSlotsPerRow];
};

TEST_F(SkillMessages, TheWholeListIsStoredAndEveryIdStartsItsUseCountAt0) {
    // A count other than 0 is planted, so the 0 checked at the end for 31101 has to come from the
    // message.
    g_MyInfoState.SetSkillUseCount(31101, 7);
    List(0)[0].nSkillID = 5;  // replaced by the message's 0
    List(1)[3].nCoolTime = 44;  // a field the message does not carry keeps its value
    fixture::RecordBodyWriter m(708);
    // List 3 keeps its columns one after another: 4-byte ids from 172, levels from 252 and second
    // values from 272. Entry 1 is thus at 176 and 253.
    m.Put<int32_t>(172, 31101).Put<uint8_t>(252, 5).Put<uint8_t>(272, 2);  // list 3, entry 0
    m.Put<int32_t>(176, 31102).Put<uint8_t>(253, 40);
    // List 1 has 2-byte ids from 52, so entry 3 is at 52 + 2 * 3 = 58. Without sign extension the
    // -2 would be read back as 65534.
    m.Put<int16_t>(58, -2).Put<int32_t>(456 + 12, 90000);  // list 1, entry 3: id sign-extended, value 8
    // Entry 9 is the last of list 12: its id is at 684, its level at 697 and its second value at
    // 707, the final byte of the 708.
    m.Put<int32_t>(648 + 36, 77001).Put<uint8_t>(688 + 9, 9).Put<uint8_t>(698 + 9, 4);  // list 12, entry 9
    Deliver(115, m);
    EXPECT_EQ(List(3)[0].nSkillID, 31101);
    EXPECT_EQ(List(3)[0].cLevel, 5);
    EXPECT_EQ(List(3)[0].cValue2, 2);
    EXPECT_EQ(List(3)[1].nSkillID, 31102);
    EXPECT_EQ(List(3)[1].cLevel, 40);
    EXPECT_EQ(List(0)[0].nSkillID, 0);
    EXPECT_EQ(List(1)[3].nSkillID, -2);
    EXPECT_EQ(List(1)[3].nValue8, 90000);
    EXPECT_EQ(List(1)[3].nCoolTime, 44);
    EXPECT_EQ(List(12)[9].nSkillID, 77001);
    EXPECT_EQ(List(12)[9].cLevel, 9);
    EXPECT_EQ(List(12)[9].cValue2, 4);
    for (int32_t id : {31101, 31102, 0, 77001}) EXPECT_EQ(g_MyInfoState.GetSkillUseCount(id), 0) << id;
}

// The checked tab is 12001, that of list 0, and not simply the first one built: with list 3 alone,
// 12004 is the first tab and still comes up unchecked.
TEST_F(SkillMessages, OnlyTheTabsOfListsWithSkillsComeBackAndOnlyTheFirstIsChecked) {
    fixture::BuffBarHolder window(12000);  // the skill window
    struct Case {
        const char* what;
        std::vector<int> lists;  // the lists that hold a skill
        std::vector<int> tabs;
        bool firstChecked;
    } cases[] = {
        {"list 3 alone", {3}, {12004}, false},
        {"lists 0 and 3", {0, 3}, {12001, 12004}, true},
        {"lists 1, 4, 11 and 12", {1, 4, 11, 12}, {12002, 12014, 12017, 12018}, false},
        {"no skill", {}, {}, false},
    };
    // Where each list's first id goes in the message.
    auto put = [](fixture::RecordBodyWriter& m, int list) {
        // Lists 0 and 1 carry 2-byte ids and the others here 4-byte ones, so the width of each Put
        // matters as much as its offset.
        switch (list) {
        case 0: m.Put<int16_t>(12, 2); break;
        case 1: m.Put<int16_t>(52, 1002); break;
        case 3: m.Put<int32_t>(172, 31101); break;
        case 4: m.Put<int32_t>(292, 40001); break;
        case 11: m.Put<int32_t>(588, 51101); break;
        case 12: m.Put<int32_t>(648, 77001); break;
        default: break;
        }
    };
    for (const Case& c : cases) {
        // A tab of an earlier list, not kept across the rebuild.
        window.Dialog().RemoveAllControls();
        // No case expects 12003, so if this tab outlived the rebuild it would show up as an extra
        // id in the comparison.
        ASSERT_TRUE(window.Dialog().AddRadioButton(12003, 3, 16, 99, nullptr, 0, false, false));
        fixture::RecordBodyWriter m(708);
        for (int list : c.lists) put(m, list);
        Deliver(115, m);
        std::vector<int> tabs;
        // Ids are collected in control order, so comparing the vectors checks the order of the
        // tabs as well as which ones exist.
        for (int i = 0; i < window.Dialog().GetControlCount(); ++i)
            if (const CGUIControl* ctl = window.Dialog().GetControlAt(i)) tabs.push_back(ctl->m_nID);
        EXPECT_EQ(tabs, c.tabs) << c.what;
        // A missing tab and an unchecked one both give false here; the comparison of the ids above
        // tells them apart.
        const CGUIRadioButton* first = window.Dialog().GetRadioButton(12001);
        EXPECT_EQ(first && first->m_bChecked, c.firstChecked) << c.what;
        for (int id : c.tabs)
            if (id != 12001) {
                EXPECT_FALSE(window.Dialog().GetRadioButton(id)->m_bChecked) << c.what << " " << id;
            }
    }
}

// Each tab wears its own look of the GUI sprite table (the nine looks after the skill window's
// grounds), in the skill window and in the soul panel, and is as large as that look; without
// one it could be neither seen nor clicked.
TEST_F(SkillMessages, EachTabWearsItsRegisteredLook) {
    fixture::BuffBarHolder window(12000), soul(18029);
    struct Tab {
        int id, sprite;
    };
    const Tab windowTabs[] = {{12001, 203}, {12002, 204}, {12003, 205}, {12004, 206},
                              {12014, 207}, {12017, 208}, {12018, 209}};
    const Tab soulTabs[] = {{12015, 210}, {12016, 211}};
    // The sprites are global, so a destructor clears them even when an ASSERT leaves the test
    // early. It is declared before the fill loop, which covers a fill that fails halfway, and
    // after the windows, so it runs before they are destroyed.
    struct LooksCleared {
        ~LooksCleared() {
            for (int n = 203; n <= 211; ++n) g_GUISprites[n].Clear();
        }
    } cleared;
    // Each look gets its own width, from 30 for sprite 203 to 38 for 211, so a tab's width tells
    // which look it took: 12014 with sprite 207 must be 34 wide.
    for (int n = 203; n <= 211; ++n)
        ASSERT_TRUE(fixture::FillSolidSprite(g_GUISprites[n], {{30 + n - 203, 20, 0x405060}})) << n;
    const auto expectLook = [](CGUIDialog& d, const Tab& t, const char* what) {
        const CGUIRadioButton* b = d.GetRadioButton(t.id);
        ASSERT_NE(b, nullptr) << what << " " << t.id;
        EXPECT_EQ(b->m_pSprite, &g_GUISprites[t.sprite]) << what << " " << t.id;
        EXPECT_EQ(b->m_width, 30 + t.sprite - 203) << what << " " << t.id;
    };
    // One id goes into the first entry of each list that has a tab in the skill window, so all
    // seven tabs are built at once.
    fixture::RecordBodyWriter m(708);
    m.Put<int16_t>(12, 2).Put<int16_t>(52, 1002).Put<int16_t>(132, 1003).Put<int32_t>(172, 31101);
    m.Put<int32_t>(292, 40001).Put<int32_t>(588, 51101).Put<int32_t>(648, 77001);
    Deliver(115, m);
    for (const Tab& t : windowTabs) expectLook(window.Dialog(), t, "message 115");
    // The soul panel's tabs, from the Seance lists.
    fixture::RecordBodyWriter seance(116);
    // Each Seance list is ten 4-byte ids followed by its levels: 12 and 52 for the first list, 64
    // and 104 for the second. Both get a skill so that both tabs appear.
    seance.Put<int32_t>(12, 51101).Put<uint8_t>(52, 1).Put<int32_t>(64, 52101).Put<uint8_t>(104, 1);
    Deliver(610, seance);
    for (const Tab& t : soulTabs) expectLook(soul.Dialog(), t, "message 610");
    // The alternative layout, from the whole list.
    g_MyInfoState.m_bAltSkillSet = true;
    Deliver(115, m);
    g_MyInfoState.m_bAltSkillSet = false;
    for (const Tab& t : soulTabs) expectLook(soul.Dialog(), t, "message 115, alternative layout");
}

// The id decides as well as the list: 9 in list 0 and 8 in list 6 are selected, 11 in list 0 is
// not, and 10 in list 6 counts only while the alternative set is on.
TEST_F(SkillMessages, TheSelectedSkillComesFromLists0And6) {
    struct Case {
        int list, index;
        int32_t id;
        uint8_t alt;
        int32_t selected;
    } cases[] = {{0, 2, 9, 0, 9}, {6, 0, 8, 0, 8}, {6, 0, 10, 0, 0}, {6, 0, 10, 1, 10}, {0, 1, 11, 0, 0}};
    for (const Case& c : cases) {
        // Cleared for each case, so an expected 0 means that this message selected nothing.
        g_MyInfoState.m_nCurrentSkillID = 0;
        g_MyInfoState.m_bAltSkillSet = c.alt;
        fixture::RecordBodyWriter m(708);
        if (c.list == 0)
            m.Put<int16_t>(12 + 2 * c.index, static_cast<int16_t>(c.id));
        else
            m.Put<int32_t>(404 + 4 * c.index, c.id);
        Deliver(115, m);
        EXPECT_EQ(g_MyInfoState.m_nCurrentSkillID, c.selected) << c.list << " " << c.id << " " << int(c.alt);
    }
}

TEST_F(SkillMessages, ALevelGoesToListsOf117AndTheSkillPointsAlways) {
    struct Case {
        uint8_t list;
        int8_t index;
        bool stored;
    } cases[] = {{0, 3, true}, {4, 9, true}, {11, 0, true}, {12, 9, true}, {7, 0, false}, {5, 0, false},
                 {1, 20, false}, {1, -1, false}};
    // Lists 7 and 5 are refused whatever the index, while list 1 is refused for an index past its
    // end (20) or below 0 (-1).
    for (const Case& c : cases) {
        // Starting afresh keeps a level stored by an earlier case from being taken for this one's.
        // The loaded flag is set again after the reset, as in SetUp.
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        fixture::RecordBodyWriter m(20);
        // The 300 stays clear of the marks, which run from 1 to 8 here, so Deliver cannot mistake
        // this message for its own marker.
        m.Put<uint16_t>(12, 300).Put<uint8_t>(14, c.list).Put<int8_t>(15, c.index).Put<uint8_t>(16, 12).Put<uint8_t>(
            17, 3);
        Deliver(117, m);
        int cap = 0;
        _SKILL_INFO* l = g_MyInfoState.SkillList(c.list, &cap);
        // Guards the reads below: a null list, or index 20 or -1, must not be dereferenced.
        const bool inside = l && c.index >= 0 && c.index < cap;
        if (inside) {
            EXPECT_EQ(l[c.index].cLevel, c.stored ? 12 : 0) << int(c.list);
            EXPECT_EQ(l[c.index].cValue2, c.stored ? 3 : 0) << int(c.list);
        }
        // Also covers the cases that skip the block above: one marked as stored fails here if its
        // entry lies outside the list.
        EXPECT_EQ(c.stored, inside && l[c.index].cLevel == 12) << int(c.list) << " " << int(c.index);
    }
}

// The value at 20 picks the form: 0 treats the id at 24 as a state, 1 writes it as a skill into
// list 0 at the index at 12. State 92002 turns the flag on, and 92003 turns it off again.
TEST_F(SkillMessages, TheCardMessageKeepsAStateOrWritesTheCardSkill) {
    fixture::RecordBodyWriter state(28);
    state.Put<int32_t>(20, 0).Put<int32_t>(24, 92002);
    Deliver(578, state);
    EXPECT_EQ(g_MyInfoState.GetState92002(), 1);
    state.Put<int32_t>(24, 92003);
    Deliver(578, state);
    EXPECT_EQ(g_MyInfoState.GetState92002(), 0);

    // Planted so that the zeros expected below can be told from times that were never touched.
    List(0)[4].nCoolTime = List(0)[4].nBuffTime = 50;
    fixture::RecordBodyWriter card(28);
    card.Put<int8_t>(12, 4).Put<int32_t>(20, 1).Put<int32_t>(24, 91003);
    Deliver(578, card);
    EXPECT_EQ(List(0)[4].nSkillID, 91003);
    EXPECT_EQ(List(0)[4].nCoolTime, 0) << "not running: the times are cleared";
    EXPECT_EQ(List(0)[4].nBuffTime, 0);
    // An index outside 0-9 writes nothing.
    for (int8_t bad : {int8_t(10), int8_t(-1)}) {
        // A new id is used because entry 4 still holds 91003; a stray write of 91004 would stand
        // out in any of the ten entries.
        card.Put<int8_t>(12, bad).Put<int32_t>(24, 91004);
        Deliver(578, card);
        for (int i = 0; i < 10; ++i) EXPECT_NE(List(0)[i].nSkillID, 91004) << int(bad);
    }
}

TEST_F(SkillMessages, TheSeanceListsAndTheQuickBarEntry105) {
    // An id of -1 marks an empty slot, so the whole bar starts out free.
    for (auto& row : Quick())
        for (QuickSlotEntry& e : row) e = QuickSlotEntry{-1, 0, 0};
    Quick()[0][0] = QuickSlotEntry{12, 1, 0};  // not a skill id
    fixture::RecordBodyWriter m(116);
    m.Put<int32_t>(12 + 4 * 2, 51101).Put<uint8_t>(52 + 2, 6).Put<int32_t>(64, 52101).Put<uint8_t>(104, 3);
    Deliver(610, m);
    EXPECT_EQ(List(5)[2].nSkillID, 51101);
    EXPECT_EQ(List(5)[2].cLevel, 6);
    EXPECT_EQ(List(6)[0].nSkillID, 52101);
    EXPECT_EQ(List(6)[0].cLevel, 3);
    // Slot 0 is taken by the planted entry, so 105 goes into the next free one.
    EXPECT_EQ(Quick()[0][1].nID, 105);
    EXPECT_EQ(Quick()[0][1].nPage, 6);
    // With a skill id in the bar already, nothing changes.
    Quick()[0][1] = QuickSlotEntry{500, 6, 0};
    // The 105 has been overwritten by 500, which counts as a skill id where 12 did not. The same
    // message therefore adds nothing, and the next free slot stays at -1.
    Deliver(610, m);
    EXPECT_EQ(Quick()[0][2].nID, -1);
}

TEST_F(SkillMessages, TheMarkedValueTheEffectRecordsAndTheStateEnd) {
    List(1)[6].nSkillID = 31101;
    // The message carries a value but no list or index; this mark alone says which entry receives
    // it.
    g_SkillMark.byList = 1, g_SkillMark.byIndex = 6;
    Deliver(695, fixture::RecordBodyWriter(16).Put<int32_t>(12, 1234));
    EXPECT_EQ(List(1)[6].nValue8, 1234);
    // Index 255 stands for no mark. The 9 sent next differs from the stored 1234, so a wrong write
    // would be seen.
    g_SkillMark.byIndex = 255;
    Deliver(695, fixture::RecordBodyWriter(16).Put<int32_t>(12, 9));
    EXPECT_EQ(List(1)[6].nValue8, 1234) << "no mark: nothing stored";

    struct Case {
        int32_t id;
        int record;
    } effects[] = {{13305, 1}, {14105, 0}, {13604, 6}, {33510, 7}};
    // The skill id at 16 chooses the record of list 10, so the four effects land in four different
    // entries.
    for (const Case& c : effects) {
        fixture::RecordBodyWriter m(24);
        m.Put<int32_t>(12, 99).Put<int32_t>(16, c.id).Put<uint8_t>(20, 8).Put<uint8_t>(21, 1);
        Deliver(696, m);
        EXPECT_EQ(List(10)[c.record].nSkillID, c.id);
        EXPECT_EQ(List(10)[c.record].cLevel, 8);
    }

    SkillDataRec rec;
    rec.id = 31101;
    const auto bytes = fixture::SkillDataFile({rec});
    // SetUp left the table empty, so 31101 gets its record before the state's end is delivered.
    // List 1, entry 6 still holds that id from the start of the test.
    ASSERT_TRUE(g_M000011Tbl.LoadBytes(bytes.data(), bytes.size()));
    List(1)[6].bValue3 = true;
    Deliver(728, fixture::RecordBodyWriter(16).Put<int32_t>(12, 31101));
    EXPECT_FALSE(List(1)[6].bValue3);
}

// The steps build on each other, since the pip count carries over. It is held to 0-3, and spark
// and blink start only when the held count rises: 2 to 3 sparks, 3 to 3 does not, and 9 is held at
// 3 and so does not either.
TEST_F(SkillMessages, TheMarksCountBlinkAndSpark) {
    struct Step {
        int32_t count;
        int pips;
        uint8_t spark;
        int alpha;
    } steps[] = {{2, 2, 1, 255}, {3, 3, 1, 255}, {3, 3, 0, 7}, {9, 3, 0, 7}, {-4, 0, 0, 7}};
    for (const Step& s : steps) {
        // Both are preset before each message, so a 0 and a 7 afterwards mean that the handler
        // left them alone.
        g_MyInfoState.m_bStepSparkOnce = 0;
        g_MyInfoState.m_nPipBlinkAlpha = 7;
        fixture::RecordBodyWriter m(24);
        m.Put<int32_t>(12, 8).Put<int32_t>(16, s.count).Put<int32_t>(20, 40);
        Deliver(910, m);
        EXPECT_EQ(g_MyInfoState.m_nPipCount, s.pips) << s.count;
        EXPECT_EQ(g_MyInfoState.m_bStepSparkOnce, s.spark) << s.count;
        EXPECT_EQ(g_MyInfoState.m_nPipBlinkAlpha, s.alpha) << s.count;
        EXPECT_EQ(g_MyInfoState.m_nPipValue, 40);
        EXPECT_EQ(g_MyInfoState.m_nCurrentSkillID, 8);
    }
    // The skill id is still 8 from the last step, so its 0 below is this call's doing.
    g_MyInfoState.ClearSkillMarks();
    EXPECT_EQ(g_MyInfoState.m_nPipCount, 0);
    EXPECT_EQ(g_MyInfoState.m_nCurrentSkillID, 0);
}

}  // namespace
