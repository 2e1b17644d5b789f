#pragma once
// Message 28, the warp answer: the map and point the field server puts the player on. The
// client changes to that map, registers itself as a peer, restores the display options and
// reports the option states to the field and messenger servers.
#include <cstdint>

struct PKT_SC_28;

// The map and point where the field server last placed the player; messages about a map's
// contents apply only while the loaded world is that map.
extern int g_nFieldTheme, g_nFieldStage, g_nFieldX, g_nFieldY;
// Set once the on/off options have been reported after a warp answer.
extern uint8_t g_bOptionsReported;
// The command line's start-position switch: theme 0 stage 0 then starts at (140, 830).
extern bool g_bStartPositionSwitch;

// The start points of an answer (-1, -1): theme, stage, x, y; rand() % 8 picks one.
struct StartPoint {
    int16_t theme, stage, x, y;
};
constexpr StartPoint kStartPoints[8] = {{1, 1, 1200, 1200}, {1, 1, 3900, 1350}, {1, 2, 2200, 1200},
                                        {1, 2, 4100, 1200}, {1, 3, 1900, 1400}, {1, 3, 3200, 1400},
                                        {1, 4, 2000, 1100}, {1, 4, 4000, 1000}};

// The first map's answer (1, 90, 200, y) with |y - 620| <= 5.
bool IsStartMapAnswer(int theme, int stage, int x, int y);

// Request 417: the option state of that number (0-9) and its check box.
void SendOptionState(int number, bool checked);

void OnWarpAnswer(const PKT_SC_28& record);
