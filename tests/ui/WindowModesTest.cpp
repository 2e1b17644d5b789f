// The window-mode records of the interaction window, and which inventory items each mode and
// each side window accepts (drawn normally) or refuses (a press refused).
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/ItemRef.h"
#include "data/CItemManager.h"
#include "data/ItemInfo.h"
#include "game/MyInfoState.h"
#include "game/QUESTDATA.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/misc/CSystemMsg.h"
#include "support/GuiHarness.h"
#include "support/ItemFileWriter.h"
#include "support/MyInfoStateReset.h"
#include "ui/CWindowMode.h"
#include "ui/GuiUtilities.h"
#include "ui/WindowModeItems.h"
#include "ui/ItemUseOpened.h"
#include "ui/ItemUseState.h"

namespace {

using fixture::GuiHarness;

// Works on the record list alone, without a dialog, and empties it afterwards because the list is
// global.
class WindowModeList : public ::testing::Test {
protected:
    void TearDown() override { g_WindowModeList.clear(); }
};

TEST_F(WindowModeList, EightyFiveRecordsInRegistrationOrderWithTheirLayouts) {
    RegisterWindowModes(false);
    // The ids run from 500001 to 500086, which is 86 numbers, and 500073 is left out: 85 records.
    ASSERT_EQ(g_WindowModeList.size(), 85u);
    // The positions matter, not just the set of ids, because the active mode is chosen by its
    // place in the list. The places checked include ones where the order departs from the numbers,
    // such as 500030 at the front.
    EXPECT_EQ(g_WindowModeList.front()->m_nModeId, 500030);
    EXPECT_EQ(g_WindowModeList[1]->m_nModeId, 500001);
    EXPECT_EQ(g_WindowModeList[11]->m_nModeId, 500061) << "500061 right after 500009";
    EXPECT_EQ(g_WindowModeList[58]->m_nModeId, 500014);
    EXPECT_EQ(g_WindowModeList.back()->m_nModeId, 500079);
    std::set<int> seen;
    for (const CWindowMode* r : g_WindowModeList) {
        // insert().second is false for an id already in the set, so a repeated record fails here.
        // The filled set then serves to check the whole id range.
        EXPECT_TRUE(seen.insert(r->m_nModeId).second) << r->m_nModeId << " twice";
        EXPECT_EQ(r->m_bOpen, 0);
        EXPECT_EQ(r->m_byState, 255);
    }
    for (int m = 500001; m <= 500086; ++m) EXPECT_EQ(seen.count(m), m == 500073 ? 0u : 1u) << m;

    struct Case {
        int mode, layout;
    };
    const Case cases[] = {{500005, 2}, {500006, 2}, {500012, 2}, {500007, 3}, {500027, 3}, {500044, 3},
                          {500057, 3}, {500061, 3}, {500078, 3}, {500015, 4}, {500014, 6}, {500016, 6},
                          {500021, 6}, {500034, 7}, {500040, 8}, {500062, 9}, {500043, 10}, {500065, 11},
                          {500070, 11}, {500069, 12}, {500013, 13}, {500001, 1}, {500030, 1}, {500079, 1}};
    for (const Case& c : cases) {
        const CWindowMode* r = FindWindowMode(c.mode);
        // Stops the test before a null pointer would be read for a mode that is not registered.
        ASSERT_NE(r, nullptr) << c.mode;
        EXPECT_EQ(r->m_nLayout, c.layout) << c.mode;
    }
    EXPECT_EQ(FindWindowMode(500073), nullptr);

    // Registering over a filled list has to replace it: 85 records, not 170. With true the records
    // start open; the one at index 40 is looked at as a sample.
    RegisterWindowModes(true);
    EXPECT_EQ(g_WindowModeList.size(), 85u) << "set up again, not appended";
    EXPECT_EQ(g_WindowModeList[40]->m_bOpen, 1) << "open with a visible window";
}

TEST_F(WindowModeList, TheActiveModeIsTheOpenOneRegisteredLast) {
    RegisterWindowModes(false);
    EXPECT_EQ(GetActiveWindowMode(), 0);
    // 500015 is opened first and 500001 second, yet 500015 is active, so the place in the list
    // decides and not the time of opening. Closing it lets 500001 through.
    FindWindowMode(500015)->m_bOpen = 1;
    FindWindowMode(500001)->m_bOpen = 1;
    EXPECT_EQ(GetActiveWindowMode(), 500015) << "500015 stands later in the list";
    EXPECT_TRUE(IsWindowModeOpen(500001));
    EXPECT_FALSE(IsWindowModeOpen(500002));
    // 500073 has no record, and asking for it answers false just as a closed mode does.
    EXPECT_FALSE(IsWindowModeOpen(500073));
    FindWindowMode(500015)->m_bOpen = 0;
    EXPECT_EQ(GetActiveWindowMode(), 500001);
    g_WindowModeList.clear();
    EXPECT_EQ(GetActiveWindowMode(), 0);
}

// The interaction window with its seven slots, the mode records, and the player's pages.
class WindowModeItems : public GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        ResetItemUseState();
        ResetItemUseOpenedState();
        g_HeldItem.Reset();
        m_window = MakeDialog(800000, 250, 150, 300, 400);
        // The slots keep the values AddSlot gives them; the upgrade test below expects a source
        // index of -1 from a slot that nothing has filled.
        for (int i = 0; i < 7; ++i) ASSERT_TRUE(m_window->AddSlot(800001 + i, 10 + 40 * i, 10, 0, 34, 34, true));
        RegisterWindowModes(false);
    }
    void TearDown() override {
        // The globals are cleared before the harness goes down, so no open mode, held item or
        // player page reaches the next test.
        g_WindowModeList.clear();
        ResetItemUseState();
        ResetItemUseOpenedState();
        g_HeldItem.Reset();
        fixture::ResetMyInfoState();
        GuiHarness::TearDown();
    }
    void Open(int mode) {
        for (CWindowMode* r : g_WindowModeList) r->m_bOpen = r->m_nModeId == mode;
    }
    // Sets only the id and the count. Other fields of the cell keep what they had, so a second Put
    // into the same cell does not clear a flag set after the first; the case tables rely on the
    // reset in between.
    static _ITEM_INFO& Put(int page, int slot, int32_t id, int count = 1) {
        _ITEM_INFO& r = page == 0 ? g_MyInfoState.m_aEquip[slot] : g_MyInfoState.m_aInven[page - 1][slot];
        r.nItemID = id;
        r.sCount = static_cast<int16_t>(count);
        return r;
    }
    CGUIDialog* m_window = nullptr;
};

