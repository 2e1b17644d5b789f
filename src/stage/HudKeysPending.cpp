// The stand-in values of HudKeysPending.h, as the client starts.
#include "stage/HudKeysPending.h"


uint8_t g_abLeaguePanelFlag[2] = {};
int g_nMyGroupValue = 0;
uint8_t g_bDialog71624Refresh = 0;
RewardChoicePending g_RewardChoiceA{37703}, g_RewardChoiceB{37570};
int g_nDialog71300Shows = 0, g_anDialog71300Args[2] = {};
