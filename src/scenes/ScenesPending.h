#pragma once
// TODO(scenes): the loading scene replaces what is left here.
#include "scenes/CMyChapter.h"
#include "scenes/MyCharSelect.h"
#include "scenes/MyIntro.h"
#include "scenes/MyLogin.h"
#include "scenes/MyResource.h"

// TODO(scenes): whether the loading scene's overlay object exists (button 29001 hides its hint then).
bool IsOverlayObjectPending();
