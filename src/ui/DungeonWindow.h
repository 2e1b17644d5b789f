#pragma once
// The instance-dungeon selection window (g_HellDialog) built from the instance UI table: one
// button with its picture per record, stacked by group, and the window's two fixed buttons.
#include <cstddef>

class jSprite;

constexpr int kDungeonButtonX = 22;
constexpr int kDungeonFirstY = 63;
constexpr int kDungeonRowStep = 70;

// Rebuilds the pictures and the buttons (a second call replaces the first's) and registers
// the window with the GUI manager once.
void BuildDungeonWindow();
// The pictures of the last build, one per record (tests).
size_t DungeonPictureCount();
jSprite* DungeonPicture(size_t index);
