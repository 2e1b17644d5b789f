// TODO(protocol): replaced by the field-server handlers of the guild war.
#include "protocol/WarStatePending.h"

int g_nWarState = 0;
int g_nWarGuildA = 0;
int g_nWarGuildB = 0;
int g_nMyTeamId = -1;
int g_nWarModeGuildA = -1;
int g_nWarModeGuildB = -1;
