// TODO(protocol): replaced by the field-server handler that sets the battle team.
#include "protocol/TeamStatePending.h"

int g_nMyTeamId = -1;
