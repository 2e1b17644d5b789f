/*
 * Defines the storage and name board values with their starting state.
 */
#include "ui/StaticRenderState.h"

int64_t g_nSecondStorageMoney = 0;
int32_t g_anStorageTabExpiry[4] = {-1, 0, 0, 0};
NameBoard g_NameBoard = {};
