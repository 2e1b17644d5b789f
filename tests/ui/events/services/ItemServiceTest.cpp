// The item service dialogs by real clicks: the reset checks and their confirmations, the panel
// process answers, the chestnut and repair requests, the mixture's start and its lock, and the
// enchant tool bar, with the requests checked at the loopback field server.
#include "ServiceSession.h"
#include "ui/InvenGridState.h"

#include "gui/CGUICheckBox.h"
#include "stage/MyStage.h"
#include "support/ScopedTextTables.h"

namespace {

using fixture::Bytes;

// These tests click the buttons of the item service dialogs and watch three things: the message
// box or notice shown, the global service state, and the requests that reach the loopback server.
// Put() lays an item into a dialog slot, Press() clicks a dialog's button and Answer() clicks a
// message box's button. Dialogs, flags and timers are shared globals, so loops over cases call
// ResetServices() before each case. Where a box could be left over, ResetMessageBox() goes with
// it.
class ItemService : public fixture::ServiceSession {
protected:
    void SetUp() override {
        ServiceSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
    }
    // The default of -1 in every field stands for a line that is not shown, so it can never equal
    // an expected colour and life.
    struct Line {
        int red = -1, green = -1, blue = -1, life = -1;
        bool operator==(const Line&) const = default;
    };
    // The text is looked up first and its colour and life are read from the same index. A missing
    // text gives the default Line, so one comparison checks presence, colour and life together.
    static Line NoticeOf(const std::u16string& text) {
        const int i = NoticeSlot(text);
        if (i < 0) return {};
        return {g_SystemMsg.m_anRed[i], g_SystemMsg.m_anGreen[i], g_SystemMsg.m_anBlue[i], g_SystemMsg.m_anLife[i]};
    }

