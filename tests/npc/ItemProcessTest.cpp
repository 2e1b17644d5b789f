// The service panel's Start and Cancel clicked through the dispatcher on the built panel, in
// the window mode of each service, with the requests checked at the loopback field server.
#include "NpcButtonsFixture.h"

#include <string>

#include "core/ItemRef.h"
#include "features/CProtectCharm.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject_NPC.h"
#include "stage/MyStageCountdowns.h"
#include "support/MessageBoxProbe.h"
#include "ui/CGUIListBoxSCol.h"
#include "ui/CWindowMode.h"
#include "ui/GameDialogs.h"
#include "ui/RegistrationLocks.h"
#include "ui/ItemProcessWindow.h"
#include "ui/InvenGridState.h"
#include "ui/events/items/ItemProcess.h"
#include "ui/events/npc/ServicePanel.h"

namespace {

using fixture::Bytes;

// Each test follows one pattern: Open shows the panel in a mode, Put fills slots, Start or Cancel
// clicks a button, and the outcome is read from notices, message boxes, busy flags and flushed
// requests. The state behind this is global, so a test that runs several cases calls Reset between
// them.
class ItemProcess : public fixture::NpcButtons {
protected:
    void SetUp() override {
        NpcButtons::SetUp();
        BuildWindowModeDialogs();
        Reset();
        // Set after Reset, which leaves this flag alone, so it stays 1 through the Reset calls
        // that the case loops make.
        g_MyInfoState.m_bLoaded = 1;
    }
    // Undoes SetUp in reverse: the globals are reset while the dialogs still exist, then the
    // dialogs go, and the base fixture comes last.
    void TearDown() override {
        Reset();
        g_MyInfoState.m_bLoaded = 0;
        DestroyGameDialogs();
        NpcButtons::TearDown();
    }
    // Clears what a click or a run can leave in the globals: counters, busy flags, run flags,
    // notices, message box, money and inventory. It does not touch the panel's slots and buttons,
    // which Open sets, nor the player's level, so a test may set the level once before its loop.
    static void Reset() {
        g_nEventGauge = 0;
        g_nEventGauge2 = 0;
        g_PendingUseItem.Reset();
        g_HeldItem.Reset();
        g_ProductSelection = {};
        g_nItemProcessKind = 0;
        g_nItemProcessTick = 0;
        g_bItemProcessBusy = 0;
        g_bServicePanelBusy = 0;
        g_nInvenSortCooldown = 0;
        g_nPShopLock = 0;
        ResetServiceRuns();
        for (uint8_t& f : g_ItemProcessWindow.abyModeFlag) f = 0;
        MyInfoState& st = g_MyInfoState;
        st.m_byPendFlag01 = st.m_byPendFlag02 = st.m_byPendFlag04 = st.m_byPendFlag10 = st.m_byPendFlag11 = 0;
        st.m_byPendFlag12 = st.m_byAnimActive = 0;
        st.m_byPendFlag03 = 0;
        st.m_nPendValue03 = 0;
        st.m_i64Money = 0;
        g_ProtectCharm.Release();
        st.m_nItemServiceBlock = 0;
        st.m_byItemServiceCounter = 0;
        st.m_bItemServiceNoticeFlag = 0;
        fixture::ResetMessageBox();
        // Marking the lines unused is enough, because NoticeOf and Notices skip unused lines and
        // an old text left in one is not seen.
        for (int i = 0; i < CSystemMsg::kLines; ++i) g_SystemMsg.m_abUsed[i] = 0;
        for (auto& page : g_MyInfoState.m_aInven)
            for (auto& slot : page) slot = {};
    }
    // The panel shown in a mode with Start, Cancel and Close, its slots empty.
    static void Open(int mode) {
        // Exactly the modes with this id become open and the others are closed, so a second Open
        // switches the mode. Null entries in the list are skipped. The busy flags stay as they
        // are, which lets a test change the mode during a run.
        for (CWindowMode* m : g_WindowModeList)
            if (m) m->m_bOpen = m->m_nModeId == mode;
        g_Dialog800000.SetVisible(true);
        // A started run hides 800014 and 800016, so they are shown again for the next case.
        for (int id : {800014, 800015, 800016}) g_Dialog800000.GetButton(id)->SetVisible(true);
        // An index of -1 marks an empty slot, and the Cancel tests look for that value afterwards.
        for (int id = 800001; id <= 800007; ++id) g_Dialog800000.GetSlot(id)->SetSlot(-1, -1, -1);
    }
    // An item in the inventory and in a slot of the panel.
    static void Put(int slotId, int page, int index, int32_t item, int16_t count = 1) {
        // Pages count from 1 and the array from 0, while the index counts from 0 in both.
        // Put(800001, 4, 7, item) writes m_aInven[3][7], and the slot is told page 4, index 7.
        g_MyInfoState.m_aInven[page - 1][index].nItemID = item;
        g_MyInfoState.m_aInven[page - 1][index].sCount = count;
        // The slot gets item, page and index but no count, so a stack size such as 101 stands only
        // in the inventory entry.
        g_Dialog800000.GetSlot(slotId)->SetSlot(item, page, index);
    }
    static void Start() { Click(g_Dialog800000.GetButton(800014)); }
    static void Cancel() { Click(g_Dialog800000.GetButton(800015)); }
    static bool Shown(int buttonId) { return g_Dialog800000.GetButton(buttonId)->GetVisible(); }
    static std::u16string Caption(int id) { return g_Dialog800000.GetStatic(id)->m_szText; }

