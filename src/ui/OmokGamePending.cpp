/*
 * Defines the single shared board-game state, which starts without an opponent.
 */
#include "ui/OmokGamePending.h"

COmokGame g_OmokGame;
