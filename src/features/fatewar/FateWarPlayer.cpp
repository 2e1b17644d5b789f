/*
 * Reads the local player, the faction cell and the view for the war's code, with a fallback value
 * wherever the player or the map may be missing.
 */
#include "features/fatewar/FateWarPlayer.h"

#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "game/MyInfoState.h"
#include "objects/jObject_MyPlayer.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace fatewar {

jObject_MyPlayer* Me() { return g_pMyPlayer; }
// The cast makes a stored 255 come out as -1, equal to the no-player value.
int MyFaction() { return g_pMyPlayer ? static_cast<int8_t>(g_pMyPlayer->m_byFaction) : -1; }
int MyTeam() { return g_pMyPlayer ? g_pMyPlayer->m_chWarSide : -1; }
int MyLevel() { return g_pMyPlayer ? g_pMyPlayer->m_byLevel : 0; }
int FactionCell() { return g_MyInfoState.m_cFaction; }

RECT View() {
    if (g_pProject && g_pProject->GetMap()) return g_pProject->GetMap()->GetViewRect();
    return RECT{0, 0, GetScreenWidth(), GetScreenHeight()};
}

bool OnRaidMap() { return g_nTheme == 23 && (g_nStage == 16 || g_nStage == 17); }

}  // namespace fatewar
