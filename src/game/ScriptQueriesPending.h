#pragma once
#include <cstdint>
// What the script queries read of subsystems that are not built yet; each group is marked with
// the folder that builds it. Every value starts as the client starts.

// TODO(protocol): set by field-server messages and by the channel server's login answer.
extern int g_nBloodRoomState;
extern int g_nFactionOnOff;
extern unsigned char g_bPcRoomUser;

