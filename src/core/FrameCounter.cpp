/*
 * Defines the shared update-step counter, which starts at zero.
 */
#include "core/FrameCounter.h"

int g_nFrameCount = 0;
