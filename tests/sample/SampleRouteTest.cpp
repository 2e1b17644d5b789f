// The sample folder's routes as the client reads them: arealink.dat of the locale's table folder
// links the two stages both ways, every exit of the loaded stages leads to a map of the graph, a
// search from the first stage goes through its exit, and standing at that exit shows its label
// with the map name of the sample's tb_Map.tbl.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/LocalePath.h"
#include "core/MapNumbers.h"
#include "core/ResourceConfig.h"
#include "media/device/jD3DDevice.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/FileSystem.h"
#include "stage/MyStage.h"
#include "support/SampleDataCache.h"
#include "support/ScopedCwd.h"
#include "support/TestDisplay.h"
#include "tables/TblClasses.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// A fatal failure in SetUp skips the test body but still runs TearDown, so the cleanup has to work
// with a stage that was never made.
class SampleRoute : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_display.Ready());
        ASSERT_TRUE(fixture::CopySampleData(m_folder.Path()));
        // The folder has just been filled on disk, so what was cached about it before the copy is
        // dropped ahead of the first lookup.
        plat::fs::InvalidateCache();
        g_nNation = 0;
        m_cfg.CheckResourcePaths();
        g_pResourceCfg = &m_cfg;
        ASSERT_TRUE(m_maps.Load());
        g_pMapTbl = &m_maps;
        m_stage = std::make_unique<MyStage>();
        m_stage->LoadAreaLinks();
    }
    void TearDown() override {
        m_stage.reset();
        g_pMapTbl = nullptr;
        g_pResourceCfg = nullptr;
        // The label test points this at a project held by its own body, which is already destroyed
        // here, so the pointer must not reach the next test.
        g_pProject = nullptr;
        g_nTheme = g_nStage = 0;
        plat::fs::InvalidateCache();
    }
    std::unique_ptr<jProject> Load(int stage) {
        auto p = std::make_unique<jProject>();
        p->m_DataFolder = u".";
        // One digit is built from the stage, so only 0 to 9 work: stage 2 gives t1_s2.prj. The
        // theme is fixed at 1.
        const std::u16string path = u"./Data/Project/t1_s" + std::u16string(1, static_cast<char16_t>(u'0' + stage)) + u".prj";
        EXPECT_TRUE(p->LoadProject(path.c_str()));
        return p;
    }
    // Hands out the address of the element itself, so results can be compared with the pointers in
    // vecLink; null when the pair has no entry.
    const _AREA_LINK* Entry(int theme, int stage) const {
        for (const _AREA_LINK& e : m_stage->m_vecAreaLink)
            if (e.nTheme == theme && e.nStage == stage) return &e;
        return nullptr;
    }

    fixture::TestDisplay m_display{1024, 768};
    fixture::ScopedCwd m_folder{"sampleroute"};
    CResourceCfg m_cfg{u"./Config/Resource.cfg"};
    MapTbl m_maps;
    std::unique_ptr<MyStage> m_stage;
};

TEST_F(SampleRoute, TheTwoStagesLeadToEachOther) {
    const _AREA_LINK* first = Entry(1, 1);
    const _AREA_LINK* second = Entry(1, 2);
    const _AREA_LINK* tutorial = Entry(1, 91);
    const _AREA_LINK* war = Entry(10, 22);
    ASSERT_TRUE(first && second && tutorial && war);
    EXPECT_EQ(first->vecLink, std::vector<_AREA_LINK*>{const_cast<_AREA_LINK*>(second)});
    // Vector equality also checks the order of the links: 1-1, then 1-91, then 10-22.
    EXPECT_EQ(second->vecLink, (std::vector<_AREA_LINK*>{const_cast<_AREA_LINK*>(first), const_cast<_AREA_LINK*>(tutorial),
                                                         const_cast<_AREA_LINK*>(war)}));
    EXPECT_EQ(war->vecLink, std::vector<_AREA_LINK*>{const_cast<_AREA_LINK*>(second)});
    EXPECT_EQ(tutorial->vecLink, std::vector<_AREA_LINK*>{const_cast<_AREA_LINK*>(second)});
    for (int stage : {1, 2}) {
        std::unique_ptr<jProject> p = Load(stage);
        // Without an exit the loop below would pass having checked nothing.
        ASSERT_GT(p->m_nGateAreaCount, 0);
        for (int i = 0; i < p->m_nGateAreaCount; ++i)
            EXPECT_NE(Entry(p->GetGateArea(i)->anValue[0], p->GetGateArea(i)->anValue[1]), nullptr) << stage << "/" << i;
    }
    g_nTheme = 1, g_nStage = 1;
    m_stage->m_nRouteTheme = 1, m_stage->m_nRouteStage = 2;
    m_stage->m_bRouteGuide = true;
    m_stage->FindRoute();
    // The only link of 1-1 is 1-2, so the next step is also the goal.
    EXPECT_EQ(m_stage->m_pRouteNext, second);
}

TEST_F(SampleRoute, TheExitOfTheFirstStageIsLabelledWithTheMapItLeadsTo) {
    EXPECT_EQ(std::u16string(m_maps.GetMapName(1, 2)), u"Windy Hill");
    std::unique_ptr<jProject> p = Load(1);
    jMap* map = p->GetMap();
    ASSERT_NE(map, nullptr);
    g_pProject = p.get();
    g_nTheme = 1, g_nStage = 1;
    const GateArea& exit = *p->GetGateArea(0);
    jObject_MyPlayer me;
    me.m_bActive = true;
    me.SetPos(exit.rc.right - 40, exit.rc.bottom);
    m_stage->m_pMyPlayer = &me;
    // Puts the exit's right edge 600 pixels from the camera's x; the view is then read back, and
    // the label's place is worked out from that.
    map->m_fCameraX = static_cast<float>(exit.rc.right - 600);
    const RECT view = map->GetViewRect();
    const int x = exit.rc.right - view.left - (exit.rc.right - exit.rc.left) / 2;
    // For an exit 200 wide, x is its middle, 100 left of its right edge, and y is 100 + 100 + 44 =
    // 244 above its bottom.
    const int y = exit.rc.bottom - 100 - view.top - (exit.rc.right - exit.rc.left) / 2 - 44;
    // Faded in over 26 frames; then the name stands over the exit.
    for (int i = 0; i < 26; ++i) m_stage->DrawMapLinkLabels();
    EXPECT_EQ(exit.byLabelAlpha, 255);
    // Cleared to 0, so a non-zero pixel counted below was drawn afterwards.
    m_display.Device().Clear(0, 1.0f);
    m_stage->DrawMapLinkLabels();
    g_pFontManager->Flush();
    int lit = 0;
    // A window of 121 by 16 pixels around the label's place. Lit pixels show that something is
    // drawn there, not what it says; the name itself is checked at the top of the test.
    for (int dy = -2; dy < 14; ++dy)
        for (int dx = -60; dx <= 60; ++dx) {
            uint16_t v = 0;
            if (m_display.Pixel(x + dx, y + dy, &v) && v != 0) ++lit;
        }
    EXPECT_GT(lit, 20) << "the name over the exit";
    // The player is a local that dies before TearDown destroys the stage, so the stage must let go
    // of it here.
    m_stage->m_pMyPlayer = nullptr;
}

}  // namespace
