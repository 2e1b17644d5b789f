// TODO(features): replaced by the feature windows.
#include "features/MyPlayerFeaturesPending.h"

int g_nFateWarState = 0;
