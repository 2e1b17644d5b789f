// The world map's records from our own WorldMapData.etb: the exact and the hover lookups with
// their tolerances and region classes, the region names, the mask picker, the marker
// positions and a missing file.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/MapNumbers.h"
#include "features/CWorldMap.h"
#include "media/device/jSprite.h"
#include "media/device/MediaFile.h"
#include "platform/MessageBox.h"
#include "stage/MyStage.h"
#include "support/FixtureDir.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "support/EtbWriter.h"
#include "support/WorldMapWriter.h"
#include "data/CEtbTable.h"

namespace worldmaptest {

using fixture::WorldMapPlace;
using fixture::WorldMapRow;

// Builds small world map tables in memory, loads them into the global g_WorldMap and checks what
// its lookups return. FindMap with the point (-1, -1) looks a record up by theme and stage; with a
// real point it is the hover lookup, which searches the markers of a view and stores its result in
// m_pHover. The hover also depends on m_nRegionView and on the current map in g_nTheme and
// g_nStage, so a test sets these before it asks. Reset runs before and after each test because the
// map, the region names and the recorded message boxes are shared by all of them.
class WorldMapData : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        g_WorldMap.Clear();
        g_WorldMap.m_nRegionView = 0;
        g_WorldMapRegionNames.clear();
        g_nTheme = g_nStage = 0;
        plat::dialog::ClearRecords();
    }
    void Load(const std::vector<WorldMapRow>& rows) {
        // The file's bytes are gone once this helper returns, while the tests go on reading the
        // records, so a record must own its texts and not point into the buffer.
        const std::vector<uint8_t> file = fixture::WorldMapEtb(rows);
        ASSERT_TRUE(g_WorldMap.LoadFromMemory(file.data(), file.size()));
    }
};

TEST_F(WorldMapData, TheExactLookupTakesTheFirstOfTwoEqualMapsAndLeavesTheHover) {
    Load({WorldMapPlace(1, 0, 3, 2, 10, 10, u"First"), WorldMapPlace(2, 0, 3, 2, 50, 50, u"Second")});
    // Both rows are map 3/2, so only the point tells them apart: First's marker at (10, 10) is 40
    // pixels off, beyond the widest tolerance of 15.
    const _WORLDMAP_INFO* hover = g_WorldMap.FindMap(3, 2, 50, 50);
    ASSERT_NE(hover, nullptr);
    EXPECT_EQ(std::u16string(hover->m_szName), u"Second");
    const _WORLDMAP_INFO* exact = g_WorldMap.FindMap(3, 2, -1, -1);
    ASSERT_NE(exact, nullptr);
    EXPECT_EQ(std::u16string(exact->m_szName), u"First");
    // The exact lookup must not move the hover, or asking for a map's name would change what the
    // mouse points at.
    EXPECT_EQ(g_WorldMap.m_pHover, hover);
    EXPECT_EQ(std::u16string(g_WorldMap.FindName(3, 2)), u"First");
    EXPECT_EQ(g_WorldMap.FindName(3, 9), nullptr);
    EXPECT_EQ(g_WorldMap.FindMap(3, 9, -1, -1), nullptr);
}

TEST_F(WorldMapData, TheHoverSquareIsFifteenPixelsAndFiveInTheDenseRegion) {
    // One marker of class 0 and one of class 3 (region 22), each at (100, 100).
    Load({WorldMapPlace(1, 0, 3, 1, 100, 100, u"Plain"), WorldMapPlace(2, 3, 22, 1, 100, 100, u"Dense")});
    struct Case {
        // argTheme picks the marker by its view class, 3 for Plain and 22 for Dense. The tolerance
        // comes from the region view or the current map: 5 pixels for view 22, for themes 22 and
        // 23 and for theme 18 at stages 10 and 13, otherwise 15. So (15, 15) still hits Dense when
        // the player stands in theme 3. Both limits are inclusive.
        int regionView, curTheme, curStage, argTheme, dx, dy;
        bool near;
    } cases[] = {
        {-1, 3, 1, 3, 15, 15, true},   {-1, 3, 1, 3, -15, -15, true}, {-1, 3, 1, 3, 16, 0, false},
        {-1, 3, 1, 3, 0, -16, false},  {22, 3, 1, 3, 5, 5, true},     {22, 3, 1, 3, 6, 0, false},
        {-1, 22, 1, 3, 5, -5, true},   {-1, 23, 1, 3, 0, 6, false},   {-1, 18, 10, 3, 5, 5, true},
        {-1, 18, 13, 3, 6, 6, false},  {-1, 18, 14, 3, 15, 15, true}, {-1, 18, 9, 3, 16, 16, false},
        {-1, 3, 1, 22, 15, 15, true},  {-1, 22, 1, 22, 6, 6, false},
    };
    for (const Case& c : cases) {
        g_WorldMap.m_nRegionView = c.regionView;
        g_nTheme = c.curTheme, g_nStage = c.curStage;
        const _WORLDMAP_INFO* r = g_WorldMap.FindMap(c.argTheme, 1, 100 + c.dx, 100 + c.dy);
        EXPECT_EQ(r != nullptr, c.near) << c.regionView << " " << c.curTheme << "/" << c.curStage << " at " << c.dx
                                        << "," << c.dy;
        // A miss stores null, so a record hovered earlier does not linger.
        EXPECT_EQ(g_WorldMap.m_pHover, r);
    }
}

