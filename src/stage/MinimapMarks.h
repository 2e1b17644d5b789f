#pragma once
// How the stage reads each player for the minimap panel: hidden (its stance), invisible (in
// stealth), marked, a war enemy, its guild, and its WhisperOfMonster form, side and guardian
// mark. (The watch mode, the theme-99 event switch and the duel field's match indexes are the
// stage's members of stage/WorldDrawState.h.)
#include <cstdint>

class jObject_MyPlayer;
class jObject_Player;
class jSprite;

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
