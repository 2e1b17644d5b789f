// The region view's click, the confirmed destination, the tooltip of the hovered record (read
// in the back buffer) and the guidance to a quest's map.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "features/CWorldMap.h"
#include "game/MyInfoState.h"
#include "game/ScriptEngine.h"
#include "media/device/jD3DDevice.h"
#include "media/misc/CSystemMsg.h"
#include "stage/MyStage.h"
#include "support/FakeQuestScripts.h"
#include "support/MessageBoxProbe.h"
#include "support/ScopedTextTables.h"
#include "support/TestDisplay.h"
#include "support/WorldMapWriter.h"

namespace worldmapselecttest {

using fixture::WorldMapPlace;
using fixture::WorldMapRow;

// Follows a click in the region view through to its outcome. FindMap stores the record under the
// mouse in m_pHover, and Select takes it from there: empty space clears the choice, a link
// switches the region view, and a map becomes m_pSelected and opens a message box.
// ApplyDestination then copies the selected map into the route fields of g_MyStage, while
// GuideToQuestGoal sets selection and route without a click. A derived fixture draws the hovered
// record's tooltip and looks for its colours in the back buffer. All of this state is global, so
// Reset runs around every test.
class WorldMapSelect : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(texts.Loaded());
        Reset();
        // A link row has the map numbers 99/99, and its region class tells where it leads. All
        // three links have view class 2, so they show in the same view as Harbour.
        WorldMapRow link = WorldMapPlace(10, 2, 99, 99, 300, 300, u"Link");
        link.regionClass = 0;  // leads to region 1
        WorldMapRow toTen = WorldMapPlace(11, 2, 99, 99, 350, 350, u"LinkTen");
        toTen.regionClass = 10;  // leads to region 51
        WorldMapRow toDungeon = WorldMapPlace(12, 2, 99, 99, 400, 400, u"LinkDungeon");
        toDungeon.regionClass = 11;  // a class without a region
        const std::vector<uint8_t> file = fixture::WorldMapEtb(
            {WorldMapPlace(1, 2, 12, 3, 100, 100, u"Harbour"), link, toTen, toDungeon,
             WorldMapPlace(2, 0, 4, 1, 50, 50, u"Meadow"), WorldMapPlace(3, 0, 5, 1, 60, 60, u"Hill")});
        ASSERT_TRUE(g_WorldMap.LoadFromMemory(file.data(), file.size()));
        g_WorldMap.ResetSelection();
        g_SystemMsg = CSystemMsg();
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        g_WorldMap.Clear();
        g_WorldMapRegionNames.clear();
        g_nTheme = g_nStage = 0;
        g_nAccountGrade = 0;
        g_SystemMsg = CSystemMsg();
        // -1 stands for no map item and, in the route fields, for no route; the quest test relies
        // on it to see that nothing was routed.
        g_MyStage.m_nMapItemId = -1;
        g_MyStage.m_nMapItemTheme = g_MyStage.m_nMapItemStage = 0;
        g_MyStage.m_szRouteNpc[0] = 0;
        g_MyStage.m_nRouteTheme = g_MyStage.m_nRouteStage = -1;
        g_MyStage.m_bRouteGuide = false;
        fixture::ResetMessageBox();
    }
    // The system message lines with a text.
    static int SystemLines() {
        int n = 0;
        for (int i = 0; i < CSystemMsg::kLines; ++i) n += g_SystemMsg.GetText(i)[0] != 0;
        return n;
    }
    // Hovers the record at (x, y) of the view of region 12 and clicks.
    static void ClickAt(int x, int y) {
        // Theme 12 at stage 3 shows the markers of class 2. The hover has to be set first, because
        // Select takes no point and works on m_pHover; a point without a marker leaves null there.
        g_WorldMap.FindMap(12, 3, x, y);
        g_WorldMap.Select();
    }

    fixture::ScopedTextTables texts{{{1100005, "Go to %s?"},
                                     {1073123, "Choose this place"},
                                     {1100122, "theme %d"},
                                     {1100107, "stage %d"},
                                     {1100167, "Grade one"},
                                     {1100170, "Other grade"},
                                     {1100173, "Monsters"}},
                                    {}};
};

