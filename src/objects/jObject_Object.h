#pragma once
// A map decoration that can fade and grow (the world's eight object pools; weather flashes,
// figures that fade in).
#include "objects/jObject.h"

class jObject_Object : public jObject {
public:
    jObject_Object();
    ~jObject_Object() override;

    bool Process(const RECT& view) override;
    bool ProcessBounds(int left, int top, int right, int bottom) override;
    bool Update() override;
    void Reset() override;

    void SetFadeOut(int fading) { m_bFading = static_cast<uint8_t>(fading); }
    // The draw colour of a blend-kind-1 image: every byte is the opacity clamped to 255.
    uint32_t AlphaColour() const;
    // The opacity, at most 255.
    float GetAlpha() const { return m_fAlpha > 255.0f ? 255.0f : m_fAlpha; }
    // The world pass's draw: an image of blend kind 1 is drawn with AlphaColour, kept in
    // m_dwColor; any other with the pass colour.
    void DrawInPass(const RECT& view, uint32_t passColour);

    float m_fAlpha = 255.0f;
    uint8_t m_bFading = 0;
    float m_fFadeStep = 0.0f;
    uint8_t m_bScaling = 0;
    float m_fScaleStep = 0.0f;
    int32_t m_nUnused = 0;
};
