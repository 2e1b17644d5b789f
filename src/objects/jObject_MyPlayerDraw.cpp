// The local player's own drawing: its body layers and the composite form the world's drawing
// uses for a translucent body.
#include "objects/jObject_MyPlayer.h"

void jObject_MyPlayer::Draw(const RECT& view, uint32_t colour) { jObject::Draw(view, colour); }

void jObject_MyPlayer::DrawAura() {}

void jObject_MyPlayer::DrawComposite(const RECT& view, uint32_t colour, bool) { Draw(view, colour); }

bool jObject_MyPlayer::HasDrawnLayer() {
    // The spare layer and the second weapon layer are never filled for drawing.
    const jMotionInstance* layers[] = {&m_AvatarDress,  &m_AvatarDress2, &m_AvatarEye,    &m_AvatarFace,
                                       &m_AvatarFace2,  &m_AvatarHair,   &m_AvatarMantle, &m_AvatarWeapon,
                                       &m_AvatarHairAccessory, &m_AvatarWeaponAcc, &m_AvatarCostume};
    for (const jMotionInstance* l : layers)
        if (l->m_pSprite) return true;
    return false;
}
