// TODO(protocol): replaced by the field handlers.
#include "protocol/GuiProtocolPending.h"

bool g_bMapModeNoHover = false;
