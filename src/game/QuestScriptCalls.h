#pragma once
// The quest scripts' functions that the quest progress, the quest buttons and the quest windows
// ask by name, with the quest id first and one answer; a failed or missing call answers 0, an
// empty text or an empty list.
#include <string>
#include <vector>

int QuestScriptAskInt(const char* function, int questId);
int QuestScriptAskInt(const char* function, int questId, int index);
std::u16string QuestScriptAskText(const char* function, int questId);
std::vector<std::u16string> QuestScriptAskList(const char* function, int questId);
