#include "ui/DisplaySelections.h"

int g_nDisplaySelection1 = -1, g_nDisplaySelection2 = -1;
