#pragma once
// The drawn-frame counter: frames drawn in the last whole second.
#include <cstdint>

class jD3DDevice;

extern int g_nRenFps;
extern int g_nRenFrameCalls;
extern uint32_t g_nRenFpsTime;

// Counts one drawn frame; once a second has passed the count becomes the rate.
void CountRenderedFrames(jD3DDevice* device, int x, int y);
