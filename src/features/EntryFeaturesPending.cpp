/*
 * Holds the event's state number, which starts at 0, and the floor flag, which starts false.
 */
#include "features/EntryFeaturesPending.h"

int g_nVuvovudiState = 0;
bool g_bOnVuvovudiFloor = false;
