#pragma once
// The cipher of the field and messenger connections: the shared stream cipher with the
// built-in key words, re-keyed by the connection.
#include <cstdint>

#include "core/CStreamCipher.h"

class CPacketCipher : public CStreamCipher {
public:
    CPacketCipher() = default;
};

// The start-up key pair shared with the servers (a setting; the built-in pair is its default):
// the second key pair of the field and messenger ciphers, applied again at every re-key.
extern uint32_t g_StartupKeyB[2];

extern CPacketCipher g_FieldCipher;
extern CPacketCipher g_MessengerCipher;
