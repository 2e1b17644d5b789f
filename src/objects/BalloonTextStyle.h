#pragma once
// The text style a balloon item gives its balloon of one size (0 small, 1 medium, 2 large): the
// entry of the size's balloon pack that lists the item names a colour index and a text value.
#include <cstdint>

// True with the entry found; colour becomes 0xFF010101 for colour index 0 and 0xFFFFFFFF for
// index 1 (another index keeps it) and value the entry's text value. False, leaving both, for a
// size outside 0-2, a missing pack or an item no entry lists.
bool FindBalloonTextStyle(int32_t balloonItem, int size, uint32_t& colour, int32_t& value);
