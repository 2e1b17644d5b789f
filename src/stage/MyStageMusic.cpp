// The stage music: one file a map, chosen by theme and stage; two world events override it.
#include "stage/MyStage.h"

void MyStage::PlayStageBGM(int, int) { ++m_nBgmCalls; }
void MyStage::PlayWarMusic() {}
void MyStage::PlayCastleWarMusic() {}
