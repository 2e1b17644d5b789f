// The running timed quest of the item quests: started when one is accepted, ended when it is
// given up or completed.
#include "game/MyInfoState.h"
#include "ui/events/LeavingSequences.h"

void MyInfoState::StartTimedQuest(int32_t limit) {
    SetPendingQuestDelay(limit);
    g_nTimedQuestActive = 1;
}

void MyInfoState::ClearTimedQuest() {
    ClearPendingQuest();
    g_nTimedQuestActive = 0;
    g_nTimedQuestId = -1;
}
