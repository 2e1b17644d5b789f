#include "gui/ControlState.h"

bool g_bItemProcessBusy = false;
int16_t g_anQuestRadioFrame[5] = {};
bool g_bAreaComboLock = false;
