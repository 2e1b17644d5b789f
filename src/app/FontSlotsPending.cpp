// TODO(app): replaced by the nation set-up and the options.
#include "app/FontSlotsPending.h"

char g_szFontFile[10][64];
char g_szGdiFace[10][64];
int32_t g_nGdiFontHeight[10] = {10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
uint8_t g_bGdiFonts = 0;
uint8_t g_nFontCharSet = 129;

namespace {
int s_screenW = 800, s_screenH = 600;
}

int GetScreenWidth() { return s_screenW; }
int GetScreenHeight() { return s_screenH; }
void SetPendingScreenSize(int w, int h) {
    s_screenW = w;
    s_screenH = h;
}
