#pragma once
// What a map change leaves for the rest of the game: the map's display name and the target of
// the previous change (the minimap's layout compares with it).
extern char16_t g_szMapName[160];
extern int g_PrevChangeTheme, g_PrevChangeStage;
