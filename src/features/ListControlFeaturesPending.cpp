// TODO(features): replaced by the territory war and the PvP league.
#include "features/ListControlFeaturesPending.h"

#include <cstring>

bool CChaosWar::IsWarMap(int, int) { return s_bOnWarMap; }
int CChaosWar::s_nState = 0;
bool CChaosWar::s_bOnWarMap = false;
PvpLeagueStatePending g_PvpLeagueState;
CGUIDialog* g_pTraGrStatusBoardPending = nullptr;

void CChaosWar::SetScores(const int32_t (&scores)[4], uint8_t byte) {
    for (int i = 0; i < 4; ++i) s_anScores[i] = scores[i] > 99999 ? 99999 : scores[i];
    s_byScoreFlag = byte;
}

void CChaosWar::ShowPunish(int kind, int32_t playerId) {
    const int32_t values[2] = {kind, playerId};
    RecordFeatureCall("CChaosWar::ShowPunish", values, sizeof values);
}
