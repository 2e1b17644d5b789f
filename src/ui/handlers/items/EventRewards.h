#pragma once
// The ranking event window's opening and its reward side: the point rewards and the ranking
// rewards of the ranking-event table, each shown in its own list with its radio checked.
#include <cstdint>

// 0 while the point rewards are shown, 1 while the ranking rewards are shown.
extern int32_t g_nEventRewardView;

// Opens the window on the point rewards and asks the field server for the ranking (837).
void OpenEventRankingWindow();
// The reward tab: the ranking list emptied and hidden, the point rewards shown again.
void ShowEventRewardTab();
void ShowPointRewards();
void ShowRankingRewards();