TEST_F(WorldMapData, RegionClassesDecideWhichMarkersAViewShows) {
    // The point (0, 40) is one pixel from this marker and well within the tolerance, yet it must
    // find nothing: a negative coordinate means the record has no marker.
    WorldMapRow negative = WorldMapPlace(1, 0, 2, 1, -1, 40, u"Hidden");
    WorldMapRow link = WorldMapPlace(2, 3, 99, 99, 200, 200, u"To the east");
    link.regionClass = 0;  // leads to class 0; shown in class 3's view
    WorldMapRow viewZero = WorldMapPlace(3, 0, 9, 1, 300, 300, u"View zero");
    viewZero.regionClass = 5;
    // Theme 18 is split by stage: stage 9 shows the markers of class 2 and stage 11 those of class
    // 3. Neither view may show the other's marker.
    Load({negative, link, viewZero, WorldMapPlace(4, 2, 18, 9, 400, 400, u"Low"),
          WorldMapPlace(5, 3, 18, 11, 500, 500, u"High")});
    struct Case {
        int theme, stage, x, y;
        // The link row is map 99/99 and is still found from 22/1, so the hover compares a row's
        // view class with the theme and stage asked for, not the row's own map numbers.
        const char16_t* found;
    } cases[] = {
        {2, 1, -1, 40, nullptr},        // a negative marker never hovers
        {2, 1, 0, 40, nullptr},
        {22, 1, 200, 200, u"To the east"},  // the link's view class 3
        {1, 1, 200, 200, nullptr},      // its own region class is ignored
        {4, 1, 300, 300, u"View zero"}, // view class 0 takes themes 1-6 whatever its region class
        {24, 1, 300, 300, nullptr},
        {18, 9, 400, 400, u"Low"},      {18, 11, 400, 400, nullptr},
        {18, 11, 500, 500, u"High"},    {18, 9, 500, 500, nullptr},
        {29, 1, 400, 400, nullptr},
    };
    for (const Case& c : cases) {
        const _WORLDMAP_INFO* r = g_WorldMap.FindMap(c.theme, c.stage, c.x, c.y);
        if (c.found) {
            ASSERT_NE(r, nullptr) << c.theme << "/" << c.stage;
            EXPECT_EQ(std::u16string(r->m_szName), c.found);
        } else {
            EXPECT_EQ(r, nullptr) << c.theme << "/" << c.stage;
        }
        EXPECT_EQ(g_WorldMap.m_pHover, r);
    }
    // Class 3 takes theme 18 at stage 11 and class 2 takes it at stage 9, the same split as in the
    // table. Theme 16 belongs to class 1 and not to class 2.
    EXPECT_TRUE(CWorldMap::ThemeInClass(3, 18, 11));
    EXPECT_TRUE(CWorldMap::ThemeInClass(2, 18, 9));
    EXPECT_FALSE(CWorldMap::ThemeInClass(2, 16, 1));
    EXPECT_TRUE(CWorldMap::ThemeInClass(1, 16, 1));
}

