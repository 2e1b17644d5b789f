// The local player's avatar and Musa layers: set, clear and sync of each, the see-through and
// pulsing colours, the hair accessory's own frames and the layer of an avatar pack.
#include "core/MapNumbers.h"
#include "media/CParticleManager.h"
#include "media/jMotion.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/StagePlayerValues.h"
#include "tables/TblClasses.h"

namespace {

// Keep leaves a layer's colour alone. SeeThrough dims it while the player's hide state is set, and
// Pulse does the same but also lets flagged items take the player's pulse value as their top
// colour byte.
enum class Tint { Keep, SeeThrough, Pulse };

// On this one map the hair accessory of a player in costume mode 2 takes the body's frame instead
// of its own counter; see CycleHairAccessoryFrame.
bool CostumeMap() { return g_nTheme == 101 && g_nStage == 3; }

}  // namespace

// One sync: the player's place, facing, scale, action, frame, loop and coordinate mode; the
// mantle falls back to frame 0 past its own frames; tinted layers take their colour even when
// hidden only where the weapon layers are concerned.
static void SyncLayer(jObject_MyPlayer& p, jMotionInstance& l, Tint tint, bool colourWhenHidden,
                      bool mantle = false) {
    // The order of the tests matters: the hide state wins over the pulse, so a flagged item
    // doesn't flicker back to full strength while the player is hidden. With m_nPulse at 0x80 a
    // flagged item gets 0x80FFFFFF. An item that matches neither test is put back to 0xFFFFFFFF,
    // which also ends an earlier tint.
    const auto colour = [&] {
        if (tint == Tint::Keep) return;
        if (FindTgaAvatar(l.m_nItemId) && p.m_cHideState != 0)
            l.m_dwColor = 0x64FFFFFF;
        else if (tint == Tint::Pulse && IsTgaAvatarFlagged(l.m_nItemId))
            l.m_dwColor = (static_cast<uint32_t>(p.m_nPulse) << 24) | 0x00FFFFFF;
        else
            l.m_dwColor = 0xFFFFFFFF;
    };
    // A hidden layer keeps its old place, action and frame, so these are out of date until a sync
    // finds it shown.
    if (!l.m_bShown) {
        if (colourWhenHidden) colour();
        return;
    }
    l.m_dX = p.m_dX.Get();
    l.m_dY = p.m_dY.Get();
    l.m_cDirection = p.GetDirection();
    l.m_fScale = p.GetScale();
    l.SetAction(p.GetAction());
    l.SetFrame(p.GetFrame());
    // Loaded after the action and frame are set. Code that changes the frame later, as the hair
    // accessory does, has to load the duration again.
    l.LoadFrameDuration();
    l.m_bLoop = p.IsLoop() ? 1 : 0;
    l.m_nPosMode = p.m_nCoordMode;
    // Frames run from 0 to count - 1: with 6 frames, body frame 6 falls back to 0. A layer without
    // a motion skips the test.
    if (mantle && l.m_pMotion && l.m_nFrame >= l.m_pMotion->GetFrameCount(l.m_nAction)) l.SetFrame(0);
    colour();
}

// Reset comes first because the fields below are filled in afterwards. Visibility is taken from
// m_bShow at this moment only, and place and frame are not set here, so each setter syncs its
// layer right after this call.
static void SetLayer(jObject_MyPlayer& p, jMotionInstance& l, jSprite* sprite, jMotion* motion, bool particles) {
    l.Reset();
    l.m_pSprite = sprite;
    l.m_pMotion = motion;
    l.m_bShown = p.m_bShow ? 1 : 0;
    if (particles && l.GetParticles()) l.GetParticles()->Clear();
}

// Makes the Set, Clear and Sync methods of one layer. Set syncs at once, so a new layer stands at
// the player's place without waiting for the next sync. Layers that clear particles, colour while
// hidden or fall back to frame 0 need other arguments and are written out below.
#define VD_AVATAR_LAYER(Name, member, tint)                                       \
    void jObject_MyPlayer::SetAvatar##Name(jSprite* sprite, jMotion* motion) {   \
        SetLayer(*this, member, sprite, motion, false);                          \
        SyncAvatar##Name();                                                      \
    }                                                                            \
    void jObject_MyPlayer::ClearAvatar##Name() { member.Reset(); }               \
    void jObject_MyPlayer::SyncAvatar##Name() { SyncLayer(*this, member, tint, false); }
