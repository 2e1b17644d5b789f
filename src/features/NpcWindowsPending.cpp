// TODO(features): replaced by the feature windows themselves.
#include "features/NpcWindowsPending.h"

NpcWindowsPending g_NpcWindowsPending;

void OpenAnniversaryTradeShop() { ++g_NpcWindowsPending.nAnniversaryShop; }
void OpenLeagueRankingWindow() { ++g_NpcWindowsPending.nLeagueRanking; }
