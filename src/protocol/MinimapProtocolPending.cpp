// TODO(protocol): least forms of the panel's field-server inputs.
#include "protocol/MinimapProtocolPending.h"

bool g_bFieldFlag = false;
bool g_bGuildWar = false;
int32_t g_nWarGuildIds[2] = {0, 0};
