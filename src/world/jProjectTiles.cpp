// The project's tile-layer draw: the map's layer tinted by the world's colour.
#include "world/jMap.h"
#include "world/jProject.h"

void jProject::DrawTileLayer(int layer, uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) {
    if (!m_pMap) return;
    m_pMap->DrawLayer(layer, static_cast<uint32_t>(alpha) << 24 | static_cast<uint32_t>(red) << 16 |
                                 static_cast<uint32_t>(green) << 8 | blue);
}
