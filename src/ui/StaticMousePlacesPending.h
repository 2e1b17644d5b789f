#pragma once
// TODO(stage): the stage's marked places of the quest windows, its place-selection mode and its
// show operations, kept here until the stage keeps them.
#include <cstdint>
#include <vector>

#include "platform/WinRect.h"

struct StagePlaceMark {
    RECT rc{0, 0, 0, 0};  // screen rectangle of the mark
    bool bChosen = false;
    int32_t nPlace = 0;  // the place record the mark shows
};

struct StagePlacesPending {
    std::vector<StagePlaceMark> marks;
    bool bSelectMode = false;
    // The chosen quest target (-1 none) and what the show operations last asked for.
    int32_t nChosenTarget = -1;
    int32_t nShowMode = 0, nShownPlace = 0, nShownTarget = 0;
    int32_t nSelectionClears = 0;
    void Reset() { *this = StagePlacesPending(); }
};
extern StagePlacesPending g_StagePlacesPending;

// The stage shows a place record, or a quest target, in the given mode.
void StageShowPlacePending(int mode, int32_t place);
void StageShowQuestTargetPending(int mode, int32_t target);
// The place-selection mode switched off and the stage's selection cleared.
void StageEndPlaceSelectionPending();
