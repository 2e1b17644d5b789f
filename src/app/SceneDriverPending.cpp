// TODO(app): replaced by the scene driver's own definitions.
#include "app/SceneDriverPending.h"

int g_nScene = 0;
int g_nScenePhase = 0;
