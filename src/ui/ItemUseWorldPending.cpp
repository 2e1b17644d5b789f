// TODO(features): replaced by the map events, the stage and the local player object.
#include "ui/ItemUseWorldPending.h"

ItemUseWorldPending g_ItemUseWorldPending;

uint8_t g_bSecondStorage = 0;
_ITEM_INFO g_aSecondStorage[4][40];
