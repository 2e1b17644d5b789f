// TODO(stage): the relogin's server selection; the least behaviour until the relogin is built:
// the call is noted and nothing else happens.
#include "core/SceneState.h"
#include "stage/MyStage.h"

void MyStage::SendReloginServerSelect() { g_bReloginServerSent = true; }