    // The notice line of a text: its colour and life, or -1 values when it is not shown.
    struct Line {
        // The -1 defaults make Line{} mean "not shown", since the colours and lives the tests
        // expect are not negative.
        int red = -1, green = -1, blue = -1, life = -1;
        bool operator==(const Line&) const = default;
    };
    // Returns the first used line whose whole text matches, so a test can name the refusal it
    // expects and check colour and life in one comparison.
    static Line NoticeOf(const std::u16string& text) {
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (g_SystemMsg.m_abUsed[i] && text == g_SystemMsg.GetText(i))
                return {g_SystemMsg.m_anRed[i], g_SystemMsg.m_anGreen[i], g_SystemMsg.m_anBlue[i],
                        g_SystemMsg.m_anLife[i]};
        return {};
    }
    // Counts the used lines whatever they say. Together with NoticeOf it shows that the expected
    // notice is the only one.
    static int Notices() {
        int n = 0;
        for (int i = 0; i < CSystemMsg::kLines; ++i) n += g_SystemMsg.m_abUsed[i] ? 1 : 0;
        return n;
    }
    // The common run raises both flags, while a service with a run of its own raises only
    // g_bServicePanelBusy. False therefore means that neither kind has begun.
    static bool Started() { return g_bItemProcessBusy || g_bServicePanelBusy; }

    // Builds the 12 header bytes: 0x0105, id, length and check as 16-bit values with the low byte
    // first, then four zeros. The length covers the whole request, header included, so callers
    // resize the result to the same number before filling in the body.
    static Bytes Header(uint16_t id, uint16_t length) {
        // The sum is cut to 16 bits. For id 504 and length 20 it is 261 + 504 + 20 = 785, or
        // 0x0311, sent as 0x11, 0x03.
        const uint16_t check = static_cast<uint16_t>(0x0105 + id + length);
        return {0x05, 0x01, uint8_t(id), uint8_t(id >> 8), uint8_t(length), uint8_t(length >> 8), uint8_t(check),
                uint8_t(check >> 8), 0, 0, 0, 0};
    }
    // Writes four bytes, low byte first, so 2 becomes 02 00 00 00. There is no bounds check: b
    // must already reach at + 4 bytes, which is why callers resize first.
    static void Put32(Bytes& b, size_t at, int32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(uint32_t(v) >> (8 * i));
    }

