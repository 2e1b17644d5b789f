/*
 * Holds the global pointer to the inventory preview's window object, initially null.
 */
#include "features/CItemPagesWindow.h"

CItemPagesWindow* g_pItemPagesWindow = nullptr;
