// The item window's (961) and the refining window's (964) results end to end: the loopback
// field server sends them and the windows' slots, buttons and kept values change.
#include <gtest/gtest.h>

#include "StageMessageFixture.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"

namespace {

using namespace statefix;

class StageItemWindowMessages : public StageMessageTest {
protected:
    StageItemWindowMessages() : StageMessageTest({}) {}
    void SetUp() override {
        StageMessageTest::SetUp();
        for (int id : {800001, 800002, 800003}) items.AddSlot(id, 0, 0, 0, 32, 32, true);
        for (int id = 71689; id <= 71693; ++id) refine.AddSlot(id, 0, 0, 0, 32, 32, true);
        for (int id : {71694, 71695, 71696}) {
            // The buttons start hidden, so finding them visible later can be put down to the
            // refining result.
            refine.AddButton(id, 0, 0, nullptr, 0, true);
            refine.FindControl(id)->SetVisible(false);
        }
        g_GUIManager.m_Dialogs.Add(&items);
        g_GUIManager.m_Dialogs.Add(&refine);
    }
    void TearDown() override {
        // Both windows are members of the fixture and the manager was given their addresses, so
        // they leave the list before they are destroyed.
        g_GUIManager.m_Dialogs.RemoveAll();
        StageMessageTest::TearDown();
    }
    void Reset() override {
        g_MyStage.m_anItemWindowPending[0] = g_MyStage.m_anItemWindowPending[1] = 0;
        g_MyStage.m_abRefinePending[0] = g_MyStage.m_abRefinePending[1] = 0;
        g_MyStage.m_nRefineResultItem = 0;
        g_MyStage.m_abyRefineResult[0] = g_MyStage.m_abyRefineResult[1] = 0;
        g_MyStage.m_bRefineResult = 0;
    }
    // Puts the same item into a run of slots, both ends included. A slot that still shows 8800001
    // afterwards was left alone, and one that shows -1 was emptied.
    void Fill(CGUIDialog& d, int first, int last) {
        for (int id = first; id <= last; ++id) d.GetSlot(id)->SetSlot(8800001, 1, 3);
    }
    CGUIDialog items{800000}, refine{71687};
};

}  // namespace

TEST_F(StageItemWindowMessages, TheItemWindowsResultPutsATabTwoItemBackAndEmptiesTheMaterials) {
    const struct {
        int32_t item;
        int shown;  // slot 800003 afterwards
    } cases[] = {{6800001, 6800001}, {7410001, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        items.SetVisible(true);
        Fill(items, 800001, 800002);
        // Empties the slot by hand, so the item put back by the first case cannot be mistaken for
        // a result of the second.
        items.GetSlot(800003)->SetSlot(-1, -1, -1);
        g_MyStage.m_anItemWindowPending[0] = g_MyStage.m_anItemWindowPending[1] = 5;
        ASSERT_TRUE(Send(961, Body(8, {{12, 4, c.item}, {16, 4, 17}})));
        EXPECT_EQ(items.GetSlot(800003)->m_nShownId, c.shown);
        if (c.shown > 0) {
            EXPECT_EQ(items.GetSlot(800003)->m_nSourcePage, 2);
            // The 17 is the second integer of the packet: the index the item has on page 2.
            EXPECT_EQ(items.GetSlot(800003)->m_nSourceIndex, 17);
        }
        EXPECT_EQ(items.GetSlot(800001)->m_nShownId, -1);
        EXPECT_EQ(items.GetSlot(800002)->m_nShownId, -1);
        EXPECT_EQ(g_MyStage.m_anItemWindowPending[0], 0);
        EXPECT_EQ(g_MyStage.m_anItemWindowPending[1], 0);
    }
    // A closed window keeps everything.
    items.SetVisible(false);
    Fill(items, 800001, 800002);
    ASSERT_TRUE(Send(961, Body(8, {{12, 4, 6800001}, {16, 4, 17}}), true));
    EXPECT_EQ(items.GetSlot(800001)->m_nShownId, 8800001);
}

TEST_F(StageItemWindowMessages, TheRefiningResultEmptiesTheSlotsShowsTheButtonsAndKeepsTheItem) {
    refine.SetVisible(true);
    Fill(refine, 71689, 71693);
    g_MyStage.m_abRefinePending[0] = g_MyStage.m_abRefinePending[1] = 1;
    // The code is at 12 and the item at 16, followed by two single bytes at 20 and 21 that are
    // kept separately, in that order.
    ASSERT_TRUE(Send(964, Body(12, {{12, 4, 1}, {16, 4, 8800777}, {20, 1, 3}, {21, 1, 9}})));
    // Stops at 71692 on purpose: 71693 was filled as well and must keep its item.
    for (int id = 71689; id <= 71692; ++id) EXPECT_EQ(refine.GetSlot(id)->m_nShownId, -1) << id;
    EXPECT_EQ(refine.GetSlot(71693)->m_nShownId, 8800001) << "the result slot stays";
    for (int id : {71694, 71695, 71696}) EXPECT_TRUE(refine.FindControl(id)->GetVisible()) << id;
    EXPECT_EQ(g_MyStage.m_abRefinePending[0], 0);
    EXPECT_EQ(g_MyStage.m_abRefinePending[1], 0);
    EXPECT_EQ(g_MyStage.m_nRefineResultItem, 8800777);
    EXPECT_EQ(g_MyStage.m_abyRefineResult[0], 3);
    EXPECT_EQ(g_MyStage.m_abyRefineResult[1], 9);
    EXPECT_EQ(g_MyStage.m_bRefineResult, 1);
}

TEST_F(StageItemWindowMessages, TheRefiningResultNeedsCodeOneAndTheOpenWindowAndAnItemToKeep) {
    // Applying and keeping are separate decisions. A wrong code or a closed window stops
    // everything, while an item of 0 or below still empties the slots but sets no result.
    const struct {
        bool open;
        int32_t code, item;
        bool applied, kept;
    } cases[] = {{true, 0, 8800777, false, false}, {true, 2, 8800777, false, false},
                 {false, 1, 8800777, false, false}, {true, 1, 0, true, false}, {true, 1, -4, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.open << " " << c.code << " " << c.item);
        // Needed between cases because the result flag is only ever set by the message; a kept
        // result would otherwise carry over to the next case.
        Reset();
        refine.SetVisible(c.open);
        Fill(refine, 71689, 71692);
        ASSERT_TRUE(Send(964, Body(12, {{12, 4, c.code}, {16, 4, c.item}})));
        EXPECT_EQ(refine.GetSlot(71689)->m_nShownId, c.applied ? -1 : 8800001);
        EXPECT_EQ(g_MyStage.m_bRefineResult, c.kept ? 1 : 0);
    }
}
