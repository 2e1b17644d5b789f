#pragma once
// What particular controls read of the interface's state, written by the game: the three-slot
// process's busy flag that check boxes wait for, the frame numbers of radio buttons 27011-27015
// and the lock that keeps combo boxes 71456-71459 shut.
#include <cstdint>

// The three-slot mixture's running flag, set by its start while its process (slots
// 70393-70395) waits for its result: check boxes take no clicks meanwhile.
extern bool g_bMixtureRunning;

// The frame numbers of radio buttons 27011-27015 (filled from the selected quest record).
extern int16_t g_anQuestRadioFrame[5];
// Keeps combo boxes 71456-71459 shut.
extern bool g_bAreaComboLock;