// One question to IsItemUsableInWindowMode with the state it needs. setUp fills the player's cells
// or globals and has to hold a callable, since calling an empty std::function throws; cases with
// nothing to prepare pass a lambda that does nothing.
struct UsableCase {
    const char* what;
    int mode;
    int32_t id;
    int page, slot;
    std::function<void()> setUp;
    bool usable;
};

// Each case from a fresh player state, with only its mode open.
void ExpectUsable(const std::vector<UsableCase>& cases) {
    for (const UsableCase& c : cases) {
        // The resets have to come before setUp, or they would wipe what it places. Nothing here
        // reloads the item records, so one loaded table serves all the cases.
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        ResetItemUseState();
        ResetItemUseOpenedState();
        c.setUp();
        for (CWindowMode* r : g_WindowModeList) r->m_bOpen = r->m_nModeId == c.mode;
        // The function takes the slot before the page, the reverse of the struct and of Put.
        EXPECT_EQ(IsItemUsableInWindowMode(c.id, c.slot, c.page), c.usable) << c.what;
    }
}

TEST_F(WindowModeItems, EachModeAcceptsItsOwnItems) {
    // Returns a set-up step that marks the quest as running with state 1. The inner lambda copies
    // the id because it runs later, inside ExpectUsable, when the parameter is gone.
    const auto quest = [](uint32_t id) { return [id] { g_MyInfoState.m_QuestData[id].state = 1; }; };
    const auto none = [] {};
    // Rows for one mode mostly differ in one respect, so a failure points at one condition. Stacks
    // add up: 8980107 needs 3, and 2 in slot 0 with 1 in slot 9 is enough, while 2 alone is not.
    // Limits are tried on both sides: 100 of 8980324 passes and 99 fails, slot state 10 passes and
    // 9 fails. A running quest narrows a mode: 500007 takes 8510001 normally, but with quest 2143
    // running it takes 8530012 and refuses 8510001.
    const std::vector<UsableCase> cases = {
        {"500003 its stone", 500003, 8990097, 3, 0, none, true},
        {"500003 another", 500003, 8990098, 3, 0, none, false},
        {"500076 inside its three", 500076, 8980294, 3, 0, none, true},
        {"500076 past them", 500076, 8980296, 3, 0, none, false},
        {"500079 a listed id", 500079, 7519014, 2, 0, none, true},
        {"500079 the gap", 500079, 7519013, 2, 0, none, false},
        {"500001 a tab-4 gem", 500001, 8910001, 4, 0, none, true},
        {"500001 the one excluded gem", 500001, 8919001, 4, 0, none, false},
        {"500001 past the range", 500001, 8920001, 4, 0, none, false},
        {"500007 a catalyst of tab 2", 500007, 8510001, 2, 0, none, true},
        {"500007 an excluded catalyst", 500007, 8590003, 2, 0, none, false},
        {"500007 quest 2143 running: its item", 500007, 8530012, 2, 0, quest(2143), true},
        {"500007 quest 2143 running: others", 500007, 8510001, 2, 0, quest(2143), false},
        {"500014 a scroll on an inventory page", 500014, 7991011, 12, 0, none, true},
        {"500014 the equipment page", 500014, 7991011, 0, 0, none, false},
        {"500014 the scroll window busy", 500014, 7991011, 1, 0, [] { g_bScrollWindowBusy2 = true; }, false},
        {"500009 equipment it upgrades", 500009, 8010001, 1, 0, none, true},
        {"500009 a fixed grade, refused with a notice", 500009, 8010255, 1, 0, none, false},
        {"500009 top-grade equipment", 500009, 8010006, 1, 0, none, false},
        {"500009 a sealed item", 500009, 8010001, 1, 0, [] { Put(1, 0, 8010001).byFlag = 1; }, false},
        {"500027 equipment it upgrades", 500027, 8010001, 1, 0, none, true},
        {"500027 a locked id", 500027, 8090011, 1, 0, none, false},
        {"500027 a fixed grade", 500027, 8010255, 1, 0, none, false},
        {"500027 top-grade equipment", 500027, 8010008, 1, 0, none, false},
        {"500019 class B equipment", 500019, 8110001, 1, 0, none, true},
        {"500019 class A equipment", 500019, 8010001, 1, 0, none, false},
        {"500021 its item on page 13", 500021, 8863004, 13, 0, none, true},
        {"500021 page 6", 500021, 8863004, 6, 0, none, false},
        {"500022 a graded stone", 500022, 8100003, 1, 2, [] { Put(1, 2, 8100003).byState1 = 1; }, true},
        {"500022 no grade", 500022, 8100003, 1, 2, [] { Put(1, 2, 8100003); }, false},
        {"500022 equipment slot 1", 500022, 8100003, 0, 1, [] { Put(0, 1, 8100003).byState1 = 1; }, false},
        {"500035 8980107 adding up to 3", 500035, 8980107, 4, 0,
         [] { Put(4, 0, 8980107, 2), Put(4, 9, 8980107, 1); }, true},
        {"500035 8980107 only 2", 500035, 8980107, 4, 0, [] { Put(4, 0, 8980107, 2); }, false},
        {"500035 8980105 needs 10", 500035, 8980105, 4, 0, [] { Put(4, 0, 8980105, 9); }, false},
        {"500037 50 of 8980113", 500037, 8980113, 4, 0, [] { Put(4, 0, 8980113, 50); }, true},
        {"500037 a 9232112 on page 5", 500037, 8980113, 4, 0,
         [] { Put(4, 0, 8980113, 50), Put(5, 3, 9232112); }, false},
        {"500037 a 9232111 worn", 500037, 8980113, 4, 0, [] { Put(4, 0, 8980113, 50), Put(0, 15, 9232111); }, false},
        {"500038 slot state 10", 500038, 9232111, 5, 4, [] { Put(5, 4, 9232111).byLevel = 10; }, true},
        {"500038 slot state 9", 500038, 9232111, 5, 4, [] { Put(5, 4, 9232111).byLevel = 9; }, false},
        {"500052 tier 1", 500052, 8010001, 1, 0, [] { Put(1, 0, 8010001).abyState3[8] = 1; }, true},
        {"500052 tier 2", 500052, 8010001, 1, 0, [] { Put(1, 0, 8010001).abyState3[8] = 2; }, false},
        {"500054 tier 3", 500054, 8110001, 1, 0, [] { Put(1, 0, 8110001).abyState3[8] = 3; }, true},
        {"500070 its byte not 15", 500070, 8719007, 2, 0, [] { Put(2, 0, 8719007).abyState2[0] = 14; }, true},
        {"500070 its byte 15", 500070, 8719007, 2, 0, [] { Put(2, 0, 8719007).abyState2[0] = 15; }, false},
        {"500077 a hundred", 500077, 8980324, 4, 0, [] { Put(4, 0, 8980324, 100); }, true},
        {"500077 ninety-nine", 500077, 8980324, 4, 0, [] { Put(4, 0, 8980324, 99); }, false},
        {"500008 a stone of its ten", 500008, 8921021, 4, 0, none, true},
        {"500008 top-grade equipment", 500008, 8010016, 1, 0, none, true},
        {"500008 a refused top-grade id", 500008, 8011006, 1, 0, none, false},
        {"500008 not top-grade", 500008, 8010015, 1, 0, none, false},
        {"500013 equipment without attribute", 500013, 8010001, 1, 0, [] { Put(1, 0, 8010001); }, true},
        {"500013 equipment with attribute", 500013, 8010001, 1, 0, [] { Put(1, 0, 8010001).abyState3[15] = 2; },
         false},
        {"500013 fixed grade", 500013, 8010255, 1, 0, none, false},
        {"500013 quest 2144 running: its stone", 500013, 8929022, 4, 0, quest(2144), true},
        {"500013 quest 2144 running: other stones", 500013, 8929011, 4, 0, quest(2144), false},
        {"500030 plain equipment", 500030, 8010001, 1, 0, [] { Put(1, 0, 8010001); }, true},
        {"500030 a state flag", 500030, 8010001, 1, 0, [] { Put(1, 0, 8010001).sState5 = 1; }, false},
        {"500033 a living pet", 500033, 9230001, 5, 2, [] { Put(5, 2, 9230001).nState4 = 5; }, true},
        {"500033 the worn pet", 500033, 9230001, 0, 15, [] { Put(5, 15, 9230001).nState4 = 5; }, false},
        {"500005 a pet of page 5", 500005, 9210011, 5, 0, [] { Put(5, 0, 9210011).nState4 = 1; }, true},
        {"500005 an excluded pet", 500005, 9210044, 5, 0, [] { Put(5, 0, 9210044).nState4 = 1; }, false},
        {"500005 a pet of another page", 500005, 9210011, 1, 0, none, false},
        {"500016 has no rule", 500016, 8990097, 3, 0, none, false},
        {"500062 has no rule", 500062, 8010001, 1, 0, none, false},
    };
    ExpectUsable(cases);
}

