/*
 * Defines the one shared sprite object that the header declares extern.
 */
#include "media/FillSprite.h"

#include "media/device/jSprite.h"

jSprite g_sprFill;
