// The part layers of another player: emptied, filled with a worn item's sprite and motion, and
// kept in lock-step with the body; the colour rules of faded items and the self-animating hair
// accessories.
#include "core/MapNumbers.h"
#include "media/jMotion.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "tables/TblClasses.h"
#include "world/jProject.h"

namespace {
// The top byte is alpha: 0x64 is 100 of 255, about 39 percent. The white in the low bytes leaves
// the sprite's own colours unchanged.
constexpr uint32_t kFaded = 0x64FFFFFF;
constexpr uint32_t kOpaque = 0xFFFFFFFF;
bool InRangePlayerLayers(int v, int lo, int hi) { return v >= lo && v <= hi; }
// Guards the part numbers handed to the musa methods below; a number outside 0 to 6 makes the call
// do nothing instead of indexing past the parts.
bool ValidPart(int part) { return part >= 0 && part < 7; }
}  // namespace

// A hidden layer keeps its old pose until the first sync after it is shown. The duration is loaded
// after the action and frame are set, so that it belongs to the frame just chosen.
void jObject_Player::SyncLayer(jMotionInstance& l) {
    if (!l.m_bShown) return;
    l.m_dX = m_dX.Get();
    l.m_dY = m_dY.Get();
    l.m_fScale = m_fScale;
    l.m_cDirection = GetDirection();
    l.SetAction(GetAction());
    l.SetFrame(GetFrame());
    l.LoadFrameDuration();
    l.m_bLoop = m_bLoop ? 1 : 0;
    l.m_nPosMode = m_nCoordMode;
}

void jObject_Player::SyncTgaColour(jMotionInstance& l) {
    // Both conditions are needed for the fade. Every other case writes full opacity, so a faded
    // layer recovers by itself on the first sync after the fade mode returns to 0.
    l.m_dwColor = FindTgaAvatar(l.m_nItemId) && m_chFadeMode != 0 ? kFaded : kOpaque;
}

void jObject_Player::SyncAvatarEye() {
    SyncLayer(m_AvatarEye);
    // Has to follow SyncLayer, which would otherwise put the body's action and frame back. Only
    // these two are overridden; position, scale and direction still follow the body.
    if (m_AvatarEye.m_bShown && g_MyStage.m_bRegionBanner && m_nKind == 1003) {
        m_AvatarEye.SetAction(0);
        m_AvatarEye.SetFrame(0);
    }
}

void jObject_Player::SyncAvatarMantle() {
    // The colour is skipped too, so a hidden mantle keeps its last colour, while the weapon layers
    // get theirs rewritten even when hidden.
    if (!m_AvatarMantle.m_bShown) return;
    SyncLayer(m_AvatarMantle);
    SyncTgaColour(m_AvatarMantle);
}

void jObject_Player::SyncAvatarWeapon() {
    SyncLayer(m_AvatarWeapon);
    SyncTgaColour(m_AvatarWeapon);
}

void jObject_Player::SyncAvatarWeaponAcc() {
    SyncLayer(m_AvatarWeaponAcc);
    SyncTgaColour(m_AvatarWeaponAcc);
}

// Copies the same values as SyncLayer by hand, because the direction and the frame of some items
// do not come from the body.
void jObject_Player::SyncAvatarHairAccessory() {
    jMotionInstance& l = m_AvatarHairAccessory;
    const int item = l.m_nItemId;
    if (l.m_bShown) {
        l.m_dX = m_dX.Get();
        l.m_dY = m_dY.Get();
        // These three items keep direction 1 even when the body turns left, unless the wedding
        // role is 2.
        const bool facesRight = item == 7300141 || item == 7300145 || item == 7300146;
        l.m_cDirection = facesRight && m_nWeddingRole != 2 ? int8_t(1) : GetDirection();
        l.m_fScale = m_fScale;
        l.SetAction(GetAction());
        // An item id in this range is never 0, so passing it as the argument makes the animation
        // advance by one tick on each sync.
        if (InRangePlayerLayers(item, 7300141, 7300163))
            AnimateHairAccessory(item);
        else
            l.SetFrame(GetFrame());
        l.LoadFrameDuration();
        l.m_bLoop = m_bLoop ? 1 : 0;
        l.m_nPosMode = m_nCoordMode;
    }
    // The fade wins over the pulse. A flagged item takes its alpha from the low byte of m_nPulse:
    // 0x180 is cut to 0x80 and gives 0x80FFFFFF.
    if (FindTgaAvatar(item) && m_chFadeMode != 0)
        l.m_dwColor = kFaded;
    else if (IsTgaAvatarFlagged(item))
        l.m_dwColor = static_cast<uint32_t>(m_nPulse & 0xFF) << 24 | 0xFFFFFF;
    else
        l.m_dwColor = kOpaque;
}

// The argument is only a switch: 0 rewinds the frame counter and leaves the layer alone, anything
// else counts one tick whatever its size.
void jObject_Player::AnimateHairAccessory(int advance) {
    if (advance == 0) {
        m_nHairAccFrame = 0;
        return;
    }
    // One frame lasts 20 calls: the tick runs up to 19, and the twentieth call steps the frame and
    // starts over.
    if (++m_nHairAccTick >= 20) {
        ++m_nHairAccFrame;
        m_nHairAccTick = 0;
    }
    jMotionInstance& l = m_AvatarHairAccessory;
    // In this one scene the accessory shows the body's frame, while its own counter keeps running
    // underneath.
    const bool bride = m_nWeddingRole == 2 && g_nTheme == 101 && g_nStage == 3;
    l.SetFrame(bride ? GetFrame() : m_nHairAccFrame);
    const int frames = l.m_pMotion ? l.m_pMotion->GetFrameCount(0) : 0;
    if (m_nHairAccFrame >= frames) m_nHairAccFrame = 0;
}

