/*
 * Defines the shared grid pointer, which starts as null.
 */
#include "ui/InvenListBoxPending.h"

CGUIInvenListBox* g_pInvenListBox = nullptr;
