/*
 * Keeps the current theme and stage and answers range questions about them from fixed tables. The
 * map tests read the globals at each call, so their answers follow the numbers without any
 * refresh.
 */
#include "core/MapNumbers.h"

int g_nTheme = 0;
int g_nStage = 0;
int g_anThemeElement[kThemeElementRows] = {};

int GetThemeElement(int theme) { return theme >= 0 && theme < kThemeElementRows ? g_anThemeElement[theme] : 0; }

namespace {
struct StageRange {
    int theme, first, last;  // first -1: any stage
};
// Both ends count: theme 27 matches stages 0, 1 and 2. With first -1 the last value is not read.
constexpr StageRange kPickupRestricted[] = {
    {1, 1, 4},   {15, 1, 4},  {53, 1, 4},  {10, 1, 5},   {42, 1, 5},  {12, 1, 1},  {16, 1, 1},
    {25, 1, 2},  {35, -1, 0}, {43, -1, 0}, {44, -1, 0},  {101, -1, 0}, {26, 12, 14}, {27, 0, 2},
    {37, 0, 0},  {46, 1, 2},  {50, 1, 3},  {100, 41, 41},
};
}  // namespace

bool IsPickupRestrictedMap() {
    for (const StageRange& r : kPickupRestricted)
        if (r.theme == g_nTheme && (r.first == -1 || (g_nStage >= r.first && g_nStage <= r.last))) return true;
    return false;
}

bool IsRevivalCompanionTheme(int theme) {
    return (theme >= 1101 && theme <= 1110) || (theme >= 1121 && theme <= 1131) || (theme >= 2001 && theme <= 2010);
}

bool IsRevivalCompanionMap() { return IsRevivalCompanionTheme(g_nTheme); }
