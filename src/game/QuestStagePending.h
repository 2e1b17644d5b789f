#pragma once
// What the quest progress asks of subsystems that are not built yet; each group is marked with
// the folder that builds it. Until then each call is only kept, so that the quest rules that
// make them can be seen.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// TODO(stage): MyStage::ShowHint and StartQuestTrigger.
struct QuestStageCallsPending {
    int nHint = 0;                                  // the last hint shown, 0 for none
    std::vector<int> hints;                         // every hint shown, in order
    std::vector<std::pair<int, int>> triggers;      // (quest id, state) started with kind 0
};
extern QuestStageCallsPending g_QuestStagePending;
void ShowHintPending(int hint);
void StartQuestTriggerPending(int questId, int state, int kind);

// TODO(features): the window of quest 1518 with its feature flag.
struct QuestFeatureCallsPending {
    bool bQuest1518Shown = false;
    uint8_t byQuest1518Flag = 0;
};
extern QuestFeatureCallsPending g_QuestFeaturePending;
