/*
 * Declares a frame that owns its image and can be moved but not copied. Read fills it from an open
 * file; the box getters and draw calls then use what was read.
 */
#pragma once
// One frame of a sprite: its value, body and attack boxes and its image.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/WinRect.h"

class jDib16;
class MediaFile;

// Left and right come before top and bottom, unlike RECT, so brace initialisers must follow this
// order.
struct jBox {
    int32_t left, right, top, bottom;
};

class jSpriteFrame {
public:
    // A larger count in the file is treated as damaged and yields no boxes, not the first ten.
    static constexpr int kMaxBoxes = 10;

    jSpriteFrame();
    ~jSpriteFrame();
    // Moves are noexcept so that a vector of frames can move them when it grows; copying is ruled
    // out by the unique_ptr.
    jSpriteFrame(jSpriteFrame&&) noexcept;
    jSpriteFrame& operator=(jSpriteFrame&&) noexcept;

    bool Read(MediaFile& file, bool load);
    bool GetSizeRect(RECT* out) const;
    jBox GetBox(int index, float scale, int8_t direction) const;
    jBox GetAttackBox(int index, float scale, int8_t direction) const;

    void Draw(int x, int y);
    void DrawCenter(int x, int y);
    void DrawEx(int x, int y, int8_t direction, float scale, float angle, uint32_t colour, float px, float py);
    void DrawExXY(int x, int y, int8_t direction, float scaleX, float scaleY, float angle, uint32_t colour, float px,
                  float py);
    void DrawExGrow(int x, int y, int8_t direction, float addW, float addH, float angle, uint32_t colour, float px,
                    float py);
    void DrawCenterEx(int x, int y, int8_t direction, float scale, float angle, uint32_t colour, float px, float py);
    void DrawPercent(int x, int y, float left, float top, float right, float bottom, uint32_t colour);
    void DrawRectCenter(int x, int y, int left, int top, int right, int bottom, uint32_t colour);
    void DrawStretch(int x, int y, int w, int h, int8_t direction, uint32_t colour);
    void DrawStretchCenter(int x, int y, int w, int h, int8_t direction, uint32_t colour);

    int32_t m_nValue = 0;
    std::vector<jBox> m_BodyBoxes;
    std::vector<jBox> m_AttackBoxes;
    // The two counts are set along with their vectors in Read and equal their sizes; the getters
    // check indexes against the vectors.
    int32_t m_nBodyBoxCount = 0;
    int32_t m_nAttackBoxCount = 0;
    // Null when the record's flag byte was 0, so test it before use.
    std::unique_ptr<jDib16> m_pImage;
};
