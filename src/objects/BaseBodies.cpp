/*
 * Defines the shared body and cursor pictures; the cursor pointers start null.
 */
#include "objects/BaseBodies.h"

jSprite* g_pCursorSprite = nullptr;
jMotion* g_pCursorMotion = nullptr;
jSprite g_sprBoyBody, g_sprGirlBody;
jMotion g_motBoyBody, g_motGirlBody;
