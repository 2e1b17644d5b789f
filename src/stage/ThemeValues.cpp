/*
 * Holds the shared theme table; an unfilled entry reads as region kind 0.
 */
#include "stage/ThemeValues.h"

int8_t g_anThemeValue[kThemeValues] = {};
