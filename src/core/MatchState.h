#pragma once
// The match-state object of the team and league matches: its state value and its id. No window
// or message gives it, so it stays idle (state 0, id -1) and no match hit rule engages.
#include <cstdint>

struct MatchState {
    int nState = 0;
    int32_t nId = -1;
};
extern MatchState g_MatchState;

// The match runs: state value 1 with an id.
bool IsMatchStateActive();
