/*
 * Prepares a player object to stand as a preview: one function restarts its pose, the other copies
 * looks, which must hold at least seven bytes.
 */
#include "objects/PreviewFigure.h"

#include "media/PackLookup.h"
#include "objects/jObject_Player.h"

void RestartPreviewFigure(jObject_Player& p, int32_t body) {
    p.Reset();
    // Follows Reset so that these values have the last word.
    p.SetSprite(GetAvatarSprite(body));
    p.m_pMotion = GetAvatarMotion(body);
    p.m_nKind = 1001;
    p.m_bActive = true;
    p.m_bShow = true;
    p.m_bFlag2 = true;
    p.SetLoop(true);
    p.SetAction(0);
    p.SetFrame(0);
    p.SetPos(100.0, 100.0);
}

void SetPreviewLooks(jObject_Player& p, const uint8_t* looks) {
    p.m_byAttribute66 = looks[0];
    p.m_byAttribute67 = looks[1];
    p.m_byJob = looks[2];
    p.m_byAttribute69 = looks[3];
    p.m_byAttribute71 = looks[4];
    p.m_byAttribute72 = looks[5];
    p.m_byAttribute73 = looks[6];
}