TEST_F(WorldMapSelect, ClickingEmptySpaceOnlyClearsTheChoice) {
    ClickAt(100, 100);
    ASSERT_NE(g_WorldMap.m_pSelected, nullptr);
    // The first click opened a box of its own; without this the last check would see that one.
    fixture::ResetMessageBox();
    ClickAt(700, 700);
    EXPECT_EQ(g_WorldMap.m_pSelected, nullptr);
    EXPECT_FALSE(fixture::MessageBoxShown());
}

TEST_F(WorldMapSelect, ARegionLinkSwitchesTheViewAndReturnsToTheCurrentRegion) {
    struct Case {
        // A link to the region the player stands in sets the view to -1, the current view, unless
        // a target is set: from theme 3 the link to region 1 gives -1, but 1 with target 7. The
        // target flag survives if there is a target region or a route NPC name, and is cleared
        // otherwise.
        int x, y, curTheme, target;
        bool destName;
        int view;
        bool showTarget;
    } cases[] = {
        {300, 300, 20, -1, false, 1, false},  // to region 1 from elsewhere
        {300, 300, 3, -1, false, -1, false},  // to the player's own region: the current view
        {300, 300, 3, 7, false, 1, true},     // a target set: switched, the marker flag kept
        {350, 350, 50, -1, true, -1, true},   // theme 50 stands in region 51
        {350, 350, 49, -1, false, 51, false}, // theme 49 does not return the view
        {400, 400, 3, -1, false, 12, false},  // a class without a region leaves the view
    };
    for (const Case& c : cases) {
        g_WorldMap.m_nRegionView = 12;
        g_WorldMap.m_nTargetRegion = c.target;
        // Set anew for every case, since several of them clear it.
        g_WorldMap.m_bShowTarget = true;
        g_nTheme = c.curTheme, g_nStage = 1;
        g_MyStage.m_szRouteNpc[0] = c.destName ? u'N' : 0;
        ClickAt(c.x, c.y);
        EXPECT_EQ(g_WorldMap.m_nRegionView, c.view) << c.x << " from theme " << c.curTheme;
        EXPECT_EQ(g_WorldMap.m_bShowTarget, c.showTarget) << c.x << " from theme " << c.curTheme;
        EXPECT_FALSE(fixture::MessageBoxShown());
    }
}

TEST_F(WorldMapSelect, AMapClickAsksToGoThereOrStoresTheMapItemsPlace) {
    ClickAt(100, 100);
    // The two boxes are told apart by id: 29239 asks to go to the map, 70905 confirms a place for
    // the map item.
    EXPECT_TRUE(fixture::MessageBoxShows(29239));
    EXPECT_EQ(fixture::MessageBoxText(), u"Go to Harbour?");
    EXPECT_EQ(std::u16string(g_WorldMap.m_pSelected->m_szName), u"Harbour");
    EXPECT_EQ(SystemLines(), 0) << "players see no developer lines";

    fixture::ResetMessageBox();
    g_MyStage.m_nMapItemId = CWorldMap::kMapItemId;
    ClickAt(100, 100);
    EXPECT_TRUE(fixture::MessageBoxShows(70905));
    EXPECT_EQ(fixture::MessageBoxText(), u"Choose this place");
    // The map item's place is stored by the click itself, before the box is answered.
    EXPECT_EQ(g_MyStage.m_nMapItemTheme, 12);
    EXPECT_EQ(g_MyStage.m_nMapItemStage, 3);
}

TEST_F(WorldMapSelect, GradesOneAndTwoSeeTheMapsNumbersInRed) {
    for (int grade : {0, 1, 2, 3}) {
        // Without a fresh log the two lines of grade 1 would still be counted for grades 2 and 3.
        g_SystemMsg = CSystemMsg();
        g_nAccountGrade = grade;
        ClickAt(100, 100);
        if (grade == 1 || grade == 2) {
            ASSERT_EQ(SystemLines(), 2) << grade;
            // New lines come in at the end, so the theme stands in the last line but one and the
            // stage in the last.
            EXPECT_EQ(std::u16string(g_SystemMsg.GetText(CSystemMsg::kLines - 2)), u"theme 12");
            EXPECT_EQ(std::u16string(g_SystemMsg.GetText(CSystemMsg::kLines - 1)), u"stage 3");
            // The mask drops the alpha byte, so only red, green and blue are compared.
            EXPECT_EQ(g_SystemMsg.GetColor(CSystemMsg::kLines - 1) & 0xFFFFFF, 0xFA3232u);
            EXPECT_EQ(g_SystemMsg.GetLife(CSystemMsg::kLines - 1), 2000);
        } else {
            EXPECT_EQ(SystemLines(), 0) << grade;
        }
    }
}

