// The event choice, warp choice and guide windows and the answers of the same range by real
// clicks: the chosen row kept only when one is marked, the two warps and the refusal, the item
// use from page 3 straight to the field server, and the guide's OK with the guide hidden.
#include "MiniGameSession.h"

#include <deque>

#include "gui/CGUIControl.h"
#include "stage/MyStage.h"
#include "ui/CGUIListControl.h"
#include "ui/InvenGridState.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/minigames/EventChoiceWindows.h"

namespace {

using fixture::Bytes;

class EventChoiceWindows : public fixture::MiniGameSession {
protected:
    void SetUp() override {
        MiniGameSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        Reset();
        CGUIDialog& choice = Global(g_Dialog29297, 29297, 0, 0, 400, 200);
        ASSERT_TRUE(choice.AddListControl(29298, 10, 40, 300, 100, 2, nullptr, 0, 0, &m_list));
        At(choice, 29299, 10, 10);
        At(choice, 29300, 60, 10);
        RadioAt(choice, 29302, 3, 320, 40);
        CGUIDialog& warp = Global(g_Dialog29501, 29501, 0, 220, 300, 100);
        m_radios[0] = RadioAt(warp, 29506, 4, 10, 40);
        m_radios[1] = RadioAt(warp, 29507, 4, 60, 40);
        At(warp, 29503, 10, 10);
        CGUIDialog& guide = Global(g_Dialog29521, 29521, 320, 220, 200, 100);
        At(guide, 29522, 10, 10);
    }
    void TearDown() override {
        Reset();
        MiniGameSession::TearDown();
    }
    static void Reset() {
        g_nEventChoiceRow = -1;
        g_PendingUseItem.Reset();
        g_pControlMouseOver = nullptr;
        g_MyStage.m_EventList.clear();
    }
    void Rows(int n) {
        m_list->RemoveAllItems();
        for (int i = 0; i < n; ++i) m_list->AddItem(u"row", 0xFFFFFFFFu, 0, 1);
    }
    void MarkRow(int row) {
        if (ListCtrlItem* item = m_list->GetItem(row)) item->bSelected = true;
    }

    fixture::ScopedTextTables m_texts{{{1010105, "Choose a place."}}, {}};
    CGUIListControl* m_list = nullptr;
    CGUIRadioButton* m_radios[2] = {};
};

TEST_F(EventChoiceWindows, TheOkKeepsTheFirstMarkedRowAndNothingWithoutOne) {
    Rows(2);
    TapOn(g_Dialog29297, 29299);
    EXPECT_EQ(g_nEventChoiceRow, -1) << "no marked row: still no choice";
    g_nEventChoiceRow = 5;
    TapOn(g_Dialog29297, 29299);
    EXPECT_EQ(g_nEventChoiceRow, 5) << "no marked row leaves the choice";

    MarkRow(1);
    TapOn(g_Dialog29297, 29299);
    EXPECT_EQ(g_nEventChoiceRow, 1);
    EXPECT_TRUE(g_Dialog29297.IsVisible()) << "nothing else happens";
    EXPECT_EQ(Sent(0).size(), 0u);

    // Cancel closes the window.
    TapOn(g_Dialog29297, 29300);
    EXPECT_FALSE(g_Dialog29297.IsVisible());
}

TEST_F(EventChoiceWindows, TheWarpChoiceGoesWhereItsRadioSaysOrRefuses) {
    const struct {
        int radio, theme, stage, x, y;
    } cases[] = {{0, 1, 1, 2611, 1144}, {1, 42, 2, 1114, 608}};
    for (const auto& c : cases) {
        Mark();
        g_Dialog29501.SetVisible(true);
        m_radios[c.radio]->SetChecked(true);
        m_radios[1 - c.radio]->SetChecked(false);
        TapOn(g_Dialog29501, 29503);
        const auto sent = SentOf(133, 1);
        ASSERT_EQ(sent.size(), 1u) << c.theme;
        EXPECT_EQ(sent[0][12] | sent[0][13] << 8, c.theme);
        EXPECT_EQ(sent[0][14] | sent[0][15] << 8, c.stage);
        EXPECT_EQ(sent[0][16] | sent[0][17] << 8, c.x);
        EXPECT_EQ(sent[0][18] | sent[0][19] << 8, c.y);
        EXPECT_FALSE(g_Dialog29501.IsVisible());
    }
    Mark();
    g_Dialog29501.SetVisible(true);
    m_radios[0]->SetChecked(false);
    m_radios[1]->SetChecked(false);
    TapOn(g_Dialog29501, 29503);
    EXPECT_GE(NoticeSlot(u"Choose a place."), 0);
    // Nothing was sent: the chooser stays up for a choice.
    EXPECT_TRUE(g_Dialog29501.IsVisible());
    EXPECT_EQ(SentOf(133).size(), 0u);
}

TEST_F(EventChoiceWindows, TheInventorysQuestionUsesThePendingItemFromPage3) {
    g_PendingUseItem.Set(8849057, 3, 17);
    Answer(29308, 29309);
    const auto sent = SentOf(111, 1);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 16u);
    EXPECT_EQ(sent[0][12], 3);
    EXPECT_EQ(sent[0][13], 17);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

TEST_F(EventChoiceWindows, TheGuidesOkHidesItOrOnlyForgetsTheMouseOver) {
    g_Dialog29521.UpdateRects();
    TapOn(g_Dialog29521, 29522);
    EXPECT_FALSE(g_Dialog29521.IsVisible());
    EXPECT_EQ(g_pControlMouseOver, nullptr);

    // Hidden already: the press (from a key, say) only clears the reference.
    g_pControlMouseOver = g_Dialog29297.FindControl(29299);
    OnGUIEvent(0, 29522, nullptr);
    EXPECT_EQ(g_pControlMouseOver, nullptr);
    EXPECT_FALSE(g_Dialog29521.IsVisible());
}

TEST_F(EventChoiceWindows, EachOfTheFourBannerButtonsHidesTheBanner) {
    // One pair placed for each screen size; whichever the player sees closes the banner.
    CGUIDialog& banner = Global(g_Dialog29516, 29516, 0, 0, 700, 200);
    const struct {
        int id, x, y;
    } buttons[] = {{29517, 10, 10}, {29518, 60, 10}, {29519, 400, 150}, {29520, 450, 150}};
    for (const auto& b : buttons) At(banner, b.id, b.x, b.y);
    // Three events wait: each click takes the oldest off, the last click finds none.
    g_MyStage.m_EventList = {71, 72, 73};
    const std::deque<int32_t> left[] = {{72, 73}, {73}, {}, {}};
    int step = 0;
    for (const auto& b : buttons) {
        banner.SetVisible(true);
        banner.UpdateRects();
        TapOn(banner, b.id);
        EXPECT_FALSE(banner.IsVisible()) << b.id;
        EXPECT_EQ(g_MyStage.m_EventList, left[step++]) << b.id;
    }
    EXPECT_EQ(Sent(0).size(), 0u);
}

}  // namespace
