#pragma once
// TODO(features): the match-state object of the team and league matches (its state value and
// id) and the arena group check of the league arenas; the match features replace these.
#include <cstdint>

class jObject_Player;

struct MatchStatePending {
    int nState = 0;
    int32_t nId = -1;
};
extern MatchStatePending g_MatchState;
// The match state runs: state value 1 with an id.
bool IsMatchStateActive();

// The arena group check is off until the league arenas set it; every player passes.
extern bool g_bArenaGroupCheck;
bool ArenaGroupAllows(const jObject_Player& player);
