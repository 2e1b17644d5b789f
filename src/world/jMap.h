#pragma once
// The current map: tile set and grid (not owned), pixel bounds, camera and view, and the ground,
// fall, walk-step and dash queries that world objects ask every frame.
#include <cstdint>

#include "platform/WinRect.h"

class jDib16;
class jTileData;
class jMapData;
struct MapCell;

struct MapStep {
    float dx = 0.0f;
    float dy = 0.0f;
};

class jMap {
public:
    jMap();
    ~jMap() = default;
    jMap(const jMap&) = delete;
    jMap& operator=(const jMap&) = delete;

    void SetBackgroundPicture(jDib16* picture);
    bool SetTileData(jTileData* data);
    bool SetMapData(jMapData* data);
    jTileData* GetTileData() const { return m_pTileData; }
    jMapData* GetMapData() const { return m_pMapData; }
    void DeleteTileData();

    // --- layer drawing and rasterising: jMapDraw.cpp ---
    // The visible tiles of tile layer 1 or 2 through the tile set's sheet, tinted by colour;
    // horizontal runs of consecutive ids of one sheet row go out as one blit.
    void DrawLayer(int layer, uint32_t colour);
    // A background picture with parallax (width or height 0: the picture's own size).
    void DrawBackground(jDib16* picture, int width, int height, uint32_t colour);
    // The whole layer at the minimap scale into a 16-bit buffer of rowLength x height pixels.
    void RasterizeLayer(int layer, uint16_t* buffer, int rowLength, int height);
    // Set once a tile id outside the sheet has been logged (one line per map).
    bool m_bBadTileLogged = false;
    // --- end of layer drawing block ---
    void DeleteMapData();

    bool UpdateBounds();
    void SetBounds(const RECT& rc) { m_rcBounds = rc; }
    const RECT& GetBounds() const { return m_rcBounds; }

    void SetCameraX(float x);
    void SetCameraY(float y);
    void SetCameraPos(float x, float y);
    void ScrollX(float dx);
    void ScrollY(float dy);
    void Scroll(float dx, float dy);
    float GetCameraX() const { return m_fCameraX; }
    float GetCameraY() const { return m_fCameraY; }
    const RECT& GetViewRect();
    // The view GetViewRect keeps, as a value: a copy of the kept rectangle just written a
    // field at a time waits on those stores, which the drawing's per-object calls felt.
    RECT ViewRect();
    void SetViewRect(const RECT& rc) { m_rcView = rc; }

    int GetTileWidth() const { return 32; }
    int GetTileHeight() const { return 32; }
    static void PixelToCell(double x, double y, int& column, int& row);
    MapCell* GetCell(int layer, int x, int y) const;
    int GetTileAttr(int layer, int x, int y) const;
    int IsOnGround(int layer, double x, double y) const;
    float GetFallDistance(int layer, double x, double y, float limit) const;
    MapStep GetGroundStep(int layer, double x, double y, float speed, int8_t direction) const;
    MapStep GetDashMove(double x, double y, int8_t direction, int distance, bool stopAtWalls) const;
    MapStep GetDashMoveOnLayer(int layer, double x, double y, int8_t direction, int distance,
                               bool stopAtWalls) const;

    int m_nKind = 2;  // 1 = tiled map
    jDib16* m_pBackground = nullptr;
    int m_nBackgroundCount = 0;
    jTileData* m_pTileData = nullptr;
    jMapData* m_pMapData = nullptr;
    RECT m_rcBounds;
    float m_fCameraX = 0.0f;
    float m_fCameraY = 0.0f;
    RECT m_rcView = {0, 0, 0, 0};
    int m_nUnused1 = 0;
    int m_nUnused2 = 0;
    uint8_t m_bWrap = 0;
    int m_nLaps = 0;
    RECT m_rcWrap = {0, 0, 0, 0};
};
