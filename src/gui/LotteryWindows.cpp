#include "gui/LotteryWindows.h"

// Both flags start false, so neither window counts as up.
LotteryWindows g_Lottery;
