// TODO(world): replaced by the map project and jMap.
#include "world/ProjectPending.h"

#include "app/ScreenGeometry.h"

jProject* g_pProject = nullptr;

RECT GetMapViewRectPending() {
    if (!g_pProject) return {0, 0, 0, 0};
    // The casts cut toward zero: a camera at 10.9 gives 10, one at -0.5 gives 0.
    const int x = static_cast<int>(g_pProject->fCameraX), y = static_cast<int>(g_pProject->fCameraY);
    return {x, y, x + GetScreenWidth(), y + GetScreenHeight()};
}

int MapIsOnGroundPending(int layer, double x, double y) {
    // Calling an empty std::function throws, so an unset one counts as no ground.
    if (!g_pProject || !g_pProject->isOnGround) return 0;
    return g_pProject->isOnGround(layer, x, y);
}
