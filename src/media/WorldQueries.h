#pragma once
// What media's motions, particles and reclaim passes ask of the world: the open map project,
// its current map's bounds, view and camera, the ground test, and the pass over the project's
// own sprite lists. The world registers these when it starts; without them no project is open
// and no map is loaded, so the questions get "nothing here".
#include "platform/WinRect.h"

struct MediaWorldHooks {
    bool (*ProjectOpen)() = nullptr;
    bool (*MapLoaded)() = nullptr;
    RECT (*MapBounds)() = nullptr;
    RECT (*MapViewRect)() = nullptr;
    float (*CameraX)() = nullptr;
    float (*CameraY)() = nullptr;
    int (*IsOnGround)(int layer, double x, double y) = nullptr;
    // The pass over project sprite list 0 (pets), 1 (toys) or 2 (Seance spirits).
    void (*ReclaimProjectSprites)(int list) = nullptr;
};
void SetMediaWorldHooks(const MediaWorldHooks& hooks);

bool WorldProjectOpen();
// A map is loaded in the open project.
bool WorldMapLoaded();
// Bounds, view rectangle and camera of the current map: zero without one.
RECT WorldMapBounds();
RECT WorldMapViewRect();
float WorldCameraX();
float WorldCameraY();
// The current map's ground test; no ground without a map.
int WorldIsOnGround(int layer, double x, double y);
void WorldReclaimProjectSprites(int list);
