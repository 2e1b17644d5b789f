#include "game/InvenGridStatePending.h"

InvenGridStatePending g_InvenGridStatePending;
