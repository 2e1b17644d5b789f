#pragma once
// Our own pictures of the local player's item overlays, read by name from the client's folder:
// the notice banner "her.spr" (frame 0 the panel, 1-3 its animation) and the new-item cursor
// "inven_LastItemCursor.spr" (frames 0 and 1 the blinking cell, 2 the tab mark).
#include <cstdint>
#include <filesystem>
#include <vector>

namespace fixture {

struct ItemSpriteFrame {
    int w, h;
    uint32_t rgb;
};
// The frames of each picture, in frame order; every frame one colour of its own.
const std::vector<ItemSpriteFrame>& BannerFrames();
const std::vector<ItemSpriteFrame>& LastItemCursorFrames();
// Writes both pictures into folder.
bool WriteItemSprites(const std::filesystem::path& folder);

}  // namespace fixture
