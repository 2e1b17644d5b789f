#pragma once
// What particular controls read of the interface's state, written by the game: the three-slot
// process's busy flag that check boxes wait for, the frame numbers of radio buttons 27011-27015
// and the lock that keeps combo boxes 71456-71459 shut.
#include <cstdint>

// Set while the three-slot process (slots 70393-70395) waits for its result.
extern bool g_bItemProcessBusy;

// The frame numbers of radio buttons 27011-27015 (filled from the selected quest record).
extern int16_t g_anQuestRadioFrame[5];
// Keeps combo boxes 71456-71459 shut.
extern bool g_bAreaComboLock;
