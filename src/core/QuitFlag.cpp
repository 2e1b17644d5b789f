/*
 * Keeps the quit request in an atomic, so threads can set and poll it without a lock.
 */
#include "core/QuitFlag.h"

std::atomic<bool> g_bGameExit{false};

bool IsQuitRequested() { return g_bGameExit.load(); }

void SetGameExit(int value) { g_bGameExit.store(value != 0); }
