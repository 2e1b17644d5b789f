#pragma once
// The account's game-master grade (0 = player; 1 and 2 are game masters), set at login and
// read by every floor that shows staff-only lines.
#include <cstdint>

extern int g_nAccountGrade;
// True for the game-master grades 1 and 2.
bool IsGameMaster();
// A flag byte of the logged-in character record: for a game master, monster hits on the local
// player become misses.
extern uint8_t g_bDevNoHit;
