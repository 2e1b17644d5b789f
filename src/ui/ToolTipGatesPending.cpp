// TODO(game), TODO(app): see the header.
#include "ui/ToolTipGatesPending.h"

// Starts with display mode 0, no choice (-1), and an empty, non-blocking marker list.
int32_t g_nPlayerDisplayMode = 0;
int8_t g_nScreenshotChoice = -1;

bool g_bQuestMarkerBlockPending = false;
QuestMapMarkerPending g_aQuestMapMarkersPending[kQuestMapMarkersPending];
int g_nQuestMapMarkerCountPending = 0;
