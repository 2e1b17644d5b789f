// TODO(features): replaced by the FateWar.
#include "features/MonsterFeaturesPending.h"

