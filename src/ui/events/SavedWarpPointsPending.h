#pragma once
// TODO(ui): the saved warp point list and its removal until the shared handler operations give
// them; the answers of the warp point dialog read and change it.
#include <cstdint>

constexpr int kSavedWarpPoints = 3;
constexpr int kWarpPointNameChars = 128;

// Place i is the i-th value of each array and the i-th name.
struct SavedWarpPoints {
    int32_t nCount = 0;
    int16_t anTheme[kSavedWarpPoints] = {-1, -1, -1};
    int16_t anStage[kSavedWarpPoints] = {-1, -1, -1};
    int16_t anX[kSavedWarpPoints] = {};
    int16_t anY[kSavedWarpPoints] = {};
    char16_t aszName[kSavedWarpPoints][kWarpPointNameChars] = {};
};
extern SavedWarpPoints g_SavedWarpPoints;

// Moves the places after index one up, clears the last and counts one fewer; an index above 2
// is ignored.
void RemoveSavedWarpPoint(int index);
