#pragma once
// Least forms of what the warp reply (134) reads and calls of subsystems not built yet; each is
// marked with the folder that builds it, under the name it will have there.
#include <cstdint>

struct WarpReplyValuesPending {
    // TODO(game): the local player's arena-entry count (a signed byte of the player state) and
    // the local player object's combat-state value.
    int8_t cArenaEntries = 1;
    int32_t nCombatState = 0;
    // TODO(objects): the theme-77 counter of the local player object and its entry test.
    int32_t nTheme77Counter = 0;
    int32_t nTheme77Entry = 0;
    // TODO(objects): the local player object's second form flag (request 608 sends 4 with it).
    bool bSecondForm = false;
    // TODO(stage): the two entry flags of theme 77, the theme-27 entrance value, the dungeon
    // countdown and its flag, and the clean-up of map (64, 68) (counted).
    uint8_t abTheme77Entry[2] = {};
    int32_t nTheme27Entrance = 0;
    int nMapStateClears = 0;
    // TODO(ui): the HUD panel's shown flag, its restores (the last argument, -1 none, and the
    // count), the event-list panel's closes and the TraGr panel's rebuilds and layout value.
    bool bHudPanelShown = false;
    int nLastHudRestore = -1, nHudRestores = 0;
    int nEventListCloses = 0;
    int nTraGrRebuilds = 0, nTraGrLayout = 0;
    void Reset() { *this = WarpReplyValuesPending(); }
};
extern WarpReplyValuesPending g_WarpReplyPending;

bool IsHudPanelShown();
void RestoreHudPanel(int mode);
void CloseEventListPanel();
void RebuildTraGrPanel();
