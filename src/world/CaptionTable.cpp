/*
 * Defines the one shared caption table, which starts out empty.
 */
#include "world/CaptionTable.h"

std::vector<CaptionRecord> g_CaptionTable;
