/*
 * Fills a table of callbacks about the open project and its map and hands it to the media code.
 * The lambdas read g_pProject at each call, so one registration outlasts changes of project or
 * map.
 */
#include "world/WorldMediaHooks.h"

#include "media/WorldQueries.h"
#include "world/ProjectSpriteReclaim.h"
#include "world/jMap.h"
#include "world/jProject.h"

void RegisterWorldMediaHooks() {
    MediaWorldHooks h;
    h.ProjectOpen = [] { return g_pProject != nullptr; };
    h.MapLoaded = [] { return g_pProject && g_pProject->m_pMap; };
    // This hook and those below down to IsOnGround follow both pointers unchecked, so MapLoaded
    // must hold before they are called.
    h.MapBounds = [] { return g_pProject->m_pMap->GetBounds(); };
    h.MapViewRect = [] { return g_pProject->m_pMap->GetViewRect(); };
    h.CameraX = [] { return g_pProject->m_pMap->GetCameraX(); };
    h.CameraY = [] { return g_pProject->m_pMap->GetCameraY(); };
    h.IsOnGround = [](int layer, double x, double y) { return g_pProject->m_pMap->IsOnGround(layer, x, y); };
    h.ReclaimProjectSprites = &ReclaimProjectSprites;
    SetMediaWorldHooks(h);
}
