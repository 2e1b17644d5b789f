// TODO(features): replaced by the territory war, the instance dungeon and the PvP league.
#include "features/ListControlFeaturesPending.h"

bool CChaosWar::IsWarMap(int, int) { return s_bOnWarMap; }
int CChaosWar::s_nState = 0;
bool CChaosWar::s_bOnWarMap = false;
bool CInfinityDungeon::IsDungeonMap(int, int) { return false; }
void CInfinityDungeon::DrawRankTab() {}
PvpLeagueStatePending g_PvpLeagueState;
CGUIDialog* g_pTraGrStatusBoardPending = nullptr;
bool g_bTimedQuestCountdownPending = false;
