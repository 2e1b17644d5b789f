// The local player's own drawing: its body layers, the composite form the world's drawing
// uses for a translucent body, and its guild mark.
#include "objects/jObject_MyPlayer.h"

#include <string>

#include "app/ServiceModePending.h"
#include "core/jFile.h"
#include "objects/jObject_Player.h"
#include "platform/FileSystem.h"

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
    if (!key || !key[0]) return false;
    if (g_nServiceMode == 1) plat::fs::MakeDir(u"./UserData/GuildMark");
    // The key comes from the server's guild name: the path keeps it inside the mark folder.
    const std::u16string path = GuildMarkPath(key);
    if (path.empty()) return false;
    jFile f;
    if (!f.OpenReport(path.c_str(), jFile::kReadBinary, 0) || !f.IsOpen()) {
        SendGuildMarkRequest(m_nGuildId);
        return false;
    }
    f.Close();
    return LoadGuildMarkImage(path, m_pGuildMark);
}
