#pragma once
// Loading of the base interface sprites the engine start needs before anything is drawn.
#include "media/device/BaseSpriteSet.h"

// False as soon as one of them cannot be loaded.
bool LoadBaseSprites();
void ReleaseBaseSprites();
