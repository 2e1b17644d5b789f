// TODO(ui): replaced by the shared handler operations' list and removal.
#include "ui/events/SavedWarpPointsPending.h"

#include <cstring>

SavedWarpPoints g_SavedWarpPoints;

void RemoveSavedWarpPoint(int index) {
    if (index < 0 || index >= kSavedWarpPoints) return;
    SavedWarpPoints& p = g_SavedWarpPoints;
    // The copies run upwards, so each place is read before it is overwritten: removing 0 moves 1
    // to 0, then 2 to 1.
    for (int i = index; i + 1 < kSavedWarpPoints; ++i) {
        p.anTheme[i] = p.anTheme[i + 1];
        p.anStage[i] = p.anStage[i + 1];
        p.anX[i] = p.anX[i + 1];
        p.anY[i] = p.anY[i + 1];
        std::memcpy(p.aszName[i], p.aszName[i + 1], sizeof p.aszName[i]);
    }
    const int last = kSavedWarpPoints - 1;
    p.anTheme[last] = p.anStage[last] = -1;
    p.anX[last] = p.anY[last] = 0;
    std::memset(p.aszName[last], 0, sizeof p.aszName[last]);
    // An empty list gets this far too, so the test keeps the count from going below 0.
    if (p.nCount > 0) --p.nCount;
}
