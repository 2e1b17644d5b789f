#pragma once
// The theme value table: one signed value per theme number, filled by the start-up from the
// theme data file. Values 0-6 are the theme's region kind: the map-title banner draws that
// frame of ThemeAttribute.spr and the map panel names its region word; any other value, and a
// theme past the table, has none.
#include <cstdint>

constexpr int kThemeValues = 1024;
extern int8_t g_anThemeValue[kThemeValues];
