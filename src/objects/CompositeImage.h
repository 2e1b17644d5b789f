#pragma once
// The one 256 x 256 image of 16-bit pixels (A1R5G5B5) that a character is composed into before
// it is drawn as a whole: its system copy, its texture (made again when the device changes) and
// the point where the character's anchor falls.
#include <cstdint>
#include <vector>

#include "media/device/jDib16.h"

class jD3DDevice;
class jObject;
class jSpriteFrame;
struct RECT;

class CompositeImage {
public:
    static constexpr int kSide = 256;
    static constexpr int kOriginX = 128, kOriginY = 216;

    // The image every character shares.
    static CompositeImage& Shared();
    // The body frame of a character and its screen point (dx, dy) with the frame offset
    // (fx, fy); false without a frame image or a place, or when an unrotated body lies wholly
    // off the screen.
    static bool PlaceBody(jObject& o, const RECT& view, jSpriteFrame** body, int* dx, int* dy, int* fx, int* fy);

    // The texture exists for the current device; false without a device.
    bool Ready();
    uint16_t* Pixels() { return m_Pixels.data(); }
    // All 256 rows to 0.
    void Clear();
    // A 16-bit image copied keyed with its top left at the anchor moved by its origin offsets and
    // back by half its size, clipped to the image.
    void BlitBody(jDib16& img);
    // The system copy into the texture.
    void Upload();
    // The composed character drawn with its anchor at (x, y) on the screen.
    void DrawAt(int x, int y, int8_t direction, float scale, float angle, uint32_t colour);

private:
    std::vector<uint16_t> m_Pixels = std::vector<uint16_t>(static_cast<size_t>(kSide) * kSide, 0);
    jDib16 m_Image;
    const jD3DDevice* m_pDevice = nullptr;
};
