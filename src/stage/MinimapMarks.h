#pragma once
// How the stage reads each player for the minimap panel: hidden (its stance), invisible (in
// stealth), marked, a war enemy, its guild, and its WhisperOfMonster form, side and guardian
// mark; and the stage's duel-field match opponent. (The watch mode and the theme-99 event
// switch are the world drawing's, stage/WorldDrawState.h.)
#include <cstdint>

class jObject_MyPlayer;
class jObject_Player;
class jSprite;

// The duel field's match opponent the panel shows alone there. No message of the client sets
// it, so on the duel field the panel shows no other player.
struct MinimapStageState {
    int nMatchOpponent = -1;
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
