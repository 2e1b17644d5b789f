#pragma once
// TODO(protocol): the field-server protocol replaces this.
#include <atomic>

// Per-frame upkeep of the field connection (status reports while in the stage).
void NetworkUpkeep();
// Reads the user's option values into the option globals.
void LoadOptinData();
// The option data's music switch text ("1": no music) and music volume 0-100, as read there.
const char16_t* GetOptionMusicOffText();
int GetOptionMusicVolume();
void SaveTcpTrafficStats();

// The game clock of the field connection, advanced by the connect thread while the stage runs;
// counted here until the field protocol keeps it.
void AdvanceGameClock();
extern std::atomic<int> g_nGameClockTicks;
