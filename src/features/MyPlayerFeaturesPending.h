#pragma once
// TODO(features): the event and war windows, the tutorial and the quiz
// map test that the local player reads; the feature windows replace these.
#include <cstdint>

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

bool IsQuizMapPending();   // theme 100, stage 40 (COXQuiz::IsQuizMap)
