#pragma once
// The pictures of the windows the default keys open that the other writers leave plain: the
// messenger's page tabs (the friend key, F; its pages' own pictures are
// SampleMessengerPageArt's), the minimap's three tabs and its chat-room restore button (the
// minimap key, M), and the warehouse
// the guards' answer opens beside the bag. Each is drawn with the caption of what it does, at the
// size its window lays it out for.
#include <filesystem>
#include <string>
#include <vector>

namespace fixture {

struct HotKeyWindowTab {
    const char* sprite;
    const char* caption;
};
// The messenger's page tabs, in the order they stand from its left edge, and their width.
const std::vector<HotKeyWindowTab>& SampleMessengerTabs();
constexpr int kMessengerTabW = 60;
// The minimap's tabs: the quest helper's, the NPC search's and the area list's.
const std::vector<HotKeyWindowTab>& SampleMinimapTabs();
constexpr int kMinimapTabW = 36, kMinimapTabH = 20;
// The warehouse's titled ground: its 5 x 8 cells from (10, 51), its money line at the foot.
constexpr int kWarehouseW = 210, kWarehouseH = 440;
constexpr int kWarehouseTabW = 32, kWarehouseTabH = 22;  // radio_6a-d.spr, the page tabs

// Writes them into localeRoot/Ui/Main, over the plain interface sprites.
bool WriteSampleHotKeyWindowArt(const std::filesystem::path& localeRoot);

}  // namespace fixture
