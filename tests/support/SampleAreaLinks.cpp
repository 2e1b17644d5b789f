#include "support/SampleAreaLinks.h"

namespace fixture {

std::vector<AreaLinkMap> SampleAreaLinks() { return {{1, 1, {{1, 2}}}, {1, 2, {{1, 1}}}, {77, 1, {}}}; }

std::vector<MapNameRow> SampleMapNames() { return {{1, 1, "Green Field"}, {1, 2, "Windy Hill"}, {77, 1, "Mall"}}; }

std::vector<uint8_t> SampleMapTable() { return MapTableFile(SampleMapNames()); }

}  // namespace fixture
