// The stand-in values of HudKeysPending.h, as the client starts.
#include "stage/HudKeysPending.h"


RewardChoicePending g_RewardChoiceA{37703}, g_RewardChoiceB{37570};
int g_nDialog71300Shows = 0, g_anDialog71300Args[2] = {};
