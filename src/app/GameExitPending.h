#pragma once
// TODO(app): the shell's quit flag replaces this file.

// Stores value != 0 as the program-wide quit request; the main loop ends on its next test.
void SetGameExit(int value);
bool IsQuitRequested();
