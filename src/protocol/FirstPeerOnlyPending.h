#pragma once
// TODO(protocol): the field dispatcher's one-peer flag, which the UDP client reads through its
// field hooks (ProtocolNetHooks.cpp); the field handlers set it.

// Set by the field dispatcher: on the theme 10 and 15 stages 21-26 a broadcast reaches one peer.
extern bool g_bFirstPeerOnlyPending;
