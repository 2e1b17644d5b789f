// The integrated event window's layout and its value page: the page table's shown rows place
// their buttons one under another, the open row's panel shows at its spot, and message 852's
// value page keeps its value and shows its confirm button unless the flag says otherwise.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/ScreenSize.h"
#include "features/EventWindowPending.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "stage/MyStage.h"
#include "support/FixtureCharts.h"
#include "support/FixtureDir.h"
#include "support/GuiHarness.h"
#include "support/TblWriter.h"
#include "tables/TblClasses.h"

namespace {

struct PageRow {
    int32_t button, value;
    uint8_t shown;
};

class EventWindowLayout : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        previous = g_pInterGrationEventUIInfoTbl;
        std::fill(std::begin(g_abyEventWindowState), std::end(g_abyEventWindowState), 0);
        g_MyStage.m_nEventValuePage = 0;
        d = MakeDialog(73001, 0, 0, 600, 400);
        for (int id : {73003, 73004, 73005, 73012, 73014, 73015, 73922, 71736}) {
            CGUIButton* b = nullptr;
            d->AddButton(id, 14, 120, nullptr, 0, false, &b);
            b->SetVisible(false);
        }
        for (int id : {73901, 73902, 73903, 73904, 73905, 73907, 73921, 73923, 73924}) {
            d->AddStatic(id, 0, 0, nullptr, 0, false);
            d->FindControl(id)->SetVisible(false);
        }
        d->SetVisible(false);
    }
    void TearDown() override {
        g_pInterGrationEventUIInfoTbl = previous;
        delete table;
        std::fill(std::begin(g_abyEventWindowState), std::end(g_abyEventWindowState), 0);
        g_MyStage.m_nEventValuePage = 0;
        GuiHarness::TearDown();
    }
    void Table(const std::vector<PageRow>& rows) {
        fixture::TblWriter w({{5, "nID"}, {5, "nValue"}, {1, "byShown"}});
        for (const PageRow& r : rows) w.Row({int64_t{r.button}, int64_t{r.value}, int64_t{r.shown}});
        dir.Write("zKorea/Chart/tb_IntergrationEventUiInfo.tbl", w.Bytes());
        fixture::LoadFromFixtureFolder(dir.Path(), [this] {
            table = new InterGrationEventUIInfoTbl;
            ASSERT_TRUE(table->Load());
        });
        g_pInterGrationEventUIInfoTbl = table;
    }
    bool Shown(int id) { return d->FindControl(id)->GetVisible(); }
    int Y(int id) { return d->FindControl(id)->m_y; }
    static std::vector<uint8_t> ValuePage(int32_t value, int32_t flag) {
        std::vector<uint8_t> r(20, 0);
        std::memcpy(r.data() + 12, &value, 4);
        std::memcpy(r.data() + 16, &flag, 4);
        return r;
    }

    fixture::FixtureDir dir{"eventwindow"};
    InterGrationEventUIInfoTbl* table = nullptr;
    InterGrationEventUIInfoTbl* previous = nullptr;
    CGUIDialog* d = nullptr;
};

}  // namespace

TEST_F(EventWindowLayout, TheWindowIsCentredFiftyUpAndTheShownRowsButtonsStack) {
    Table({{73003, 0, 1}, {73004, 1, 1}, {73005, 0, 0}, {73012, 14, 1}, {73014, 13, 1}, {73015, -1, 1}});
    g_MyStage.LayoutEventWindow();
    EXPECT_TRUE(d->IsVisible());
    EXPECT_EQ(d->m_x, GetScreenWidth() / 2 - 300);
    EXPECT_EQ(d->m_y, GetScreenHeight() / 2 - 200 - 50);
    // In id order: 73003, 73004 and 73014 are taken; 73005 is not shown, 73012 and 73015 are
    // out of the values laid out.
    const struct {
        int id;
        bool shown;
        int y;
        bool lit;
    } cases[] = {{73003, true, 74, false},  {73004, true, 116, true},  {73014, true, 158, false},
                 {73005, false, 120, false}, {73012, false, 120, false}, {73015, false, 120, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Shown(c.id), c.shown);
        EXPECT_EQ(Y(c.id), c.y);
        EXPECT_EQ(d->GetButton(c.id)->m_bMouseOver, c.lit);
    }
    // The open row's panel at its place; the donation page's extras stay for its own row.
    EXPECT_TRUE(Shown(73902));
    EXPECT_EQ(d->FindControl(73902)->m_x, 161);
    EXPECT_EQ(Y(73902), 47);
    for (int id : {73901, 73903, 73904, 73921, 73922, 73923, 73924}) EXPECT_FALSE(Shown(id)) << id;
}

TEST_F(EventWindowLayout, TheOpenDonationRowShowsItsPanelWithItsCountsAndButton) {
    Table({{73014, 1, 1}});
    g_MyStage.LayoutEventWindow();
    for (int id : {73904, 73921, 73922, 73923, 73924}) EXPECT_TRUE(Shown(id)) << id;
    EXPECT_EQ(Y(73014), 74);
}

TEST_F(EventWindowLayout, TheValuePageKeepsItsValueAndShowsItsButtonUnlessFlagged) {
    const struct {
        bool openRow, openFlag;
        int32_t flag;
        int32_t value;  // kept afterwards
        bool button, panel;
    } cases[] = {{true, false, 0, 55, true, true},  {true, false, 1, 55, false, true},
                 {false, true, 0, 55, true, false}, {false, true, 2, 55, false, false},
                 {false, false, 0, 0, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.openRow << c.openFlag << c.flag);
        Table({{73003, 0, 1}, {73005, c.openRow ? 1 : 0, 1}});
        g_MyStage.m_nEventValuePage = 0;
        g_abyEventWindowState[2] = c.openFlag ? 1 : 0;
        for (int id : {71736, 73903}) d->FindControl(id)->SetVisible(false);
        g_MyStage.ApplyEventValuePage(ValuePage(55, c.flag).data());
        EXPECT_EQ(g_MyStage.m_nEventValuePage, c.value);
        EXPECT_EQ(Shown(71736), c.button);
        EXPECT_EQ(Shown(73903), c.panel);
        if (c.panel) EXPECT_EQ(Y(73903), 47);
        g_pInterGrationEventUIInfoTbl = previous;
        delete table;
        table = nullptr;
    }
}

TEST_F(EventWindowLayout, TheValuePageWaitsWhileAFlashMoviePlays) {
    Table({{73005, 1, 1}});
    g_MyStage.m_bFlashPlaying = 1;
    g_MyStage.ApplyEventValuePage(ValuePage(55, 0).data());
    g_MyStage.m_bFlashPlaying = 0;
    EXPECT_EQ(g_MyStage.m_nEventValuePage, 0);
    EXPECT_FALSE(Shown(71736));
}
