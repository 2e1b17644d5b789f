// TODO(features): replaced by the event and mini-game features.
#include "features/MyPlayerMotionFeaturesPending.h"

#include "core/MapNumbers.h"

bool CTeamMatch::s_bMatchMap = false;
CTeamMatch g_TeamMatch;
int g_nYutGameState = 0;
uint8_t g_bYutGame = 0;

void CTeamMatch::LeaveMatch(int side, int) {
    ++m_nLeaves;
    constexpr int kSideTheme[2] = {10, 15};
    if (side < 0) side = g_nTheme == kSideTheme[0] ? 0 : g_nTheme == kSideTheme[1] ? 1 : -1;
    if (side < 0 || side > 1) return;
    if (g_nTheme == kSideTheme[side]) m_nState = 0;
}
