#include "gui/InvenListBoxPending.h"

// Starts null, so readers must test it before use.
CGUIInvenListBox* g_pInvenListBox = nullptr;