void jObject_Player::SyncMusaPart(int part) {
    if (ValidPart(part)) SyncLayer(m_MusaPart[part]);
}

void jObject_Player::ClearMusaPart(int part) {
    if (ValidPart(part)) m_MusaPart[part].Reset();
}

// Reset comes first, so nothing of the earlier item survives beside the new pointers. A layer
// filled while the player is hidden stays hidden, and the sync that follows then copies no pose.
void jObject_Player::FillLayer(jMotionInstance& l, jSprite* s, jMotion* m) {
    l.Reset();
    l.m_pSprite = s;
    l.m_pMotion = m;
    l.m_bShown = m_bShow ? 1 : 0;
}

// The comma runs two steps in order: fill, then sync. The new part takes the body's pose at once
// instead of waiting for the next update.
void jObject_Player::SetAvatarDress(jSprite* s, jMotion* m) { FillLayer(m_AvatarDress, s, m), SyncAvatarDress(); }
void jObject_Player::SetAvatarDress2(jSprite* s, jMotion* m) { FillLayer(m_AvatarDress2, s, m), SyncAvatarDress2(); }
void jObject_Player::SetAvatarEye(jSprite* s, jMotion* m) { FillLayer(m_AvatarEye, s, m), SyncAvatarEye(); }
void jObject_Player::SetAvatarFace(jSprite* s, jMotion* m) { FillLayer(m_AvatarFace, s, m), SyncAvatarFace(); }
void jObject_Player::SetAvatarFace2(jSprite* s, jMotion* m) { FillLayer(m_AvatarFace2, s, m), SyncAvatarFace2(); }
void jObject_Player::SetAvatarHair(jSprite* s, jMotion* m) { FillLayer(m_AvatarHair, s, m), SyncAvatarHair(); }
void jObject_Player::SetAvatarMantle(jSprite* s, jMotion* m) { FillLayer(m_AvatarMantle, s, m), SyncAvatarMantle(); }
void jObject_Player::SetAvatarCostume(jSprite* s, jMotion* m) { FillLayer(m_AvatarCostume, s, m), SyncAvatarCostume(); }

void jObject_Player::SetAvatarWeapon(jSprite* s, jMotion* m, bool reset) {
    jMotionInstance& l = m_AvatarWeapon;
    // Without the reset the layer keeps its other fields and only the sprite and motion are
    // swapped; the particles are cleared either way.
    if (reset) l.Reset();
    l.m_pSprite = s;
    l.m_pMotion = m;
    if (l.m_pParticles) l.m_pParticles->Clear();
    l.m_bShown = m_bShow ? 1 : 0;
    SyncAvatarWeapon();
}

void jObject_Player::SetAvatarWeaponAcc(jSprite* s, jMotion* m) {
    FillLayer(m_AvatarWeaponAcc, s, m);
    if (m_AvatarWeaponAcc.m_pParticles) m_AvatarWeaponAcc.m_pParticles->Clear();
    SyncAvatarWeaponAcc();
}

// Not synced here, unlike the other setters: the pose comes with the next SyncAvatarHairAccessory,
// which may also count an animation tick.
void jObject_Player::SetAvatarHairAccessory(jSprite* s, jMotion* m) { FillLayer(m_AvatarHairAccessory, s, m); }

void jObject_Player::SetMusaPart(int part, jSprite* s, jMotion* m) {
    if (!ValidPart(part)) return;
    FillLayer(m_MusaPart[part], s, m);
    if (part == 5 && m_MusaPart[5].m_pParticles) m_MusaPart[5].m_pParticles->Clear();
    SyncMusaPart(part);
}

// The codes are consecutive characters from '0' to '?', where ':' follows '9'. '=' and '>' have no
// layer and give null, as does any other code, so callers must test the result.
jMotionInstance* jObject_Player::GetLayerByPack(int pack) {
    switch (pack) {
    case '0': return &m_AvatarWeapon;
    case '1':
    case '2': return &m_AvatarDress;
    case '3':
    case '4':
    case '5': return &m_AvatarDress2;
    case '6': return &m_AvatarMantle;
    case '7':
    case '8': return &m_AvatarHair;
    case '9': return &m_AvatarFace;
    case ':': return &m_AvatarFace2;
    case ';': return &m_AvatarEye;
    case '<': return &m_AvatarHairAccessory;
    case '?': return &m_AvatarWeaponAcc;
    default: return nullptr;
    }
}

// The musa parts are not touched; ClearMusaPart empties those one by one.
void jObject_Player::ClearAvatar() {
    ClearAvatarDress();
    ClearAvatarDress2();
    ClearAvatarEye();
    ClearAvatarFace();
    ClearAvatarFace2();
    ClearAvatarHair();
    ClearAvatarMantle();
    ClearAvatarWeapon();
    ClearAvatarWeapon2();
    ClearAvatarHairAccessory();
    ClearAvatarWeaponAcc();
    ClearAvatarCostume();
}

void jObject_Player::UpdateAvatarLayers() { SyncAllLayers(); }

// Appends without clearing the list, and a sprite worn by two players goes in twice. The pointers
// are borrowed from the layers.
void AppendPlayerReclaimCandidates(int pack, std::vector<jSprite*>& out) {
    if (!g_pProject) return;
    for (int i = 0; i < jObject_Player::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (!p || !p->m_bActive || !p->m_bShow) continue;
        const jMotionInstance* l = p->GetLayerByPack(pack);
        if (l && l->m_nItemId > 0 && l->m_pSprite) out.push_back(l->m_pSprite);
    }
}
