#pragma once
// TODO(protocol): the game clock of the field protocol replaces this.
#include <atomic>

// The game clock of the field connection, advanced by the connect thread while the stage runs;
// counted here until the field protocol keeps it.
void AdvanceGameClock();
extern std::atomic<int> g_nGameClockTicks;