    // Every text differs from the others, so finding one tells which check spoke. As a member, the
    // table is built before SetUp runs and lives until after TearDown.
    fixture::ScopedTextTables texts{{{1010179, "Not now."},
                                     {1140033, "Second full."},
                                     {1052009, "Put the item in."},
                                     {1140190, "Counter full."},
                                     {1140019, "Put it in."},
                                     {1140053, "Gauge item?"},
                                     {1043027, "Wrong stone."},
                                     {1073086, "Tab four only."},
                                     {1073087, "Too many."},
                                     {1073089, "Level too far."},
                                     {1140361, "Again."},
                                     {1081010, "Go on?"},
                                     {1081015, "A tab-four item."},
                                     {1015548, "Wrong order."},
                                     {1034007, "Slot caption"},
                                     {1034011, "Fee caption"},
                                     {300072, "Pick a stone."},
                                     {1073142, "Use the catalyst?"},
                                     {1075004, "A 9000000 item."},
                                     {1080138, "Nine million needed."},
                                     {1074381, "Two items."},
                                     {1074382, "No ink."},
                                     {1074334, "In use."},
                                     {1083002, "The catalyst moved."},
                                     {1083013, "No fee for that stone."},
                                     {1071016, "Not enough money."}},
                                    {}};
};

// Each limit is tried from both sides. At 1000 or 255 the counter itself refuses although the slot
// may be filled. One below, the slot is left empty, so the notice about the missing item shows
// that the counter let the click pass.
TEST_F(ItemProcess, CommonServicesRefuseByTheirCountersAndTheMainSlot) {
    const Line red{255, 50, 50, 2000}, yellow{255, 255, 0, 1600};
    struct Case {
        const char* name;
        int mode;
        int16_t gauge, gauge2;
        uint8_t counter;
        int32_t item;  // 0: main slot empty
        const char16_t* text;
        Line colour;
    } cases[] = {
        {"second gauge full", 500049, 0, 1000, 0, 8910001, u"Second full.", red},
        {"first gauge does not count for 500049", 500049, 1000, 999, 0, 0, u"Put the item in.", red},
        {"first gauge full", 500048, 1000, 0, 0, 8910001, u"Second full.", yellow},
        {"first gauge just below", 500048, 999, 0, 0, 0, u"Gauge item?", red},
        {"counter at 255", 500020, 0, 0, 255, 8910001, u"Counter full.", yellow},
        {"counter below", 500020, 0, 0, 254, 0, u"Put it in.", red},
        {"another item than the stone", 500036, 0, 0, 0, 8990132, u"Wrong stone.", red},
    };
    for (const Case& c : cases) {
        Reset();
        // Set after Reset, which would otherwise put the three counters back to 0.
        g_nEventGauge = c.gauge, g_nEventGauge2 = c.gauge2, g_MyInfoState.m_byItemServiceCounter = c.counter;
        Open(c.mode);
        if (c.item) Put(800001, 4, 3, c.item);
        Start();
        EXPECT_EQ(NoticeOf(c.text), c.colour) << c.name;
        // A single notice means that Start stopped at the first check that failed and did not go
        // on to the next.
        EXPECT_EQ(Notices(), 1) << c.name;
        EXPECT_FALSE(Started()) << c.name;
        EXPECT_TRUE(Shown(800014)) << c.name;
    }
}

// Follows one common run from the click to its end: Start only arms it and sends nothing itself,
// the player state's Update counts it on and sends the request, and the end frees the panel and
// shows the buttons again.
TEST_F(ItemProcess, ACommonStartArmsTheRunWhichTheUpdateSendsAndEnds) {
    Open(500049);
    Put(800001, 4, 7, 8980131);
    Start();
    EXPECT_EQ(g_nItemProcessKind, 2);
    EXPECT_EQ(g_nItemProcessTick, 0);
    EXPECT_TRUE(g_bItemProcessBusy);
    EXPECT_TRUE(g_bServicePanelBusy);
    EXPECT_FALSE(Shown(800014));
    EXPECT_FALSE(Shown(800016));
    EXPECT_EQ(Notices(), 0);

    // A second Start while it runs changes nothing, whatever the mode now is.
    Open(500018);
    // Open emptied the slot and showed the buttons again, so the item is put back. With a filled
    // slot, only the run in progress is left to hold the second Start off.
    Put(800001, 4, 7, 8980131);
    Start();
    EXPECT_EQ(g_nItemProcessKind, 2);
    EXPECT_EQ(g_nItemProcessTick, 0);

    // Cancel while it runs does nothing either.
    Cancel();
    EXPECT_EQ(g_Dialog800000.GetSlot(800001)->m_nSourceIndex, 7);

    // The limit of 400 keeps the test from hanging if the run never ends; the check after the loop
    // then fails.
    for (int i = 0; i < 400 && g_bItemProcessBusy; ++i) g_MyInfoState.Update();
    EXPECT_FALSE(g_bItemProcessBusy);
    EXPECT_FALSE(g_bServicePanelBusy) << "the run's end frees the panel";
    EXPECT_EQ(g_nItemProcessKind, 0);
    // The request has 20 bytes, 12 of header and 8 of body. Bytes not set below are expected to be
    // 0.
    Bytes want = Header(504, 20);
    want.resize(20, 0);
    want[12] = 1;                 // item 8980131
    want[14] = 7, want[15] = 0;   // index
    want[16] = 4, want[17] = 0;   // page
    // Comparing with a list of one also proves that the request went out once, not once per frame.
    EXPECT_EQ(FlushOf(504), std::vector<Bytes>{want});

    EXPECT_TRUE(Shown(800014));
    EXPECT_TRUE(Shown(800016));

    // Idle again: Cancel empties the slot.
    Cancel();
    EXPECT_EQ(g_Dialog800000.GetSlot(800001)->m_nSourceIndex, -1);
}

TEST_F(ItemProcess, TheRepeatedNoticeFollowsAStartWhileTheFlagIsSet) {
    for (uint8_t flag : {0, 1}) {
        Reset();
        g_MyInfoState.m_bItemServiceNoticeFlag = flag;
        Open(500067);
        Put(800001, 3, 0, 8890001);
        Start();
        EXPECT_TRUE(g_bItemProcessBusy);
        // Both sides are truth values: with flag 0 the text must be missing, with flag 1 it must
        // be there. The run starts either way, so the notice is no refusal.
        EXPECT_EQ(NoticeOf(u"Again.") == Line{}, flag == 0) << int(flag);
    }
}

TEST_F(ItemProcess, TheLevelledItemServiceKeepsARunOfItsOwn) {
    // The cases measure from this level: 50 - 21 = 29 and 50 + 21 = 71 are refused, while 50 + 20
    // = 70 passes. It is set once because Reset does not change it.
    g_MyInfoState.m_byLevel = 50;
    struct Case {
        const char* name;
        int page;
        int32_t item;
        int16_t count;
        const char16_t* text;  // null: starts
    } cases[] = {
        {"a tab-3 item", 3, 8910500, 1, u"Tab four only."},
        {"21 levels above", 4, 8910290, 1, u"Level too far."},
        {"21 levels below", 4, 8910710, 1, u"Level too far."},
        {"a stack of 101", 4, 8910500, 101, u"Too many."},
        {"20 levels apart and 100 of it", 4, 8910700, 100, nullptr},
    };
    for (const Case& c : cases) {
        Reset();
        Open(500001);
        Put(800001, c.page, 2, c.item, c.count);
        Start();
        // The pointer is fetched after Start, and the ASSERT ends the test before a null one could
        // be read.
        const uint8_t* running = ServiceRunFlag(500001);
        ASSERT_NE(running, nullptr);
        if (c.text) {
            EXPECT_NE(NoticeOf(c.text), Line{}) << c.name;
            EXPECT_FALSE(*running) << c.name;
            EXPECT_FALSE(g_bServicePanelBusy) << c.name;
        } else {
            EXPECT_EQ(Notices(), 0) << c.name;
            EXPECT_TRUE(*running) << c.name;
            EXPECT_TRUE(g_bServicePanelBusy) << c.name;
            EXPECT_FALSE(g_bItemProcessBusy) << "the common run is not armed";
            EXPECT_FALSE(Shown(800014));
            EXPECT_FALSE(Shown(800016));
        }
    }
    // Running, a second Start is not looked at: not even the refusals speak.
    g_Dialog800000.GetSlot(800001)->SetSlot(8910500, 3, 2);
    Start();
    EXPECT_EQ(Notices(), 0);

    // The player state plays the run and sends its request at the end, which frees the panel.
    g_Dialog800000.GetSlot(800001)->SetSlot(8910700, 4, 2);
    for (int i = 0; i < 400 && *ServiceRunFlag(500001); ++i) g_MyInfoState.Update();
    EXPECT_FALSE(*ServiceRunFlag(500001));
    EXPECT_FALSE(g_bServicePanelBusy);
    EXPECT_TRUE(Shown(800014));
    EXPECT_TRUE(Shown(800016));
    Bytes want = Header(370, 24);
    // The body is three 32-bit values at 12, 16 and 20, here item, index and page, unlike the
    // common request with its 16-bit index and page.
    want.resize(24, 0);
    Put32(want, 12, 8910700);
    Put32(want, 16, 2);
    Put32(want, 20, 4);
    EXPECT_EQ(FlushOf(370), std::vector<Bytes>{want});
}

TEST_F(ItemProcess, StartFirstRefusesABlockedPlayerAndDropsTheHeldItem) {
    Open(500049);
    Put(800001, 4, 1, 8910001);
    g_MyInfoState.m_nItemServiceBlock = 1;
    g_HeldItem.Set(8910001, 4, 1);
    Start();
    EXPECT_EQ(NoticeOf(u"Not now."), (Line{255, 50, 50, 1600}));
    EXPECT_FALSE(Started());
    EXPECT_EQ(g_HeldItem.nItemID, 8910001) << "the refusal comes before the held item goes";

    g_MyInfoState.m_nItemServiceBlock = 0;
    Start();
    // An id of -1 means that nothing is held. The same click that starts the run has dropped the
    // item.
    EXPECT_EQ(g_HeldItem.nItemID, -1);
    EXPECT_TRUE(Started());
}

// The buttons added here carry the panel's own ids on g_NpcDialog, so the handler has to tell them
// apart by dialog and not by id alone.
TEST_F(ItemProcess, StartAndCancelOfAnotherDialogDoNothing) {
    Open(500049);
    Put(800001, 4, 1, 8910001);
    CGUIButton* other = nullptr;
    ASSERT_TRUE(g_NpcDialog.AddButton(800014, 0, 0, nullptr, 0, false, &other));
    Click(other);
    EXPECT_FALSE(Started());
    CGUIButton* cancel = nullptr;
    ASSERT_TRUE(g_NpcDialog.AddButton(800015, 0, 0, nullptr, 0, false, &cancel));
    Click(cancel);
    EXPECT_EQ(g_Dialog800000.GetSlot(800001)->m_nSourceIndex, 1);
}

// This service has no run to wait for: the request is there right after Start. It goes out when
// there is a value or when the kind is 6, which needs none.
TEST_F(ItemProcess, TheProductServiceSendsItsRequestAtOnce) {
    struct Case {
        const char* name;
        uint8_t kind;
        int32_t value;
        bool sent;
    } cases[] = {
        {"kind 6 without a value", 6, 0, true},
        {"a value of another kind", 3, 25, true},
        {"nothing to send", 3, 0, false},
    };
    for (const Case& c : cases) {
        Reset();
        Open(500040);
        Put(800001, 2, 9, 8610042);
        g_ProductSelection = {1, c.value, c.kind};
        Start();
        const auto sent = FlushOf(714);
        // The choice is used up even when nothing was sent, so a further Start would need a new
        // one.
        EXPECT_EQ(g_ProductSelection.bSet, 0) << c.name;
        EXPECT_EQ(Shown(800014), !c.sent) << c.name;
        if (!c.sent) {
            EXPECT_TRUE(sent.empty()) << c.name;
            continue;
        }
        Bytes want = Header(714, 24);
        want.resize(24, 0);
        Put32(want, 12, 8610042);
        Put32(want, 16, c.value);
        // Single bytes this time: page 2, index 9, a fixed 255, and a last byte that is 1 only for
        // kind 6.
        want[20] = 2, want[21] = 9, want[22] = 255, want[23] = c.kind == 6 ? 1 : 0;
        EXPECT_EQ(sent, std::vector<Bytes>{want}) << c.name;
    }
    // Nothing is sent while the panel is busy, and the choice stays for later.
    Reset();
    Open(500040);
    Put(800001, 2, 9, 8610042);
    g_ProductSelection = {1, 5, 0};
    g_bServicePanelBusy = 1;
    Start();
    EXPECT_TRUE(FlushOf(714).empty());
    EXPECT_EQ(g_ProductSelection.bSet, 1);
}

TEST_F(ItemProcess, TheFiveItemServiceNeedsThemInOrder) {
    Open(500062);
    // The wanted order is not ascending: 8980176 belongs in the fifth slot, after 8980178.
    const int32_t items[5] = {8980174, 8980175, 8980177, 8980178, 8980176};
    for (int i = 0; i < 5; ++i) Put(800001 + i, 4, 10 + i, items[i]);
    // Overwrites the first slot with the second slot's item. All five slots stay filled, so the
    // refusal can only be about which item lies where.
    Put(800001, 4, 10, 8980175);
    Start();
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"Wrong order.");
    EXPECT_TRUE(FlushOf(216).empty());

