#pragma once
// How the stage reads each player for the minimap panel: hidden (its stance), invisible (in
// stealth), marked, a war enemy, its guild, and its WhisperOfMonster form, side and guardian
// mark; and the stage's watch mode, duel-field match opponent and theme-99 event switch.
#include <cstdint>

class jObject_MyPlayer;
class jObject_Player;
class jSprite;

// The stage's switches the panel reads. No message or key of the client sets any of the three,
// so the panel shows every player, on the duel field none but an opponent of index -1, and
// the theme-99 event maps their markers as anywhere else.
struct MinimapStageState {
    bool bWatchMarkedOnly = false;
    int nMatchOpponent = -1;
    bool bEventSwitch = false;
};
extern MinimapStageState g_MinimapStageState;
// The marker sprite "miniicon.spr" that the loading scene loads.
extern jSprite* g_pMiniIconSprite;

struct PlayerMarkState {
    bool bHidden = false;
    bool bInvisible = false;
    bool bMarked = false;
    // The local player's free view: no key or message of the client turns it on.
    bool bFreeView = false;
    bool bFlagCarrier = false;
    bool bWarEnemy = false;
    int32_t nGuildId = 0;
    int nFieldRole = 0;
    int nSide = 0;
};
PlayerMarkState GetPlayerMarkState(const jObject_Player& player);
PlayerMarkState GetPlayerMarkState(const jObject_MyPlayer& player);
