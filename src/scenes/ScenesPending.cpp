// TODO(scenes): replaced by the loading scene.
#include "scenes/ScenesPending.h"

MyResource g_MyResource;
int g_bResourcesLoaded = 0;

void DeleteLoadingSceneHolders() {}
bool IsOverlayObjectPending() { return false; }
