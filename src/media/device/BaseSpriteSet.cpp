/*
 * Defines the shared base sprites, with the pointers null until set.
 */
#include "media/device/BaseSpriteSet.h"

#include "media/device/jSprite.h"

jSprite g_sprWhite;
jSprite g_sprTooltipPiece;
jSprite* g_pOpeningImg = nullptr;
jSprite* g_apSlider[2] = {nullptr, nullptr};
jSprite* g_pWhiteSprite = nullptr;
