// TODO(app): replaced by the nation set-up and the options.
#include "app/FontSlotsPending.h"

char g_szFontFile[10][64];
char g_szGdiFace[10][64];
int32_t g_nGdiFontHeight[10] = {10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
uint8_t g_bGdiFonts = 0;
uint8_t g_nFontCharSet = 129;

