// TODO(features): replaced by the TraGr, FateWar and chaos-war features.
#include "features/WorldDrawFeaturesPending.h"

bool g_bTraGrEventExists = false;
int g_nTraGrState = 0;

bool IsTraGrMap(int theme, int) { return theme == 106; }

void ResetWorldDrawFeatures() {
    g_bTraGrEventExists = false;
    g_nTraGrState = 0;
    g_FateWar = CFateWar{};
}
