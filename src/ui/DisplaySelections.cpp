/*
 * Defines the player's display selection, which starts at none (-1).
 */
#include "ui/DisplaySelections.h"

int g_nDisplaySelection2 = -1;
