#pragma once
// The monster book's own pictures: its ground, an open book whose two light pages are laid out
// for what the window writes on them (each monster's picture, name, number, home, traits and
// description, in the window's dark text colour), its tabs of the monster-level bands and
// the cover, each with a chosen look, and its close and page buttons.
#include <cstdint>
#include <filesystem>

namespace fixture {

// The ground's size; the window stands centred on the screen.
constexpr int kMonsterBookW = 520, kMonsterBookH = 400;
// The two pages, [x0, x1) x [y0, y1) from the window's corner: the left one right of the tabs.
struct MonsterBookPage {
    int x0, y0, x1, y1;
};
constexpr MonsterBookPage kMonsterBookPages[2] = {{76, 28, 302, 362}, {308, 28, 514, 362}};
constexpr uint32_t kMonsterBookPageRgb = 0xE8D8B0;
// The tabs, one under the other; their normal and chosen grounds.
constexpr int kMonsterBookTabW = 66, kMonsterBookTabH = 22;
constexpr uint32_t kMonsterBookTabRgb = 0x2C3C54, kMonsterBookTabChosenRgb = 0x4A6A98;

// Writes them into main (a locale's Ui/Main).
bool WriteSampleMonsterBookArt(const std::filesystem::path& main);

}  // namespace fixture
