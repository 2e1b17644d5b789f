// TODO(world): the minimap renderer, the raster builder and the image's own upkeep are built by
// the map drawing; until then a minimap is an empty image of the right size.
#include "media/device/jDib16.h"
#include "world/jProject.h"

bool jProject::RenderMinimap() { return false; }

bool jProject::BuildMinimap() { return true; }

bool jProject::DeleteMinimap() {
    delete MinimapImage;
    MinimapImage = nullptr;
    return true;
}
