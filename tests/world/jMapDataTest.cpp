/*
 * Checks the tile grid both as cells in memory and as a file: presets, byte layout, round trips,
 * refusal of bad sizes, and access, resize and copy. Input files come from WriteGridFile, whose
 * cell specs give layer, column, row, tile id, attribute and one height for all 32 pixel columns,
 * then optional heights for single pixel columns. Cells no spec names keep the preset -1 values,
 * which the tests use to show that nothing else was touched.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "support/FixtureDir.h"
#include "support/GridFileWriter.h"
#include "platform/FileSystem.h"
#include "world/jMapData.h"

TEST(MapCell, PresetsEmptyTileAttributeAndHeights) {
    MapCell c;
    // The file size depends on this: a grid file is 8 header bytes plus 36 bytes for each cell of
    // both layers.
    EXPECT_EQ(sizeof(MapCell), 36u);
    EXPECT_EQ(c.sTileId, -1);
    EXPECT_EQ(c.cAttr, -1);
    for (int x = 0; x < 32; ++x) EXPECT_EQ(c.HeightAt(x), -1) << x;
}

TEST(jMapData, GridFileIsColumnMajorWithLayerTwoAfterLayerOne) {
    const auto bytes = fixture::WriteGridFile(2, 3, {{2, 1, 0, 0x1234, 5, 7}});
    // 8 + 2 layers * 6 cells * 36 bytes = 440. Layer 2 starts at 8 + 6 * 36 = 224, and column 1,
    // row 0 is its cell 1 * 3 + 0 = 3, so the tile id sits at 224 + 108 = 332, low byte first.
    // Row-major order would put it at 260.
    ASSERT_EQ(bytes.size(), 440u);
    EXPECT_EQ(bytes[332], 0x34);
    EXPECT_EQ(bytes[333], 0x12);
    jMapData g;
    ASSERT_TRUE(g.LoadFromMemory(bytes.data(), bytes.size()));
    EXPECT_EQ(g.GetWidth(), 2);
    EXPECT_EQ(g.GetHeight(), 3);
    EXPECT_EQ(g.GetCellCount(), 6);
    EXPECT_EQ(g.GetTileId(2, 1, 0), 0x1234);
    EXPECT_EQ(g.GetAttr(2, 1, 0), 5);
    EXPECT_EQ(g.GetCell(2, 1, 0)->HeightAt(31), 7);
    EXPECT_EQ(g.GetTileId(1, 1, 0), -1);
    EXPECT_EQ(g.GetTileId(2, 0, 1), -1);
}

TEST(jMapData, SaveWritesTheBytesItLoaded) {
    // The second cell has no surface except at pixel column 5, so the comparison also covers
    // heights that differ within a cell.
    const auto bytes = fixture::WriteGridFile(3, 2, {{1, 0, 1, 3, 1, 10}, {2, 2, 0, 9, 4, -1, {{5, 20}}}});
    jMapData g;
    ASSERT_TRUE(g.LoadFromMemory(bytes.data(), bytes.size()));
    EXPECT_EQ(g.SaveToMemory(), bytes);
}

TEST(jMapData, LoadAndSaveRoundTripThroughFiles) {
    fixture::FixtureDir dir("grid");
    const auto bytes = fixture::WriteGridFile(2, 2, {{1, 1, 1, 4, 2, 3}});
    const auto path = dir.Write("Data/Map/one.map", bytes);
    const std::u16string p16 = plat::fs::PathFromUtf8(path.string());
    jMapData g;
    ASSERT_TRUE(g.Load(p16.c_str()));
    EXPECT_EQ(plat::fs::PathToUtf8(g.GetName().c_str()), "one.map");
    const std::u16string out16 = plat::fs::PathFromUtf8((dir.Path() / "copy.map").string());
    ASSERT_TRUE(g.Save(out16.c_str()));
    EXPECT_EQ(fixture::ReadAll(dir.Path() / "copy.map"), bytes);
}

TEST(jMapData, LoadFailsForEmptyPathOrMissingFileAndSaveWithoutLayers) {
    jMapData g;
    EXPECT_FALSE(g.Load(nullptr));
    EXPECT_FALSE(g.Load(u""));
    EXPECT_FALSE(g.Load(u"./no/such/grid.map"));
    EXPECT_FALSE(g.Save(u"./never_written.map"));
    // Save has to refuse before it creates the file, or an empty one would be left behind.
    EXPECT_FALSE(plat::fs::Exists(std::u16string_view(u"./never_written.map")));
}

TEST(jMapData, SetNameKeepsWhatFollowsTheLastSeparator) {
    // Both slashes count, and whichever comes last decides. A path ending in a separator leaves an
    // empty name.
    struct Case { const char16_t* path; const char16_t* name; } cases[] = {
        {u"a/b\\c.map", u"c.map"}, {u"a\\b/c.map", u"c.map"}, {u"plain.map", u"plain.map"}, {u"dir/", u""}};
    for (const auto& c : cases) {
        jMapData g;
        g.SetName(c.path);
        EXPECT_TRUE(std::u16string(g.GetName().c_str()) == c.name);
    }
}

TEST(jMapData, RefusesFilesWhoseSizeDoesNotMatchTheirDimensions) {
    auto good = fixture::WriteGridFile(2, 3, {});
    // The size must match exactly, so one byte more fails like one byte less. The huge width comes
    // with height 0: no cells, so 8 bytes would be the right size and the width itself must be
    // refused. Two sides of 0x7fffffff give a cell count that does not fit in 32 bits.
    struct Case { const char* what; std::vector<uint8_t> bytes; } cases[] = {
        {"one byte short", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"one byte long", [&] { auto b = good; b.push_back(0); return b; }()},
        {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 8)},
        {"no header", std::vector<uint8_t>(good.begin(), good.begin() + 4)},
        {"negative width", [&] { auto b = good; int32_t w = -2; std::memcpy(b.data(), &w, 4); return b; }()},
        {"an empty grid of a huge width", [&] { auto b = std::vector<uint8_t>(8, 0); int32_t w = 1 << 30; std::memcpy(b.data(), &w, 4); return b; }()},
        {"overflowing size", [&] { auto b = good; int32_t w = 0x7fffffff; std::memcpy(b.data(), &w, 4); std::memcpy(b.data() + 4, &w, 4); return b; }()},
    };
    for (const auto& c : cases) {
        jMapData g;
        // Starts from a grid with layers, so the checks below show that a refused load empties the
        // grid instead of keeping the old cells.
        g.Create(1, 1);
        EXPECT_FALSE(g.LoadFromMemory(c.bytes.data(), c.bytes.size())) << c.what;
        EXPECT_EQ(g.GetWidth(), 0) << c.what;
        EXPECT_FALSE(g.HasLayers()) << c.what;
        EXPECT_EQ(g.GetCell(1, 0, 0), nullptr) << c.what;
    }
}

TEST(jMapData, CellAccessOutsideTheGridOrOnAnotherLayerIsRefused) {
    jMapData g;
    g.Create(2, 3);
    MapCell cell;
    cell.cAttr = 3;
    // Columns 0-1, rows 0-2 and layers 1-2 are valid. Reads outside return -1, the same as an
    // empty cell, so only GetCell's null tells the two apart.
    struct Case { int layer, column, row; } outside[] = {{1, -1, 0}, {1, 2, 0}, {1, 0, 3}, {1, 0, -1}, {0, 0, 0}, {3, 0, 0}};
    for (const auto& c : outside) {
        EXPECT_EQ(g.GetCell(c.layer, c.column, c.row), nullptr);
        EXPECT_EQ(g.GetAttr(c.layer, c.column, c.row), -1);
        EXPECT_EQ(g.GetTileId(c.layer, c.column, c.row), -1);
        EXPECT_FALSE(g.SetCell(c.layer, c.column, c.row, cell));
    }
    EXPECT_TRUE(g.SetCell(2, 1, 2, cell));
    EXPECT_EQ(g.GetAttr(2, 1, 2), 3);
    EXPECT_EQ(g.GetAttr(1, 1, 2), -1);
    g.SetTileId(1, 0, 0, 77);
    g.SetAttr(1, 0, 0, -5);
    // A write to a layer that does not exist is dropped.
    g.SetAttr(3, 0, 0, 9);
    EXPECT_EQ(g.GetTileId(1, 0, 0), 77);
    EXPECT_EQ(g.GetAttr(1, 0, 0), -5);
}

TEST(jMapData, ResizeKeepsTheCellsInsideBothSizes) {
    jMapData g;
    g.Create(3, 3);
    g.SetAttr(1, 0, 0, 1);
    g.SetAttr(2, 1, 2, 2);
    g.SetAttr(1, 2, 2, 5);
    // Column 2 goes and row 3 is added, so cell (2, 2) is lost and new cells are preset. Cell (1,
    // 2) must be carried over by its column and row: in column-major order its index moves from 1
    // * 3 + 2 = 5 to 1 * 4 + 2 = 6.
    g.Resize(2, 4);
    EXPECT_EQ(g.GetWidth(), 2);
    EXPECT_EQ(g.GetHeight(), 4);
    EXPECT_EQ(g.GetAttr(1, 0, 0), 1);
    EXPECT_EQ(g.GetAttr(2, 1, 2), 2);
    EXPECT_EQ(g.GetAttr(1, 1, 3), -1);
    EXPECT_EQ(g.GetCell(1, 2, 2), nullptr);
}

TEST(jMapData, CopyFromCopiesBothLayersAndFreeEmpties) {
    jMapData a;
    a.Create(2, 2);
    a.SetTileId(1, 1, 1, 8);
    a.SetAttr(2, 0, 1, 6);
    jMapData b;
    // The target needs no Create first, as it takes over the size together with the cells.
    b.CopyFrom(a);
    EXPECT_EQ(b.GetWidth(), 2);
    EXPECT_EQ(b.GetTileId(1, 1, 1), 8);
    EXPECT_EQ(b.GetAttr(2, 0, 1), 6);
    b.Free();
    EXPECT_EQ(b.GetWidth(), 0);
    EXPECT_EQ(b.GetHeight(), 0);
    EXPECT_EQ(b.GetCell(1, 0, 0), nullptr);
}