    fixture::ScopedTextTables m_texts{{{1073101, "Nothing to reset."},
                                       {1080068, "Reset it?"},
                                       {1080143, "Reset the soul?"},
                                       {1010188, "Not ready."},
                                       {1071016, "Not enough money."},
                                       {110021, "No room."},
                                       {1010179, "Not now."},
                                       {1012128, "Equip upgrade"},
                                       {1012129, "Accessory upgrade"}},
                                      {}};
};

TEST_F(ItemService, TheEnchantResetAsksOnlyForAnItemWithOptionsOrAGrade) {
    const Line red{255, 50, 50, 2000};
    // Each row fills one item. The flag goes into the last of the twenty extended bytes and
    // decides which set of bytes is summed.
    struct Case {
        const char* name;
        int page;
        uint8_t grade;
        int8_t option, extended, flag;  // option: first option byte; extended: first extended byte
        bool asks;
    } cases[] = {
        {"plain page-1 item", 1, 0, 0, 0, 0, false},
        {"a grade", 1, 1, 0, 0, 0, true},
        {"an option", 2, 0, 3, 0, 0, true},
        {"options that cancel out count as none", 1, 0, 0, 0, 0, false},
        {"flagged: the extended bytes, not the options", 2, 0, 5, -9, 1, false},
        {"flagged: its extended bytes sum above 0", 2, 0, 0, 2, 1, true},
        {"negative options", 1, 0, -4, 0, 0, false},
    };
    for (const Case& c : cases) {
        ResetServices();
        fixture::ResetMessageBox();
        _ITEM_INFO& r = Put(g_Dialog70200, 70206, c.page, 5, 8110001);
        r.byState1 = c.grade;
        // A negative option is stored as its unsigned byte, -4 as 252. That case must be refused,
        // so the bytes have to be summed as signed values.
        r.abyState2[0] = static_cast<uint8_t>(c.option);
        r.abyState3[0] = static_cast<uint8_t>(c.extended);
        // With the flag at 1, the row with option 5 and extended -9 sums to -9 + 1 = -8 and is
        // refused, while extended 2 gives 2 + 1 = 3 and asks.
        r.abyState3[19] = static_cast<uint8_t>(c.flag);
        Press(g_Dialog70200, 70203);
        // Comparing the box with the expectation checks both directions: the question must appear
        // when asks is true and stay away when it is false. The notice below is its exact
        // opposite.
        EXPECT_EQ(BoxKind() == 70209, c.asks) << c.name;
        EXPECT_EQ(NoticeOf(u"Nothing to reset.") == red, !c.asks) << c.name;
    }
    // A flagged item's sum takes the flag byte itself as one of its twenty.
    ResetServices();
    fixture::ResetMessageBox();
    _ITEM_INFO& r = Put(g_Dialog70200, 70206, 2, 5, 8110001);
    r.abyState3[0] = static_cast<uint8_t>(-1);
    // The sum is -1 + 2 = 1, just above 0. Without the flag byte it would be -1 and the reset
    // would be refused.
    r.abyState3[19] = 2;
    Press(g_Dialog70200, 70203);
    EXPECT_EQ(BoxKind(), 70209);
    EXPECT_EQ(fixture::MessageBoxText(), u"Reset it?");

    // An empty slot refuses; an item of page 3 changes nothing.
    ResetServices();
    fixture::ResetMessageBox();
    g_Dialog70200.GetSlot(70206)->SetSlot(-1, -1, -1);
    Press(g_Dialog70200, 70203);
    EXPECT_EQ(NoticeOf(u"Nothing to reset."), red);
    ResetServices();
    // Grade 4 would be enough on page 1. On page 3 neither the question nor the refusal appears,
    // so the page is tested before the grade matters.
    Put(g_Dialog70200, 70206, 3, 5, 8110001).byState1 = 4;
    Press(g_Dialog70200, 70203);
    EXPECT_EQ(BoxKind(), -1);
    EXPECT_EQ(NoticeSlot(u"Nothing to reset."), -1);
}

TEST_F(ItemService, TheSecondResetNeedsAnEnchantAboveOneHundredAndTheSoulResetASoul) {
    // 100 and 101 stand on the two sides of the limit: 100 is refused with a notice and 101 opens
    // the question.
    for (int32_t value : {100, 101}) {
        ResetServices();
        fixture::ResetMessageBox();
        Put(g_Dialog70210, 70216, 1, 0, 8110001).nState4 = value;
        Press(g_Dialog70210, 70213);
        EXPECT_EQ(BoxKind() == 70218, value == 101) << value;
        EXPECT_EQ(NoticeSlot(u"Nothing to reset.") >= 0, value == 100) << value;
    }
    for (uint8_t soul : {0, 3}) {
        ResetServices();
        fixture::ResetMessageBox();
        // Element() returns a reference into the slot's item, so the assignment changes what the
        // press will read.
        Put(g_Dialog70434, 70440, 1, 0, 8110001).Element() = soul;
        Press(g_Dialog70434, 70437);
        EXPECT_EQ(BoxKind() == 70442, soul != 0) << int(soul);
        EXPECT_EQ(NoticeSlot(u"Nothing to reset."), -1) << "a soulless item shows nothing";
    }
}

TEST_F(ItemService, TheResetConfirmationsSendThePanelSlotAndTheRememberedValue) {
    // The panel slot holds item 8110001 from page 1, index 7. The three reset requests below carry
    // that page and index, and the item request at the end carries the item id as well.
    g_Dialog800000.GetSlot(800001)->SetSlot(8110001, 1, 7);
    // Not made ready: box 1010188 and nothing sent.
    Answer(70209, 70205);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"Not ready.");

    // Each reset has its own ready flag and its own remembered value. The three values differ, so
    // a request that took another reset's value would show up.
    g_ItemResetState.bResetReady = 1, g_ItemResetState.nResetItem = 8999001;
    g_ItemResetState.bReset2Ready = 1, g_ItemResetState.nResetItem2 = 8999002;
    g_ItemResetState.bPanelReady = 1, g_ItemResetState.bSoulReady = 1, g_ItemResetState.nSoulItem = 8999003;
    Answer(70209, 70205);
    Answer(70218, 70215);
    Answer(70442, 70439);
    const auto sent = Sent(3);
    ASSERT_EQ(sent.size(), 3u);
    const struct {
        uint16_t id;
        int32_t kept;
    } want[] = {{329, 8999001}, {734, 8999002}, {491, 8999003}};
    for (size_t i = 0; i < 3; ++i) {
        Bytes b = Request(want[i].id, 24);
        // The page is at offset 12, the slot at 16 and the remembered value at 20, each as 32
        // bits. The three requests differ in their id and in the last value.
        Put32(b, 12, 1);
        Put32(b, 16, 7);
        Put32(b, 20, want[i].kept);
        EXPECT_EQ(sent[i], b) << want[i].id;
    }
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());

    // The soul reset waits for the panel as well; the panel item request for its block.
    Mark();
    g_ItemResetState.bPanelReady = 0;
    Answer(70442, 70439);
    // The item request is answered twice, first with its block set and then with it cleared. One
    // request in total shows that the block held back the first.
    g_ItemResetState.bPanelItemBlock = 1;
    Answer(70449, 70445);
    g_ItemResetState.bPanelItemBlock = 0;
    Answer(70449, 70445);
    const auto later = Sent(1);
    ASSERT_EQ(later.size(), 1u);
    Bytes item = Request(499, 20);
    Put32(item, 12, 8110001);
    // Unlike the reset requests, this one starts with the item id and packs page and slot into 16
    // bits each.
    Put16(item, 16, 1);
    Put16(item, 18, 7);
    EXPECT_EQ(later[0], item);
}

