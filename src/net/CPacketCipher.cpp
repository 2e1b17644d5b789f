#include "net/CPacketCipher.h"

uint32_t g_StartupKeyB[2] = {0x5A3C96E1u, 0x1F7B2D48u};
CPacketCipher g_FieldCipher;
CPacketCipher g_MessengerCipher;
