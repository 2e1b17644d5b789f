/*
 * Gives a fixed false without reading any state.
 */
#include "ui/ItemWindowPanels.h"

bool IsItemWindowCompanionShown() { return false; }