TEST_F(ItemService, ResetCancelEmptiesTheSlotAndHidesTheDialog) {
    const struct {
        CGUIDialog* dialog;
        int cancel, slot;
    } dialogs[] = {{&g_Dialog70200, 70204, 70206}, {&g_Dialog70210, 70214, 70216}, {&g_Dialog70434, 70438, 70440}};
    // Each dialog has its own cancel button and slot, and cancelling must do both things: a hidden
    // dialog with a filled slot would still hold the item when it is shown again.
    for (const auto& d : dialogs) {
        Put(*d.dialog, d.slot, 1, 2, 8110001);
        Press(*d.dialog, d.cancel);
        EXPECT_TRUE(SlotEmpty(*d.dialog, d.slot)) << d.cancel;
        EXPECT_FALSE(d.dialog->IsVisible()) << d.cancel;
    }
}

TEST_F(ItemService, ThePanelProcessAnswersTestTheFeeInSixtyFourBits) {
    // The rows pair each fee with one unit less: 5000000 starts process 8 and 4999999 is refused,
    // 2500000 starts process 12 and 2499999 is refused. The last two rows exceed 32 bits. Their
    // low halves are just 5 and 0, so a fee test on a truncated amount would refuse them.
    struct Case {
        int kind, button;
        int64_t money;
        int process;  // 0: refused
    } cases[] = {
        {70604, 70605, 5000000, 8},   {70604, 70605, 4999999, 0},           {70625, 70626, 2500000, 12},
        {70625, 70626, 2499999, 0},   {70604, 70605, 0x100000000LL + 5, 8}, {70604, 70605, 0x100000000LL, 8},
    };
    for (const Case& c : cases) {
        ResetServices();
        fixture::ResetMessageBox();
        // An accepted answer hides these two buttons, so they are shown again before every case.
        for (int id : {800014, 800016}) g_Dialog800000.GetButton(id)->SetVisible(true);
        g_MyInfoState.m_i64Money = c.money;
        Answer(c.kind, c.button);
        EXPECT_EQ(g_nItemProcessKind, c.process) << c.money;
        EXPECT_EQ(g_bItemProcessBusy != 0, c.process != 0) << c.money;
        // The process flag and the panel flag must change together, and the two buttons are hidden
        // exactly when the process starts.
        EXPECT_EQ(g_bServicePanelBusy != 0, c.process != 0) << c.money;
        EXPECT_EQ(g_Dialog800000.GetButton(800014)->GetVisible(), c.process == 0) << c.money;
        EXPECT_EQ(g_Dialog800000.GetButton(800016)->GetVisible(), c.process == 0) << c.money;
        EXPECT_EQ(fixture::MessageBoxShows(31102), c.process == 0) << c.money;
    }
    ResetServices();
    // This answer takes its process kind from the remembered value instead of a fixed number, and
    // starts with the tick at 0.
    g_nRememberedProcessKind = 21;
    Answer(70627, 70628);
    EXPECT_EQ(g_nItemProcessKind, 21);
    EXPECT_EQ(g_nItemProcessTick, 0);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

TEST_F(ItemService, TheChestnutNeedsRoomOnBothPagesAndSendsTheUsePage) {
    // Page 3 full of other items: refused.
    for (int i = 0; i < 72; ++i) Item(3, i, 8890001);
    Press(g_Dialog70300, 70303);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"No room.");
    // A stack of the chestnut below 100 is room enough; page 4 is empty.
    fixture::ResetMessageBox();
    // Slot 4 now holds 99 of the chestnut in an otherwise full page. One more fits, because the
    // stack then reaches 100.
    Item(3, 4, 8890042, 99);
    g_nUsePage = 3;
    g_byChestnutValue = 6;
    Press(g_Dialog70300, 70303);
    const auto sent = SentOf(332, 1);
    ASSERT_EQ(sent.size(), 1u);
    Bytes b = Request(332, 16);
    // Byte 12 carries the use page and byte 13 the chestnut value, both taken from the globals set
    // above.
    b[12] = 3, b[13] = 6;
    EXPECT_EQ(sent[0], b);
    // The start button disappears once the request is out, so it can't be clicked again at once.
    EXPECT_FALSE(g_Dialog70300.GetButton(70303)->GetVisible());
    g_nUsePage = -1;

    Put(g_Dialog70300, 70305, 3, 1, 8890001);
    Press(g_Dialog70300, 70304);
    EXPECT_EQ(g_byChestnutValue, 0);
    EXPECT_TRUE(SlotEmpty(g_Dialog70300, 70305));
    EXPECT_FALSE(g_Dialog70300.IsVisible());
}

