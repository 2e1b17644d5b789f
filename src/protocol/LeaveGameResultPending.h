#pragma once
// TODO(protocol): the least handler of field message 201 until the field handlers give it:
// the leave answer that the leaving sequences apply themselves with the value 1.
#include <cstdint>

// Message 201's record: the game header and a 32-bit value at 12.
constexpr uint16_t kLeaveGameResult = 201;
constexpr int kLeaveGameResultBytes = 16;

// A value other than 1 shows box 1150015. The value 1 closes the field and messenger
// connections and leaves the stage: towards character selection while g_bToCharSelect is set
// (which it clears), else the program quits.
void OnLeaveGameResult(const uint8_t* record, int length);
