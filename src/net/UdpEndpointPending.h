#pragma once
// TODO(net): the UDP client owns the local endpoint; the peer table reads these until it lands.
#include <cstdint>

#include "net/CUserData.h"

// The public address text the field server reported for us, and our bound UDP port (host order).
extern char g_szMyPublicIP[kPeerAddressBytes];
extern uint16_t g_nUdpPort;
