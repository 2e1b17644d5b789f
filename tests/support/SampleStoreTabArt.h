#pragma once
// The NPC store's category tabs in the sample folder. A store's row names a picture number per
// tab; the tab draws frame (picture - 1) while it is chosen and frame (picture) otherwise, so each
// pair of frames is one category: its chosen look first, both captioned with the category.
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

// The tab sprite's file and the size of each look.
constexpr char kStoreTabSprite[] = "tab_NpcShop_Category.spr";
constexpr int kStoreTabW = 60, kStoreTabH = 22;
// The categories by picture number 1, 3 and 5 (the sample pedlar's store shows 3 and 5).
const std::vector<std::string>& StoreTabCaptions();

// The tab sprite's bytes for its file name, empty for any other name.
std::vector<uint8_t> StoreTabSpriteBytes(const std::string& name);

}  // namespace fixture
