/*
 * A constant false, whatever the caller has open.
 */
#include "ui/ItemWindowPanelsPending.h"

bool IsItemWindowCompanionShown() { return false; }
