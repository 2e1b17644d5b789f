// The feature state the keyboard's entry checks read.
#include "stage/MyStageKeysPending.h"

uint8_t g_abPendingState[4] = {};
int g_nUiLockMode = 0;
