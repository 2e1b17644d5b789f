#pragma once
// Sprite frames drawn one over another at fixed offsets, each 1:1 and unturned or turned as a
// rectangle, kept flattened into one picture and drawn as one quad. Where every layer's texels
// are opaque or clear (one-bit alpha) and the device blends over with no depth, each pixel ends
// as the top layer's opaque texel there or as it was, so the one picture gives the same pixels.
#include <cstdint>
#include <memory>
#include <vector>

class jDib16;

class FlatLayers {
public:
    struct Layer {
        const jDib16* dib;
        int dx, dy;  // its top-left corner from the anchor
    };
    FlatLayers();
    ~FlatLayers();
    FlatLayers(const FlatLayers&) = delete;
    FlatLayers& operator=(const FlatLayers&) = delete;

    // Draws the layers (bottom first), as each would be drawn with DrawEx at the anchor plus
    // its offset, scale 1, the given turn and colour, pivot 0, as one quad; false (nothing drawn)
    // where one picture would not give the same pixels: the caller draws them one by one.
    bool Draw(const Layer* layers, int count, int x, int y, float angle, uint32_t colour);
    size_t Kept() const { return m_kept.size(); }

private:
    struct Flat;
    Flat* Find(const Layer* layers, int count);
    std::vector<std::unique_ptr<Flat>> m_kept;  // most recently drawn last
};
