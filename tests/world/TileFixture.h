/*
 * Gives each test a fresh device and map, and reads the drawn result back from the back buffer as
 * raw 16-bit pixels. SetUp publishes the device through g_pD3DDevice and puts the stage and
 * selection globals at zero; a test then calls MakeMap, edits the grid with SetTile and draws.
 * TileAt and MarkerAt interpret single pixels, while the difference between two Draws readings
 * tells merged tiles from separate ones.
 */
#pragma once
// A 1024 x 768 display device (the first resolution setting) with a map over a numbered tile
// sheet, for the tile, background and minimap drawing tests.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "core/ScreenSize.h"
#include "media/device/MediaFile.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jDib16.h"
#include "media/device/jTileData.h"
#include "platform/GfxDevice.h"
#include "stage/MyStage.h"
#include "support/GridFileWriter.h"
#include "support/TileSheetWriter.h"
#include "world/MapDrawInputs.h"
#include "world/jMap.h"
#include "world/jMapData.h"

namespace worldfix {

class TileDrawTest : public ::testing::Test {
protected:
    static constexpr int kW = 1024, kH = 768;

    void SetUp() override {
        g_DisplayEnvironment = VdDisplayEnvironment{};
        g_nResolution = 0;
        g_bFullDesktop = false;
        m_device = std::make_unique<jD3DDevice>();
        ASSERT_TRUE(m_device->Create(nullptr, kW, kH, true));
        m_device->SetScreenTransform(kW, kH);
        m_device->SetTextureFilter(1);
        g_pD3DDevice = m_device.get();
        g_rcClip = {0, 0, kW, kH};
        m_device->Clear(0, 1.0f);
        g_nTheme = g_nStage = 0;
        g_nSelectKind = 0;
        g_nExtraRow = 0;
    }
    void TearDown() override {
        // The map holds a plain pointer to the tile set, and the tile set's image holds a texture,
        // so they go in this order while the device still exists.
        map.reset();
        tiles.reset();
        g_pD3DDevice = nullptr;
        m_device.reset();
        g_nTheme = g_nStage = 0;
        g_nSelectKind = 0;
        g_nExtraRow = 0;
        g_rcClip = {0, 0, 1024, 768};
    }

    // A map of columns x rows empty cells over a numbered sheet of sheetRows rows.
    void MakeMap(int columns, int rows, int sheetRows = 2,
                 const std::function<int(int, int, int)>& pixel = nullptr) {
        tiles = std::make_unique<jTileData>();
        MediaFile file(fixture::WriteNumberedTileFile(sheetRows, pixel), u"tiles.til");
        ASSERT_TRUE(tiles->Read(file));
        ASSERT_TRUE(tiles->m_pImage && tiles->m_pImage->m_pTexture);
        const auto bytes = fixture::WriteGridFile(columns, rows, {});
        ASSERT_TRUE(grid.LoadFromMemory(bytes.data(), bytes.size()));
        map = std::make_unique<jMap>();
        // Kind 1 is the tiled kind. UpdateBounds sizes such a map from its grid only once both the
        // tile set and the grid are set, so it comes last.
        map->m_nKind = 1;
        map->SetTileData(tiles.get());
        map->SetMapData(&grid);
        map->UpdateBounds();
    }
    void SetTile(int layer, int column, int row, int id) { grid.SetTileId(layer, column, row, id); }

    uint16_t Px(int x, int y) const {
        uint16_t v;
        // A pixel takes two bytes, so x = 10 starts at byte 20 of its row.
        std::memcpy(&v, m_device->GetDevice()->BackBuffer()->Row(y) + 2 * x, 2);
        return v;
    }
    int TileAt(int x, int y) const { return fixture::TileIdOf565(Px(x, y)); }
    // Pure red in R5G6B5, which the sheet keeps for the top-left pixel of a tile.
    bool MarkerAt(int x, int y) const { return Px(x, y) == 0xF800; }
    uint64_t Draws() const { return m_device->GetDevice()->DrawCount(); }

    std::unique_ptr<jD3DDevice> m_device;
    std::unique_ptr<jTileData> tiles;
    jMapData grid;
    std::unique_ptr<jMap> map;
};

}  // namespace worldfix
