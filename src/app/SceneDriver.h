#pragma once
// The scene index and phase, and the per-step scene driver.
#include <atomic>
#include <cstdint>

class CMyChapter;

constexpr int kSceneCount = 7;
extern CMyChapter* g_apScene[kSceneCount];
// Written by the connect thread too, so they are atomic.
extern std::atomic<int> g_nScene;
extern std::atomic<int> g_nScenePhase;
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
