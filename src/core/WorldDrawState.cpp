/*
 * Defines the two shared drawing values, starting at 0 and false.
 */
#include "core/WorldDrawState.h"

uint16_t g_wProgressCount = 0;
bool g_bTraGrEventFlag = false;
