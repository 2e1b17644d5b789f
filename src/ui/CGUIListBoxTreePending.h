#pragma once
// What the quest trees read from subsystems that are not built yet; each group is marked with
// the folder that builds it.
#include <cstdint>
#include <string>
#include <vector>

class CGUIDialog;

// TODO(features): the three-slot timed panel of the event windows.
extern bool g_bThreeSlotPanelOpen;
void DrawThreeSlotPanelPending();

// TODO(protocol): the letter quest in progress that field-server messages set.
struct LetterQuestProgressPending {
    int32_t nQuestId = 0;
    int32_t nState = 0;  // 1 running, 2 goal met
    int32_t nCount = 0;
};
extern LetterQuestProgressPending g_LetterQuestProgress;
// The letter quest last shown in the quest list window.
extern int32_t g_nShownLetterQuest;
