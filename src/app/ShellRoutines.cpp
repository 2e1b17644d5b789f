#include "app/ShellRoutines.h"

#include <new>

#include "data/RegionNameList.h"
#include "features/FeaturesPending.h"
#include "media/jMotion.h"

bool PtInRectInclusive(int x, int y, const RECT& rect) {
    return rect.top <= y && y <= rect.bottom && rect.left <= x && x <= rect.right;
}

int GetRegionNameCount() { return g_RegionNameList.m_nCount; }

jMotion* CreateMotion(const char16_t* path) {
    jMotion* motion = new (std::nothrow) jMotion;
    if (motion && motion->Load(path)) return motion;
    delete motion;
    return nullptr;
}

void CYutNori::ResetBoard() {
    m_nBoardState = 0;
    m_nGauge = 0;
    m_bGaugeRising = m_bGaugeRunning = 0;
    m_nGaugeTarget = 0;
    m_nAnimCountdown = -1;
    for (Stick& s : m_aSticks) s = Stick{};
    m_nThrowResult = -1;
    m_nPieceCell = 0;
    m_nPieceShownCell = 0;
    for (int i = 0; i < 5; ++i) m_anItemCell[i] = m_anItemShownCell[i] = 0;
}
