#pragma once
// TODO(features): the WhisperOfMonster event object's countdown, the team-match map test and
// the Yut-nori game state that the local player's motion reads; the event and mini-game
// features replace these.
#include <cstdint>

struct WhisperOfMonsterPending {
    int32_t nCountdown = 0;
    int GetCountdown() const { return nCountdown; }
};
extern WhisperOfMonsterPending g_WhisperOfMonster;

class CTeamMatch {
public:
    // Whether the current map is a team-match map of that kind; false until the panel says.
    static bool IsMatchMap(int kind) { return kind == 1 && s_bMatchMap; }
    static bool s_bMatchMap;
};

extern int g_nYutGameState;
extern uint8_t g_bYutGame;
