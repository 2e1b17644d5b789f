#pragma once
// The sample pictures of the board game's practice table: its window with the board, the units
// and their dying looks, the digits of the scores, the cursor, the clock's gauge and the trick
// icons; and the looks of the mini-game list, its OK and cancel buttons and the community
// submenu's entries, so that the list a newcomer opens has room for its choices.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/SampleInterfaceSprites.h"

namespace fixture {

// The practice window's background and where its board is drawn (the board static's place).
constexpr int kSampleVlkWindowW = 648, kSampleVlkWindowH = 400;
constexpr int kSampleVlkBoardLeft = 23, kSampleVlkBoardTop = 56, kSampleVlkCell = 41;
constexpr uint32_t kSampleVlkWindowRgb = 0x202838, kSampleVlkBoardRgb = 0x101820;
// The colour of each unit kind 1-14 and its dying look.
uint32_t SampleVlkUnitRgb(int kind);
uint32_t SampleVlkDyingRgb(int kind);
constexpr uint32_t kSampleVlkDigitRgb = 0xF0F0F0;
// The mini-game list and its buttons.
constexpr int kSampleMiniGameListW = 260, kSampleMiniGameListH = 160;
// The list centres each game's name 14 pixels right of its left edge (x 94 of the window), so
// names of different widths start at different places: each row's name stands on a plate of
// its own, centred there, beside its radio button (rows 22 apart from y 40).
constexpr int kSampleMiniGamePlateX = 40, kSampleMiniGamePlateW = 2 * (94 - kSampleMiniGamePlateX);
constexpr int kSampleMiniGamePlateY = 40, kSampleMiniGamePlateH = 20, kSampleMiniGameRowStep = 22, kSampleMiniGameRows = 3;
constexpr int kSampleMiniGameButtonW = 48, kSampleMiniGameButtonH = 24;
constexpr int kSampleSubMenuW = 44, kSampleSubMenuH = 42;

// The lit pixels of a score as the board's digits draw it (no leading zeros).
int SampleVlkScorePixels(int64_t value);

// The table's music (played while its window is open), a short looping tune of our own: without
// the file the window's music upkeep would restart it every frame and the game would stand still.
constexpr const char* kSampleVlkMusic = "sound/bgm/BGM_cashmall.mp3";
bool WriteSampleVLKeeperMusic(const std::filesystem::path& root);

// The bytes of one of the game's by-name sprites; empty for a name it does not draw.
std::vector<uint8_t> SampleVLKeeperSpriteBytes(const std::string& name);
// The looks of the mini-game list's window, its buttons and the submenu entries.
bool SampleMiniGameListLook(const std::string& name, InterfaceLook* look);

}  // namespace fixture
