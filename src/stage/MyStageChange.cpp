// Changing maps: the order of the steps, the failure box and what follows its answer.
#include "stage/MyStage.h"

void MyStage::ChangeStage(int theme, int stage, int x, int y) {
    m_aStageChanges[m_nStageChanges % 4] = {theme, stage, x, y};
    ++m_nStageChanges;
}

void MyStage::ShowStageChangeFailure(int) {}
void MyStage::CheckStageChangeFailure() {}
bool MyStage::ResetForStageChange(int, int) { return true; }
void MyStage::CopyEnvRecord(int, int) {}
bool MyStage::LoadTheme0Stage(int, int, int) { return false; }
bool MyStage::LoadWorldStage(int, int, int, int) { return false; }
void MyStage::ReportStageArrival(int, int, int, int) {}
void MyStage::LayOutStageInterface(int, int) {}
void MyStage::LayOutMinimapPanel(int, int) {}
void MyStage::FinishStageChange(int, int) {}
void MyStage::FailStageChange(int) {}
