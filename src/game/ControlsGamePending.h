#pragma once
// TODO(game): the local player state replaces these values the radio buttons and combo boxes
// read: the frame numbers of radio buttons 27011-27015 (filled from the selected quest record)
// and the lock flag that keeps combo boxes 71456-71459 shut.
#include <cstdint>

extern int16_t g_anQuestRadioFrame[5];
extern bool g_bAreaComboLock;
