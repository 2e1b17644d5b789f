/*
 * Forwards media's questions about the world to registered function pointers held in one file-wide
 * table. Each answer falls back to false, zero or an empty rectangle while its hook is unset, and
 * the map questions first ask WorldMapLoaded, so their hooks run only with a map loaded.
 */
#include "media/WorldQueries.h"

namespace {
MediaWorldHooks g_Hooks;
}  // namespace

void SetMediaWorldHooks(const MediaWorldHooks& hooks) { g_Hooks = hooks; }

bool WorldProjectOpen() { return g_Hooks.ProjectOpen && g_Hooks.ProjectOpen(); }
bool WorldMapLoaded() { return g_Hooks.MapLoaded && g_Hooks.MapLoaded(); }
RECT WorldMapBounds() { return WorldMapLoaded() && g_Hooks.MapBounds ? g_Hooks.MapBounds() : RECT{0, 0, 0, 0}; }
RECT WorldMapViewRect() {
    return WorldMapLoaded() && g_Hooks.MapViewRect ? g_Hooks.MapViewRect() : RECT{0, 0, 0, 0};
}
float WorldCameraX() { return WorldMapLoaded() && g_Hooks.CameraX ? g_Hooks.CameraX() : 0.0f; }
float WorldCameraY() { return WorldMapLoaded() && g_Hooks.CameraY ? g_Hooks.CameraY() : 0.0f; }
int WorldIsOnGround(int layer, double x, double y) {
    return WorldMapLoaded() && g_Hooks.IsOnGround ? g_Hooks.IsOnGround(layer, x, y) : 0;
}
void WorldReclaimProjectSprites(int list) {
    if (g_Hooks.ReclaimProjectSprites) g_Hooks.ReclaimProjectSprites(list);
}
