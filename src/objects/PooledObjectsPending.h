#pragma once
// TODO(objects): least forms of the pooled world object classes until the world objects land:
// each is a plain jObject with only the members the map project's pools, placement, aiming and
// following touch.
#include <cstdint>
#include <string>

#include "objects/jKite.h"
#include "objects/jObject.h"
#include "objects/jSwingOrnament.h"

// The point on a target where a hit is shown, in map coordinates (players and monsters).
struct HitPointPending {
    int16_t m_sHitX = 0;
    int16_t m_sHitY = 0;
};

// What hangs on a player and what the nearby-player list shows of it.
struct PlayerAttachmentsPending {
    jSwingOrnament m_Ornament;
    jKite m_Kite;
    uint8_t m_byKiteFlag = 0;  // 1: the kite flies
};

// The worn layers a player object carries; which layer a setter fills.
enum AvatarLayerPending : int {
    kAvatarDress, kAvatarDress2, kAvatarEye, kAvatarFace, kAvatarFace2, kAvatarHair, kAvatarMantle,
    kAvatarWeapon, kAvatarHairAccessory, kAvatarWeaponAcc, kAvatarLayers
};

class jObject_Player : public jObject, public HitPointPending, public PlayerAttachmentsPending {
public:
    // The first status byte (shown as a number) and the four job bytes, as the player
    // information message sets them.
    uint8_t m_abStatus[5] = {};
    // What the character-select previews set besides the name: body value (1 or 2), second
    // line, level, job path and appearance byte.
    int m_nBody = 0;
    jString m_szLine;
    int m_nLevel = 0;
    uint8_t m_abJob[4] = {};
    uint8_t m_byLook = 0;
    // The attribute kind and level that the local player's hit resolution reads of an attacker.
    uint8_t m_chElementKind = 0, m_chElementLevel = 0;
    // TODO(objects): the avatar layers hold only what was put on; the player draw of the
    // remote players uses them once it lands.
    struct AvatarLayer {
        jSprite* pSprite = nullptr;
        jMotion* pMotion = nullptr;
        int32_t nItem = 0;
        double x = 0.0, y = 0.0;
    };
    AvatarLayer m_aAvatar[kAvatarLayers];
    void SetAvatarLayer(int layer, jSprite* sprite, jMotion* motion) {
        m_aAvatar[layer].pSprite = sprite;
        m_aAvatar[layer].pMotion = motion;
    }
    void SetAvatarDress(jSprite* s, jMotion* m) { SetAvatarLayer(kAvatarDress, s, m); }
    void SetAvatarDress2(jSprite* s, jMotion* m) { SetAvatarLayer(kAvatarDress2, s, m); }
    void SetAvatarEye(jSprite* s, jMotion* m) { SetAvatarLayer(kAvatarEye, s, m); }
    void SetAvatarFace(jSprite* s, jMotion* m) { SetAvatarLayer(kAvatarFace, s, m); }
    void SetAvatarFace2(jSprite* s, jMotion* m) { SetAvatarLayer(kAvatarFace2, s, m); }
    void SetAvatarHair(jSprite* s, jMotion* m) { SetAvatarLayer(kAvatarHair, s, m); }
    void SetAvatarMantle(jSprite* s, jMotion* m) { SetAvatarLayer(kAvatarMantle, s, m); }
    void SetAvatarWeapon(jSprite* s, jMotion* m, bool clearFirst) {
        if (clearFirst) m_aAvatar[kAvatarWeapon] = AvatarLayer{};
        SetAvatarLayer(kAvatarWeapon, s, m);
    }
    void SetAvatarHairAccessory(jSprite* s, jMotion* m) { SetAvatarLayer(kAvatarHairAccessory, s, m); }
    void SetAvatarWeaponAcc(jSprite* s, jMotion* m) { SetAvatarLayer(kAvatarWeaponAcc, s, m); }
    // The time an action-9 player last entered its action (ms).
    uint32_t m_dwActionClock = 0;
    // TODO(objects): the ten per-step avatar-layer updates, the aura and the player's own
    // particle set arrive with the remote players; until then they change nothing.
    void UpdateAvatarLayers() {}
    void EmitAura(int, int, float) {}
    void ClearOwnParticles() {}
    void ClearAvatar() {
        for (AvatarLayer& l : m_aAvatar) l = AvatarLayer{};
    }
    void Reset() override {
        jObject::Reset();
        m_nBody = m_nLevel = 0;
        m_szLine.Clear();
        m_abJob[0] = m_abJob[1] = m_abJob[2] = m_abJob[3] = 0;
        m_byLook = 0;
        ClearAvatar();
    }
};
class jObject_PlayerShadow : public jObject {};
class jObject_Item : public jObject {};
class jObject_Instantly_Item : public jObject {};
class jObject_PET : public jObject {
public:
    // What the local player's mount, pet seat, mini-game catch and hit shield read and write.
    uint8_t GetLevel() const { return m_cLevel; }
    int GetMode() const { return m_cMode; }
    bool GetRide() const { return m_bRide; }
    void SetRide(bool ride) { m_bRide = ride; }
    void SetShieldDamage(int damage) { m_nShieldDamage = damage; }
    bool m_bRide = false;
    uint8_t m_cLevel = 1;
    uint8_t m_cMode = 1;         // 2: refuses a mount and shields the owner
    jObject* m_pOwner = nullptr;  // the owner character
    jObject* m_pFollow = nullptr; // the object the pet steers at
    bool m_bRideAllowed = false;
    int32_t m_nCarryState = 0;   // 2: cannot carry
    uint8_t m_byRideKind = 0;    // 1 or 2
    uint8_t m_bReady = 0;
    float m_fRideSpeedA = 0.0f, m_fRideSpeedB = 0.0f;
    uint8_t m_bLanding = 0;
    uint8_t m_bHitFlag = 0;
    int32_t m_nAttackerId = -1;
    int32_t m_nShieldDamage = 0;
};
class jObject_Seance : public jObject {
public:
    std::string m_strScript;  // its script file, client code page
};

