// TODO(scenes): replaced by the loading scene.
#include "scenes/ScenesPending.h"

bool IsOverlayObjectPending() { return false; }