VD_AVATAR_LAYER(Dress, m_AvatarDress, Tint::Keep)
VD_AVATAR_LAYER(Dress2, m_AvatarDress2, Tint::Keep)
VD_AVATAR_LAYER(Eye, m_AvatarEye, Tint::Keep)
VD_AVATAR_LAYER(Face, m_AvatarFace, Tint::Keep)
VD_AVATAR_LAYER(Face2, m_AvatarFace2, Tint::Keep)
VD_AVATAR_LAYER(Hair, m_AvatarHair, Tint::SeeThrough)
#undef VD_AVATAR_LAYER

void jObject_MyPlayer::SetAvatarMantle(jSprite* sprite, jMotion* motion) {
    SetLayer(*this, m_AvatarMantle, sprite, motion, false);
    SyncAvatarMantle();
}
void jObject_MyPlayer::ClearAvatarMantle() { m_AvatarMantle.Reset(); }
// The last argument turns on the fall back to frame 0, which the macro doesn't pass.
void jObject_MyPlayer::SyncAvatarMantle() { SyncLayer(*this, m_AvatarMantle, Tint::SeeThrough, false, true); }

// With clear false, only sprite, motion and visibility are replaced and the rest of the instance
// carries on. The particles are emptied in both cases, so none from the previous weapon remain.
void jObject_MyPlayer::SetAvatarWeapon(jSprite* sprite, jMotion* motion, bool clear) {
    if (clear) m_AvatarWeapon.Reset();
    m_AvatarWeapon.m_pSprite = sprite;
    m_AvatarWeapon.m_pMotion = motion;
    m_AvatarWeapon.m_bShown = m_bShow ? 1 : 0;
    if (CParticleManager* pm = m_AvatarWeapon.GetParticles()) pm->Clear();
    SyncAvatarWeapon();
}
void jObject_MyPlayer::ClearAvatarWeapon() {
    m_AvatarWeapon.Reset();
    if (CParticleManager* pm = m_AvatarWeapon.GetParticles()) pm->Clear();
}
// The colour is refreshed even while the weapon is hidden, so a change of the hide state reaches
// it before it is shown again.
void jObject_MyPlayer::SyncAvatarWeapon() { SyncLayer(*this, m_AvatarWeapon, Tint::SeeThrough, true); }

void jObject_MyPlayer::SyncAvatarSpare() { SyncLayer(*this, m_AvatarSpare, Tint::Keep, false); }
void jObject_MyPlayer::SyncAvatarWeapon2() { SyncLayer(*this, m_AvatarWeapon2, Tint::Keep, false); }

void jObject_MyPlayer::SetAvatarWeaponAcc(jSprite* sprite, jMotion* motion) {
    SetLayer(*this, m_AvatarWeaponAcc, sprite, motion, true);
    SyncAvatarWeaponAcc();
}
void jObject_MyPlayer::ClearAvatarWeaponAcc() {
    m_AvatarWeaponAcc.Reset();
    if (CParticleManager* pm = m_AvatarWeaponAcc.GetParticles()) pm->Clear();
}
void jObject_MyPlayer::SyncAvatarWeaponAcc() { SyncLayer(*this, m_AvatarWeaponAcc, Tint::SeeThrough, true); }

void jObject_MyPlayer::SetAvatarHairAccessory(jSprite* sprite, jMotion* motion) {
    SetLayer(*this, m_AvatarHairAccessory, sprite, motion, false);
    SyncAvatarHairAccessory();
}
void jObject_MyPlayer::ClearAvatarHairAccessory() { m_AvatarHairAccessory.Reset(); }
void jObject_MyPlayer::SyncAvatarHairAccessory() {
    jMotionInstance& l = m_AvatarHairAccessory;
    const int item = l.m_nItemId;
    const bool ownFrames = item >= 7300141 && item <= 7300163;
    // SyncLayer overwrites the frame with the body's, so the accessory's own frame is saved first
    // and put back below for items 7300141 to 7300163.
    const int frame = l.m_nFrame;
    SyncLayer(*this, l, Tint::Pulse, false);
    // While the accessory is hidden its tick doesn't advance, so the animation resumes where it
    // stopped.
    if (!l.m_bShown) return;
    // Three accessories stay unmirrored unless the costume follows the body.
    if ((item == 7300141 || item == 7300145 || item == 7300146) && !(!g_bAltLook && m_nCostumeMode == 2))
        l.m_cDirection = 1;
    if (ownFrames) {
        l.m_nFrame = frame;
        CycleHairAccessoryFrame(item);
        l.LoadFrameDuration();
    }
}

