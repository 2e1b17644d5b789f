// TODO(protocol): replaced by the messenger's team battle state.
#include "protocol/TeamBattleProtocolPending.h"

int16_t g_asBattlingTeams[2] = {0, 0};
