// TODO(stage): replaced by the stage's item-effect bar.
#include "stage/ItemEffectBarPending.h"

int g_nItemEffectBarX = 0, g_nItemEffectBarY = 0;