TEST_F(WindowModeItems, NoOpenModeRefusesEveryItemInTheDrawingAndNoneAtTheClick) {
    // The item is the one 500003 accepts on this page, so the false answer comes from the missing
    // mode and not from the item.
    Open(0);
    EXPECT_EQ(GetActiveWindowMode(), 0);
    EXPECT_FALSE(IsItemUsableInWindowMode(8990097, 0, 3));
    EXPECT_FALSE(IsItemRefusedInWindowMode(8990097, 0, 3));
}

TEST_F(WindowModeItems, ModesWithoutARuleAndMode500040GreyButNeverRefuse) {
    // 500040 depends on this tool id. With the same value it accepts 9510011 in the record test
    // below, where a record is loaded; this fixture loads none for 9510001, and the mode greys it.
    g_nProductToolID = 8849019;
    for (int mode : {500016, 500017, 500020, 500024, 500034, 500036, 500040, 500042, 500045, 500046, 500048, 500049,
                     500061, 500062}) {
        Open(mode);
        EXPECT_FALSE(IsItemUsableInWindowMode(9510001, 0, 1)) << mode << " greys";
        EXPECT_FALSE(IsItemRefusedInWindowMode(9510001, 0, 1)) << mode << " does not refuse";
    }
}

TEST_F(WindowModeItems, AClickIsRefusedExactlyWhereTheModeGreysATabItem) {
    struct Case {
        int mode;
        int32_t id;
        int page;
        bool refused;
    };
    const Case cases[] = {
        {500001, 8919001, 4, true},   // greyed on a tab page
        {500001, 8910001, 4, false},  // accepted
        {500001, 8919001, 7, false},  // another page is never refused
        {500003, 8990098, 3, true},
        {500003, 8990097, 3, false},
        {500019, 8010001, 1, true},
    };
    for (const Case& c : cases) {
        Open(c.mode);
        // Nothing is put on the pages: for these modes the id and the page passed in are enough
        // for the answer.
        EXPECT_EQ(IsItemRefusedInWindowMode(c.id, 0, c.page), c.refused) << c.mode << " " << c.id << " p" << c.page;
    }
}

