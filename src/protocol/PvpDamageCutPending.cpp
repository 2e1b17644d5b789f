// TODO(protocol): replaced by the field-server handler that sets it.
#include "protocol/PvpDamageCutPending.h"

int g_nPvPDamageCut = 0;
