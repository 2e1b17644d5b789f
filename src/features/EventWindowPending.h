#pragma once
// TODO(features): the integrated event window's feature: its state bytes (the window's reset
// clears them) and whether another event or war window keeps the quest panels hidden.
#include <cstdint>

constexpr int kEventWindowStateBytes = 7;
extern uint8_t g_abyEventWindowState[kEventWindowStateBytes];
// True while a window other than the one closing keeps the quest panels hidden; none yet.
bool IsQuestPanelKeptHidden();
