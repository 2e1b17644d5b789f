#include "world/jTileData.h"

#include "media/device/jDib16.h"

jTileData::jTileData() {
    for (int i = 0; i < 1024; ++i) m_Cells[i].sTileId = static_cast<int16_t>(i);
}

jTileData::~jTileData() { delete m_pImage; }
