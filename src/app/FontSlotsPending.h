#pragma once
// TODO(app): stand-ins for the nation set-up's font slots.
#include <cstdint>

extern char g_szFontFile[10][64];
extern char g_szGdiFace[10][64];
extern int32_t g_nGdiFontHeight[10];
extern uint8_t g_bGdiFonts;
extern uint8_t g_nFontCharSet;

