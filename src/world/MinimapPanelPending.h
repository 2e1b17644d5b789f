#pragma once
// What the minimap panel reads of subsystems not built yet, in their least form. The panel sits
// below them, so the values live here until their owners take them over.
#include <cstdint>

class jObject;
class jSprite;

// TODO(stage): the stage's monster-detection flag (set under the detection buffs), its watch
// mode that shows only marked players, the duel field's match opponent and the theme-99 event
// switch; and the marker sprite "miniicon.spr" it loads with its sprites.
struct MinimapStageState {
    bool bMonsterDetect = false;
    bool bWatchMarkedOnly = false;
    int nMatchOpponent = -1;
    bool bEventSwitch = false;
};
extern MinimapStageState g_MinimapStageState;
extern jSprite* g_pMiniIconSprite;

// TODO(protocol): the field flag (field numbers 1100-2000) and the guild war with its two guilds.
extern bool g_bFieldFlag;
extern bool g_bGuildWar;
extern int32_t g_nWarGuildIds[2];

// TODO(game): the party's six member slots (player ids, -1 for none) and the vision masks.
extern int32_t g_PartyList[6];
extern jSprite* g_pMaskSprite;

// TODO(objects): what the player objects will carry for the panel; until then no player is
// hidden, marked, in a guild or on a side.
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