    fixture::ResetMessageBox();
    Put(800001, 4, 10, 8980174);
    Start();
    Bytes want = Header(216, 44);
    want.resize(44, 0);
    want[12] = 77;
    // Pages and indices lie in two blocks, not in pairs: bytes 14 to 18 hold page 4 five times,
    // bytes 19 to 23 hold the indices 10 to 14.
    for (int i = 0; i < 5; ++i) want[14 + i] = 4, want[19 + i] = uint8_t(10 + i);
    EXPECT_EQ(FlushOf(216), std::vector<Bytes>{want});
}

TEST_F(ItemProcess, AConfirmationModeAsksItsQuestion) {
    Open(500003);
    Put(800001, 3, 0, 8890001);
    Start();
    EXPECT_EQ(NoticeOf(u"A tab-four item."), (Line{255, 50, 50, 2000}));
    EXPECT_FALSE(fixture::MessageBoxShown());

    // The same mode with a page 4 item gets past the notice and reaches the question.
    Put(800001, 4, 0, 8910001);
    Start();
    EXPECT_TRUE(fixture::MessageBoxShows(70449));
    EXPECT_EQ(fixture::MessageBoxText(), u"Go on?");
    EXPECT_FALSE(Started()) << "the question's OK goes on, not Start";
}

// Whether Start asks depends on the kept item: 8844017 brings the question, while with 8844018 the
// click goes on without a box.
TEST_F(ItemProcess, TheUpgradeModesAskForAKeptCatalystOrHandOverToTheService) {
    Open(500012);
    g_PendingUseItem.Set(8844017, 3, 5);
    Start();
    EXPECT_TRUE(fixture::MessageBoxShows(71096));
    EXPECT_EQ(fixture::MessageBoxText(), u"Use the catalyst?");

    fixture::ResetMessageBox();
    g_PendingUseItem.Set(8844018, 3, 5);
    Start();
    EXPECT_FALSE(fixture::MessageBoxShown());
    // The service starts itself: nothing goes out from the panel.
    EXPECT_TRUE(Flush().empty());

    // Open leaves the kept item alone, so 8844018 is still kept when the other mode is tried.
    Open(500013);
    Start();
    EXPECT_FALSE(fixture::MessageBoxShown());
    EXPECT_TRUE(Flush().empty());
}

