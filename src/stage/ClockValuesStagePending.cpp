// TODO(stage): replaced by the in-game scene's own members.
#include "stage/ClockValuesStagePending.h"

int32_t g_nExpRatePending = 100;
jObject_Player* g_pPreviewPlayer2 = nullptr;
