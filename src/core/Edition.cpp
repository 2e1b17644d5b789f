#include "core/Edition.h"

int g_nClientVersion = 0;
// GB2312 as built in; start-up sets it per nation.
constinit uint8_t g_nFontCharSet = 134;
char g_aFontFace[kFontSlots][kFontNameBytes] = {};
int g_aFontSize[kFontSlots] = {};
char g_aBitmapFontPath[kFontSlots][kFontNameBytes] = {};
uint8_t g_bThaiText = 0;

int g_nServerVersion = 0;
