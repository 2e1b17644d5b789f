#pragma once
// TODO(features): the WhisperOfMonster event draws the local player's state over it on its
// field maps; until it lands the draw is only counted.
#include <cstdint>

// The local player's WhisperOfMonster state (3: shown over the player).
extern uint8_t g_byWhisperState;

class CWhisperOfMonster {
public:
    static void DrawMyState() { ++s_nMyStateDraws; }
    static int s_nMyStateDraws;
};
