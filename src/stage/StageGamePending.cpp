// TODO(game): the account's internet-cafe type, until the local player state keeps it.
#include "stage/MyStage.h"

uint8_t g_byMyPcBangType = 0;
