// TODO(protocol): least forms of the panel's field-server inputs.
#include "protocol/MinimapProtocolPending.h"

bool g_bFieldFlag = false;
