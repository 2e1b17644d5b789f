#pragma once
// The world map of the sample: the region pictures the world-map panel slides open (the sample
// fields with their roads, the frontier, the quiz hall's island, the lands beyond), its two
// edges, and the name labels, pulsing mark and neighbour arrow it draws over them; and the
// world map's rows, one per sample map with the place its mark stands at.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "support/WorldMapWriter.h"

namespace fixture {

// A region picture's size, and where the panel puts it on the 1024 x 768 screen.
constexpr int kWorldMapArtW = 560, kWorldMapArtH = 400;
constexpr int kWorldMapArtLeft = 512 - kWorldMapArtW / 2, kWorldMapArtTop = 384 - kWorldMapArtH / 2;
// The colour the labels write the maps' names in.
constexpr uint32_t kWorldMapArtNameRgb = 0xFFF4D0;

// The rows of the sample maps, each marked where its name label stands on its region picture.
std::vector<WorldMapRow> SampleWorldMapArtRows();

// Writes worldmap.spr and worldmap_ani.spr into localeRoot/Ui/Main over the plain stage
// sprites; false on a write error.
bool WriteSampleWorldMapArt(const std::filesystem::path& localeRoot);

}  // namespace fixture
