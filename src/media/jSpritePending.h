#pragma once
// TODO(media): stand-in for the sprite and its drawing forms until the sprite code lands;
// it knows its frames' sizes and records each draw for tests.
#include <cstdint>
#include <vector>

class jSprite {
public:
    struct Frame {
        int w, h;
    };
    struct DrawCall {
        int frame, x, y, w, h;
        uint32_t colour;
    };

    int GetFrameCount() const { return static_cast<int>(m_Frames.size()); }
    int GetFrameWidth(int frame) const;
    int GetFrameHeight(int frame) const;
    void DrawStretch(int frame, int x, int y, int w, int h, uint8_t direction, uint32_t colour);
    void DrawEx(int frame, int x, int y, uint8_t direction, float scale, float angle, uint32_t colour, float px,
                float py);

    std::vector<Frame> m_Frames;
    std::vector<DrawCall> m_Draws;
};

// The tooltip frame sprite "Dialog_Tooltip_Piece.spr", loaded by the engine start-up.
extern jSprite g_sprTooltipPiece;
