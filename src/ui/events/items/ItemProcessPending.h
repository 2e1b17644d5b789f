#pragma once
// TODO(game): the player-state values the service panel's Start tests, until the player state
// keeps them: the blocking value (1 or more forbids item services), the counter whose value 255
// refuses the first group of common services, and the flag that repeats the notice of modes
// 500004, 500067 and 500068 after they start.
#include <cstdint>

extern int32_t g_nItemServiceBlock;
extern uint8_t g_byItemServiceCounter;
extern uint8_t g_bItemServiceNoticeFlag;

void ResetItemProcessPending();
