#pragma once
// TODO(game): the read flags of the quest window's first category and the count of quests not
// read yet, until the player state's quest code keeps them.
#include <cstdint>
#include <map>

extern std::map<int32_t, uint8_t> g_QuestReadFlags;
extern int32_t g_nUnreadQuestCount;
