#pragma once
// Items lying in the world: an ordinary dropped item that pops out, spins, falls onto the tile
// surfaces, rests and fades or flies to its picker; and the instantly picked item, which carries
// an owned effect of kind 167 above it and flies only to players.
#include <cstdint>

#include "objects/jObject.h"

class jObject_Item : public jObject {
public:
    jObject_Item();
    ~jObject_Item() override = default;
    bool Update() override;
    void Draw(const RECT& view, uint32_t colour) override;
    void Reset() override;

    void StepMovement();
    void StepAction(bool fades);
    void StepFloat();
    void GroundStep();
    void AirStep();

    bool m_bFading = false;
    float m_fFadeStep = 0.0f;
    float m_fAlpha = 255.0f;
    int32_t m_nFadeTimer = 1400;  // steps before the fade-out starts; -1 never
    bool m_bDroppedForMe = false;
    int32_t m_nPetOwnerId = -1;
    int32_t m_nCount = 1;
    float m_fWobble = 0.0f;

private:
    void ResetFields();
};

class jObject_Instantly_Item : public jObject {
public:
    jObject_Instantly_Item();
    ~jObject_Instantly_Item() override;
    bool Update() override;
    void Draw(const RECT& view, uint32_t colour) override;
    void Reset() override;

    void StepMovement();
    void StepAction();
    void GroundStep();
    void AirStep();

    bool m_bFading = false;
    float m_fFadeStep = 0.0f;
    float m_fAlpha = 255.0f;
    int32_t m_nCount = 1;
    int32_t m_nFadeTimer = 1400;
    bool m_bDroppedForMe = false;
    jObject* m_pAttached = nullptr;  // owned: an effect of kind 167, or null

private:
    void ResetFields();
};
