// The local player's own drawing: its body layers, the composite form the world's drawing
// uses for a translucent body, and its guild mark.
#include "objects/jObject_MyPlayer.h"

#include <string>

#include "objects/GuildMarkFile.h"
#include "objects/jObject_Player.h"

// TODO(objects): the layered body with its weapon glow, the composite image with its
// afterimages, the aura and the run effect are not built yet: the body draws as a plain object,
// the composite form draws it the same way with the colour, and the aura draws nothing.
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

bool jObject_MyPlayer::LoadGuildMark(const char16_t* key) {
    // The key comes from the server's guild name: the path keeps it inside the mark folder.
    std::u16string path;
    const int found = FindGuildMarkFile(key, path);
    if (found == 0) SendGuildMarkRequest(m_nGuildId);
    return found > 0 && LoadGuildMarkImage(path, m_pGuildMark);
}
