// TODO(features): replaced by the feature windows.
#include "features/FeaturesPending.h"

#include "features/CTraGrEvent.h"
#include "features/CWedding.h"

CMiniGame g_MiniGame;
CYutNori g_YutNori;

void LoadFateWarSprites() {}
void LoadDuelSprites() {}
void DeleteFeaturePanels() {
    DeleteTraGrEvent();
    DeleteWedding();
}
void ReleaseCollections() {}
void ReleaseGlobalDialogs() {}
void ReleaseYutBoard() {}

