/*
 * Defines the one shared record, with nothing waiting and no option chosen.
 */
#include "ui/NpcServiceRequests.h"

NpcServiceRequests g_NpcServicePending;
