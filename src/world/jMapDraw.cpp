// Drawing the map: the visible tiles of a layer, the parallax background and the small raster
// of a whole layer that the minimap is built from.
#include <cmath>
#include <cstring>

#include "core/ScreenSize.h"
#include "core/CLog.h"
#include "media/device/PixelRoutines16.h"
#include "media/device/jDib16.h"
#include "media/device/jTileData.h"
#include "platform/GfxSurface.h"
#include "stage/MyStage.h"
#include "world/MapCell.h"
#include "world/MapDrawInputs.h"
#include "world/MapMath.h"
#include "world/jMap.h"
#include "world/jMapData.h"

using mapmath::Trunc;

namespace {
constexpr int kTile = 32;
constexpr int kSheetColumns = 32;

// Whether tile id t's 32 x 32 rectangle lies inside a sheet of w x h pixels.
bool TileOnSheet(int t, int w, int h) {
    // Id -1 would pass the test below, since -1 % 32 + 1 is 0. Id 33 is column 1, row 1 and needs
    // a sheet of at least 64 x 64.
    if (t < 0) return false;
    return (t % kSheetColumns + 1) * kTile <= w && (t / kSheetColumns + 1) * kTile <= h;
}

// The exists flag tells a cell off the grid from one that stores -1 as its id.
int TileIdAt(const jMapData* grid, int layer, int column, int row, bool& exists) {
    const MapCell* c = grid->GetCell(layer, column, row);
    exists = c != nullptr;
    return c ? c->sTileId : -1;
}
}  // namespace

// Walks the cells from the camera's first column and row, one more each way than fit the screen,
// so that partly scrolled tiles at the far edges are drawn too. Cells off the grid and negative
// ids draw nothing.
void jMap::DrawLayer(int layer, uint32_t colour) {
    if (!m_pTileData || !m_pMapData) return;
    const int W = GetScreenWidth(), H = GetScreenHeight();
    const int columns = W / kTile;
    const int rows = (H + (g_nExtraRow > 0 ? kTile : 0)) / kTile;

    // Camera 70 gives first column 2 and offset -6. At -40 both truncate toward zero, giving
    // column -1 and offset 8, so column 0 lands at x = 40.
    int offX = -static_cast<int>(std::fmod(m_fCameraX, 32.0f));
    int offY = -static_cast<int>(std::fmod(m_fCameraY, 32.0f));
    // On a map narrower than the screen a negative camera counts only half: -192 gives first
    // column -6 and offset -96, so column 0 lands at x = 96.
    if (W - (m_rcBounds.right - m_rcBounds.left) > 0 && m_fCameraX < 0.0f) offX = Trunc(m_fCameraX * 0.5f);
    // The stage cases below hang off this test, so they apply only where the map is at least as
    // tall as the screen. They overwrite the offsets set above, while the first row and column
    // still come from the camera alone.
    if (H - (m_rcBounds.bottom - m_rcBounds.top) > 0) {
        if (m_fCameraY < 0.0f) offY = Trunc(m_fCameraY * 0.5f);
    } else if (g_nTheme == 66 && g_nStage == 6) {
        if (g_nSelectKind == 2) offX = Trunc(m_fCameraX * 0.5f + 20.0f);
        if (g_nSelectKind == 3) offY = Trunc(m_fCameraY * 0.5f + 4.0f);
    } else if (g_nTheme == 10 && g_nStage == 29) {
        if (m_fCameraX < 0.0f) offX = Trunc(m_fCameraX * 0.5f);
        if (m_fCameraY < 0.0f) offY = Trunc(m_fCameraY * 0.5f);
        if (g_nSelectKind == 3) offY = Trunc(m_fCameraY * 0.5f + 4.0f);
    } else if (g_nTheme == 4 && g_nStage == 3) {
        if (g_nSelectKind == 2 && m_fCameraX < 0.0f) offX = Trunc(m_fCameraX * 0.5f + 20.0f);
    }

    const int firstRow = Trunc(m_fCameraY) / kTile;
    const int firstColumn = Trunc(m_fCameraX) / kTile;
    const jDib16* sheet = m_pTileData->m_pImage.get();
    // A missing sheet counts as 0 x 0, so each tile fails TileOnSheet and nothing is drawn or
    // logged.
    const int sheetW = sheet ? sheet->m_nWidth : 0, sheetH = sheet ? sheet->m_nHeight : 0;

    for (int i = 0; i <= rows; ++i) {
        const int row = firstRow + i;
        const int y = offY + i * kTile;
        for (int j = 0, c = firstColumn; j <= columns; ++j, ++c) {
            bool exists = false;
            const int t = TileIdAt(m_pMapData, layer, c, row, exists);
            if (!exists || t < 0) continue;
            if (!TileOnSheet(t, sheetW, sheetH)) {
                // An id from the grid file beyond the sheet: nothing to show for it.
                if (!m_bBadTileLogged && sheet) {
                    g_Log.Write("tile id %d at cell (%d, %d) of layer %d lies outside the %dx%d sheet", t, c, row,
                                layer, sheetW, sheetH);
                    m_bBadTileLogged = true;
                }
                continue;
            }
            // Consecutive ids of one sheet row go out as one blit, up to the sheet row's end.
            int run = 0;
            // Here run is the width in pixels beyond the first tile: ids 5, 6, 7 give 64 and one
            // blit 96 wide. Ids 31 and 32 do not join, because 32 starts the next sheet row.
            for (int prev = t;;) {
                bool nextExists = false;
                const int next = TileIdAt(m_pMapData, layer, c + run / kTile + 1, row, nextExists);
                if (!nextExists || next != prev + 1 || next / kSheetColumns != prev / kSheetColumns) break;
                run += kTile;
                prev = next;
            }
            const int sx = (t % kSheetColumns) * kTile, sy = (t / kSheetColumns) * kTile;
            const int x = j * kTile + offX;
            if (run > 0 && j * kTile - offX > 0) {
                m_pTileData->DrawRect(x, y, sx, sy, sx + kTile + run, sy + kTile, colour);
                // Skips the cells the blit covered; the loop's own increment then moves to the
                // first cell after them.
                j += run / kTile;
                c += run / kTile;
            } else {
                // Only the first tile is drawn here and j is not advanced, so the rest of a run is
                // looked up again from the next cell.
                m_pTileData->DrawRect(x, y, sx, sy, sx + kTile, sy + kTile, colour);
            }
        }
    }
}

