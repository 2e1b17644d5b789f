#pragma once
// The character-line base of every player object: the seven VLM layers, the particles of the
// line's sparkles, the transformation cut-in (two halves of a full-screen picture slide in
// from the screen's edges while the change is confirmed to the field server, then out), and
// the line's form values the player classes keep here.
#include <cstdint>

#include "media/jMotionInstance.h"

class jObject_Effect;
class jSprite;
class CParticleManager;

class CVardelune_Musa {
public:
    // The cut-in's states.
    enum CutIn : int32_t { kIdle = -1, kWaiting = 0, kSlidingIn = 1, kConfirming = 3, kShown = 4, kSlidingOut = 5 };
    static constexpr int kWaitFrames = 10;
    static constexpr int kSlideInFrames = 40;
    static constexpr int kSlideOutFrames = 15;
    static constexpr int kSlideInStep = 60, kSlideOutStep = 50;
    static constexpr int kAfterEffectFrames = 200;

    CVardelune_Musa() = default;
    // Every frame of the sliding in; the player classes make their sparkles here.
    virtual void OnCutInFrame() {}
    virtual ~CVardelune_Musa();
    CVardelune_Musa(const CVardelune_Musa&) = delete;
    CVardelune_Musa& operator=(const CVardelune_Musa&) = delete;

    // 1600-1700.
    static bool IsKind1600To1700(int kind);
    // The line's transformation kinds: 2010-2017, 2020-2027, ... 3040-3047.
    static bool IsBlockEffectKind(int kind);
    // The layer a VLM pack code fills (66-72); null for any other code.
    jMotionInstance* GetLayer(int code);

    // Form off, the layers reset (the weapon layer's particles cleared first), the cut-in idle.
    void Reset();
    // One frame of the cut-in, from the players' action-state machines.
    void StepCutIn();
    // The two halves over the screen while the cut-in shows, from the stage's render.
    void RenderCutIn();
    // The after-effect countdown, from the stage's update.
    void TickAfterEffect() {
        if (m_nCutInAfterEffect > 0) --m_nCutInAfterEffect;
    }
    // Deletes the aura effect and clears the slot.
    void ReleaseAuraEffect();
    // Deletes the effects and the particle list (the owner's destructor calls it first).
    void ReleaseMusa();

    // The cut-in picture (left half frame 0, right half frame 1): the start-up's, unless a
    // test or tool sets its own.
    static jSprite* CutInPicture();
    static jSprite* s_pCutInPicture;

    uint8_t m_bMusaForm = 0;
    uint8_t m_bMusaBodyHidden = 0;
    int32_t m_nMusaCostumeId = 0;
    // The cut-in: its state, the player it belongs to, the frames in the state, how far the
    // halves have slid in, and the countdown that follows its end.
    int32_t m_nMusaState = kIdle;
    int32_t m_nCutInSubject = -1;
    int32_t m_nCutInFrames = 0;
    int32_t m_nCutInSlide = 0;
    int32_t m_nCutInAfterEffect = 0;
    // The change effect, the cut-in's companion: it is shown once the halves have slid in.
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

private:
    int CutInWidth();
};
