/*
 * Fills a fresh PlayerMarkState for the minimap panel by copying fields of a player object, with a
 * separate overload for the local player.
 */
#include "stage/MinimapMarks.h"

#include "game/MyInfoState.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"

jSprite* g_pMiniIconSprite = nullptr;

PlayerMarkState GetPlayerMarkState(const jObject_Player& p) {
    PlayerMarkState s;
    s.bHidden = p.m_byHidden != 0;
    s.bInvisible = p.IsStealth();
    s.bMarked = p.m_byMarked != 0;
    s.bFlagCarrier = p.m_byWomMark != 0;
    s.bWarEnemy = g_MyInfoState.IsGuildWarEnemy(p.m_szName.c_str());
    s.nGuildId = p.m_nGuildId;
    s.nFieldRole = p.m_byWomForm;
    s.nSide = p.m_byWomSide;
    return s;
}

PlayerMarkState GetPlayerMarkState(const jObject_MyPlayer& me) {
    // The flags keep their false defaults here: the local player is never reported hidden, marked
    // or an enemy.
    PlayerMarkState s;
    s.nGuildId = me.m_nGuildId;
    s.nFieldRole = me.m_WomForm.Get();
    s.nSide = me.m_byWomSide;
    return s;
}
