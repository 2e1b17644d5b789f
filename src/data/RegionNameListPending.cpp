/*
 * Defines the global list with its default count of -1.
 */
#include "data/RegionNameListPending.h"

RegionNameList g_RegionNameList;