TEST_F(WorldMapData, TheFirstFortyRowsNameTheRegionsOnceWithNonDataAtEleven) {
    std::vector<WorldMapRow> rows;
    for (int i = 0; i < 45; ++i) {
        // Rows 20-24 repeat the names of rows 0-4; rows 40 and later never count.
        const int name = i >= 20 && i < 25 ? i - 20 : i;
        rows.push_back(WorldMapPlace(i, 0, 1, i, 0, 0, u"N" + std::u16string(1, char16_t(u'A' + name))));
    }
    Load(rows);
    // The first 40 rows hold 35 different names, because rows 20 to 24 repeat five; NonData makes
    // 36. Had rows 40 to 44 counted, there would be 41.
    ASSERT_EQ(g_WorldMapRegionNames.size(), 36u);
    EXPECT_EQ(g_WorldMapRegionNames[10], u"NK");
    EXPECT_EQ(g_WorldMapRegionNames[11], u"NonData");
    // NonData is put in at index 11 and pushes the later names up by one, so row 11's name, NL,
    // stands at index 12. An index past 10 is therefore not a row number.
    EXPECT_EQ(g_WorldMapRegionNames[12], u"NL");
    EXPECT_EQ(g_WorldMapRegionNames.back(), std::u16string(u"N") + char16_t(u'A' + 39));
    // The limit of 40 applies to the names alone; all 45 rows are kept as records.
    EXPECT_EQ(g_WorldMap.m_nCount, 45);
}

TEST_F(WorldMapData, FewerThanElevenNamesGetNonDataAtTheEnd) {
    Load({WorldMapPlace(1, 0, 1, 1, 0, 0, u"One"), WorldMapPlace(2, 0, 1, 2, 0, 0, u"Two")});
    ASSERT_EQ(g_WorldMapRegionNames.size(), 3u);
    EXPECT_EQ(g_WorldMapRegionNames[2], u"NonData");
}

TEST_F(WorldMapData, LongCellsAreCutAndListCountsClamped) {
    WorldMapRow r = WorldMapPlace(1, 0, 1, 1, 0, 0, std::u16string(80, u'x'));
    r.counts[0] = 9, r.counts[1] = -3, r.counts[2] = 20;
    r.lists[2] = {std::u16string(200, u'y')};
    Load({r});
    const _WORLDMAP_INFO& got = g_WorldMap.m_vRecords.at(0);
    // One place of the field goes to the terminator, so 80 characters become 63 and a list entry
    // of 200 becomes 127. The counts are held between 0 and a limit for each list: 9 becomes 5, -3
    // becomes 0 and 20 becomes 14.
    EXPECT_EQ(std::u16string(got.m_szName), std::u16string(63, u'x'));
    EXPECT_EQ(got.m_byListCount[0], 5);
    EXPECT_EQ(got.m_byListCount[1], 0);
    EXPECT_EQ(got.m_byListCount[2], 14);
    EXPECT_EQ(std::u16string(got.m_szList3[0]), std::u16string(127, u'y'));
}

