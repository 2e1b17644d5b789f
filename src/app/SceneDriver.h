#pragma once
// The scene index and phase, and the per-step scene driver.
#include <atomic>
#include <cstdint>

#include "scenes/CMyChapter.h"  // the scene table, index and phase

extern int g_nLoadFade;
extern int g_nLoadFadeTick;
extern int g_nNextTheme, g_nNextStage, g_nNextX, g_nNextY;
extern std::atomic<bool> g_bAutoRelogin;
extern std::atomic<uint8_t> g_nReloginStep;
extern std::atomic<bool> g_bReloginServerSent;

void ChangeScene();
void RunScenePhase();
void RequestStageReturn();
// The scene of the current index, or null.
CMyChapter* CurrentScene();
