// TODO(protocol), TODO(features): stand-ins of the values the script queries read.
#include "game/ScriptQueriesPending.h"

int g_nBloodRoomState = 0;
int g_nFactionOnOff = 0;
unsigned char g_bPcRoomUser = 0;
