// The read flags stay until the player state's quest code keeps them.
#include "ui/QuestWindowsPending.h"

std::map<int32_t, uint8_t> g_QuestReadFlags;
int32_t g_nUnreadQuestCount = 0;