// The frame moves on at every 20th call, so its pace depends on one sync per step; extra syncs
// would speed it up.
void jObject_MyPlayer::CycleHairAccessoryFrame(int item) {
    if (item == 0) {
        m_nHairAccFrame = 0;
        return;
    }
    if (++m_nHairAccTick >= 20) {
        // A requested restart waits for the next frame change: -1 is raised to 0 just below, and
        // the flag is used up.
        if (g_bRestartAccessoryFrames) {
            m_nHairAccFrame = -1;
            g_bRestartAccessoryFrames = 0;
        }
        ++m_nHairAccFrame;
        m_nHairAccTick = 0;
    }
    jMotionInstance& l = m_AvatarHairAccessory;
    // The body's frame is used only in costume mode 2 on the costume map; the accessory's counter
    // still advances meanwhile.
    l.SetFrame(m_nCostumeMode == 2 && CostumeMap() ? GetFrame() : m_nHairAccFrame);
    // The counter is wrapped against the frame count of action 0, whatever action the layer plays.
    // With no motion it also returns to 0.
    if (!l.m_pMotion || l.m_pMotion->GetFrameCount(0) <= m_nHairAccFrame) m_nHairAccFrame = 0;
}

void jObject_MyPlayer::SetTransformBody(jSprite* sprite, jMotion* motion) {
    SetLayer(*this, m_AvatarCostume, sprite, motion, false);
    SyncTransformBody();
}
void jObject_MyPlayer::ClearTransformBody() { m_AvatarCostume.Reset(); }
void jObject_MyPlayer::SyncTransformBody() { SyncLayer(*this, m_AvatarCostume, Tint::Keep, false); }

// Valid indexes are 0 to 6 and others are ignored. Only part 5 has its particles emptied when it
// is set.
void jObject_MyPlayer::SetMusaPart(int index, jSprite* sprite, jMotion* motion) {
    if (index < 0 || index > 6) return;
    SetLayer(*this, m_MusaPart[index], sprite, motion, index == 5);
    SyncMusaPart(index);
}
void jObject_MyPlayer::ClearMusaPart(int index) {
    if (index >= 0 && index <= 6) m_MusaPart[index].Reset();
}
void jObject_MyPlayer::SyncMusaPart(int index) {
    if (index >= 0 && index <= 6) SyncLayer(*this, m_MusaPart[index], Tint::Keep, false);
}

// Returns a pointer into this object, which the caller must not delete, or null for a pack without
// a layer, such as 61 or 62. Only the low 16 bits count, so 65584 is looked up as 48. Several
// packs can share one layer, and setting one then replaces the other.
jMotionInstance* jObject_MyPlayer::GetAvatarLayerByPack(int pack) {
    switch (static_cast<int16_t>(pack)) {
        case 48: return &m_AvatarWeapon;
        case 49: case 50: return &m_AvatarDress;
        case 51: case 52: case 53: return &m_AvatarDress2;
        case 54: return &m_AvatarMantle;
        case 55: case 56: return &m_AvatarHair;
        case 57: return &m_AvatarFace;
        case 58: return &m_AvatarFace2;
        case 59: return &m_AvatarEye;
        case 60: return &m_AvatarHairAccessory;
        case 63: return &m_AvatarWeaponAcc;
        default: return nullptr;
    }
}

// Each sync reads the player and writes its own layer, so this must run after the body's action
// and frame are final for the step. Without withSpare the spare layer keeps its last state.
void jObject_MyPlayer::SyncAvatarLayers(bool withSpare) {
    SyncAvatarDress();
    SyncAvatarDress2();
    SyncAvatarEye();
    SyncAvatarFace();
    SyncAvatarFace2();
    SyncAvatarHair();
    SyncAvatarMantle();
    if (withSpare) SyncAvatarSpare();
    SyncAvatarWeapon();
    SyncAvatarWeapon2();
    SyncAvatarHairAccessory();
    SyncAvatarWeaponAcc();
    SyncTransformBody();
}

void jObject_MyPlayer::SyncMusaParts() {
    for (int i = 0; i < 7; ++i) SyncMusaPart(i);
}
