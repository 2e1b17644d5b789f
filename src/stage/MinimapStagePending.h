#pragma once
// What the minimap panel reads of the stage, in its least form; the panel sits in the world, so
// the values live here until the stage takes them over.
#include <cstdint>

class jObject;
class jSprite;

// TODO(stage): the stage's watch mode that shows only marked players, the duel field's match
// opponent and the theme-99 event switch. (The monster detection is the icon bars' flag.) The
// marker sprite "miniicon.spr" is the one the loading scene loads.
struct MinimapStageState {
    bool bWatchMarkedOnly = false;
    int nMatchOpponent = -1;
    bool bEventSwitch = false;
};
extern MinimapStageState g_MinimapStageState;
extern jSprite* g_pMiniIconSprite;

// TODO(stage): how the stage reads each player for the panel (hidden, invisible, marked, free
// view, flag carrier, war enemy, guild, field role, side); until then no player is hidden,
// marked, in a guild or on a side.
struct PlayerMarkState {
    bool bHidden = false;
    bool bInvisible = false;
    bool bMarked = false;
    bool bFreeView = false;
    bool bFlagCarrier = false;
    bool bWarEnemy = false;
    int32_t nGuildId = 0;
    int nFieldRole = 0;
    int nSide = 0;
};
PlayerMarkState GetPlayerMarkState(const jObject* player);