// The upgrade modes answer by a trial of their own rule: a refusal with a notice greys the item
// and shows nothing, a fitting item stays where it is.
TEST_F(WindowModeItems, UpgradeModesAskTheirRuleWithoutChangingTheWindow) {
    // Cleared so that the check on the newest line below can only find a notice made by this test.
    g_SystemMsg = CSystemMsg();
    for (int mode : {500009, 500027}) {
        Open(mode);
        Put(1, 0, 8010001);
        Put(1, 1, 8010255);
        // The hand holds the item being asked about, so the test would notice a trial that drops
        // or exchanges it.
        g_HeldItem.Set(8010001, 1, 0);
        EXPECT_TRUE(IsItemUsableInWindowMode(8010001, 0, 1)) << mode;
        EXPECT_FALSE(IsItemUsableInWindowMode(8010255, 1, 1)) << mode;
        // The trial may not leave the item in the window: a source index of -1 means slot 800002
        // is still empty.
        EXPECT_EQ(m_window->GetSlot(800002)->m_nSourceIndex, -1) << mode;
        EXPECT_EQ(g_HeldItem.nItemID, 8010001) << mode;
        // The newest notice sits in the last line, and a zero first character means that it has no
        // text.
        EXPECT_EQ(g_SystemMsg.m_aszText[CSystemMsg::kLines - 1][0], u'\0') << mode << " shows no notice";
    }
}

