#include "game/ReturnAllowedMap.h"

#include "core/MapNumbers.h"
#include "features/CTeamMatch.h"

namespace {

// The maps that hold their players, by theme and stage range (every stage: 0 to 9999).
struct HeldMaps {
    int theme, first, last;
};
constexpr HeldMaps kHeldMaps[] = {
    {1, 50, 54}, {10, 31, 38}, {10, 61, 68}, {23, 16, 18}, {35, 0, 9999},
    {100, 0, 9999}, {66, 6, 6}, {110, 61, 68},
};

}  // namespace

bool IsReturnAllowedMap() {
    for (const HeldMaps& m : kHeldMaps)
        if (g_nTheme == m.theme && g_nStage >= m.first && g_nStage <= m.last) return false;
    return !CTeamMatch::IsMatchMap(1);
}

bool CanUseWarpPointOnMap() { return IsReturnAllowedMap(); }
