// TODO(stage): replaced by the stage's members.
#include "stage/FieldStagePending.h"

uint8_t g_bStageHoldPending = 0;
uint8_t g_byStageModeAPending = 0, g_byStageModeBPending = 0, g_byStageCostModePending = 0;
uint16_t g_wStageStartWordPending = 0;
int g_nStageStartIntPending = 0;
