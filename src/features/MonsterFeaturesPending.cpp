// TODO(features): replaced by the FateWar, the league and the divination.
#include "features/MonsterFeaturesPending.h"

int g_nDivinationState = 0;
