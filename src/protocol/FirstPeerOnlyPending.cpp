// TODO(protocol): replaced by the field dispatcher's one-peer flag.
#include "protocol/FirstPeerOnlyPending.h"

bool g_bFirstPeerOnlyPending = false;
