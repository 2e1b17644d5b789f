/*
 * Defines the table's six entries, each starting with owner 0, which means unowned.
 */
#include "features/GroupItemPending.h"

GroupItemEntry g_aGroupItem[kGroupItems];
