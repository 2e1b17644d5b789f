/*
 * Defines the shared window state, and a price query that refuses without writing a price.
 */
#include "ui/ItemProcessWindowPending.h"

ItemProcessWindowPending g_ItemProcessWindow;

bool ProcessWindowItemPrice(const _ITEM_INFO&, int64_t*) { return false; }
