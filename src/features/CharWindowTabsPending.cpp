/*
 * Each call overwrites the shown-tab number and leaves the second-tab flag unchanged.
 */
#include "features/CharWindowTabsPending.h"

bool g_bCharWindowSecondTab = false;
int g_nCharWindowTabShown = 0;

void ShowCharWindowTab1() { g_nCharWindowTabShown = 1; }
void ShowCharWindowTab2() { g_nCharWindowTabShown = 2; }
