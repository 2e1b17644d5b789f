// The sample event NPC with its own script: its one button asks the field server, and the local
// field server's answer opens the event window on its attendance page with the days listed.
#include "NpcButtonsFixture.h"

#include "objects/jObject_NPC.h"
#include "stage/MyStage.h"
#include "support/FixtureCharts.h"
#include "support/FixtureDir.h"
#include "support/PumpMessages.h"
#include "support/SampleEventNpc.h"
#include "support/SampleEventNpcServer.h"
#include "support/ScriptWriter.h"
#include "tables/TblClasses.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/GameDialogs.h"

namespace {

class SampleEventNpc : public fixture::NpcButtons {
protected:
    void SetUp() override {
        NpcButtons::SetUp();
        BuildRankingDialogs();
        m_previous = g_pInterGrationEventUIInfoTbl;
        m_dir.Write("zKorea/Chart/tb_IntergrationEventUiInfo.tbl", fixture::SampleEventWindowTable());
        fixture::LoadFromFixtureFolder(m_dir.Path(), [this] {
            m_table = new InterGrationEventUIInfoTbl;
            ASSERT_TRUE(m_table->Load());
        });
        g_pInterGrationEventUIInfoTbl = m_table;
    }
    void TearDown() override {
        g_pInterGrationEventUIInfoTbl = m_previous;
        delete m_table;
        g_nCheckedDays = 0;
        DestroyGameDialogs();
        NpcButtons::TearDown();
    }
    static bool Shown(int id) {
        CGUIControl* c = g_Dialog73001.FindControl(id);
        return c && c->GetVisible();
    }

    fixture::FixtureDir m_dir{"eventnpc"};
    InterGrationEventUIInfoTbl* m_table = nullptr;
    InterGrationEventUIInfoTbl* m_previous = nullptr;
};

TEST_F(SampleEventNpc, ItsButtonOpensTheAttendancePageWithTheServersDays) {
    const std::string file = "Script/" + fixture::SampleEventNpcScriptName();
    cwd.Dir().Write(file, fixture::SampleEventNpcScript());
    jObject_NPC& tilda = AddNpc(fixture::kSampleEventNpcKind, u"Tilda", {});
    tilda.m_strScript = "./" + file;
    g_NpcDialog.RemoveTempControls();
    RunNpcSayScript(L, &tilda);
    std::vector<int> ids;
    for (CGUIButton* b : Buttons()) ids.push_back(b->m_nID);
    // The attendance button, then her exchange shop's.
    EXPECT_EQ(ids, (std::vector<int>{49128, 49056}));
    ASSERT_FALSE(g_Dialog73001.IsVisible());

    Flush();
    ClickButton(49128);
    EXPECT_FALSE(g_NpcDialog.IsVisible());
    const auto asked = FlushOf(506);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].size(), 12u) << "the header alone";

    // The local field server's side answers with the attendance list.
    fixture::SampleEventNpcServer server;
    EXPECT_EQ(server.Serve(peer), (std::vector<std::string>{"event NPC: the attendance list sent"}));
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_Dialog73001.IsVisible(); }, 3000));
    EXPECT_TRUE(Shown(73003));
    EXPECT_TRUE(Shown(73901));
    EXPECT_EQ(g_Dialog73001.FindControl(73901)->m_x, 161);
    EXPECT_EQ(g_Dialog73001.FindControl(73901)->m_y, 47);
    auto* days = static_cast<CGUIListBoxMCol*>(g_Dialog73001.GetControl(71682, GUI_CONTROL_LISTBOX_MCOL));
    ASSERT_NE(days, nullptr);
    ASSERT_EQ(days->m_List7.GetSize(), 7);
    // Day 1 with the first reward; the days alternate between the two goods.
    ASSERT_NE(days->GetList7Item(0), nullptr);
    EXPECT_EQ(days->GetList7Item(0)->sDay, 1);
    EXPECT_EQ(days->GetList7Item(0)->nItemA, 8100001);
    EXPECT_EQ(days->GetList7Item(1)->nItemA, 8100002);
    EXPECT_TRUE(days->GetVisible());
    EXPECT_EQ(g_nCheckedDays, 3) << "the days already claimed, which the calendar marks";
    // What it has served is not answered twice.
    EXPECT_TRUE(server.Serve(peer).empty());
}

}  // namespace