void jMap::DrawBackground(jDib16* picture, int width, int height, uint32_t colour) {
    if (!picture) return;
    const bool sized = width != 0 && height != 0;
    const int w = sized ? width : picture->m_nWidth;
    const int h = sized ? height : picture->m_nHeight;
    const int W = GetScreenWidth(), H = GetScreenHeight();
    const int mapW = m_rcBounds.right - m_rcBounds.left, mapH = m_rcBounds.bottom - m_rcBounds.top;

    // A map no larger than the screen in a direction does not scroll its picture that way (and
    // its divisor would be zero).
    float rx = 0.0f, ry = 0.0f;
    if (m_bWrap) {
        // When wrapping, a camera travel of the map's whole right edge moves the source by one
        // full picture width.
        if (m_rcBounds.right > W) rx = static_cast<float>(w) / static_cast<float>(m_rcBounds.right);
        if (m_rcBounds.bottom > H) ry = static_cast<float>(h) / static_cast<float>(m_rcBounds.bottom);
    } else {
        // The picture's spare width is spread over the camera's travel. With a picture of 1000, a
        // map of 4000 and a screen of 800 the ratio is 200 / 3200, so camera 3200 starts the
        // source at 200 and the last 800 pixels fill the screen.
        if (m_rcBounds.right > W) rx = static_cast<float>(w - W) / static_cast<float>(m_rcBounds.right - W);
        if (m_rcBounds.bottom > H) ry = static_cast<float>(h - H) / static_cast<float>(m_rcBounds.bottom - H);
    }
    const RECT source = {Trunc(m_fCameraX * rx), Trunc(m_fCameraY * ry), w, h};
    // A map smaller than the screen has its picture start at the centred map's edge: 600 on a
    // screen of 800 gives x = 100.
    const int x = W - mapW > 0 ? (W - mapW) / 2 : 0;
    const int y = H - mapH > 0 ? (H - mapH) / 2 : 0;
    if (sized)
        picture->DrawPartSized(x, y, w, h, source, 1, colour);
    else
        picture->DrawRect(x, y, source.left, source.top, source.right, source.bottom, colour);
}

