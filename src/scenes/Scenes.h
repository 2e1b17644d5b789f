#pragma once
// The scenes before the stage, for callers that switch between them.
#include "scenes/CMyChapter.h"
#include "scenes/MyCharSelect.h"
#include "scenes/MyIntro.h"
#include "scenes/MyLogin.h"
#include "scenes/MyResource.h"
