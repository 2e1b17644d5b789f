// TODO(stage): replaced by the in-game stage.
#include "stage/StagePending.h"

#include "core/SceneState.h"

MyStage g_MyStage;

void MyStage::SendReloginServerSelect() { g_bReloginServerSent = true; }
void MyStage::PlayStageBGM(int, int) { ++m_nBgmCalls; }


// Atomic because the connect thread advances it while other threads may read it.
std::atomic<int> g_nCountdownTicks{0};
void TickCountdown() { ++g_nCountdownTicks; }