void jMap::RasterizeLayer(int layer, uint16_t* buffer, int rowLength, int height) {
    if (!m_pTileData || !m_pMapData || !m_pMapData->HasLayers() || !buffer || rowLength <= 0 || height <= 0) return;
    jDib16* sheet = m_pTileData->m_pImage.get();
    plat::gfx::Texture* tex = sheet ? sheet->m_pTexture.get() : nullptr;

    // Below full scale a tile is drawn one pixel larger than its truncated size, so that rounding
    // leaves no gaps. Scale 0.1 gives cells 3.2 apart and n = 4: tiles start at 0, 3, 6, 9 and
    // overlap by a pixel.
    int n = Trunc(g_fMinimapScale * 32.0f);
    if (n < 32) ++n;
    if (n <= 0) return;
    const float step = 32.0f / static_cast<float>(n);
    const float cell = g_fMinimapScale * 32.0f;

    // The sheet is locked once for the whole layer; its pixels become the buffer's A1R5G5B5.
    plat::gfx::Locked bits;
    const plat::gfx::Fmt format = tex ? tex->Format() : plat::gfx::Fmt::Unknown;
    const bool sheet16 = format == plat::gfx::Fmt::A1R5G5B5;
    if (tex) bits = tex->Lock();
    // The smaller of the texture's and the picture's size is used, so an accepted tile lies inside
    // both.
    const int sheetW = tex ? std::min<int>(tex->W(), sheet->m_nWidth) : 0;
    const int sheetH = tex ? std::min<int>(tex->H(), sheet->m_nHeight) : 0;
    const int bpp = tex ? tex->Bpp() : 0;
    bool logged = false;

    float oy = 0.0f;
    for (int row = 0; row < m_pMapData->GetHeight(); ++row, oy += cell) {
        float ox = 0.0f;
        // The position advances in the loop header, so a skipped cell still takes up its space;
        // the buffer keeps what it held there.
        for (int column = 0; column < m_pMapData->GetWidth(); ++column, ox += cell) {
            const int t = m_pMapData->GetTileId(layer, column, row);
            if (t == -1 || !tex) continue;
            if (!TileOnSheet(t, sheetW, sheetH) || bpp == 0) {
                if (!logged)
                    g_Log.Write("minimap: tile id %d at cell (%d, %d) of layer %d lies outside the sheet", t, column,
                                row, layer);
                logged = true;
                continue;
            }
            const int x0 = (t % kSheetColumns) * kTile, y0 = (t / kSheetColumns) * kTile;
            const int bx = Trunc(ox), by = Trunc(oy);
            for (int k = 0; k < n; ++k) {
                // Samples the middle of each step: with n = 4 the step is 8 and the sheet rows
                // read are 4, 12, 20 and 28.
                const int v = Trunc(step * 0.5f + step * static_cast<float>(k));
                const uint8_t* src = bits.bits + static_cast<size_t>(y0 + v) * bits.pitch;
                for (int i = 0; i < n; ++i) {
                    const int u = Trunc(step * 0.5f + step * static_cast<float>(i));
                    const uint8_t* p = src + static_cast<size_t>(x0 + u) * bpp;
                    uint16_t pixel;
                    if (sheet16) {
                        std::memcpy(&pixel, p, 2);
                    } else {
                        uint8_t out[2];
                        plat::gfx::EncodePixel(plat::gfx::Fmt::A1R5G5B5, plat::gfx::DecodePixel(format, p), out);
                        std::memcpy(&pixel, out, 2);
                    }
                    // The test covers the alpha bit as well: black with that bit set is 0x8000 and
                    // is written.
                    if (pixel == 0) continue;  // pure black is left out
                    PutPixel16(bx + i, by + k, buffer, rowLength, height, pixel);
                }
            }
        }
    }
    // Pairs with the Lock above the loops, so a return added between them would have to unlock
    // first.
    if (tex) tex->Unlock();
}
