/*
 * Turns maps and their links into text lines, with one function for a single line and one that
 * puts the count in front and joins them.
 */
#include "support/AreaLinkWriter.h"

#include <cstddef>

namespace fixture {

std::string AreaLinkLine(const AreaLinkMap& map) {
    constexpr int kOffset = 10000;
    std::string line = std::to_string(map.theme + kOffset) + "=" + std::to_string(map.stage + kOffset);
    // Ten slots are written whatever the list holds: a missing link becomes 10000-10000, and links
    // past the tenth are dropped.
    for (size_t k = 0; k < 10; ++k) {
        const std::pair<int, int> link = k < map.links.size() ? map.links[k] : std::pair<int, int>{0, 0};
        line += ", (" + std::to_string(k + 1) + ")" + std::to_string(link.first + kOffset) + "-" +
                std::to_string(link.second + kOffset);
    }
    return line;
}

std::string WriteAreaLinks(const std::vector<AreaLinkMap>& maps, const std::string& lineEnd) {
    std::string text = std::to_string(100000000 + maps.size()) + lineEnd;
    for (const AreaLinkMap& m : maps) text += AreaLinkLine(m) + lineEnd;
    return text;
}

}  // namespace fixture
