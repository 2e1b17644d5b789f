#pragma once
// The faction war's art of our own for a sample data folder: the join icon, the score board,
// the start and end banners, the kill plates, the briefing's pictures and pages and the help
// picture (the time panel, its digits, the area digits and the gain digits are the other
// events' and are shared).
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

// The sprite files of the war's own that it loads by name.
const std::vector<std::string>& FateWarSpriteNames();
// The bytes of one of them by its bare name; empty for any other name.
std::vector<uint8_t> SampleFateWarSpriteBytes(const std::string& name);

}  // namespace fixture
