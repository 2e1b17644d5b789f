// TODO(features): replaced by the FateWar and chaos-war features.
#include "features/WorldDrawFeaturesPending.h"

void ResetWorldDrawFeatures() {
    g_FateWar.Reset();
}
