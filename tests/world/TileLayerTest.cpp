// Tile layers drawn through the device's back buffer over a sheet of numbered tiles.
#include <gtest/gtest.h>

#include "TileFixture.h"
#include "WorldFixture.h"
#include "platform/GfxFormat.h"

namespace {
using fixture::TileColour;

// The back buffer's R5G6B5 value of a sheet pixel.
uint16_t On565(uint16_t a1r5g5b5) {
    // Low byte first, so 0x1234 becomes 34 12. Going through DecodePixel and Pack565 keeps the
    // expected value free of a second, hand-written conversion.
    uint8_t b[2] = {static_cast<uint8_t>(a1r5g5b5), static_cast<uint8_t>(a1r5g5b5 >> 8)};
    return plat::gfx::Pack565(plat::gfx::DecodePixel(plat::gfx::Fmt::A1R5G5B5, b));
}

class TileLayer : public worldfix::TileDrawTest {
protected:
    // Every pixel of screen row band [0, 32) against the tiles expected in screen columns.
    void ExpectRow(const std::vector<int>& ids) {
        // Each id covers 32 screen columns from x = 0, so this suits only a camera on the grid. A
        // negative id expects black, and otherwise the tile's first pixel is the red marker and
        // the other 1023 its colour.
        for (int x = 0; x < static_cast<int>(ids.size()) * 32; ++x)
            for (int y = 0; y < 32; ++y) {
                const int t = ids[x / 32];
                const uint16_t want = t < 0 ? 0 : (x % 32 == 0 && y == 0) ? 0xF800 : On565(TileColour(t));
                ASSERT_EQ(Px(x, y), want) << "screen (" << x << ", " << y << ")";
            }
    }
};

TEST_F(TileLayer, ConsecutiveIdsOfOneSheetRowGoOutAsOneBlit) {
    MakeMap(40, 30);
    // Two sheet rows hold ids 0-63, so 31 ends the first row and 32 starts the second: consecutive
    // ids, but not side by side on the sheet, and no single source rectangle covers them.
    const std::vector<int> row = {0, 1, 2, 3, -1, 31, 32, -1, 40, 41, 42, -1};
    for (size_t c = 0; c < row.size(); ++c) SetTile(1, static_cast<int>(c), 0, row[c]);
    const uint64_t before = Draws();
    map->DrawLayer(1, 0xFFFFFFFF);
    // 0 alone (a run in screen column 0 at offset 0), 1-3 merged, 31 and 32 apart, 40-42 merged.
    EXPECT_EQ(Draws() - before, 5u);
    ExpectRow(row);
    for (int x = 0; x < kW; x += 7) EXPECT_EQ(Px(x, 40), 0) << x;
}

TEST_F(TileLayer, ARunFromTheFirstColumnMergesOnceTheCameraIsOffTheGrid) {
    MakeMap(40, 30);
    for (int c = 0; c < 4; ++c) SetTile(1, c, 0, c);
    // Everything moves 5 pixels left: tile 1 starts at 32 - 5 = 27, tile 3 at 96 - 5 = 91, and the
    // run ends at 128 - 5 = 123, the first black column. With the camera at 0 the tile in screen
    // column 0 would be a blit of its own.
    map->m_fCameraX = 5.0f;
    const uint64_t before = Draws();
    map->DrawLayer(1, 0xFFFFFFFF);
    EXPECT_EQ(Draws() - before, 1u);
    EXPECT_EQ(TileAt(0, 5), 0);
    EXPECT_TRUE(MarkerAt(27, 0));
    EXPECT_EQ(TileAt(28, 5), 1);
    EXPECT_TRUE(MarkerAt(91, 0));
    EXPECT_EQ(TileAt(122, 5), 3);
    EXPECT_EQ(Px(123, 5), 0);
}

TEST_F(TileLayer, StageOffsetsFollowTheSelection) {
    struct Case {
        int theme, stage, select;
        float camX, camY;
        int x, y;  // screen point of cell (4, 4)'s top-left corner
    };
    // With no offset the corner lies at 4 * 32 minus the camera: 28 for camera 100, 168 for camera
    // -40. Against that, 66/6 moves x by 74 for selection 2 and y by 58 for selection 3, while
    // 10/29 at camera -40 comes out 28 lower in x. 4/3 with selection 2 shifts x by -8 only while
    // camera X is negative. Stage 66/5 shows that a neighbouring stage gets no offset.
    const Case cases[] = {
        {0, 0, 0, 100, 100, 28, 28},     {66, 6, 2, 100, 100, 102, 28},  {66, 6, 3, 100, 100, 28, 86},
        {66, 6, 0, 100, 100, 28, 28},    {10, 29, 0, -40, -40, 140, 140}, {10, 29, 3, -40, -40, 140, 144},
        {10, 29, 3, 100, 100, 28, 86},   {4, 3, 2, -40, 100, 160, 28},    {4, 3, 2, 100, 100, 28, 28},
        {4, 3, 3, -40, 100, 168, 28},    {0, 0, 2, -40, 100, 168, 28},    {66, 5, 2, 100, 100, 28, 28},
    };
    MakeMap(40, 30);
    // One tile 9 in a field of 5s: finding 5 just right of and below it proves that the whole cell
    // landed there.
    for (int c = 0; c < 40; ++c)
        for (int r = 0; r < 30; ++r) SetTile(1, c, r, 5);
    SetTile(1, 4, 4, 9);
    for (const Case& k : cases) {
        g_nTheme = k.theme;
        g_nStage = k.stage;
        g_nSelectKind = k.select;
        // The camera fields are written directly because SetCameraX would clamp -40 to 0 on a map
        // wider than the screen.
        map->m_fCameraX = k.camX;
        map->m_fCameraY = k.camY;
        m_device->Clear(0, 1.0f);
        map->DrawLayer(1, 0xFFFFFFFF);
        const std::string what = std::to_string(k.theme) + "/" + std::to_string(k.stage) + " select " +
                                 std::to_string(k.select) + " camera " + std::to_string(k.camX);
        EXPECT_TRUE(MarkerAt(k.x, k.y)) << what;
        EXPECT_EQ(TileAt(k.x + 5, k.y + 5), 9) << what;
        EXPECT_EQ(TileAt(k.x + 31, k.y + 31), 9) << what;
        EXPECT_EQ(TileAt(k.x + 32 + 5, k.y + 5), 5) << what;
        EXPECT_EQ(TileAt(k.x + 5, k.y + 32 + 5), 5) << what;
    }
}

TEST_F(TileLayer, NarrowMapPutsColumnZeroWhereTheViewPutsMapXZero) {
    MakeMap(20, 30);  // 640 pixels wide
    SetTile(1, 0, 0, 3);
    SetTile(1, 19, 0, 7);
    // The map is narrower than the screen, so a negative camera is halved: -96 gives a view
    // starting at -48 and column 0 at x = 48. Column 19 then starts at 656, and x = 688 is past
    // the map.
    map->m_fCameraX = -96.0f;
    map->DrawLayer(1, 0xFFFFFFFF);
    EXPECT_EQ(map->GetViewRect().left, -48);
    EXPECT_TRUE(MarkerAt(48, 0));
    EXPECT_EQ(TileAt(60, 10), 3);
    EXPECT_EQ(Px(47, 10), 0);
    EXPECT_TRUE(MarkerAt(48 + 19 * 32, 0));
    EXPECT_EQ(Px(48 + 20 * 32, 10), 0);
}

TEST_F(TileLayer, ShortMapHalvesANegativeCameraY) {
    MakeMap(40, 10);  // 320 pixels tall
    SetTile(1, 0, 0, 2);
    // The map is shorter than the screen, so -100 counts as -50. The row is expected at 46, four
    // pixels above what the halving alone gives.
    map->m_fCameraY = -100.0f;
    map->DrawLayer(1, 0xFFFFFFFF);
    EXPECT_TRUE(MarkerAt(0, 46));
    EXPECT_EQ(TileAt(5, 50), 2);
    EXPECT_EQ(Px(5, 45), 0);
}

TEST_F(TileLayer, ExtraRowFlagCoversOneMoreRow) {
    MakeMap(40, 30);
    for (int c = 0; c < 40; ++c)
        for (int r = 0; r < 30; ++r) SetTile(1, c, r, 5);  // no runs: one blit a cell
    // The row below the screen is cut by the draw clip: widened, every blit issued is counted.
    g_rcClip = {0, 0, 10000, 10000};
    map->m_fCameraX = map->m_fCameraY = 16.0f;
    struct Case {
        int flag;
        uint64_t draws;
    };
    // At camera 16 cells are cut at both edges, so the screen needs 768 / 32 + 1 = 25 rows and
    // 1024 / 32 + 1 = 33 columns. Flag 2 adds a 26th row, 33 more blits.
    for (const Case& k : {Case{0, 25u * 33u}, Case{2, 26u * 33u}}) {
        g_nExtraRow = k.flag;
        const uint64_t before = Draws();
        map->DrawLayer(1, 0xFFFFFFFF);
        EXPECT_EQ(Draws() - before, k.draws) << k.flag;
    }
}

TEST_F(TileLayer, MissingNegativeAndOffSheetIdsDrawNothing) {
    MakeMap(40, 30);  // the sheet holds ids 0-63
    SetTile(1, 0, 0, -1);
    SetTile(1, 1, 0, -5);
    // The first id past the sheet's end; 63 below is the last valid one and the only blit.
    SetTile(1, 2, 0, 64);
    SetTile(1, 3, 0, 1000);
    SetTile(1, 4, 0, 63);
    const uint64_t before = Draws();
    map->DrawLayer(1, 0xFFFFFFFF);
    EXPECT_EQ(Draws() - before, 1u);
    ExpectRow({-1, -1, -1, -1, 63});

    jMap empty;
    empty.DrawLayer(1, 0xFFFFFFFF);  // neither tile set nor grid
    EXPECT_EQ(Draws() - before, 1u);
}

TEST_F(TileLayer, ProjectDrawsTheChosenLayerInItsTint) {
    MakeMap(40, 30);
    SetTile(1, 0, 0, 3);
    // A different id from layer 1 in the same cell, so the pixel tells which layer was drawn.
    SetTile(2, 0, 0, 7);
    worldfix::CurrentProject project(map.get());
    project->DrawTileLayer(2, 255, 255, 255, 255);
    EXPECT_TRUE(MarkerAt(0, 0));
    EXPECT_EQ(TileAt(5, 5), 7);

    m_device->Clear(0, 1.0f);
    // Red 0 takes the marker's red away and leaves the tile colours (which have none).
    project->DrawTileLayer(1, 255, 0, 255, 255);
    EXPECT_EQ(Px(0, 0), 0);
    EXPECT_EQ(TileAt(5, 5), 3);

    project->m_pMap = nullptr;
    const uint64_t before = Draws();
    project->DrawTileLayer(1, 255, 255, 255, 255);
    EXPECT_EQ(Draws(), before);
}

}  // namespace