TEST_F(ItemService, ASecondRepairWithinTheCooldownSendsNothing) {
    Put(g_Dialog70409, 70412, 2, 9, 8110001);
    Press(g_Dialog70409, 70413);
    Press(g_Dialog70409, 70413);
    // Trace of the cooldown: the first press sends, the second comes at step 0 and the third after
    // 39 steps, and both are swallowed. The fortieth step ends the wait and the fourth press
    // sends.
    for (int i = 0; i < 39; ++i) g_MyStage.CountDownHandlerLocks();
    Press(g_Dialog70409, 70413);
    g_MyStage.CountDownHandlerLocks();
    Press(g_Dialog70409, 70413);
    const auto sent = SentOf(479, 2);
    Bytes b = Request(479, 16);
    // Page 2 and slot 9 go out as 16-bit values. Both requests that get through are identical.
    Put16(b, 12, 2);
    Put16(b, 14, 9);
    EXPECT_EQ(sent, (std::vector<Bytes>{b, b})) << "the first press and the one after 40 steps";

    // An index past the page's usable slots sends nothing.
    Mark();
    // Clearing the cooldown leaves the slot index as the one reason why the next press sends
    // nothing.
    g_nRepairEnchantCooldown = 0;
    g_Dialog70409.GetSlot(70412)->SetSlot(8110001, 2, 30);
    Press(g_Dialog70409, 70413);
    // The second button closes the dialog and empties its slot, even though the slot names an
    // unusable index.
    Press(g_Dialog70409, 70414);
    EXPECT_TRUE(SlotEmpty(g_Dialog70409, 70412));
    EXPECT_FALSE(g_Dialog70409.IsVisible());
    EXPECT_TRUE(SentOf(479).empty());
}

