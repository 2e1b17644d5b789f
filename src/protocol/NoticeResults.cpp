// The short result messages: each row of the message table calls one of these.
#include "protocol/NoticeResults.h"

int32_t g_nSelectionValue = -1, g_nSelectionState = 0;
