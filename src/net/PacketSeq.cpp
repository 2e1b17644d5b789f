/*
 * Defines the request counter, constant-initialised before any dynamic initialiser runs.
 */
#include "net/PacketSeq.h"

constinit uint32_t g_PacketSeq = 1;
