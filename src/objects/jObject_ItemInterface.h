#pragma once
// An item object in screen space outside the world's pools: a HUD feature drops it beside the
// local player; it spins while it flies, falls past the floor line its owner sets, lands, can
// fade and grow or shrink between two scales, and keeps a hit rectangle around it.
#include <cstdint>

#include "objects/jObject.h"

class jObject_ItemInterface : public jObject {
public:
    jObject_ItemInterface();
    bool Update() override;
    void Reset() override;
    void StepFall();
    // Drawn centred at its position in screen coordinates, never mirrored, not culled.
    void DrawAt(uint32_t colour);

    bool m_bFading = false;
    int32_t m_nScaleMode = 0;  // -1 shrink to m_fMinScale, 1 grow to m_fMaxScale
    float m_fFadeStep = 0.0f;
    float m_fScaleStep = 0.0f;
    float m_fMaxScale = 1.0f;
    float m_fMinScale = 1.0f;
    float m_fAlpha = 255.0f;
    int32_t m_nAnchorX = 0;  // kept for the owner
    int32_t m_nFloorY = 0;   // it lands once its y is below this line
    RECT m_rcHit = {0, 0, 0, 0};
};
