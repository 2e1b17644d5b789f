// TODO(features): replaced by the feature windows.
#include "features/MyPlayerFeaturesPending.h"

#include "core/MapNumbers.h"

CTraGrEvent* g_pTraGrEvent = nullptr;
CTutorialPending* g_pTutorial = nullptr;
int g_nFateWarState = 0;

bool IsTraGrGameMap() { return g_nTheme == 106 && g_nStage >= 3 && g_nStage <= 11; }
bool IsQuizMapPending() { return g_nTheme == 100 && g_nStage == 40; }
