// TODO(features): replaced by the feature windows.
#include "features/MyPlayerFeaturesPending.h"

#include "core/MapNumbers.h"

bool IsQuizMapPending() { return g_nTheme == 100 && g_nStage == 40; }
