#pragma once
// TODO(app): stand-ins for the nation set-up's font slots and the configured resolution.
#include <cstdint>

extern char g_szFontFile[10][64];
extern char g_szGdiFace[10][64];
extern int32_t g_nGdiFontHeight[10];
extern uint8_t g_bGdiFonts;
extern uint8_t g_nFontCharSet;

int GetScreenWidth();
int GetScreenHeight();
// Test hook of the stand-in: the resolution GetScreenWidth/GetScreenHeight report.
void SetPendingScreenSize(int w, int h);
