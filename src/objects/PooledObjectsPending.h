#pragma once
// TODO(objects): least forms of the pooled world object classes until the world objects land:
// each is a plain jObject with only the members the map project's pools, placement, aiming and
// following touch.
#include <cstdint>
#include <string>

#include "objects/jKite.h"
#include "objects/jObject.h"
#include "objects/jObject_Effect.h"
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
class jObject_MyPlayer : public jObject, public HitPointPending, public PlayerAttachmentsPending {
public:
    // Set while the player rides its pet (the check boxes of riding-locked windows read it).
    bool m_bRiding = false;
    // The current skill's main effect kind and target-effect kind (the monster hit report
    // carries both).
    int16_t m_sSkillEffectKind = 0;
    int16_t m_sSkillTargetEffectKind = 0;
    // The effect state the server gives (2 and 3 let other players' kind-1248 effects act as
    // monster effects) and the team on the team-match maps (-1 none).
    uint8_t m_byServerEffectState = 0;
    int8_t m_byMatchTeam = -1;
    // A rebounding hit on a war structure: damage, attacker, guard states and the condition.
    int32_t m_nHitDamage = 0;
    int32_t m_nLastAttackerId = -1;
    int32_t m_nGuardState = 0, m_nPrevGuardState = 0;
    int32_t m_nPendingCondition = 0;
    void SetHitDamage(int32_t v) { m_nHitDamage = v; }
    void SetPendingCondition(int32_t c) { m_nPendingCondition = c; }
};
class jObject_PlayerShadow : public jObject {};
class jObject_Item : public jObject {};
class jObject_Instantly_Item : public jObject {};
class jObject_PET : public jObject {};
class jObject_Seance : public jObject {
public:
    std::string m_strScript;  // its script file, client code page
};

class jObject_Monster : public jObject, public HitPointPending {
public:
    void Reset() override {
        jObject::Reset();
        m_sContactX = m_sContactY = 0;
        m_wAttack = 0;
        m_nMoveType = m_nType = 0;
        m_wSpawnNo = 0;
        m_bUntouchable = m_bHitGuard = m_bMarked = false;
        m_nHitState = m_nWarStructState = m_nHitAttack = 0;
        m_byWarSide = 0;
        m_nLastAttackerId = m_nVariantMark = -1;
    }
    // World position of the last box contact (16-bit, as the monster keeps it).
    int16_t m_sContactX = 0;
    int16_t m_sContactY = 0;
    // Copied from the monster's definition: a 16-bit value and two bytes.
    int16_t m_wAttack = 0;
    uint8_t m_nMoveType = 0;
    uint8_t m_nType = 0;
    // The number from the spawn message, echoed in the monster hit report.
    uint16_t m_wSpawnNo = 0;
    // What effect hits read and write: not touchable, guarded (hit only in hit state 3), the
    // hit state, marked by a reported hit, the war side (1 or 2) and state of a war structure,
    // the last hit's attack and attacker, and the variant an effect handed on.
    bool m_bUntouchable = false;
    bool m_bHitGuard = false;
    int32_t m_nHitState = 0;
    bool m_bMarked = false;
    uint8_t m_byWarSide = 0;
    int32_t m_nWarStructState = 0;
    int32_t m_nHitAttack = 0;
    int32_t m_nLastAttackerId = -1;
    int32_t m_nVariantMark = -1;
};

// The local player; null before the world is entered.
extern jObject_MyPlayer* g_pMyPlayer;

// Stores the hit point in a player, the local player or a monster; other objects keep none.
inline void SetHitPointPending(jObject* target, int16_t x, int16_t y) {
    if (auto* h = dynamic_cast<HitPointPending*>(target)) {
        h->m_sHitX = x;
        h->m_sHitY = y;
    }
}
