#pragma once
// TODO(ui): the five-in-a-row board game until its handlers keep it: the opponent's player
// index (-1 none) and the game's reset, counted.
#include <cstdint>

struct COmokGame {
    int32_t m_nOpponentIndex = -1;
    int m_nResets = 0;
    void Reset() { m_nOpponentIndex = -1, ++m_nResets; }
};
extern COmokGame g_OmokGame;
