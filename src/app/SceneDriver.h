#pragma once
// The per-step scene driver. The state that the scenes and connections share with it (the
// loading fade, the next stage, the relogin) lives in core/SceneState.h.
#include "core/SceneState.h"
#include "scenes/CMyChapter.h"  // the scene table, index and phase

void ChangeScene();
void RunScenePhase();
void RequestStageReturn();
// The scene of the current index, or null.
CMyChapter* CurrentScene();
