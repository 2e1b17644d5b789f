#pragma once
// What the quest trees read from subsystems that are not built yet; each group is marked with
// the folder that builds it.
#include <cstdint>
#include <string>
#include <vector>

class CGUIDialog;

// TODO(stage): the stage's route guide.
struct RouteGuidePending {
    std::u16string strTarget;
    uint8_t byFlag = 0;
    int32_t nTheme = 0, nStage = 0;
    bool bActive = false;
    int32_t nStarts = 0;        // StartRouteGuide calls
    int32_t nGuideMode = 0;     // the last GuideToQuest / GuideToQuestListWindow call
    int32_t nGuideQuest = 0;
    int32_t nGuideWindow = 0;   // 16000 or 15335
};
extern RouteGuidePending g_RouteGuidePending;
void StartRouteGuidePending();
void GuideToQuestPending(int mode, int questId);
void GuideToQuestListWindowPending(int mode, int questId);
// TODO(features): the world map's entries: the theme and stage of the world-map entry named `place` (ignoring case); false when none.
bool FindWorldMapPlacePending(const std::u16string& place, int& theme, int& stage);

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
