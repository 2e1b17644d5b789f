#pragma once
// TODO(scenes): the loading scene replaces what is left here.
#include "scenes/CMyChapter.h"
#include "scenes/MyCharSelect.h"
#include "scenes/MyIntro.h"
#include "scenes/MyLogin.h"

class MyResource : public CMyChapter {};
extern MyResource g_MyResource;
// Above 0 once the shared resources are loaded: the stage is entered without the loading scene.
extern int g_bResourcesLoaded;

// The four sprite holders and the motion holder that the loading scene fills.
void DeleteLoadingSceneHolders();
// TODO(scenes): whether the loading scene's overlay object exists (button 29001 hides its hint then).
bool IsOverlayObjectPending();
