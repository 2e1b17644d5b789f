// TODO(features): replaced by the feature windows.
#include "features/FeaturesPending.h"

#include "features/CTraGrEvent.h"
#include "features/CWedding.h"
#include "features/MonsterDictionary.h"
#include "features/vlkeeper/CVLKeeper.h"

// Each of the three features has its own delete function, so a new panel needs its call added
// here.
void DeleteFeaturePanels() {
    DeleteTraGrEvent();
    DeleteWedding();
    DeleteVLKeeper();
}
void ReleaseCollections() {}
// Only the dictionary's contents go; the object is a global and stays.
void ReleaseGlobalDialogs() { g_MonsterDictionary.Clear(); }
