#pragma once
// TODO(stage): the stage's switches and values that the world's per-kind drawing reads, until
// the in-game stage owns them. Each starts at what the game shows before the stage sets it.
#include <cstdint>

// The watch mode that shows only marked players (and objects of marked owners).
extern bool g_bWatchMarkedOnly;
// Set from a field-server message on the special maps where balloons take their short form.
extern bool g_bSpecialMap;
// The stage's hide-names switch (the local kind-3 pet's plate).
extern bool g_bHideNames;
// The theme-99 event switch (stages 1 and 2 hide players and shadows while it is on).
extern bool g_bTheme99Event;
// The duel field's two match indexes (theme 102, stages 1-32).
extern int32_t g_anDuelMatchIndex[2];
// The name-hiding mode (1 and 3 hide names) and the display mode (2 = guild-war names; 2 also
// hides the pets' plates).
extern int g_nNameHideMode;
extern int g_nDisplayMode;
// A guild-war display is shown (pets' plates are left out meanwhile).
extern bool g_bGuildWarDisplay;
// The local pet's gauge switch (0 shows the gauge), the pet mode byte and the plate block byte.
extern int g_nPetGaugeSwitch;
extern uint8_t g_byPetMode;
extern uint8_t g_byPetPlateBlock;
// The switch that hides the object index 99999999 from graded accounts.
extern int g_nHideOperatorSwitch;
// The names-off switch.
extern uint8_t g_byNamesOff;
// The two war guild ids.
extern int32_t g_anWarGuildId[2];
// The two match pairs: a count (pair 1) or flag (pair 2) and two player indices each.
struct MatchPair {
    int32_t nCount = 0;
    int16_t anIndex[2] = {-1, -1};
};
extern MatchPair g_MatchPair1, g_MatchPair2;
// The overhead icon's two switches (either hides the icon) and the two values copied into the
// icon table's point.
extern bool g_abIconHide[2];
extern int16_t g_awIconPoint[2];

// The icon rectangle table: rectangle 0 for the local player, 1-250 for the remote-player slots.
struct IconRectTable {
    int32_t x = 0, y = 0;
    struct Rect {
        int32_t left = 0, top = 0, right = 0, bottom = 0;
    } rc[251];
};
extern IconRectTable g_IconRects;

// Puts every value above back to its start.
void ResetWorldDrawStage();
