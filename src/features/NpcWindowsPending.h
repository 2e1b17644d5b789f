#pragma once
// TODO(features): the feature windows the NPC dialog's buttons open before their own code
// exists: the anniversary trade shop and the league ranking window are counted.
#include <cstdint>

struct NpcWindowsPending {
    int nAnniversaryShop = 0;
    int nLeagueRanking = 0;
};
extern NpcWindowsPending g_NpcWindowsPending;
void OpenAnniversaryTradeShop();
void OpenLeagueRankingWindow();

