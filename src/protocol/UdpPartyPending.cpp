// TODO(protocol): replaced by the field dispatcher's party list.
#include "protocol/UdpPartyPending.h"

PartyMemberPending g_PartyMembersPending[kPartyMembersPending];
bool g_bFirstPeerOnlyPending = false;
