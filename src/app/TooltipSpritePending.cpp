// TODO(app): replaced by the start-up's base interface sprite holders.
#include "app/TooltipSpritePending.h"

#include "media/device/jSprite.h"

jSprite g_sprTooltipPiece;
