// TODO(features): replaced by the FateWar, the league and the divination.
#include "features/MonsterFeaturesPending.h"

CFateWar g_FateWar;
int g_nDivinationState = 0;
