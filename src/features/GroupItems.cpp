/*
 * Defines the six shared entries, which start unowned with page and index -1.
 */
#include "features/GroupItems.h"

GroupItemEntry g_aGroupItem[kGroupItems];
