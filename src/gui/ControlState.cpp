#include "gui/ControlState.h"

bool g_bMixtureRunning = false;
int16_t g_anQuestRadioFrame[5] = {};
bool g_bAreaComboLock = false;
