#pragma once
// A helper tip that the stage's helper check shows for the local player as it stands: a row of
// the player's exact level and job step; whether the check showed it; the table as it was.
#include <cstdint>

#include "data/PetData.h"
#include "game/MyInfoState.h"
#include "stage/HelperTips.h"
#include "stage/MyStage.h"

namespace helpertip {

inline void Disarm() {
    g_HelpSayTable[0] = HelpSayRow{};
    g_nHelperHint = -1;
    g_MyStage.m_bHelperTipShown = 0;
    g_MyStage.m_nHelperTip = -1;
}
inline void Arm() {
    HelpSayRow row;
    for (int32_t& v : row.values) v = -1;
    row.values[0] = 77;
    row.values[1] = 0;
    row.values[2] = g_MyInfoState.m_byLevel;
    row.values[4] = g_MyInfoState.m_cJob2;
    g_HelpSayTable[0] = row;
    g_nHelperHint = -1;
    g_MyStage.m_bHelperTipShown = 0;
    g_MyStage.m_nHelperTip = -1;
}
inline bool Shown() { return g_MyStage.m_bHelperTipShown == 1 && g_MyStage.m_nHelperTip == 0; }

}  // namespace helpertip
