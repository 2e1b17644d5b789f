/*
 * Answers size questions from a fixed table of resolutions. The getters for the running size look
 * at the globals on each call, so a changed index or desktop state shows at once.
 */
#include "core/ScreenSize.h"

int g_nResolution = 0;
int g_nResolutionIndex = 0, g_nResolutionCount = 0;
bool g_bFullDesktop = false;

namespace {
struct Resolution {
    int w, h;
};
constexpr Resolution kResolutions[5] = {{1024, 768}, {1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}};

// An index outside the table reads the first row rather than memory beyond it.
const Resolution& Current() {
    return (g_nResolution >= 0 && g_nResolution < 5) ? kResolutions[g_nResolution] : kResolutions[0];
}
}  // namespace

int GetScreenWidth() { return Current().w; }
// With the full desktop on, 1920x1080 reports a height of 1056.
int GetScreenHeight() { return Current().h - (g_bFullDesktop ? 24 : 0); }
int GetBaseScreenWidth() { return 1024; }
int GetBaseScreenHeight() { return 768; }
// Half the width beyond the base: 1366 gives 171, 1024 gives 0.
int GetScreenOffsetX() { return static_cast<int>((GetScreenWidth() - 1024) * 0.5); }
int GetResolutionWidth() { return Current().w; }
int GetResolutionHeight() { return Current().h; }

// Refuses a bad index, where Current falls back to the first row.
bool GetResolutionSize(int index, int* width, int* height) {
    if (index < 0 || index >= 5 || !width || !height) return false;
    *width = kResolutions[index].w;
    *height = kResolutions[index].h;
    return true;
}
