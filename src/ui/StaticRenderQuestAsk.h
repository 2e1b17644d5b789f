#pragma once
// The quest windows' questions to the quest script: one integer answer, or false when the call
// failed (the line it feeds is then left out, and the quest is named in the log once).
#include <cstdint>

// `index` above 0 is passed as the second argument (a goal or reward number from 1).
bool AskQuestInt(const char* function, int quest, int index, int& out);
// The same with a 16-bit quest id, which reaches the script sign-extended.
bool AskQuestInt16(const char* function, int16_t quest, int index, int& out);
