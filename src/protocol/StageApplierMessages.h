#pragma once
// The field messages whose whole record goes to a stage applier: the hold state (691), the
// appearance change's result (595), the wedding preview (650), the VLKeeper state (547), the
// server's announcements (736, kind and group) and the player marks (930).
struct PKT_SC_691;
struct PKT_SC_595;
struct PKT_WEDDING_650;
struct PKT_SC_547;
struct PKT_SC_736;
struct PKT_SC_930;
struct PKT_MSG_588;
struct PKT_QUEST_KILL_COUNT;

void OnHoldStateMessage(const PKT_SC_691& record);
void OnAvatarChangeResultMessage(const PKT_SC_595& record);
void OnWeddingPreviewMessage(const PKT_WEDDING_650& record);
void OnVLKeeperStateMessage(const PKT_SC_547& record);
void OnServerNoticeMessage(const PKT_SC_736& record);
void OnPlayerMarkMessage(const PKT_SC_930& record);
// The grouped item list (588), kept whole.
void OnItemGroupListMessage(const PKT_MSG_588& record);
// The kill progress of the quests toward a monster kind (704).
void OnQuestKillCountMessage(const PKT_QUEST_KILL_COUNT& record);
