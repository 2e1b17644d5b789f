/*
 * Adds fading and growth to the base object's frame step. Update moves opacity and scale by one
 * step per call before the base advances the animation, and DrawInPass turns the opacity into a
 * draw colour for blend kind 1. Both effects rest until their flags are set.
 */
#include "objects/jObject_Object.h"

#include "media/device/jDib16.h"
#include "media/device/jSpriteFrame.h"
#include "platform/Clock.h"

namespace {
constexpr float kScaleLimit = 9.0f;
}

jObject_Object::jObject_Object() { jObject_Object::Reset(); }

jObject_Object::~jObject_Object() = default;

void jObject_Object::Reset() {
    jObject::Reset();
    m_fAlpha = 255.0f;
    m_bFading = 0;
    m_fFadeStep = 0.0f;
    m_bScaling = 0;
    m_fScaleStep = 0.0f;
    m_nUnused = 0;
    m_nSwingDirection = 0;
    m_bySwingPhase = 0;
}

bool jObject_Object::Process(const RECT& view) { return jObject::Process(view); }

bool jObject_Object::ProcessBounds(int left, int top, int right, int bottom) {
    return jObject::ProcessBounds(left, top, right, bottom);
}

uint32_t jObject_Object::AlphaColour() const {
    const float a = m_fAlpha > 255.0f ? 255.0f : m_fAlpha;
    // The fraction is cut and the byte fills all four channels: opacity 128.7 gives 128, so the
    // colour is 0x80808080.
    const uint32_t b = a > 0.0f ? static_cast<uint32_t>(a) : 0u;
    return b << 24 | b << 16 | b << 8 | b;
}

void jObject_Object::DrawInPass(const RECT& view, uint32_t passColour) {
    const jSpriteFrame* fs = GetFrameSprite();
    if (fs && fs->m_pImage && fs->m_pImage->m_nBlend == 1) {
        m_dwColor = AlphaColour();
        Draw(view, m_dwColor);
    } else {
        Draw(view, passColour);
    }
}

bool jObject_Object::Update() {
    if (!GetFrameData()) {
        m_dwPrevTime = m_dwTime;
        m_dwTime = plat::clock::Ms();
        return false;
    }
    // The fade and the growth run before the frame step, which is the base's own.
    if (m_bFading) {
        // A positive step has no end here: the value runs past 255 and the readers clamp it.
        m_fAlpha += m_fFadeStep;
        if (m_fAlpha <= 0.0f) {
            m_fAlpha = 0.0f;
            m_bFading = 0;
            m_bActive = m_bShow = false;  // the slot is free again
        }
    }
    if (m_bScaling) {
        m_fScale += m_fScaleStep;
        // The flag stays set at the limit: 8.5 plus a step of 0.5 becomes 0, and the next call
        // starts again at 0.5.
        if (m_fScale >= kScaleLimit || m_fScale <= 0.0f) m_fScale = 0.0f;
    }
    jObject::Update();
    return true;
}
