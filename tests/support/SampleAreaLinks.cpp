#include "support/SampleAreaLinks.h"

namespace fixture {

// The tutorial map (1, 91) and the war map (10, 22) hang off the second field; the mall (77, 1
// and 2) and the quiz hall (100, 40) are on no route.
std::vector<AreaLinkMap> SampleAreaLinks() {
    return {{1, 1, {{1, 2}}}, {1, 2, {{1, 1}, {1, 91}, {10, 22}}}, {1, 91, {{1, 2}}}, {77, 1, {}},
            {77, 2, {}}, {100, 40, {}}, {10, 22, {{1, 2}}}};
}

std::vector<MapNameRow> SampleMapNames() {
    return {{1, 1, "Green Vale"}, {1, 2, "Windy Hill"}, {1, 91, "Boot Camp"}, {77, 1, "Mall"}, {77, 2, "Mall"},
            {100, 40, "Quiz Hall"}, {10, 22, "Frontier"}};
}

std::vector<uint8_t> SampleMapTable() { return MapTableFile(SampleMapNames()); }

}  // namespace fixture
