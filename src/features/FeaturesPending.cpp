// TODO(features): replaced by the feature windows.
#include "features/FeaturesPending.h"

#include "features/CTraGrEvent.h"
#include "features/MonsterDictionary.h"

CMiniGame g_MiniGame;
CYutNori g_YutNori;

void LoadFateWarSprites() {}
void LoadDuelSprites() {}
void DeleteFeaturePanels() { DeleteTraGrEvent(); }
void ReleaseCollections() {}
void ReleaseGlobalDialogs() { g_MonsterDictionary.Clear(); }
void ReleaseYutBoard() {}

