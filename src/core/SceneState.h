#pragma once
// State of the scene driver that the scenes and the server connections read and write: the
// loading fade, the alpha of the whole screen, the theme and stage to enter next and the
// automatic relogin. The driver itself is the shell's.
#include <atomic>
#include <cstdint>

extern int g_nLoadFade;
extern int g_nLoadFadeTick;
extern int g_nScreenAlpha;
// The map the next stage change enters; a theme of kNoNextTheme while no target is named.
extern int g_nNextTheme, g_nNextStage, g_nNextX, g_nNextY;
constexpr int kNoNextTheme = -1;
extern std::atomic<bool> g_bAutoRelogin;
extern std::atomic<uint8_t> g_nReloginStep;
extern std::atomic<bool> g_bReloginServerSent;
