/*
 * Holds the one shared selection list, which starts with no entries and no delay.
 */
#include "stage/SelectionListPending.h"

SelectionListPending g_SelectionListPending;
