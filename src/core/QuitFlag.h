#pragma once
// The program-wide quit request: only ever set; the message loop ends on its next pass.
#include <atomic>

extern std::atomic<bool> g_bGameExit;
bool IsQuitRequested();
void SetGameExit(int value);
