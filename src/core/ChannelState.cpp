/*
 * Defines the shared sprite pointer and channel number, null and 0.
 */
#include "core/ChannelState.h"

jSprite* g_pChannelStateSprite = nullptr;
int g_nChannelNumber = 0;
