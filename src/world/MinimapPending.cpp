// TODO(world): the minimap renderer, the raster builder and the image's own upkeep are built by
// the map drawing; until then a minimap is an empty image of the right size.
#include "media/device/jDib16.h"
#include "world/jProject.h"

bool jProject::RenderMinimap(int, int) { return false; }

bool jProject::BuildMinimap(int, int) { return true; }

bool jProject::DeleteMinimap() {
    delete MinimapImage;
    MinimapImage = nullptr;
    return true;
}

void jProject::UpdateMinimapBlink() {}

void jProject::DrawMinimapPanel(jObject_MyPlayer*, int, int, float, float, uint8_t, uint8_t, uint8_t, uint8_t, int) {}