TEST_F(ItemProcess, TheRefiningModeStartsOnItsSecondSlot) {
    Open(500027);
    Put(800001, 1, 0, 8110500);
    Start();
    EXPECT_FALSE(*ServiceRunFlag(500027)) << "the second slot is what counts";
    Put(800002, 2, 4, 8710001);
    Start();
    EXPECT_FALSE(*ServiceRunFlag(500027)) << "an item of another class";
    // Only now does the second slot hold an item that is accepted. The item in the first slot was
    // there all along and made no difference.
    Put(800002, 1, 4, 9510001);
    Start();
    EXPECT_TRUE(*ServiceRunFlag(500027));
    EXPECT_TRUE(g_bServicePanelBusy);
}

TEST_F(ItemProcess, TheOptionServicePaysOrOpensThePurchaseWindow) {
    BuildAuctionDialogs();
    Open(500065);
    // GetControl is asked for an id and a type. The cast gives null if the control is of another
    // class, and the ASSERT stops the test before it is used.
    auto* option = dynamic_cast<CGUIComboBox*>(g_Dialog800000.GetControl(800017, GUI_CONTROL_COMBOBOX));
    ASSERT_NE(option, nullptr);
    option->m_nSelected = 0;
    Start();
    EXPECT_NE(NoticeOf(u"A 9000000 item."), Line{});

    Put(800001, 2, 5, 9000005);
    // One below the price refuses, and 9000000 exactly is enough.
    g_MyInfoState.m_i64Money = 8999999;
    Start();
    EXPECT_NE(NoticeOf(u"Nine million needed."), Line{});
    EXPECT_FALSE(Started());
    g_MyInfoState.m_i64Money = 9000000;
    Start();
    EXPECT_EQ(g_nItemProcessKind, 999);

    Reset();
    Open(500065);
    Put(800001, 2, 5, 9000005);
    // Choice 2 leads to the purchase window where choice 0 pays. Reset has put the money back to
    // 0, so the window opens without the nine million.
    option->m_nSelected = 2;
    auto* check = dynamic_cast<CGUICheckBox*>(g_Dialog70000.GetControl(70003, GUI_CONTROL_CHECKBOX));
    ASSERT_NE(check, nullptr);
    // Ticked beforehand, so that the unticked box found after Start shows that Start cleared it.
    check->SetChecked(true);
    Start();
    EXPECT_FALSE(Started());
    EXPECT_TRUE(g_Dialog70000.IsVisible());
    EXPECT_FALSE(check->GetChecked());
    auto* list = dynamic_cast<CGUIListBoxSCol*>(g_Dialog70000.GetControl(70001, GUI_CONTROL_LISTBOX_SCOL));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetSize(), 1);
    EXPECT_EQ(list->GetItem(0)->nID, 8849042);
    // Hidden by hand, because neither Reset nor Open changes this window.
    g_Dialog70000.SetVisible(false);
}

