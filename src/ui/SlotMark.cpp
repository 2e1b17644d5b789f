/*
 * Defines the marked item id, which starts at 0.
 */
#include "ui/SlotMark.h"

int32_t g_nSlotMarkedItemId = 0;
