// TODO(stage): the stage change, the stage music, the countdown clocks and the relogin's server
// selection; the least behaviour until the stage change and the relogin are built: each call is
// counted (the stage changes kept, the last four) and nothing else happens.
#include "core/SceneState.h"
#include "stage/MyStage.h"

void MyStage::SendReloginServerSelect() { g_bReloginServerSent = true; }
void MyStage::PlayStageBGM(int, int) { ++m_nBgmCalls; }

void MyStage::ChangeStage(int theme, int stage, int x, int y) {
    m_aStageChanges[m_nStageChanges % 4] = {theme, stage, x, y};
    ++m_nStageChanges;
}
