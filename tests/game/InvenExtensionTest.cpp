// The inventory extension message in the inventory window: the counts go into the list of
// each inventory window, the scroll range follows the tab the message or the pressed button
// names, the extension mark moves with the count, and each result shows its box.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "net/PacketRecords.h"
#include "support/MessageBoxProbe.h"
#include "support/ScopedTextTables.h"
#include "gui/CGUIInvenListBox.h"

namespace {

class InvenExtension : public ::testing::Test {
protected:
    void SetUp() override {
        fixture::ResetMessageBox();
        window = std::make_unique<CGUIDialog>(11000);
        list = new CGUIInvenListBox(window.get());
        list->m_nID = 11007;
        list->m_nRows = 4;
        ASSERT_TRUE(window->AddControl(list));
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(window->AddButton(11001 + i, 0, 0, nullptr, 0, true));
        ASSERT_TRUE(window->AddStatic(75040, 0, 0, nullptr, 0, true, &mark));
        g_GUIManager.m_Dialogs.Add(window.get());
    }
    void TearDown() override {
        g_GUIManager.m_Dialogs.RemoveAll();
        fixture::ResetMessageBox();
    }
    void Send(uint8_t result, std::initializer_list<int8_t> counts) {
        PKT_SC_641 r;
        r.Init();
        r.Set<uint8_t>(12, result);
        int i = 0;
        for (int8_t c : counts) r.Set<int8_t>(13 + i++, c);
        g_MyInfoState.ApplyInvenExtension(r);
    }

    fixture::ScopedTextTables texts{{{110010, "Tab %s extended"}, {110902, "Bag two"}, {110903, "Bag three"},
                                     {1071016, "refused"}, {1016070, "failed"}},
                                    {}};
    std::unique_ptr<CGUIDialog> window;
    CGUIInvenListBox* list = nullptr;
    CGUIStatic* mark = nullptr;
};

TEST_F(InvenExtension, ATabResultStoresTheCountsAndSetsTheRangeOfThatTab) {
    Send(2, {1, 7, 8, 0, 3});
    const int counts[5] = {1, 7, 8, 0, 3};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(list->m_anTabExtraRows[i], counts[i]) << i;
    EXPECT_EQ(list->m_ScrollBar.m_nEnd, 4 + 7 + 1);  // below eight: one more row
    EXPECT_EQ(fixture::MessageBoxText(), u"Tab Bag two extended");
    // No tab button is pressed: the mark follows tab 0, which has no extensions.
    EXPECT_EQ(mark->m_y, 155);
    EXPECT_TRUE(mark->m_bVisible);
}

TEST_F(InvenExtension, Result246TakesThePressedTabAndTheMarkFollowsIt) {
    window->GetButton(11003)->m_bPressed = true;  // tab 3
    Send(246, {0, 0, 8, 2, 2});
    EXPECT_EQ(list->m_ScrollBar.m_nEnd, 4 + 8);  // eight extensions: no extra row
    EXPECT_EQ(fixture::MessageBoxText(), u"Tab Bag three extended");
    EXPECT_EQ(mark->m_y, 8 * 23 + 155);
    EXPECT_FALSE(mark->m_bVisible);
}

TEST_F(InvenExtension, RefusalsKeepTheCountsAndShowTheirBoxes) {
    Send(1, {2, 2, 2, 2, 2});
    Send(255, {5, 5, 5, 5, 5});
    EXPECT_EQ(fixture::MessageBoxText(), u"refused");
    Send(200, {5, 5, 5, 5, 5});
    EXPECT_EQ(fixture::MessageBoxText(), u"failed");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(list->m_anTabExtraRows[i], 2) << i;
}

}  // namespace