class jObject_Effect : public jObject {
public:
    ~jObject_Effect() override { ReleaseChild(); }
    void ReleaseChild() {
        delete m_pChild;
        m_pChild = nullptr;
    }
    float GetAlpha() const { return m_fAlpha > 255.0f ? 255.0f : m_fAlpha; }
    float m_fAlpha = 255.0f;
    uint8_t m_bFade = 0;
    float m_fFadeStep = 0.0f;
    jObject* m_pChild = nullptr;  // owned
    void Reset() override {
        jObject::Reset();
        ReleaseChild();
        m_fAlpha = 255.0f;
        m_bFade = 0;
        m_fFadeStep = 0.0f;
        m_byTargetKind = 0;
        m_nTargetId = 0;
        m_fNextX = m_fNextY = 0.0f;
        m_fFollowX = m_fFollowY = 0.0f;
        m_byEffect = 0;
    }
    // How the effect is attached: 0 none, 1 a player, 2 a monster, 4 the nearest ahead.
    uint8_t m_byTargetKind = 0;
    // The object index of the target (a player's index, a monster's slot).
    int16_t m_nTargetId = 0;
    // The next point of a flying effect, written by the aiming.
    float m_fNextX = 0.0f, m_fNextY = 0.0f;
    // The target position of the last successful follow.
    float m_fFollowX = 0.0f, m_fFollowY = 0.0f;
    // The byte its creator gives for the per-kind logic.
    uint8_t m_byEffect = 0;
};

class jObject_Monster : public jObject, public HitPointPending {
public:
    int32_t m_nHP = 0;
    uint16_t m_wValue6 = 0, m_wValue7 = 0;  // the request values monster-hit requests carry
    void Reset() override {
        jObject::Reset();
        m_nHP = 0;
        m_sContactX = m_sContactY = 0;
        m_wAttack = 0;
        m_nMoveType = m_nType = 0;
    }
    // World position of the last box contact (16-bit, as the monster keeps it).
    int16_t m_sContactX = 0;
    int16_t m_sContactY = 0;
    // Copied from the monster's definition: a 16-bit value and two bytes.
    int16_t m_wAttack = 0;
    uint8_t m_nMoveType = 0;
    uint8_t m_nType = 0;
};


// Stores the hit point in a player, the local player or a monster; other objects keep none.
inline void SetHitPointPending(jObject* target, int16_t x, int16_t y) {
    if (auto* h = dynamic_cast<HitPointPending*>(target)) {
        h->m_sHitX = x;
        h->m_sHitY = y;
    }
}

// The local player is a real class of its own; its header includes this one for the pieces
// above, so it comes last.
#include "objects/jObject_MyPlayer.h"
