/*
 * Holds the shared mouse coordinates, both zero until they are first written.
 */
#include "core/MousePosition.h"

int g_nMouseX = 0, g_nMouseY = 0;
