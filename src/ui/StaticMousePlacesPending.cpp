// TODO(stage): replaced by the stage's own marked places and show operations.
#include "ui/StaticMousePlacesPending.h"

StagePlacesPending g_StagePlacesPending;

void StageShowPlacePending(int mode, int32_t place) {
    g_StagePlacesPending.nShowMode = mode;
    g_StagePlacesPending.nShownPlace = place;
}

void StageShowQuestTargetPending(int mode, int32_t target) {
    g_StagePlacesPending.nShowMode = mode;
    g_StagePlacesPending.nShownTarget = target;
}

void StageEndPlaceSelectionPending() {
    g_StagePlacesPending.bSelectMode = false;
    ++g_StagePlacesPending.nSelectionClears;
}
