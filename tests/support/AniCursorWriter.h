#pragma once
// Windows animated cursors (.ani) of our own, for the cursor loader's tests and the sample data.
#include <cstdint>
#include <vector>

namespace fixture {

// A Windows animated cursor of frames 32 x 32 32-bit images, each a solid colour.
std::vector<uint8_t> AniCursorFile(const std::vector<uint32_t>& frameColours, uint32_t rate = 6);

}  // namespace fixture
