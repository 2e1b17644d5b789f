#include "core/MiniGameRoomMaps.h"

namespace {

// A theme and its stage range; any stage when lo is -1.
struct RoomThemeStages {
    int theme, lo, hi;
};
constexpr RoomThemeStages kRoomMaps[] = {
    {1, 1, 4},   {15, 1, 4},   {53, 1, 4},  {10, 1, 5},  {42, 1, 5},  {12, 1, 1},  {16, 1, 1},
    {25, 1, 2},  {35, -1, 0},  {43, -1, 0}, {44, -1, 0}, {101, -1, 0}, {26, 12, 14}, {27, 0, 2},
    {37, 0, 0},  {46, 1, 2},   {50, 1, 3},  {100, 41, 41},
};

}  // namespace

bool IsMiniGameRoomMap(int theme, int stage) {
    for (const RoomThemeStages& m : kRoomMaps)
        if (m.theme == theme && (m.lo < 0 || (stage >= m.lo && stage <= m.hi))) return true;
    return false;
}
