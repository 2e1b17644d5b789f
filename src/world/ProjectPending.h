#pragma once
// TODO(world): stand-ins for the map project and its current map until the world subsystem lands.
// Tests fill them in; the client leaves g_pProject null (no map loaded).
#include <cstdint>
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

// A gate area of the stage's project file; callers use the rectangle.
struct GateArea {
    char16_t szName[160] = {};
    RECT rc = {0, 0, 0, 0};
    int32_t anValue[4] = {};
    int32_t nState = 0;
};

struct jProject {
    GateArea* m_pGateAreas = nullptr;
    int32_t m_nGateAreaCount = 0;
    // Record i, or null for a missing list or an index outside 0 to count - 1.
    GateArea* GetGateArea(int i) {
        if (!m_pGateAreas || i < 0 || i >= m_nGateAreaCount) return nullptr;
        return &m_pGateAreas[i];
    }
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