// Every record holds what its row's cells read by their column names ("A" to "AN"), cut to its
// fields, for tables with columns missing, in another order, named twice or of the other kind,
// and texts of any length.
TEST_F(WorldMapData, RecordsHoldTheCellsTheirColumnNamesRead) {
    uint32_t seed = 0x3A9Du;
    // The start value is fixed, so a failing round comes back on the next run. The low 8 bits are
    // dropped because they repeat quickly in a generator of this kind; what remains is below 2^24.
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u, seed >> 8; };
    auto cut = [](const char16_t* text, size_t chars) { return std::u16string(text).substr(0, chars - 1); };
    for (int round = 0; round < 40; ++round) {
        std::vector<fixture::EtbColumnSpec> cols;
        for (int c = 0; c < 40; ++c) {
            // About one column in six is left out, one in nine takes a random name, which can
            // repeat another, and one in ten gets the other type.
            if (next() % 6 == 0) continue;
            const bool text = c == 7 || c >= 16;
            cols.push_back({fixture::EtbColumnName(next() % 9 == 0 ? static_cast<int>(next() % 40) : c),
                            next() % 10 == 0 ? !text * 2 : text * 2});
        }
        // A shuffle from the back, so a reader that goes by position instead of name fails. With
        // no columns or just one the loop does not run.
        for (size_t i = cols.size(); i > 1; --i) std::swap(cols[i - 1], cols[next() % i]);
        fixture::EtbWriter w(cols);
        // From 0 to 11 rows, so an empty table is among the cases.
        const int rows = static_cast<int>(next() % 12);
        for (int row = 0; row < rows; ++row) {
            std::vector<fixture::EtbValue> cells;
            for (const auto& col : cols) {
                // A third of the texts may be up to 199 characters long, past both the name and
                // the list limits, and the letter tells the row. Half of the numbers can be far
                // above 255, which tests the fields that keep one byte.
                if (col.type == 2) cells.emplace_back(std::u16string(next() % 3 ? next() % 20 : next() % 200, u'a' + row));
                else cells.emplace_back(static_cast<int32_t>(next() % 2 ? next() % 50 : next()));
            }
            w.AddRow(cells);
        }
        const std::vector<uint8_t> file = w.Plain();
        Reset();
        ASSERT_TRUE(g_WorldMap.LoadFromMemory(file.data(), file.size()));
        // A second reader of the same bytes supplies the expected values. The test therefore needs
        // no rule of its own for columns that are missing, named twice or of the other type; the
        // record just has to agree with the table.
        CEtbTable table;
        ASSERT_TRUE(table.LoadFromMemory(file.data(), file.size()));
        ASSERT_EQ(g_WorldMap.m_vRecords.size(), static_cast<size_t>(rows));
        for (int i = 0; i < rows; ++i) {
            SCOPED_TRACE(testing::Message() << "round " << round << " row " << i);
            const _WORLDMAP_INFO& r = g_WorldMap.m_vRecords[static_cast<size_t>(i)];
            auto Int = [&](int c) { return table.GetInt(i, 0, fixture::EtbColumnName(c).c_str()); };
            auto Text = [&](int c) { return table.GetString(i, 0, fixture::EtbColumnName(c).c_str()); };
            EXPECT_EQ(r.m_nId, Int(0));
            // One-byte fields keep the low 8 bits: a cell of 300 reads back as 44.
            EXPECT_EQ(r.m_byViewClass, static_cast<uint8_t>(Int(1)));
            EXPECT_EQ(r.m_byRegionClass, static_cast<uint8_t>(Int(2)));
            EXPECT_EQ(r.m_nMarkX, Int(3));
            EXPECT_EQ(r.m_nMarkY, Int(4));
            EXPECT_EQ(r.m_bSubArea, Int(5) != 0);
            EXPECT_EQ(r.m_nParentId, Int(6));
            EXPECT_EQ(std::u16string(r.m_szName), cut(Text(7), _WORLDMAP_INFO::kNameChars));
            EXPECT_EQ(r.m_nTheme, Int(8));
            EXPECT_EQ(r.m_nStage, Int(9));
            EXPECT_EQ(r.m_nValueK, Int(10));
            EXPECT_EQ(r.m_nValueL, Int(11));
            EXPECT_EQ(r.m_byGrade, static_cast<uint8_t>(Int(12)));
            // The list cells start at column 16, named Q, and run on through the three lists, so c
            // is not set back between them.
            int c = 16;
            for (int k = 0; k < 3; ++k)
                for (int e = 0; e < _WORLDMAP_INFO::ListCapacity(k); ++e, ++c)
                    ASSERT_EQ(std::u16string(r.ListEntry(k, e)), cut(Text(c), _WORLDMAP_INFO::kListChars)) << c;
        }
    }
}

TEST_F(WorldMapData, AMissingFileShowsItsBoxAndNothingIsFound) {
    fixture::FixtureDir dir("worldmap");
    // The directory holds no such file: Load returns false and shows one box, and the lookups
    // after it must find nothing in the empty map instead of failing.
    EXPECT_FALSE(g_WorldMap.Load((dir.Path() / "WorldMapData.etb").u16string()));
    const auto boxes = plat::dialog::Records();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"WorldMapLoad Error");
    EXPECT_EQ(boxes[0].caption, u"");
    EXPECT_EQ(g_WorldMap.m_nCount, 0);
    EXPECT_EQ(g_WorldMap.FindMap(1, 1, -1, -1), nullptr);
    EXPECT_EQ(g_WorldMap.FindMap(1, 1, 0, 0), nullptr);
    EXPECT_EQ(g_WorldMap.FindName(1, 1), nullptr);
    EXPECT_TRUE(g_WorldMapRegionNames.empty());
}

TEST_F(WorldMapData, MarkerPositionsFollowTheCurrentTheme) {
    struct Case {
        int theme, stage, x, y;
    } cases[] = {
        {1, 1, 452, 252},  {6, 1, 452, 252},   {16, 1, 404, 210}, {18, 9, 336, 170},  {18, 12, 282, 154},
        {23, 1, 282, 154}, {36, 1, 280, 100},  {49, 1, 258, 368}, {55, 1, 110, 388},  {61, 1, -1, -1},
        {63, 1, 82, 278},  {68, 1, 140, 230},  {29, 1, -1, -1},   {0, 0, -1, -1},     {69, 1, -1, -1},
    };
    for (const Case& c : cases) {
        g_nTheme = c.theme, g_nStage = c.stage;
        // Starting from 0 shows that a theme without a place really writes -1 into both.
        int x = 0, y = 0;
        g_WorldMap.GetMarkerPosition(x, y);
        EXPECT_EQ(x, c.x) << c.theme << "/" << c.stage;
        EXPECT_EQ(y, c.y) << c.theme << "/" << c.stage;
    }
}