TEST_F(WindowModeItems, Mode500043EmptiesTheHeldItemForAnEmptyCell) {
    Open(500043);
    // The question has a side effect in this mode: asked about an empty cell, id 0, it also
    // empties the hand. Asked about the held item itself it leaves the hand alone, so the second
    // call still starts with a full hand.
    g_HeldItem.Set(8844051, 3, 2);
    EXPECT_TRUE(IsItemUsableInWindowMode(8844051, 2, 3));
    EXPECT_EQ(g_HeldItem.nItemID, 8844051);
    EXPECT_FALSE(IsItemUsableInWindowMode(0, 5, 3));
    EXPECT_EQ(g_HeldItem.nItemID, -1);
}

// The side windows decide while the interaction window is hidden.
TEST_F(WindowModeItems, TheFirstVisibleSideWindowDecides) {
    m_window->SetVisible(false);
    EXPECT_FALSE(IsItemUsableInWindowMode(8010001, 0, 1)) << "no window at all";
    EXPECT_FALSE(IsItemRefusedInWindowMode(8010001, 0, 1));

    // Each side window is hidden before the next is made, so the answer at each step comes from
    // one known window.
    CGUIDialog* storage = MakeDialog(24000, 0, 0, 50, 50);
    EXPECT_FALSE(IsItemUsableInWindowMode(8990078, 0, 3)) << "a listed refusal";
    EXPECT_TRUE(IsItemUsableInWindowMode(8990077, 0, 3)) << "another id of the range";
    EXPECT_TRUE(IsItemUsableInWindowMode(8010001, 0, 1)) << "equipment outside the ranges";
    EXPECT_TRUE(IsItemUsableInWindowMode(8800000, 0, 3)) << "a bound of a range is outside it";
    EXPECT_FALSE(IsItemRefusedInWindowMode(8990078, 0, 3)) << "the storage refuses no click";
    storage->SetVisible(false);

    CGUIDialog* box = MakeDialog(70928, 0, 0, 50, 50);
    EXPECT_TRUE(IsItemRefusedInWindowMode(8010001, 0, 7)) << "70928 judges an item of page 7";
    box->SetVisible(false);
    MakeDialog(70385, 0, 0, 50, 50);
    EXPECT_FALSE(IsItemRefusedInWindowMode(8010001, 0, 7)) << "70385 never refuses page 7";
    EXPECT_TRUE(IsItemRefusedInWindowMode(8010001, 0, 1));
}

