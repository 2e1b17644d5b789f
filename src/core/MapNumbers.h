#pragma once
// Theme and stage numbers of the current map (0 when no map is loaded). The stage sets them;
// they live this low because the tables, the drawing and the UDP client read them.
extern int g_nTheme;
extern int g_nStage;

// The maps on which a pet picks up only items that rest (action 1): by theme and stage.
bool IsPickupRestrictedMap();

// The themes whose maps give the revival menu its companion window: 1101-1110, 1121-1131 and
// 2001-2010; the second asks of the current theme.
bool IsRevivalCompanionTheme(int theme);
bool IsRevivalCompanionMap();

// The element each theme's maps carry (0 none), filled at run time; the soul's extra strike
// reads the current theme's. A theme outside the table has none.
constexpr int kThemeElementRows = 2048;
extern int g_anThemeElement[kThemeElementRows];
int GetThemeElement(int theme);