TEST_F(ItemProcess, TheInkServiceNeedsBothSlotsAndTheInk) {
    Open(500057);
    Put(800001, 1, 0, 8110500);
    Start();
    EXPECT_NE(NoticeOf(u"Two items."), Line{});
    Put(800002, 1, 1, 8110600);
    Start();
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"No ink.");
    EXPECT_FALSE(*ServiceRunFlag(500057));
    Put(800003, 3, 6, 8844108);
    // Put has filled both the inventory and the third slot, and this empties the slot again. The
    // ink now lies only in the inventory, and Start must find it there.
    g_Dialog800000.GetSlot(800003)->SetSlot(-1, -1, -1);
    Start();
    EXPECT_TRUE(*ServiceRunFlag(500057));
    EXPECT_TRUE(g_bServicePanelBusy);
}

// These two runs send no request; they only hold the panel for their time. Each is watched frame
// by frame, then cancelled while idle, refilled and started a second time.
TEST_F(ItemProcess, TheRunsThePanelKeepsItselfEndAndFreeThePanel) {
    struct Case {
        int mode, slot, page;
        int32_t item;
    } cases[] = {{500016, 800001, 2, 6800010}, {500027, 800002, 1, 9510001}};
    for (const Case& c : cases) {
        Reset();
        Open(c.mode);
        Put(c.slot, c.page, 3, c.item);
        Start();
        ASSERT_TRUE(*ServiceRunFlag(c.mode)) << c.mode;
        ASSERT_FALSE(Shown(800014)) << c.mode;
        // As long as the common run: the frame after the counter passed 40 ends it.
        for (int i = 0; i < 41; ++i) g_MyInfoState.Update();
        // After 41 updates the counter has passed 40 but the run still stands; the next Update,
        // the 42nd, ends it.
        EXPECT_TRUE(*ServiceRunFlag(c.mode)) << c.mode;
        EXPECT_TRUE(g_bServicePanelBusy) << c.mode;
        Cancel();
        EXPECT_EQ(g_Dialog800000.GetSlot(c.slot)->m_nSourceIndex, 3) << "Cancel waits for the run";
        g_MyInfoState.Update();
        EXPECT_FALSE(*ServiceRunFlag(c.mode)) << c.mode;
        EXPECT_FALSE(g_bServicePanelBusy) << c.mode;
        EXPECT_TRUE(Shown(800014)) << c.mode;
        EXPECT_TRUE(Shown(800016)) << c.mode;
        EXPECT_TRUE(Flush().empty()) << "no request is sent";
        Cancel();
        EXPECT_EQ(g_Dialog800000.GetSlot(c.slot)->m_nSourceIndex, -1) << "the panel is idle again";
        // Started again, it runs once more.
        Put(c.slot, c.page, 3, c.item);
        Start();
        EXPECT_TRUE(*ServiceRunFlag(c.mode)) << c.mode;
    }
    // A session reset that clears the busy flag ends the run at once; Start works again.
    g_MyInfoState.ResetSessionState();
    // The loop ended with 500027 running again. Start is hidden here so that a button brought back
    // by the next Update would be noticed.
    g_Dialog800000.GetButton(800014)->SetVisible(false);
    g_MyInfoState.Update();
    EXPECT_FALSE(*ServiceRunFlag(500027));
    EXPECT_FALSE(Shown(800014)) << "the reset's end brings no buttons";
    // The slot still holds the item from the loop's last pass, and Click reaches the button
    // although it is hidden.
    Start();
    EXPECT_TRUE(*ServiceRunFlag(500027));
}

