/*
 * Gives the scene driver's shared state its starting values: full screen alpha, no relogin under
 * way.
 */
#include "core/SceneState.h"

int g_nLoadFade = 0;
int g_nLoadFadeTick = 0;
int g_nScreenAlpha = 255;
int g_nNextTheme = kNoNextTheme, g_nNextStage = -1, g_nNextX = 0, g_nNextY = 0;
std::atomic<bool> g_bAutoRelogin{false};
std::atomic<uint8_t> g_nReloginStep{0};
std::atomic<bool> g_bReloginServerSent{false};
