/*
 * Defines the shared grid state and a permissive pair check.
 */
#include "game/InvenGridStatePending.h"

InvenGridStatePending g_InvenGridStatePending;

bool IsEquipableByJobPending(int32_t, int32_t) { return true; }
