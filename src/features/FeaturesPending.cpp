// TODO(features): replaced by the feature windows.
#include "features/FeaturesPending.h"

#include "features/CTraGrEvent.h"
#include "features/CWedding.h"
#include "features/MonsterDictionary.h"

void DeleteFeaturePanels() {
    DeleteTraGrEvent();
    DeleteWedding();
}
void ReleaseCollections() {}
void ReleaseGlobalDialogs() { g_MonsterDictionary.Clear(); }
