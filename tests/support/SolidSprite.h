#pragma once
// Sprites of solid frames from our sprite writer, read through the real sprite reader, and the
// colours they reach the 16-bit back buffer with.
#include <cstdint>
#include <memory>
#include <vector>

class jSprite;

namespace fixture {

// One frame of a sprite: its size and one opaque colour (0xRRGGBB).
struct SolidFrame {
    int w = 0, h = 0;
    uint32_t rgb = 0;
};
// A sprite of solid frames; null when the reader refuses it.
std::unique_ptr<jSprite> MakeSolidSprite(const std::vector<SolidFrame>& frames);
// The same frames read into an existing sprite (a slot of a sprite table), emptied first.
bool FillSolidSprite(jSprite& sprite, const std::vector<SolidFrame>& frames);
// The sprite file of those frames, for a data folder.
std::vector<uint8_t> SolidSpriteFile(const std::vector<SolidFrame>& frames);
// A colour of a solid sprite frame as the 16-bit back buffer holds it.
uint16_t Rgb565(uint32_t rgb);

}  // namespace fixture
