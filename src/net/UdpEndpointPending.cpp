/*
 * Gives the two endpoint globals their start values: an all-zero address text and port 8000.
 */
#include "net/UdpEndpointPending.h"

char g_szMyPublicIP[kPeerAddressBytes] = {};
uint16_t g_nUdpPort = 8000;