TEST_F(WorldMapSelect, TheConfirmedChoiceBecomesTheRouteTarget) {
    // With m_pSelected null the call must change nothing. After a click the same call turns the
    // guide on and copies 12 and 3 from the selected record.
    g_WorldMap.ApplyDestination();
    EXPECT_FALSE(g_MyStage.m_bRouteGuide) << "nothing chosen, nothing routed";
    ClickAt(100, 100);
    g_WorldMap.ApplyDestination();
    EXPECT_TRUE(g_MyStage.m_bRouteGuide);
    EXPECT_EQ(g_MyStage.m_nRouteTheme, 12);
    EXPECT_EQ(g_MyStage.m_nRouteStage, 3);
}

TEST_F(WorldMapSelect, QuestGuidanceGoesToTheFixedMapWhileTheGoalItemIsShort) {
    fixture::FakeQuestScripts scripts;
    scripts.Install(OpenScriptState());
    constexpr int kItem = 7410001;  // kept on inventory page 1
    // The fake scripts say that quest 1113 has one kind of goal item and needs 3 of it. With 2
    // held the item is short, so kind 1 guides to map 4/1, the Meadow row.
    scripts.SetInt("getGoalItemKind", 1113, 1);
    scripts.SetInt("getGoalItem", 1113, kItem, 1);
    scripts.SetInt("getGoalItemCount", 1113, 3, 1);
    g_MyInfoState.m_aInven[0][4].nItemID = kItem;
    g_MyInfoState.m_aInven[0][4].sCount = 2;
    g_MyStage.m_szRouteNpc[0] = u'Q';
    g_WorldMap.GuideToQuestGoal(1, 1113);
    ASSERT_NE(g_WorldMap.m_pSelected, nullptr);
    EXPECT_EQ(g_WorldMap.m_pSelected->m_nTheme, 4);
    EXPECT_EQ(g_WorldMap.m_pSelected->m_nStage, 1);
    EXPECT_EQ(g_MyStage.m_nRouteTheme, 4);
    // The guidance drops the NPC name left from an earlier route.
    EXPECT_EQ(g_MyStage.m_szRouteNpc[0], 0);

    // Selection and route go back to their empty values, so they show whether the next call
    // touched them. The item now lies in two slots, and 2 + 1 = 3 meets the goal only if the slots
    // are added up.
    g_WorldMap.m_pSelected = nullptr;
    g_MyStage.m_nRouteTheme = -1;
    g_MyInfoState.m_aInven[0][9].nItemID = kItem;
    g_MyInfoState.m_aInven[0][9].sCount = 1;  // three in all
    g_WorldMap.GuideToQuestGoal(1, 1113);
    EXPECT_EQ(g_WorldMap.m_pSelected, nullptr);
    EXPECT_EQ(g_MyStage.m_nRouteTheme, -1);

    // Without goal items the guidance runs; kind 2 goes to (5, 1), others nowhere.
    g_WorldMap.GuideToQuestGoal(2, 1340);
    ASSERT_NE(g_WorldMap.m_pSelected, nullptr);
    EXPECT_EQ(g_WorldMap.m_pSelected->m_nTheme, 5);
    g_WorldMap.m_pSelected = nullptr;
    g_WorldMap.GuideToQuestGoal(3, 1340);
    EXPECT_EQ(g_WorldMap.m_pSelected, nullptr);
    // Reset covers neither the script state nor the inventory, so both are put back here for the
    // tests that follow.
    CloseScriptState();
    g_MyInfoState.m_aInven[0][4] = {};
    g_MyInfoState.m_aInven[0][9] = {};
}

