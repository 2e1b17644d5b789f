// TODO(features): replaced by the feature windows themselves.
#include "features/NpcWindowsPending.h"

NpcWindowsPending g_NpcWindowsPending;
PetMiniGamePending g_PetMiniGamePending;

void OpenYutRulesWindow() { ++g_NpcWindowsPending.nYutRules; }
void OpenAnniversaryTradeShop() { ++g_NpcWindowsPending.nAnniversaryShop; }
void OpenLeagueRankingWindow() { ++g_NpcWindowsPending.nLeagueRanking; }
