// One update step of the stage: the game logic in its fixed order. A pending leave freezes the
// world, the HUD and the keys; only the closing work runs then.
#include "media/CParticleManager.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject.h"
#include "stage/MyStage.h"
#include "world/jMap.h"
#include "world/jProject.h"

void MyStage::Update() {
    if (!m_bLoaded) Init();
    // The manager the stage thread built is taken over here, between two steps, never while
    // the old one is updated or drawn.
    TakeNewParticleManager();
    if (!g_pProject || !g_pProject->GetMap()) return;
    if (m_nLeaveKind <= 0) {
        UpdateClocksAndHud();
        UpdateWorld();
        UpdateTimers();
    }
    UpdateClosingWork();
}

void MyStage::UpdateClocksAndHud() {
    // The darkness picture's index, reset each step before the world light may change it.
    if (m_pSprDarkness) {
        m_nDarknessIndex = 0;
        if (g_nTheme == 9 && m_wDarknessState == 1) m_nDarknessIndex = 2;
        if (g_nTheme == 9 && m_wDarknessState == 2) m_nDarknessIndex = -1;
    } else {
        m_nDarknessIndex = -1;
    }
}

void MyStage::UpdateWorld() {
    UpdateObjects();
    FollowCamera();
    jMap& map = *g_pProject->GetMap();
    if (g_pParticleManager) {
        const RECT& view = map.GetViewRect();
        g_pParticleManager->Update(view.right - view.left, view.bottom - view.top,
                                   static_cast<int>(map.GetCameraX()), static_cast<int>(map.GetCameraY()));
    }
    g_pProject->ReleaseStageDeadObjects();
    g_SystemMsg.Tick();
}

void MyStage::UpdateTimers() {
    if (m_bRegionBanner && --m_nRegionBannerTime <= 0) {
        m_bRegionBanner = 0;
        m_nRegionBannerTime = 0;
        m_nRegionBannerId = -1;
    }
    if (g_byMyPcBangType == 2) {
        ++m_nCafeClockSteps;
        const int minutes = m_nCafeClockSteps / 2400;
        m_nCafeClockMinutes = minutes % 60;
        m_nCafeClockHours = minutes / 60;
    }
    if (m_nTotalMapState == 2 && m_pWorldMapCurPosObj) m_pWorldMapCurPosObj->Update();
}

void MyStage::UpdateClosingWork() {}