// The tooltip in the back buffer: which colours of its lines appear.
class WorldMapTooltip : public WorldMapSelect {
protected:
    // The back buffer holds 5 bits of red and blue and 6 of green, so each value is scaled up to
    // 0-255 before the comparison. One step is about 8 for red and blue and 4 for green, which the
    // limits of 9 and 5 just cover: a red of 200 stored as 25 reads back as 205. Pixels that
    // cannot be read are skipped.
    bool Shows(uint32_t argb) {
        const int R = (argb >> 16) & 0xFF, G = (argb >> 8) & 0xFF, B = argb & 0xFF;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                uint16_t p = 0;
                if (!display.Pixel(x, y, &p)) continue;
                const int r = ((p >> 11) & 31) * 255 / 31, g = ((p >> 5) & 63) * 255 / 63, b = (p & 31) * 255 / 31;
                if (std::abs(r - R) <= 9 && std::abs(g - G) <= 5 && std::abs(b - B) <= 9) return true;
            }
        return false;
    }
    void Draw(const std::vector<WorldMapRow>& rows, int x, int y) {
        // Drops the rows loaded by SetUp, so the tooltip sees only those of the test.
        g_WorldMap.Clear();
        const std::vector<uint8_t> file = fixture::WorldMapEtb(rows);
        ASSERT_TRUE(g_WorldMap.LoadFromMemory(file.data(), file.size()));
        // The record is hovered at its marker (100, 100), while x and y just say where the tooltip
        // is drawn. Clearing to black first means that a colour found later comes from the
        // tooltip.
        g_WorldMap.FindMap(12, 3, 100, 100);
        ASSERT_NE(g_WorldMap.m_pHover, nullptr);
        display.Device().Clear(0xFF000000, 1.0f);
        g_WorldMap.DrawTooltip(x, y);
    }
    static constexpr int kW = 400, kH = 300;
    fixture::TestDisplay display{kW, kH};
};

TEST_F(WorldMapTooltip, AMapWithoutSubAreasOrListsHasItsNameAndGradeOnly) {
    ASSERT_TRUE(display.Ready());
    Draw({WorldMapPlace(1, 2, 12, 3, 100, 100, u"Harbour")}, 100, 80);
    EXPECT_TRUE(Shows(0xFF9CDBFF)) << "the title";
    EXPECT_TRUE(Shows(0xFFFF0000)) << "grade 1 in red";
    // These are the colours of the list header, the record's own list, a sub-area's name, its list
    // entries and the fourth grade line. The next test finds them all, so their absence here means
    // something.
    for (uint32_t other : {0xFFC8C896u, 0xFF00FA00u, 0xFFFAFA00u, 0xFF646464u, 0xFF9395F9u})
        EXPECT_FALSE(Shows(other)) << std::hex << other;
}

TEST_F(WorldMapTooltip, SubAreasAndListsFollowTheGrade) {
    ASSERT_TRUE(display.Ready());
    WorldMapRow main = WorldMapPlace(1, 2, 12, 3, 100, 100, u"Harbour");
    main.grade = 7;
    main.counts[0] = 1;
    main.lists[0] = {u"Crab"};
    // The sub-area has no marker of its own, as its position is -1; it enters the tooltip through
    // parentId, which names Harbour's id 1.
    WorldMapRow sub = WorldMapPlace(2, 2, 12, 4, -1, -1, u"Dock");
    sub.subArea = 1, sub.parentId = 1;
    sub.counts[1] = 2;
    // The first of the two entries is empty, and the entry after it must still be drawn.
    sub.lists[1] = {u"", u"Gull"};
    Draw({main, sub}, 100, 60);
    EXPECT_TRUE(Shows(0xFF9395F9)) << "an unknown grade takes the fourth line";
    EXPECT_FALSE(Shows(0xFFFF0000));
    EXPECT_TRUE(Shows(0xFFFAFA00)) << "the sub-area's name";
    EXPECT_TRUE(Shows(0xFF646464)) << "its list entry";
    EXPECT_TRUE(Shows(0xFFC8C896)) << "the list header";
    EXPECT_TRUE(Shows(0xFF00FA00)) << "the record's own list";
}

TEST_F(WorldMapTooltip, NothingIsDrawnWithoutAHoveredRecord) {
    ASSERT_TRUE(display.Ready());
    display.Device().Clear(0xFF000000, 1.0f);
    g_WorldMap.m_pHover = nullptr;
    g_WorldMap.DrawTooltip(100, 80);
    EXPECT_FALSE(Shows(0xFF9CDBFF));
    for (int y = 0; y < kH; y += 7)
        for (int x = 0; x < kW; x += 7) {
            // Starts at 1, so a read that leaves the value alone cannot pass for black. Every
            // seventh pixel in both directions is enough to notice a tooltip's box or text.
            uint16_t p = 1;
            ASSERT_TRUE(display.Pixel(x, y, &p));
            ASSERT_EQ(p, 0) << x << "," << y;
        }
}

}  // namespace worldmapselecttest
