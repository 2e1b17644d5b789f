#pragma once
// The quest marks above the NPCs: every NPC's script reports the marks of its quests through
// QSTATE, and the mark shown follows the priority 2 > 0 > 1 > -1 among the reports since its
// first. The cache holds one NPC at a time, as the refresh asks the NPCs in turn.
#include <cstdint>

extern int32_t g_nQuestMarkNpc;   // the NPC of the last report, 0 at start and after a quest list
extern int32_t g_nQuestMarkKind;  // the mark chosen for it so far, -1 for none
void ResetQuestMarkCache();
// One quest's mark for an NPC (QSTATE): merges it into the cache and shows the cached mark.
void ReportQuestMark(int32_t npcId, int32_t mark);
// Asks chkQState of every NPC of the map whose dialogue script loads, then of the map's Seance.
void RefreshNpcQuestMarks();
