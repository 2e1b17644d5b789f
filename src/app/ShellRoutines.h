#pragma once
// Small routines of the shell that other subsystems call.
#include "platform/WinRect.h"

class jMotion;

// True exactly when top <= y <= bottom and left <= x <= right: every edge counts as inside.
bool PtInRectInclusive(int x, int y, const RECT& rect);
// The entry count of the region-name list; -1 for the life of the process.
int GetRegionNameCount();
// A loaded motion that the caller owns, or null when the file cannot be loaded.
jMotion* CreateMotion(const char16_t* path);
