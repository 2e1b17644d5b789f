/*
 * Holds the storage of the blocking flags, all clear at start.
 */
#include "ui/GuiBlockStates.h"

bool g_abGuiBlocking[5] = {};
bool g_bLoadingBlockActive = false;
