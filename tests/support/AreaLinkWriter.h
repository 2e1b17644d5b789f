#pragma once
// Writer of arealink.dat in the client's text form: the count line (100000000 plus the map
// lines), then one line per map with its ten link slots, every number stored plus 10000.
#include <string>
#include <utility>
#include <vector>

namespace fixture {

struct AreaLinkMap {
    int theme = 0, stage = 0;
    // Up to ten (theme, stage) links; the rest of the slots are written empty (0-0).
    std::vector<std::pair<int, int>> links;
};

// The whole file; lineEnd is what ends each line ("\n", or "\r\n" as a Windows editor writes).
std::string WriteAreaLinks(const std::vector<AreaLinkMap>& maps, const std::string& lineEnd = "\n");
// One map line without its line end.
std::string AreaLinkLine(const AreaLinkMap& map);

}  // namespace fixture
