/*
 * Defines the shared weather kind, which starts at 0, clear.
 */
#include "world/MapWeather.h"

int g_nWeather = 0;
