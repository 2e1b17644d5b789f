// TODO(protocol): replaced by the party table of the party messages.
#include "protocol/PartyIndexPending.h"

int32_t g_anPartyIndex[6] = {};
