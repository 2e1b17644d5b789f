/*
 * Routes clicks in the quest windows to their handlers by control id alone, and refills both
 * windows from the player's current quest data. The quest window's part of the refill reads
 * g_MyInfoState directly, so that state has to be up to date before a refill is called. An id
 * without a case does nothing.
 */
#include "ui/handlers/quests/QuestWindowEvents.h"

#include <vector>

#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/handlers/quests/JournalGroups.h"
#include "ui/handlers/quests/JournalTabs.h"
#include "ui/handlers/quests/QuestComplete.h"
#include "ui/handlers/quests/QuestGiveUp.h"
#include "ui/handlers/quests/QuestTreeFill.h"
#include "ui/handlers/quests/QuestWindowKit.h"
#include "ui/handlers/quests/QuestWindowLevel.h"
#include "ui/events/windows/QuestTree.h"

void OnQuestWindowEvent(int, int controlId, CGUIControl*&) {
    switch (controlId) {
    case 15337: ShowJournalProgressTab(); return;
    case 15338: ShowJournalDoneTab(); return;
    case 15339: ShowJournalAvailableTab(); return;
    case 15340: ShowJournalLetterTab(); return;
    case 15353: GiveUpQuestInJournal(); return;
    case 16001: GiveUpQuestInWindow(); return;
    case 16002: ShowQuestWindowProgressTab(); return;
    case 16003: ShowQuestWindowDoneTab(); return;
    case 16006: ShowAvailableQuests(); return;
    case 16014: OnQuestComplete(); return;
    case 16044: ShowLevelQuestTab(); return;
    case 16052: CompleteLevelQuest(); return;
    default: return;
    }
}

void RefillQuestWindowsAfterList() {
    if (CGUIListBoxTree* journal = questkit::JournalTree()) {
        journal->RemoveAllItems();
        // The groups have to exist before the fill, which hangs the quests under them.
        for (int c = 0; c < CGUIListBoxTree::kCategories; ++c) {
            BuildJournalGroups(c);
            FillJournalCategory(c);
        }
        questkit::RelayoutTree(*journal, true);
    }
    if (CGUIListBoxTree* tree = questkit::QuestWindowTree()) {
        std::vector<int32_t> quests[3];
        // Quests 194-196 are left out only while in progress; in state 2 they are listed like the
        // rest. The state doubles as the vector's index and the category filled below, so
        // quests[0] stays empty.
        for (const auto& [q, data] : g_MyInfoState.m_QuestData)
            if (data.state == 2 || (data.state == 1 && (q < 194 || q > 196))) quests[data.state].push_back(q);
        for (int state : {1, 2}) AddQuestsToQuestWindow(*tree, state, quests[state]);
        // What is on offer depends on the quest states, so category 0 is dropped and built anew
        // instead of being topped up.
        questkit::RemoveCategory(*tree, 0);
        BuildQuestTreeNodes(0);
        FillAvailableQuests();
        questkit::RelayoutTree(*tree, false);
    }
    if (UpdateLevelQuestButtons()) FillLevelQuestDetail();
}

void RefillLevelQuestAfterLevelUp() {
    if (UpdateLevelQuestButtons()) FillLevelQuestDetail();
}
