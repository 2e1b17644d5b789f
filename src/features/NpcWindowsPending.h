#pragma once
// TODO(features): the feature windows the NPC dialog's buttons open before their own code
// exists: the yut board rules, the anniversary trade shop and the league ranking window are
// counted; the pet mini-game's state is the least its exit answer reads.
#include <cstdint>

struct NpcWindowsPending {
    int nYutRules = 0;
    int nAnniversaryShop = 0;
    int nLeagueRanking = 0;
};
extern NpcWindowsPending g_NpcWindowsPending;
void OpenYutRulesWindow();
void OpenAnniversaryTradeShop();
void OpenLeagueRankingWindow();

// The pet mini-game: whether it runs and its phase (1 while a round is played).
struct PetMiniGamePending {
    bool bRunning = false;
    int32_t nPhase = 0;
};
extern PetMiniGamePending g_PetMiniGamePending;
