#pragma once
// TODO(features): the feature state the trade, duel, travel and room buttons read, until the
// features that keep it exist. Each value starts as the client starts.
#include <cstdint>

// The activity state a HUD panel sets to 2 and the main window's timer 32 resets to 0.
extern int32_t g_nTimedActivityState;

// The pet link of the local player.
class PetLink {
public:
    static bool IsLinked() { return s_bLinked; }
    static bool s_bLinked;
};

// Whether the current map allows duels (the character state's map rule): the flag, set until
// the rule exists.
extern bool g_bDuelAllowedMapPending;
inline bool IsDuelAllowedMapPending() { return g_bDuelAllowedMapPending; }

// The pet fusion state (1: a fusion may be confirmed).
extern int32_t g_nPetFusionState;

// The mini-game room panel: its open-state value and whether it exists; the local player's
// room value and the float the room confirmation clears.
struct RoomPanelPending {
    bool bExists = false;
    int32_t nOpenState = 0;
    int32_t nPlayerRoomValue = 0;
    float fPlayerRoomFloat = 0.0f;
};
extern RoomPanelPending g_RoomPanelPending;

// The three-slot task state's progress reports, counted with the last kind.
struct CTimedTaskSlots {
    static void Report(int kind) { ++s_nReports, s_nLastKind = kind; }
    static int s_nReports, s_nLastKind;
};
