/*
 * Steps a screen-space item once per update: the clock and the optional fade, the scaling clamped
 * at its limit, the animation frame, the fall, and last the hit rectangle. That order makes the
 * rectangle match the position just moved to. An item that is inactive or has no frame data stops
 * early and keeps its old rectangle.
 */
#include "objects/jObject_ItemInterface.h"

#include "media/device/jSpriteFrame.h"
#include "objects/ItemSteps.h"
#include "platform/Clock.h"

jObject_ItemInterface::jObject_ItemInterface() { jObject_ItemInterface::Reset(); }

void jObject_ItemInterface::Reset() {
    jObject::Reset();
    m_fAlpha = 255.0f;
    m_bFading = false;
    m_nScaleMode = 0;
    m_fFadeStep = 0.0f;
    m_fScaleStep = 0.0f;
}

bool jObject_ItemInterface::Update() {
    if (!m_bActive) return false;
    m_dwPrevTime = m_dwTime;
    m_dwTime = plat::clock::Ms();
    if (!GetFrameData()) return false;
    itemsteps::FadeStep(*this, m_bFading, m_fFadeStep, m_fAlpha);
    if (m_nScaleMode == -1) {
        m_fScale -= m_fScaleStep;
        if (m_fScale < m_fMinScale) m_fScale = m_fMinScale;
    } else if (m_nScaleMode == 1) {
        m_fScale += m_fScaleStep;
        if (m_fScale > m_fMaxScale) m_fScale = m_fMaxScale;
    }
    StepFrame();
    StepFall();
    RECT box = {0, 0, 0, 0};
    GetFrameBox(&box);
    const int hw = (box.right - box.left) / 2, hh = (box.bottom - box.top) / 2;
    const double x = GetX(), y = GetY();
    m_rcHit = {static_cast<int32_t>(x - hw), static_cast<int32_t>(y - hh), static_cast<int32_t>(x + hw),
               static_cast<int32_t>(y + hh)};
    return true;
}

void jObject_ItemInterface::StepFall() {
    // Landing is tested before the motion, so the switch to action 1 already skips this update's
    // spin and move.
    if (m_bFlag4 && GetAction() == 0 && m_nFloorY < GetY()) {
        ChangeAction(1);
        m_fSpeed = 0.0f;
        SetAngle(0.0f);
    }
    if (GetAction() == 0) {
        if (!IsLoop()) SetLoop(true);
        m_nParam1 += 15;
        SetAngle(static_cast<float>(m_nParam1));
        if (m_bFlag5) {
            const float v = m_fMaxSpeed;
            // A negative vertical speed lifts the item by itself; otherwise the sideways speed
            // adds to the drop. With m_fSpeed 4 and v 2 it moves 0.4 sideways and 6 down.
            MoveBy(m_fSpeed * 0.1f * m_nDirection, v < 0 ? v : v + m_fSpeed);
        }
    }
    if (m_bFlag4) {
        SetSpeed(m_fMaxSpeed + 1.4f);
        m_bFlag5 = true;
    }
}

void jObject_ItemInterface::DrawAt(uint32_t colour) {
    jSpriteFrame* f = GetFrameSprite();
    if (!f) return;
    f->DrawCenterEx(static_cast<int>(GetX()), static_cast<int>(GetY()), 1, m_fScale, m_fAngle, colour, 0, 0);
}
