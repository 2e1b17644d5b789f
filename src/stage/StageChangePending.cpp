// TODO(stage): the countdown clocks and the relogin's server selection; the least behaviour
// until the event boards and the relogin are built: each call is counted and nothing else
// happens.
#include "core/SceneState.h"
#include "stage/MyStage.h"

void MyStage::SendReloginServerSelect() { g_bReloginServerSent = true; }

std::atomic<int> g_nCountdownTicks{0};
void TickCountdown() { ++g_nCountdownTicks; }
