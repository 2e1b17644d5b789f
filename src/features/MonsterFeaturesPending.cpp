// TODO(features): replaced by the FateWar and the league.
#include "features/MonsterFeaturesPending.h"

