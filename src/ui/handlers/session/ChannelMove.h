#pragma once
// Leaving the field for another channel: the FateWar join window's channel move (button
// 70639, to channel 6) and the event join question's OK (28009, kind 28008).
#include <cstdint>

// The channel for the next field entry, 1-based; the HUD's channel list 28007 marks row
// g_nChannelNo - 1.
extern int8_t g_nChannelNo;

void MoveToFateWarChannel();
void JoinEventChannel();
