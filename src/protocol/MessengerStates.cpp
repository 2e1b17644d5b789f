/*
 * Defines the messenger's state globals, which all start at zero.
 */
#include "protocol/MessengerStates.h"

int g_nTeamBattleState = 0;
int16_t g_asBattlingTeams[2] = {0, 0};
int g_anMessengerGroupValue[2] = {};
