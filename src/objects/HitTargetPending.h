#pragma once
// TODO(objects): what the particle hit test reads of a world object (jObject): its layer index,
// screen rectangle (jObject::GetScreenRect), current sprite frame, scale and facing.
#include <cstdint>

#include "platform/WinRect.h"

class jSpriteFrame;

struct jObject {
    uint8_t m_byLayer = 0;
    RECT m_rcScreen = {0, 0, 0, 0};
    jSpriteFrame* m_pFrame = nullptr;
    float m_fScale = 1.0f;
    int8_t m_cFacing = 1;

    RECT GetScreenRect(const RECT&) const { return m_rcScreen; }
};
