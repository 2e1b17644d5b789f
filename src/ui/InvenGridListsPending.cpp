/*
 * Defines the two window pointers, both null at start, and the rare-id set, which starts empty.
 */
#include "ui/InvenGridListsPending.h"

GiftGridWindowPending* g_pGiftGridWindowPending = nullptr;
PagedGridWindowPending* g_pPagedGridWindowPending = nullptr;
std::set<int32_t> g_RareItemIdsPending;
