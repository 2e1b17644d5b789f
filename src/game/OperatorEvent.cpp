/*
 * Holds the single operator-event count that the whole program shares.
 */
#include "game/OperatorEvent.h"

int g_nOperatorEvent = 0;
