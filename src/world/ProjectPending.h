#pragma once
// TODO(world): stand-ins for the map project and its current map until the world subsystem lands.
// Tests fill them in; the client leaves g_pProject null (no map loaded).
#include <functional>
#include <string>
#include <vector>

#include "platform/WinRect.h"

class jSprite;
class jMotion;
class jMap;

// One of the project's sprite lists (pets, toys, Seance spirits): parallel arrays and two counts.
struct ProjectSpriteListPending {
    jSprite* pSprites = nullptr;
    jMotion* pMotions = nullptr;
    int nCapacity = 0;
    int nSpriteCount = 0;
    int nMotionCount = 0;
};

// One pool slot as the reclaim passes see it.
struct PoolSlotPending {
    bool bInUse = false;
    bool bShown = false;
    jSprite* pSprite = nullptr;
};

struct jProject {
    std::u16string m_DataFolder;
    // The current map (null when none is loaded); the contact tests read its view and camera.
    jMap* m_pMap = nullptr;
    // Current map: rectangle in pixels and camera.
    RECT rcMap = {0, 0, 0, 0};
    float fCameraX = 0.0f, fCameraY = 0.0f;
    // jMap::IsOnGround (layer 1 or 2, x, y); no ground when unset.
    std::function<int(int, double, double)> isOnGround;
    ProjectSpriteListPending lists[3];
    // Pet, toy and Seance pools (250 slots each when filled in).
    std::vector<PoolSlotPending> pools[3];
};

extern jProject* g_pProject;

// jMap::GetViewRect: camera to camera plus the screen size.
RECT GetMapViewRectPending();
int MapIsOnGroundPending(int layer, double x, double y);
