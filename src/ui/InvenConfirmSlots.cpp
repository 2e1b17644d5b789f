/*
 * Gives the shared slot indices their storage, each starting empty.
 */
#include "ui/InvenConfirmSlots.h"

int32_t g_anInvenConfirmSlot[3] = {-1, -1, -1};
