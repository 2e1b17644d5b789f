// TODO(features): replaced by the event and war windows.
#include "features/EventWindowPending.h"

uint8_t g_abyEventWindowState[kEventWindowStateBytes] = {};
bool IsQuestPanelKeptHidden() { return false; }
