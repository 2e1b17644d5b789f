#pragma once
// TODO(features): the team-match map test and the Yut-nori game state that the local player's
// motion reads; the mini-game features replace these.
#include <cstdint>

class CTeamMatch {
public:
    // Whether the current map is a team-match map of that kind; false until the panel says.
    static bool IsMatchMap(int kind) { return kind == 1 && s_bMatchMap; }
    static bool s_bMatchMap;
    // The match state (23 and 4 run a countdown), its two countdowns in update steps (-1 the
    // reset value) and the notice switch (2 silences the second).
    int m_nState = 0;
    int32_t m_nCountdown1 = -1, m_nCountdown2 = -1;
    int m_nNoticeSwitch = 0;
    // Leaving the match: its state and countdowns back to their start (counted until the
    // panel's own reset is built).
    void Reset() {
        m_nState = 0, m_nCountdown1 = m_nCountdown2 = -1;
        ++m_nResets;
    }
    int m_nResets = 0;
    // Leaving the match from a side (-1: the side of the current theme, 10 the first, 15 the
    // second): the match state is cleared while the player stands on that side's theme.
    // TODO(features): the side's result message and the warp to one of its exit points.
    void LeaveMatch(int side, int result);
    int m_nLeaves = 0;
    // The local player's side in the match (0 none); a warp to most maps clears it, the
    // match messages set it.
    int m_nSide = 0;
};
extern CTeamMatch g_TeamMatch;

extern int g_nYutGameState;
extern uint8_t g_bYutGame;
