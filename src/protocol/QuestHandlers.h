#pragma once
// The field messages of the local player's quests: the quest list (121), a quest's update
// (128), the quest item window (634) and a player's whereabouts (700).
struct PKT_QUEST_LIST;
struct PKT_QUEST_UPDATE;
struct PKT_QUEST_634;
struct PKT_SC_700;

void OnQuestList(const PKT_QUEST_LIST& r);
void OnQuestUpdate(const PKT_QUEST_UPDATE& r);
void OnQuestItemWindow(const PKT_QUEST_634& r);
void OnPlayerLocation(const PKT_SC_700& r);
