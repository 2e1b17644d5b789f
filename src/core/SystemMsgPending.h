#pragma once
// TODO(core): old hooks for the newest slot of the screen notice lists g_SystemMsg2 and
// g_SystemMsg3 (which = 2 or 3); they read and write the real lists (core/CSystemMsg.h).
// Goes when no caller is left.
#include <string>

void SetScreenNoticePending(int which, int slot, const std::u16string& text, int life);
bool ScreenNoticePending(int which, int slot, std::u16string& text, int& life);
