/*
 * Looks up the width and height of a resolution index and accepts it when the desktop reaches
 * both, equality included: 1024x768 fails on a 1280x720 desktop because 720 < 768.
 */
#include "stage/DesktopFit.h"

#include "core/ScreenSize.h"
#include "platform/Window.h"

bool FitsDesktop(int resolutionIndex) {
    int w = 0, h = 0;
    if (!GetResolutionSize(resolutionIndex, &w, &h)) return false;
    const plat::win::Point desktop = plat::win::DesktopSize();
    // No display listed: nothing to measure against.
    if (desktop.x <= 0 && desktop.y <= 0) return true;
    return desktop.x >= w && desktop.y >= h;
}
