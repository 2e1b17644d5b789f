#pragma once
// TODO(features): the extra quick-slot bars of the HUD panels, which re-read the active
// quick-slot table when it changes; until they exist each refresh is counted.
class QuickSlotBars {
public:
    static void Refresh() { ++s_nRefreshes; }
    static inline int s_nRefreshes = 0;
};
