#pragma once
// TODO(features): the event and war windows, the tutorial and the quiz
// map test that the local player reads; the feature windows replace these.
#include <cstdint>

#include "features/FeatureCallsPending.h"

struct CTraGrEvent {
    // The event's field messages, passed as received (recorded).
    VD_FEATURE_CALL(CTraGrEvent, SetState)
    VD_FEATURE_CALL(CTraGrEvent, OnJoinResult)
    VD_FEATURE_CALL(CTraGrEvent, ApplyItemTimer)
    VD_FEATURE_CALL(CTraGrEvent, StartTimer)
    VD_FEATURE_CALL(CTraGrEvent, SetValue)
    VD_FEATURE_CALL(CTraGrEvent, SetFlag)
    VD_FEATURE_CALL(CTraGrEvent, ShowStatus)
    int nState = 0;
    uint8_t bBlocking = 0;
    int GetState() const { return nState; }
    // The gold store 71900 and the result 71914, appended to the GUI manager's list
    // (FeatureDialogsPending.cpp); then the dialogs count as built.
    void BuildDialogs();
    uint8_t bDialogsBuilt = 0;
};
extern CTraGrEvent* g_pTraGrEvent;

struct CTutorialPending {
    uint8_t bHold = 0;
    // Set once the tutorial's selling step was done (a sale went to the shop).
    uint8_t bSellingStepDone = 0;
    // Set once its buying step was done (an answer of the shop's quantity box).
    uint8_t bBuyingStepDone = 0;
};
extern CTutorialPending* g_pTutorial;

// War and event states (1 running).
extern int g_nFateWarState;

bool IsTraGrGameMap();     // theme 106, stages 3-11
bool IsQuizMapPending();   // theme 100, stage 40 (COXQuiz::IsQuizMap)