// Start looks at the kept item first: a catalyst in its place asks, one that has moved refuses.
// Without one the stone's fee decides: 8510031 needs 2000, so 1999 is refused and 2000 starts.
// With the charm 8844103 kept, stone 8510101 starts with no money at all.
TEST_F(ItemProcess, TheEnhancementPaysByItsStoneOrAsksForTheKeptCatalyst) {
    struct Case {
        const char* name;
        int32_t kept;    // the panel's kept item (-1: none)
        int keptSlot;    // where tab 3 holds it (-1: nowhere)
        int stonePage;
        int32_t stone;
        int64_t money;
        int box;         // 0: no box
        bool starts;
    } cases[] = {
        {"a kept catalyst asks", 8844082, 5, 2, 8510031, 0, 71096, false},
        {"a kept item gone from its place", 8844103, -1, 2, 8510031, 0, 31102, false},
        {"a stone of tab 1", -1, -1, 1, 8510031, 5000, 0, false},
        {"a stone without a fee", -1, -1, 2, 8510032, 5000, 31102, false},
        {"the fee not covered", -1, -1, 2, 8510031, 1999, 31102, false},
        {"the fee covered", -1, -1, 2, 8510031, 2000, 0, true},
        {"the free stone", -1, -1, 2, 8510012, 0, 0, true},
        {"the charm kept pays", 8844103, 5, 2, 8510101, 0, 0, true},
    };
    for (const Case& c : cases) {
        Reset();
        Open(500009);
        g_MyInfoState.m_i64Money = c.money;
        // The kept item always claims tab 3, index 5. Whether it really lies there is decided by
        // the next line, and leaving it out makes the "gone from its place" case.
        g_PendingUseItem.Set(c.kept, 3, 5);
        if (c.keptSlot >= 0) g_MyInfoState.m_aInven[2][c.keptSlot].nItemID = c.kept;
        Put(800001, c.stonePage, 2, c.stone);
        Put(800002, 1, 7, 8110500);
        Start();
        EXPECT_EQ(fixture::MessageBoxShown(), c.box != 0) << c.name;
        if (c.box) EXPECT_TRUE(fixture::MessageBoxShows(c.box)) << c.name;
        EXPECT_EQ(*ServiceRunFlag(500009) != 0, c.starts) << c.name;
        EXPECT_EQ(g_bServicePanelBusy != 0, c.starts) << c.name;
        EXPECT_EQ(Shown(800014), !c.starts) << c.name;
        // Only the charm found in its place starts the animation. The kept catalyst 8844082 lies
        // in its place too and does not.
        EXPECT_EQ(g_ProtectCharm.GetAnimating() == 1, c.kept == 8844103 && c.keptSlot >= 0) << c.name;
    }
    // The texts of the refusals, one each.
    const std::pair<Case, const char16_t*> texts[] = {
        {cases[1], u"The catalyst moved."}, {cases[3], u"No fee for that stone."}, {cases[4], u"Not enough money."}};
    // The table tells boxes apart only by id, and these three refusals share 31102, so their texts
    // are compared here. None of the three has its kept item in the inventory, so that step is not
    // needed.
    for (const auto& [c, text] : texts) {
        Reset();
        Open(500009);
        g_MyInfoState.m_i64Money = c.money;
        g_PendingUseItem.Set(c.kept, 3, 5);
        Put(800001, c.stonePage, 2, c.stone);
        Put(800002, 1, 7, 8110500);
        Start();
        EXPECT_EQ(fixture::MessageBoxText(), text) << c.name;
    }

    // The started run is the player state's: it sends the two places and ends, the target moved
    // to the result slot and the buttons back.
    Reset();
    Open(500009);
    g_MyInfoState.m_i64Money = 2000;
    Put(800001, 2, 2, 8510031);
    Put(800002, 1, 7, 8110500);
    Start();
    ASSERT_TRUE(*ServiceRunFlag(500009));
    EXPECT_TRUE(*ServiceRunFlag(500061)) << "the two share their run";
    for (int i = 0; i < 400 && *ServiceRunFlag(500009); ++i) g_MyInfoState.Update();
    EXPECT_FALSE(*ServiceRunFlag(500009));
    EXPECT_FALSE(g_bServicePanelBusy);
    EXPECT_TRUE(Shown(800014));
    EXPECT_TRUE(Shown(800016));
    // Index 7 is the target's place from slot 800002, which now shows in the third slot.
    EXPECT_EQ(g_Dialog800000.GetSlot(800003)->m_nSourceIndex, 7);
    const auto sent = FlushOf(625);
    ASSERT_EQ(sent.size(), 1u);
    // Bytes 12 and 13 are the stone's page and index, 15 and 16 the target's. Byte 14 is left out
    // of the comparison.
    EXPECT_EQ((Bytes{sent[0][12], sent[0][13], sent[0][15], sent[0][16]}), (Bytes{2, 2, 1, 7}));
}

