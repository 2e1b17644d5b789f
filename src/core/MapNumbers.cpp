#include "core/MapNumbers.h"

int g_nTheme = 0;
int g_nStage = 0;
