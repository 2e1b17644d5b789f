#pragma once
// TODO(protocol): the world-sync code builds the Musa second base of the player classes and the
// field-server handlers own the facing lock; until then these are their least forms.
#include <cstdint>

#include "media/jMotionInstance.h"

class jObject_Effect;
class CParticleManager;

// The Musa form of a player: seven part layers and two owned effect slots.
class CVardelune_Musa {
public:
    CVardelune_Musa() = default;
    virtual void EmitMusaSparkle() {}
    virtual ~CVardelune_Musa();
    CVardelune_Musa(const CVardelune_Musa&) = delete;
    CVardelune_Musa& operator=(const CVardelune_Musa&) = delete;

    static bool IsMusaSkill(int skillId);
    // Form off, the part layers reset, state -1, the spell and bonus values to their defaults.
    void Reset();
    // The second base's per-frame step; the form-change sequence comes with the world sync.
    void Update() {}
    // Deletes the aura effect and clears the slot.
    void ReleaseAuraEffect();
    // Deletes the effects and the particle list (the owner's destructor calls it first).
    void ReleaseMusa();

    uint8_t m_bMusaForm = 0;
    uint8_t m_bMusaBodyHidden = 0;
    int32_t m_nMusaCostumeId = 0;
    int32_t m_nMusaState = -1;
    jObject_Effect* m_MusaEffect = nullptr;
    jObject_Effect* m_MusaAuraEffect = nullptr;
    CParticleManager* m_pMusaParticles = nullptr;
    jMotionInstance m_MusaPart[7];
    // The VLM level (1-200) that grades the seven parts, and the VLM avatar: its flag and item.
    int32_t m_nMusaLevel = 0;
    uint8_t m_bMusaAvatar = 0;
    int32_t m_nMusaAvatarItem = 0;
    int32_t m_nSpellValueA = 0;
    int32_t m_nSpellValueB = -1;
    int32_t m_nBonusDamageId = -1;
    int32_t m_nBonusDamage = 0;
};

// The facing lock.
extern int16_t g_sFacingLock;
