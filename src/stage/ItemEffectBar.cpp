/*
 * Defines the item-effect bar's anchor point, starting at 0, 0.
 */
#include "stage/ItemEffectBar.h"

int g_nItemEffectBarX = 0, g_nItemEffectBarY = 0;
