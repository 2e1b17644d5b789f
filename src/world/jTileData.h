#pragma once
// The tile set of a map: the tile sheet picture (absent when the file has none) and the cells of
// a 32 x 32 sheet whose tile ids are preset to column + 32 * row.
#include "world/MapCell.h"

class jDib16;

class jTileData {
public:
    jTileData();
    ~jTileData();
    jTileData(const jTileData&) = delete;
    jTileData& operator=(const jTileData&) = delete;

    int m_nValue = 0;
    jDib16* m_pImage = nullptr;  // owned
    MapCell m_Cells[1024];
};
