// TODO(features): replaced by the feature windows, event set-ups and mini-games.
#include "features/PreloadFeaturesPending.h"

PreloadFeatureCalls g_PreloadFeatureCalls;

void RecreatePreloadFeatures() { ++g_PreloadFeatureCalls.recreate; }