TEST_F(ItemService, TheMixtureStartsOnlyWithItsThreePagesAndLocksTheDialogWhileItRuns) {
    // The first slot takes pages 1 and 2, the second page 3, and the third pages 1 and 3 here and
    // page 2 further down. Each failing row has one wrong page, so it shows which slot's test
    // refused.
    struct Case {
        const char* name;
        int page1, page2, page3;
        bool starts;
    } cases[] = {
        {"pages 1, 3, 1", 1, 3, 1, true},   {"pages 2, 3, 3", 2, 3, 3, true},  {"first of page 3", 3, 3, 1, false},
        {"second of page 2", 1, 2, 1, false}, {"third of page 4", 1, 3, 4, false},
    };
    for (const Case& c : cases) {
        // The reset has to stop a mixture that an earlier row started, since otherwise the refused
        // rows would still find it running.
        ResetServices();
        Put(g_Dialog70385, 70393, c.page1, 0, 8110001);
        Put(g_Dialog70385, 70394, c.page2, 1, 8890001);
        Put(g_Dialog70385, 70395, c.page3, 2, 8110002);
        // 9 is a marker: a start sets the timer to 0, and a refusal must leave it alone.
        g_nMixtureTimer = 9;
        Press(g_Dialog70385, 70388);
        EXPECT_EQ(g_bMixtureRunning, c.starts) << c.name;
        EXPECT_EQ(g_nMixtureTimer, c.starts ? 0 : 9) << c.name;
    }
    // Running: cancel, close and the check boxes change nothing.
    ResetServices();
    Put(g_Dialog70385, 70393, 1, 0, 8110001);
    Put(g_Dialog70385, 70394, 3, 1, 8890001);
    Put(g_Dialog70385, 70395, 2, 2, 8110002);
    Press(g_Dialog70385, 70388);
    ASSERT_TRUE(g_bMixtureRunning);
    // A second start while it runs does not restart its timer.
    g_nMixtureTimer = 5;
    Press(g_Dialog70385, 70388);
    EXPECT_EQ(g_nMixtureTimer, 5);
    Put(g_Dialog70385, 70396, 1, 3, 8110003);
    CGUICheckBox* first = g_Dialog70385.GetCheckBox(70391);
    CGUICheckBox* second = g_Dialog70385.GetCheckBox(70392);
    ASSERT_TRUE(first && second);
    // The states are recorded before the clicks, because the lock is proved by no change and not
    // by a particular state.
    const bool firstBefore = first->GetChecked(), secondBefore = second->GetChecked();
    Press(g_Dialog70385, 70389);
    Press(g_Dialog70385, 70390);
    ClickOn(second);
    EXPECT_FALSE(SlotEmpty(g_Dialog70385, 70393));
    EXPECT_FALSE(SlotEmpty(g_Dialog70385, 70396));
    EXPECT_TRUE(g_Dialog70385.IsVisible());
    EXPECT_EQ(first->GetChecked(), firstBefore);
    EXPECT_EQ(second->GetChecked(), secondBefore);

    // Ended: a check box checks itself and unchecks the other; cancel keeps the fourth slot,
    // close empties it and hides the dialog.
    g_bMixtureRunning = false;
    // The first box is checked by hand so that the click on the second has something to uncheck.
    first->SetChecked(true);
    second->SetChecked(false);
    ClickOn(second);
    EXPECT_TRUE(second->GetChecked());
    EXPECT_FALSE(first->GetChecked());
    Press(g_Dialog70385, 70389);
    for (int id : {70393, 70394, 70395}) EXPECT_TRUE(SlotEmpty(g_Dialog70385, id)) << id;
    EXPECT_FALSE(SlotEmpty(g_Dialog70385, 70396));
    // The selection is set away from -1 so that its reset by the close button can be seen.
    g_nMixtureSelection = 1;
    Press(g_Dialog70385, 70390);
    EXPECT_TRUE(SlotEmpty(g_Dialog70385, 70396));
    EXPECT_FALSE(g_Dialog70385.IsVisible());
    EXPECT_EQ(g_nMixtureSelection, -1);
}

TEST_F(ItemService, TheMixtureRefusesWhileThePlayerIsBlocked) {
    Put(g_Dialog70385, 70393, 1, 0, 8110001);
    Put(g_Dialog70385, 70394, 3, 1, 8890001);
    Put(g_Dialog70385, 70395, 1, 2, 8110002);
    // The three slots hold a combination that starts in the test above, so this block is what
    // refuses it.
    g_MyInfoState.m_nItemServiceBlock = 1;
    Press(g_Dialog70385, 70388);
    EXPECT_FALSE(g_bMixtureRunning);
    // This notice uses the same red as the reset refusals but stays for 1600 instead of 2000.
    EXPECT_EQ(NoticeOf(u"Not now."), (Line{255, 50, 50, 1600}));
}

TEST_F(ItemService, TheToolBarForwardsToTheServiceButtonUnlessItsModeIsOpen) {
    // The NPC dialog's text buttons: added first with their caption, then clicked.
    auto textButtons = [](int id) {
        // The controls are walked by index and every match is counted, so a button added twice
        // would also be noticed.
        int n = 0;
        for (int i = 0; i < g_NpcDialog.GetControlCount(); ++i)
            if (CGUIControl* c = g_NpcDialog.GetControlAt(i); c && c->m_nID == id) ++n;
        return n;
    };
    // Mode 500010 belongs to the pressed tool bar button, which therefore must not forward. The
    // next step opens another mode, so only the busy panel is left to stop it.
    OpenMode(500010);
    Press(g_Dialog70891, 70895);
    EXPECT_EQ(textButtons(49038), 0) << "its own mode is open";

    OpenMode(500011);
    g_bServicePanelBusy = 1;
    Press(g_Dialog70891, 70895);
    EXPECT_EQ(textButtons(49038), 0) << "the panel is busy";

    g_bServicePanelBusy = 0;
    Press(g_Dialog70891, 70895);
    // The count is exactly 1, so the two earlier presses left no button behind.
    ASSERT_EQ(textButtons(49038), 1);
    CGUIButton* added = g_NpcDialog.GetButton(49038);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(std::u16string(added->m_szText), u"Equip upgrade");
    EXPECT_EQ(added->m_x, 140);
    EXPECT_EQ(added->m_y, 0);
}

}  // namespace
