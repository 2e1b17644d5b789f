// TODO(app): the shell's quit flag replaces this file.
#include "app/GameExitPending.h"

#include <atomic>

namespace {
std::atomic<bool> g_bGameExitPending{false};
}

void SetGameExit(int value) { g_bGameExitPending = (value != 0); }
bool IsQuitRequested() { return g_bGameExitPending; }
