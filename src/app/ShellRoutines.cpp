/*
 * Offers a rectangle test, the region-name count and a motion loader that returns either a fully
 * loaded object or null.
 */
#include "app/ShellRoutines.h"

#include <new>

#include "data/RegionNameList.h"
#include "media/jMotion.h"

bool PtInRectInclusive(int x, int y, const RECT& rect) {
    return rect.top <= y && y <= rect.bottom && rect.left <= x && x <= rect.right;
}

int GetRegionNameCount() { return g_RegionNameList.m_nCount; }

jMotion* CreateMotion(const char16_t* path) {
    jMotion* motion = new (std::nothrow) jMotion;
    if (motion && motion->Load(path)) return motion;
    // Serves both failures, since deleting null does nothing when the allocation failed.
    delete motion;
    return nullptr;
}
