#pragma once
// The start-up's shared pictures that characters are built on: the two base bodies and the
// mouse cursor. Start-up loads them; the game reads them.
#include "media/device/jSprite.h"
#include "media/jMotion.h"

// The mouse-cursor sprite and motion; null when their file could not be loaded.
extern jSprite* g_pCursorSprite;
extern jMotion* g_pCursorMotion;
// The two base bodies the player objects are built on.
extern jSprite g_sprBoyBody, g_sprGirlBody;
extern jMotion g_motBoyBody, g_motGirlBody;
