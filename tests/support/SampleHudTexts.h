#pragma once
// The texts of what the world shows over the map on the sample's road: the gift doll's words and
// countdown, the daily missions' lines and reward window, the OX quiz's banners, the helper
// character's tooltip and answers, and the region words of a map's kind.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleHudTexts();

// A map kind's region word (the theme table's value 0-6 in this order), as the map panel and the
// region banner's mark show it, with the colour the map panel writes it in (0xRRGGBB).
struct SampleRegionWord {
    int32_t text;
    const char* word;
    uint32_t rgb;
};
const std::vector<SampleRegionWord>& SampleRegionWords();

}  // namespace fixture