TEST_F(WorldMapData, TheMaskColourUnderThePointNamesTheRegion) {
    EXPECT_EQ(CWorldMap::RegionOfColor(0xB9E7), 1);
    EXPECT_EQ(CWorldMap::RegionOfColor(0xC3E0), 51);
    EXPECT_EQ(CWorldMap::RegionOfColor(0x1234), -1);
    // 0 means there is nothing to pick from, either no sprite or a point outside it; -1 means a
    // pixel was read whose colour belongs to no region.
    EXPECT_EQ(g_WorldMap.PickRegion(1, 1), 0);  // no sprite

    fixture::TestDisplay display(64, 64);
    ASSERT_TRUE(display.Ready());
    // An 8 x 6 mask: region 1's colour on the left half, region 51's on the right, one pixel of
    // a colour no region has.
    std::vector<uint16_t> pixels(48, 0xB9E7);
    for (int y = 0; y < 6; ++y)
        for (int x = 4; x < 8; ++x) pixels[y * 8 + x] = 0xC3E0;
    // Index 2 * 8 + 1 = 17 is the pixel (1, 2), the one case below that expects -1.
    pixels[2 * 8 + 1] = 0x0001;
    jSprite mask;
    MediaFile file(fixture::WorldMaskSpriteFile(8, 6, pixels), u"worldmap.spr");
    ASSERT_TRUE(mask.Read(file, true));
    // The stage borrows pointers to sprites that live in this test, so the pointer must be null
    // again before they go out of scope.
    g_MyStage.m_pSprWorldMapTotal = &mask;
    struct Case {
        int x, y, region;
    } cases[] = {{0, 0, 1}, {3, 5, 1}, {4, 0, 51}, {7, 5, 51}, {1, 2, -1},
                 {8, 0, 0}, {0, 6, 0}, {-1, 0, 0}, {0, -1, 0}};
    for (const Case& c : cases) EXPECT_EQ(g_WorldMap.PickRegion(c.x, c.y), c.region) << c.x << "," << c.y;
    std::unique_ptr<jSprite> single = fixture::MakeSolidSprite({{8, 6, 0xB83C38}});
    g_MyStage.m_pSprWorldMapTotal = single.get();
    // (0, 0) lies inside this 8 x 6 sprite and still gives 0, so the right size alone does not
    // make a sprite usable as a mask.
    EXPECT_EQ(g_WorldMap.PickRegion(0, 0), 0);
    g_MyStage.m_pSprWorldMapTotal = nullptr;
}

TEST_F(WorldMapData, ResetAndClearSetTheWindowStateBack) {
    Load({WorldMapPlace(1, 0, 3, 1, 10, 10, u"Here")});
    g_WorldMap.FindMap(3, 1, 10, 10);
    g_WorldMap.m_pSelected = g_WorldMap.m_pHover;
    g_WorldMap.m_nTargetRegion = 12;
    g_WorldMap.m_bShowTarget = true;
    g_WorldMap.SetName(std::u16string(70, u'z').c_str());
    EXPECT_EQ(std::u16string(g_WorldMap.m_szName).size(), 63u);
    g_WorldMap.ResetSelection();
    EXPECT_EQ(g_WorldMap.m_nRegionView, -1);
    EXPECT_EQ(g_WorldMap.m_nTargetRegion, -1);
    EXPECT_FALSE(g_WorldMap.m_bShowTarget);
    EXPECT_EQ(g_WorldMap.m_szName[0], 0);
    // ResetSelection sets back the view, the target, its flag and the name but keeps the hovered
    // and the selected record. Clear drops the records, so it must null both pointers as well.
    EXPECT_NE(g_WorldMap.m_pHover, nullptr);
    EXPECT_NE(g_WorldMap.m_pSelected, nullptr);
    g_WorldMap.Clear();
    EXPECT_EQ(g_WorldMap.m_pHover, nullptr);
    EXPECT_EQ(g_WorldMap.m_pSelected, nullptr);
    EXPECT_EQ(g_WorldMap.m_nCount, 0);
    EXPECT_TRUE(g_WorldMap.m_vRecords.empty());
}

}  // namespace worldmaptest
