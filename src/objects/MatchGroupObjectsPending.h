#pragma once
// TODO(objects): the match group number (-1 none) that the player-information message gives
// the local player and the others; until the players keep it every player is in none.
class jObject;

inline int MatchGroupOfPending(const jObject&) { return -1; }
