/*
 * Defines the shared control flags, which start cleared.
 */
#include "gui/ControlState.h"

bool g_bMixtureRunning = false;
int16_t g_asStoreTabPicture[5] = {};
bool g_bAreaComboLock = false;
