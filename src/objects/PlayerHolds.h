#pragma once
// The two counters that hold a player's current action: the action hold both player objects
// keep, and a second one each keeps under its own name.
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"

inline void ClearSecondHold(jObject_Player& p) { p.m_nRushHold = 0; }
inline void ClearSecondHold(jObject_MyPlayer& p) { p.m_cPoseHold = 0; }

template <typename P>
void ClearBothHolds(P& p) {
    p.m_nActionHold = 0;
    ClearSecondHold(p);
}