// The money stays 0 throughout, so the stone that starts does so without a fee. A wrong or absent
// stone brings the box, while an absent target stops Start without one.
TEST_F(ItemProcess, TheRechargeTakesItsOwnStoneOnly) {
    struct Case {
        const char* name;
        int32_t stone;   // 0: the main slot empty
        bool target;
        bool box, starts;
    } cases[] = {
        {"another stone", 8510031, true, true, false},
        {"no stone", 0, true, true, false},
        {"nothing to recharge", 8590008, false, false, false},
        {"its stone", 8590008, true, false, true},
    };
    for (const Case& c : cases) {
        Reset();
        Open(500061);
        if (c.stone) Put(800001, 2, 2, c.stone);
        if (c.target) Put(800002, 1, 7, 8110500);
        Start();
        EXPECT_EQ(fixture::MessageBoxShown(), c.box) << c.name;
        if (c.box) EXPECT_EQ(fixture::MessageBoxText(), u"No fee for that stone.") << c.name;
        EXPECT_EQ(*ServiceRunFlag(500061) != 0, c.starts) << c.name;
        EXPECT_EQ(g_bServicePanelBusy != 0, c.starts) << c.name;
    }
    // Running, the enhancement's Start is not looked at either.
    Open(500009);
    // The loop's last case left 500061 running, and 500009 shares that run. The fee stone with no
    // money to pay for it therefore brings no box.
    Put(800001, 2, 2, 8510031);
    Start();
    EXPECT_FALSE(fixture::MessageBoxShown());
}

TEST_F(ItemProcess, CancelRestoresTheCaptionsAndEmptiesTheSlotsOfTheMode) {
    // The scroll service: its captions back, all seven slots emptied.
    Open(500016);
    // Each slot gets an index equal to its position, so a slot that was kept can be told from one
    // that was emptied and from its neighbours.
    for (int i = 0; i < 7; ++i) Put(800001 + i, 2, i, 8710001 + i);
    g_Dialog800000.GetStatic(800009)->SetText(u"changed");
    EXPECT_EQ(CheckTargetCellLocks(2, 0), LockResult::Refused) << "the panel holds the item";
    Cancel();
    EXPECT_EQ(CheckTargetCellLocks(2, 0), LockResult::Free) << "Cancel lets it go";
    EXPECT_EQ(Caption(800009), u"Slot caption");
    EXPECT_EQ(Caption(800013), u"Fee caption");
    for (int i = 0; i < 7; ++i) EXPECT_EQ(g_Dialog800000.GetSlot(800001 + i)->m_nSourceIndex, -1) << i;

    // 500027 keeps its first, sixth and seventh slots.
    Open(500027);
    for (int i = 0; i < 7; ++i) Put(800001 + i, 2, i, 8710001 + i);
    Cancel();
    // Positions 1 to 4, the slots 800002 to 800005, must read -1. Positions 0, 5 and 6 must still
    // show their own index.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(g_Dialog800000.GetSlot(800001 + i)->m_nSourceIndex, i >= 1 && i <= 4 ? -1 : i) << i;

    // The enhancement takes back its hint only while no catalyst is kept, and drops the held item.
    for (int32_t kept : {8844018, -1}) {
        Open(500009);
        g_PendingUseItem.Set(kept, 3, 5);
        g_HeldItem.Set(8710001, 2, 0);
        g_Dialog800000.GetStatic(800013)->SetText(u"changed");
        Cancel();
        // With 8844018 kept, both the changed caption and the held item stay. With -1, Cancel
        // writes the hint and drops the item.
        EXPECT_EQ(Caption(800013), kept > 0 ? u"changed" : u"Pick a stone.") << kept;
        EXPECT_EQ(g_HeldItem.nItemID, kept > 0 ? 8710001 : -1) << kept;
    }
}

TEST_F(ItemProcess, TheStageCountsTheHandlersLocksDownAndClearsItsNotices) {
    // Different start values show that each Update takes one off both counters: 2 needs two
    // updates, while 1 is at 0 after the first and must stay there.
    g_nInvenSortCooldown = 2;
    g_nPShopLock = 1;
    stage->Update();
    EXPECT_EQ(g_nInvenSortCooldown, 1);
    EXPECT_EQ(g_nPShopLock, 0);
    stage->Update();
    EXPECT_EQ(g_nInvenSortCooldown, 0);
    EXPECT_EQ(g_nPShopLock, 0) << "never below 0";

    // Marks are set at the start and far into the buffers, so clearing only the first character
    // would not pass.
    stage->m_szStoredNotice[0] = u'a', stage->m_szStoredNotice[399] = u'b';
    stage->m_szStoredNoticeShort[39] = u'c';
    stage->m_szStoredNoticeTag[0] = u'd';
    stage->ClearStoredNotices();
    // The values are joined by a bitwise or, which gives 0 only if each of the four characters is
    // 0.
    EXPECT_EQ(stage->m_szStoredNotice[0] | stage->m_szStoredNotice[399] | stage->m_szStoredNoticeShort[39] |
                  stage->m_szStoredNoticeTag[0],
              0);
}

}  // namespace
