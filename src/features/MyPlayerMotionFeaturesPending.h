#pragma once
// TODO(features): the Yut-nori game state that the local player's motion reads; the mini-game
// features replace these.
#include <cstdint>

extern int g_nYutGameState;
extern uint8_t g_bYutGame;
