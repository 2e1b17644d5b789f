// TODO(stage): replaced by the in-game stage.
#include "stage/StagePending.h"

#include "app/SceneDriver.h"

MyStage g_MyStage;

void MyStage::SendReloginServerSelect() { g_bReloginServerSent = true; }

bool g_bNoRotateDraw = false;
