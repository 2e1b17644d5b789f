// TODO(features): replaced by the event and mini-game features.
#include "features/MyPlayerMotionFeaturesPending.h"

WhisperOfMonsterPending g_WhisperOfMonster;
bool CTeamMatch::s_bMatchMap = false;
CTeamMatch g_TeamMatch;
int g_nYutGameState = 0;
uint8_t g_bYutGame = 0;
