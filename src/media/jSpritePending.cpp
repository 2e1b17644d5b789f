// TODO(media): replaced by the sprite code.
#include "media/jSpritePending.h"

jSprite g_sprTooltipPiece;

// A frame number outside the list gives 0, so callers can measure without checking first.
int jSprite::GetFrameWidth(int frame) const {
    return frame >= 0 && frame < GetFrameCount() ? m_Frames[frame].w : 0;
}

int jSprite::GetFrameHeight(int frame) const {
    return frame >= 0 && frame < GetFrameCount() ? m_Frames[frame].h : 0;
}

// A frame outside the list records nothing; the direction is not recorded either.
void jSprite::DrawStretch(int frame, int x, int y, int w, int h, uint8_t, uint32_t colour) {
    if (frame < 0 || frame >= GetFrameCount()) return;
    m_Draws.push_back({frame, x, y, w, h, colour});
}

void jSprite::DrawEx(int frame, int x, int y, uint8_t, float scale, float, uint32_t colour, float, float) {
    if (frame < 0 || frame >= GetFrameCount()) return;
    // The scaled size is cut towards zero: a width of 25 at scale 0.5 is recorded as 12.
    m_Draws.push_back({frame, x, y, static_cast<int>(m_Frames[frame].w * scale),
                       static_cast<int>(m_Frames[frame].h * scale), colour});
}
