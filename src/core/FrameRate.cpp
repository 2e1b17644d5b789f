/*
 * Turns a call count into a rate once at least 1000 ms have passed, then starts counting again.
 */
#include "core/FrameRate.h"

#include "platform/Clock.h"

int g_nRenFps = 0;
int g_nRenFrameCalls = 0;
uint32_t g_nRenFpsTime = 0;

void CountRenderedFrames(jD3DDevice*, int, int) {
    ++g_nRenFrameCalls;
    const uint32_t now = plat::clock::Ms();
    if (now - g_nRenFpsTime >= 1000u) {
        g_nRenFps = g_nRenFrameCalls;
        g_nRenFrameCalls = 0;
        g_nRenFpsTime = now;
    }
}
