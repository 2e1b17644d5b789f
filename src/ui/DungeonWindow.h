#pragma once
// The dungeon entry window (dialog 37899) finished from the instance UI table: one button with
// its picture per record, stacked by group, and the window's two item slots.
#include <cstddef>

class CGUIDialog;
class jSprite;

extern CGUIDialog g_Dialog37899;  // the dungeon entry window

constexpr int kDungeonButtonX = 22;
constexpr int kDungeonFirstY = 63;
constexpr int kDungeonRowStep = 70;

// Rebuilds the pictures and the buttons (a second call replaces the first's) and registers
// the window with the GUI manager once.
void BuildDungeonWindow();
// The pictures of the last build, one per record (tests).
size_t DungeonPictureCount();
jSprite* DungeonPicture(size_t index);
