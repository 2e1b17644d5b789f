#include "support/SampleAreaLinks.h"

namespace fixture {

// The tutorial map (1, 91) hangs off the second field.
std::vector<AreaLinkMap> SampleAreaLinks() { return {{1, 1, {{1, 2}}}, {1, 2, {{1, 1}, {1, 91}}}, {1, 91, {{1, 2}}}}; }

std::vector<MapNameRow> SampleMapNames() {
    return {{1, 1, "Green Field"}, {1, 2, "Windy Hill"}, {1, 91, "Training Grounds"}};
}

std::vector<uint8_t> SampleMapTable() { return MapTableFile(SampleMapNames()); }

}  // namespace fixture
