// TODO(ui): replaced by the NPC quest conversation.
#include "ui/events/NpcQuestButtonsPending.h"

int32_t g_nNpcQuestButtonPending = -1;

void OnNpcQuestButton(int questId, CGUIControl*&) { g_nNpcQuestButtonPending = questId; }
