/*
 * Defines the two messenger group values, both zero at start.
 */
#include "protocol/EntryProtocolPending.h"

int g_anMessengerGroupValue[2] = {};
