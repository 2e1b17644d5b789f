// TODO(ui): replaced by the quest windows' code.
#include "ui/QuestWindowsPending.h"

std::map<int32_t, uint8_t> g_QuestReadFlags;
int32_t g_nUnreadQuestCount = 0;
QuestListTabState g_QuestListTabStates[4];

void InsertQuestWindowNode(CGUIListBoxTree*, int, int) {}
void InsertTableQuestNode(CGUIListBoxTree*, int, int) {}
