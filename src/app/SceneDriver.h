#pragma once
// The per-step scene driver. The state that the scenes and connections share with it (the
// loading fade, the next stage, the relogin) lives in core/SceneState.h.
#include "core/SceneState.h"
#include "scenes/CMyChapter.h"  // the scene table, index and phase

void ChangeScene();
void RunScenePhase();
// The requests the main thread sends once their wait is over (the character-select login of a
// creation or a channel move, the stage-entry request after the arrival notices): every step,
// whatever the phase, because the reply that moves the scene on answers them.
void SendDueSceneRequests();
void RequestStageReturn();
// The scene of the current index, or null.
CMyChapter* CurrentScene();
