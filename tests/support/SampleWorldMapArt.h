#pragma once
// The world map of the sample: the region pictures the world-map panel slides open (the sample
// fields with their roads, the frontier, the quiz hall's island, the lands beyond), its two
// edges, and the name labels, pulsing mark and neighbour arrow it draws over them; the
// whole-world view the right button switches to (the picture of every region, the region mask
// the client reads clicks from, each region's highlight, the close button and the pulsing
// current-position marker); and the world map's rows, one per sample map with the place its mark
// stands at.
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

// The whole-world view: its size, and the origin the client centres it on and reads the region
// mask and places the highlights from (the picture itself is drawn 4 pixels higher).
constexpr int kWorldMapArtTotalW = 560, kWorldMapArtTotalH = 424;
constexpr int kWorldMapArtTotalLeft = 512 - kWorldMapArtTotalW / 2, kWorldMapArtTotalTop = 384 - kWorldMapArtTotalH / 2;
constexpr uint32_t kWorldMapArtTotalSeaRgb = 0x2E5E98;
// The land of the sample fields' region (region 1) and of the frontier's (region 7) on the view,
// a hovered region's outline, and the current-position marker's ring.
constexpr uint32_t kWorldMapArtTotalFieldsRgb = 0x4C8C3C, kWorldMapArtTotalFrontierRgb = 0x8C7A4C;
constexpr uint32_t kWorldMapArtTotalHighlightRgb = 0xFFF4A0, kWorldMapArtTotalMarkerRgb = 0xF03C3C;

// The region id the view's mask gives at a point relative to its origin (0: none).
int SampleWorldMapArtTotalRegion(int x, int y);

// The rows of the sample maps, each marked where its name label stands on its region picture.
std::vector<WorldMapRow> SampleWorldMapArtRows();

// Writes worldmap.spr, worldmap_ani.spr, worldmaptotal.spr, worldmap_etc.spr and
// worldmap_currentpos.spr with its motion into localeRoot/Ui/Main over the plain stage sprites;
// false on a write error.
bool WriteSampleWorldMapArt(const std::filesystem::path& localeRoot);

}  // namespace fixture
