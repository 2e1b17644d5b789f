#pragma once
// What particular controls read of the interface's state, written by the game: the three-slot
// process's busy flag that check boxes wait for, the open store's tab pictures
// and the lock that keeps combo boxes 71456-71459 shut.
#include <cstdint>

// The three-slot mixture's running flag, set by its start while its process (slots
// 70393-70395) waits for its result: check boxes take no clicks meanwhile.
extern bool g_bMixtureRunning;

// The picture values of the open store's tabs 1-5: radio buttons 27011-27015 draw the value,
// less 1 while checked.
extern int16_t g_asStoreTabPicture[5];
// Keeps combo boxes 71456-71459 shut.
extern bool g_bAreaComboLock;
