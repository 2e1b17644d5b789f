#pragma once
// The sample maps' routes and names: arealink.dat of the two stages of theme 1, which lead to
// each other, and the names their exits' labels show.
#include <vector>

#include "support/AreaLinkWriter.h"
#include "support/ScopedMapNames.h"

namespace fixture {

std::vector<AreaLinkMap> SampleAreaLinks();
std::vector<MapNameRow> SampleMapNames();
// tb_Map.tbl of those names.
std::vector<uint8_t> SampleMapTable();

}  // namespace fixture