// The rules that read the item records, on an item file our writer writes.
class WindowModeItemRecords : public WindowModeItems {
protected:
    void SetUp() override {
        WindowModeItems::SetUp();
        LoadRecords();
    }
    // Overwrites the test's records with an empty file before the base tears down; the manager is
    // global and would otherwise keep them.
    void TearDown() override {
        fixture::ItemFileWriter empty;
        const auto bytes = empty.Plain();
        g_ItemManager.LoadItemBytes(bytes.data(), bytes.size());
        WindowModeItems::TearDown();
    }
    // The record type is deduced from the array, so the callback can be a generic lambda that
    // names fields of that type. It runs before the append, so the array receives the finished
    // record.
    template <class R, class F>
    static void Add(CGrowArray<R>& to, int32_t id, F&& set) {
        R r = fixture::MakeItem<R>(id);
        set(r);
        to.Append(r);
    }
    // One record on each side of every field the rules read.
    static void LoadRecords() {
        // The records come in sets that differ in the field a rule reads. For 500063 both the
        // value and the switch must be set: 6800010 has 4 and 1, 6800011 fails on the switch alone
        // and 6800012 on the value alone. The others pair a value that is turned down with one
        // that passes, such as group keys 10000 and 10001.
        fixture::ItemFileWriter w;
        Add(w.items.cat2, 6800010, [](auto& r) { r.optionValue = 4, r.optionSwitch = 1; });
        Add(w.items.cat2, 6800011, [](auto& r) { r.optionValue = 4, r.optionSwitch = 0; });
        Add(w.items.cat2, 6800012, [](auto& r) { r.optionValue = 0, r.optionSwitch = 1; });
        Add(w.items.cat1, 8010101, [](auto& r) { r.indexValue = 13; });
        Add(w.items.cat1, 8010102, [](auto& r) { r.indexValue = 5; });
        Add(w.items.cat3, 8110101, [](auto& r) { r.closingFlag = 1; });
        Add(w.items.cat3, 8110102, [](auto& r) { r.closingFlag = 0; });
        Add(w.items.cat22, 7300010, [](auto& r) { r.d6 = 50000; });
        Add(w.items.cat22, 7300011, [](auto& r) { r.d6 = 40000; });
        Add(w.items.cat4, 9510010, [](auto& r) { r.groupKey = 10000; });
        Add(w.items.cat4, 9510011, [](auto& r) { r.groupKey = 10001; });
        const auto bytes = w.Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    }
};

TEST_F(WindowModeItemRecords, EachRuleReadsItsRecordField) {
    // Captures by value, since the step runs after the resets in ExpectUsable, when put has long
    // returned.
    const auto put = [](int page, int slot, int32_t id) { return [=] { Put(page, slot, id); }; };
    // 7300012 has no record in the loaded table: a missing record must be refused and not pass as
    // a value other than 50000. The timed pet 9211005 has nState4 at 1 in both of its rows; it
    // passes with a page value of 30 and fails when that value is left as the reset leaves it.
    const std::vector<UsableCase> cases = {
        {"500063 a use value its switch enables", 500063, 6800010, 4, 0, put(4, 0, 6800010), true},
        {"500063 the switch off", 500063, 6800011, 4, 0, put(4, 0, 6800011), false},
        {"500063 a value of 0", 500063, 6800012, 4, 0, put(4, 0, 6800012), false},
        {"500063 the equipment page", 500063, 6800010, 0, 0, put(0, 0, 6800010), false},
        {"500064 a listed type", 500064, 8010101, 1, 0, put(1, 0, 8010101), true},
        {"500064 another type", 500064, 8010102, 1, 0, put(1, 0, 8010102), false},
        {"500065 a marked weapon", 500065, 8110101, 1, 0, put(1, 0, 8110101), true},
        {"500065 an unmarked one", 500065, 8110102, 1, 0, put(1, 0, 8110102), false},
        {"500060 a hair accessory of another value", 500060, 7300011, 2, 0, put(2, 0, 7300011), true},
        {"500060 the value 50000", 500060, 7300010, 2, 0, put(2, 0, 7300010), false},
        {"500060 no record", 500060, 7300012, 2, 0, put(2, 0, 7300012), false},
        {"500040 a dress of another kind", 500040, 9510011, 1, 0, [] { g_nProductToolID = 8849019; }, true},
        {"500040 the kind 10000", 500040, 9510010, 1, 0, [] { g_nProductToolID = 8849019; }, false},
        {"500002 any stack reaches a rate of none", 500002, 8810012, 3, 0, put(3, 0, 8810012), true},
        {"500005 a timed pet with time left", 500005, 9211005, 5, 0,
         [] { Put(5, 0, 9211005).nState4 = 1, g_MyInfoState.m_anPageValue[0] = 30; }, true},
        {"500005 a timed pet without", 500005, 9211005, 5, 0, [] { Put(5, 0, 9211005).nState4 = 1; }, false},
    };
    ExpectUsable(cases);
}

}  // namespace
