// TODO(scenes): replaced by the character-select scene's channel-state sprite.
#include "scenes/ListControlScenesPending.h"

jSprite* g_pChannelStateSprite = nullptr;
int g_nChannelNumber = 0;
