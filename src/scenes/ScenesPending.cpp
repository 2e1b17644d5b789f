// TODO(scenes): replaced by the scene framework.
#include "scenes/ScenesPending.h"

MyIntro g_MyIntro;
MyLogin g_MyLogin;
MyCharSelect g_MyCharSelect;
MyResource g_MyResource;

CGUIDialog* GetLoginDialog() { return nullptr; }
CGUIDialog* GetCharCreateDialog() { return nullptr; }
void DeleteLoadingSceneHolders() {}
bool IsOverlayObjectPending() { return false; }
