// TODO(stage), TODO(features): stand-ins of the quest progress's calls into the stage and the
// world features.
#include "game/QuestStagePending.h"

QuestStageCallsPending g_QuestStagePending;
QuestFeatureCallsPending g_QuestFeaturePending;

void ShowHintPending(int hint) {
    g_QuestStagePending.nHint = hint;
    g_QuestStagePending.hints.push_back(hint);
}
void StartQuestTriggerPending(int questId, int state, int kind) {
    if (kind == 0) g_QuestStagePending.triggers.emplace_back(questId, state);
}
